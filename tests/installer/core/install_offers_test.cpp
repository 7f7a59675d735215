// What the pages offer, by what the package and the game folder hold.
#include "installer/core/install_offers.h"

#include "tests/installer/core/package_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace {

using installer_testing::PackageFolder;
using stockcars::catalogueRow;
using testing_support::GameFolder;

struct PackageCase {
    const char* name;
    std::vector<const char*> files;  // package files besides the model and the maps files
    bool sounds;
    bool tables;
};

// Prints only the case name, so a failing case is named in gtest's output.
void PrintTo(const PackageCase& c, std::ostream* out)
{
    *out << c.name;
}

class PackageOffersTest : public testing::TestWithParam<PackageCase> {};

TEST_P(PackageOffersTest, OptionalPartsAreThePackageSoundsAndTheTablesFile)
{
    const PackageFolder package;
    for (const char* file : GetParam().files)
        package.add(file);
    EXPECT_EQ(installer::packageHasSounds(package.path()), GetParam().sounds);
    EXPECT_EQ(installer::packageHasTablesFile(package.path()), GetParam().tables);
}

INSTANTIATE_TEST_SUITE_P(
    Packages, PackageOffersTest,
    testing::Values(PackageCase{"Neither", {}, false, false},
                    PackageCase{"SoundsFolderWithOtherNames", {"sounds/engine.wav", "sounds/horn2.wav"}, false, false},
                    PackageCase{"HornOnly", {"sounds/horn.wav"}, true, false},
                    PackageCase{"EngineBaseToneOnly", {"sounds/0.wav"}, true, false},
                    PackageCase{"TablesOnly", {"tables/vehicles.bin"}, false, true},
                    PackageCase{"OtherTablesFile", {"tables/vehicles.bak"}, false, false},
                    PackageCase{"Both", {"sounds/on.wav", "tables/vehicles.bin"}, true, true}),
    [](const testing::TestParamInfo<PackageCase>& info) { return std::string(info.param.name); });

TEST(GameOffers, TheModelBackupNeedsTheStockCarsModelFile1)
{
    const GameFolder game;
    // Written in upper case, yet it is found as row 88's first model file, so the lookup ignores
    // letter case.
    game.writeFile("MODELS/SPEEDSTER00.4DS", "stock model in upper case");
    // Row 1's second model file alone does not make the backup offered for row 1, as the next
    // check shows.
    game.writeFile("MODELS/fordtco10.4ds", "model file 2 of stock car 1 only");
    EXPECT_TRUE(installer::modelBackupOffered(game.path(), catalogueRow(88)));
    EXPECT_FALSE(installer::modelBackupOffered(game.path(), catalogueRow(1)));
    EXPECT_FALSE(installer::modelBackupOffered(game.path(), catalogueRow(0)));  // a header row
    // game.path() ends with its separator; dropping it checks that a folder typed without one is
    // searched the same.
    std::string typedWithoutSeparator = game.path();
    typedWithoutSeparator.pop_back();
    EXPECT_TRUE(installer::modelBackupOffered(typedWithoutSeparator, catalogueRow(88)));
}

TEST(GameOffers, TheSoundBackupNeedsOneOfTheStockCarsSounds)
{
    const GameFolder game;
    std::filesystem::create_directories(game.path() + "sounds");
    // An empty sounds folder offers nothing, and a header row offers nothing either.
    EXPECT_FALSE(installer::soundBackupOffered(game.path(), catalogueRow(189)));
    EXPECT_FALSE(installer::soundBackupOffered(game.path(), catalogueRow(0)));
    // horn13.wav belongs to row 189 only, so row 88 still gets no offer.
    game.writeFile("sounds/horn13.wav", "stock horn");
    EXPECT_TRUE(installer::soundBackupOffered(game.path(), catalogueRow(189)));
    EXPECT_FALSE(installer::soundBackupOffered(game.path(), catalogueRow(88)));
}

TEST(GameOffers, TheTablesBackupNeedsTheGamesTablesFile)
{
    const GameFolder game;
    // False until addTablesFile puts the game's tables file in place.
    EXPECT_FALSE(installer::tablesBackupOffered(game.path()));
    game.addTablesFile();
    EXPECT_TRUE(installer::tablesBackupOffered(game.path()));
}

}  // namespace
