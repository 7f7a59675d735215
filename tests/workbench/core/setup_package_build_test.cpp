// The build steps that need no window: the staging folder, config.txt, the batch and its command.
#include "workbench/core/setup_package_build.h"

#include "platform/errors.h"
#include "tests/support/game_folder.h"
#include "tests/workbench/expected_build_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::GameFolder;
using testing_support::TempFolder;
using workbench::SetupPackageInputs;

// Every entry below a folder, relative, folders with a closing "/".
std::set<std::string> treeOf(const std::string& folder)
{
    // Returned as a set, so trees compare regardless of iteration order.
    std::set<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries.insert(fs::relative(entry.path(), folder).string() + (entry.is_directory() ? "/" : ""));
    return entries;
}

class StagePackageTreeTest : public testing::Test {
protected:
    // A file the modder picks, outside the game folder; its full path.
    std::string picked(const std::string& name, const std::string& content)
    {
        // The picked files live in their own temporary folder, outside the game folder, and the
        // inputs refer to them by full path.
        files.writeFile(name, content);
        return files.path() + name;
    }

    std::string staged(const std::string& relativePath) const { return game.readFile("tmpcreate/" + relativePath); }

    GameFolder game;
    TempFolder files;
};

TEST_F(StagePackageTreeTest, NothingEnteredGivesSetupIniTheEmptyModelsFolderAndTheInstaller)
{
    game.writeFile("tolvane/installer.exe", "installer program");
    workbench::stagePackageTree(game.path(), {});

    EXPECT_EQ(treeOf(game.path() + "tmpcreate"), (std::set<std::string>{"models/", "setup.exe", "setup.ini"}));
    // setup.ini for empty inputs has three CRLF lines: ", , " (name, modder and mail joined with
    // ", "), then an empty model line and an empty damage model line. No maps file lines follow.
    EXPECT_EQ(staged("setup.ini"), ", , \r\n\r\n\r\n");
    EXPECT_EQ(staged("setup.exe"), "installer program");
}

TEST_F(StagePackageTreeTest, EveryInputGoesToItsPlaceInThePackageTree)
{
    game.writeFile("tolvane/installer.exe", "installer program");
    // Gives the installer owner execute permission; the check at the end expects the copy in the
    // staging folder to keep it.
    fs::permissions(game.path() + "tolvane/installer.exe", fs::perms::owner_all);
    // sounds has five slots, and empty ones are skipped. Slot 0 becomes on.wav, slot 2 becomes
    // 0.wav and slot 4 keeps its name horn.wav. The tables file is always staged as
    // tables/vehicles.bin, whatever its picked name.
    const SetupPackageInputs inputs{
        .model = picked("model/aprilia00.4ds", "model"),
        .damageModel = picked("model/aprilia_wreck.4ds", "wreck"),
        .modelVariants = {{"Aprilia Cabrio", picked("cabrio.4ds", "cabrio")}},
        .mapsFiles = {{"paint.bmp", picked("paint.bmp", "paint")}, {"wheel.tga", picked("wheel.tga", "wheel")}},
        .colourFiles = {{"green", picked("paint_green.bmp", "green paint")}},
        .sounds = {picked("s/start.wav", "start"), "", picked("s/idle.wav", "idle"), "", picked("s/horn.wav", "horn")},
        .tablesFile = picked("my tables.bin", "tables"),
        .setupPicture = picked("picture.bmp", "picture"),
        .readme = {std::vector<std::string>{"Schöner Wagen", ""}, {}, {}, {}},
        .carName = "Lancia Aprilia",
        .modderName = "Velmo",
        .mailAddress = "velmo@example.org",
    };
    workbench::stagePackageTree(game.path(), inputs);

    EXPECT_EQ(treeOf(game.path() + "tmpcreate"),
              (std::set<std::string>{"cars/", "cars/Aprilia Cabrio", "color/", "color/green", "maps/", "maps/paint.bmp",
                                     "maps/wheel.tga", "models/", "models/aprilia00.4ds", "models/aprilia_wreck.4ds",
                                     "readme.txt", "setup.bmp", "setup.exe", "setup.ini", "sounds/", "sounds/0.wav",
                                     "sounds/horn.wav", "sounds/on.wav", "tables/", "tables/vehicles.bin"}));
    EXPECT_EQ(staged("setup.ini"),
              "Lancia Aprilia, Velmo, velmo@example.org\r\naprilia00.4ds\r\naprilia_wreck.4ds\r\npaint.bmp\r\nwheel.tga\r\n");
    // The readme has four language sections in a fixed order, with numbered lines. The UTF-8 ö is
    // written as the single byte \xF6, and the empty second line is written as the byte \xA0.
    EXPECT_EQ(staged("readme.txt"),
              "[deutsch]\r\n1=Sch\xF6ner Wagen\r\n2=\xA0\r\n\r\n[english]\r\n\r\n[cesky]\r\n\r\n[francais]\r\n");
    EXPECT_EQ(staged("cars/Aprilia Cabrio"), "cabrio");
    EXPECT_EQ(staged("color/green"), "green paint");
    EXPECT_EQ(staged("maps/wheel.tga"), "wheel");
    EXPECT_EQ(staged("models/aprilia_wreck.4ds"), "wreck");
    EXPECT_EQ(staged("sounds/on.wav"), "start");
    EXPECT_EQ(staged("sounds/0.wav"), "idle");
    EXPECT_EQ(staged("sounds/horn.wav"), "horn");
    EXPECT_EQ(staged("tables/vehicles.bin"), "tables");
    EXPECT_EQ(staged("setup.bmp"), "picture");
    EXPECT_EQ(fs::status(game.path() + "tmpcreate/setup.exe").permissions() & fs::perms::owner_exec,
              fs::perms::owner_exec);
}

TEST_F(StagePackageTreeTest, ListedNamesGoIntoTheStagingFolderAsTheyAreBesideWhatItHolds)
{
    // The staging folder is not emptied by this call; files already there stay beside the new
    // ones.
    game.writeFile("tmpcreate/maps/left_over.bmp", "from an earlier build");
    const std::string model = picked("aprilia00.4ds", "model");
    const SetupPackageInputs inputs{
        .model = model,
        .damageModel = model,
        .mapsFiles = {{"paint.bmp", picked("a/paint.bmp", "first")}, {"paint.bmp", picked("b/paint.bmp", "second")}},
    };
    workbench::stagePackageTree(game.path(), inputs);

    EXPECT_EQ(staged("setup.ini"), ", , \r\naprilia00.4ds\r\naprilia00.4ds\r\npaint.bmp\r\npaint.bmp\r\n");
    EXPECT_EQ(staged("maps/paint.bmp"), "second");
    EXPECT_EQ(staged("maps/left_over.bmp"), "from an earlier build");
    EXPECT_EQ(treeOf(game.path() + "tmpcreate/models"), std::set<std::string>{"aprilia00.4ds"});
    EXPECT_FALSE(game.exists("tmpcreate/setup.exe"));  // no installer in the working folder
    // An empty readme input produces no readme.txt.
    EXPECT_FALSE(game.exists("tmpcreate/readme.txt"));
}

class EnsureSfxConfigTest : public testing::Test {
protected:
    TempFolder sevenZip;
    // A reference to the support library's expected configuration, whose first three lines every
    // test here compares against.
    const std::string& kConfig = testing_support::kExpectedSfxConfig;
};

TEST_F(EnsureSfxConfigTest, AMissingConfigurationIsWritten)
{
    workbench::ensureSfxConfig(sevenZip.path());
    EXPECT_EQ(sevenZip.readFile("config.txt"), kConfig);
    // With no earlier configuration there is nothing to back up.
    EXPECT_FALSE(sevenZip.exists("config_tv_backup.txt"));
}

// Anything after the three lines is the modder's own and stays.
TEST_F(EnsureSfxConfigTest, OneThatStartsWithTheThreeLinesIsLeftAlone)
{
    const std::string more = kConfig + "Title=\"Mine\"\n";
    sevenZip.writeFile("config.txt", more);
    workbench::ensureSfxConfig(sevenZip.path());
    EXPECT_EQ(sevenZip.readFile("config.txt"), more);
    EXPECT_FALSE(sevenZip.exists("config_tv_backup.txt"));
}

struct OtherConfigCase {
    const char* name;
    std::string content;
};

void PrintTo(const OtherConfigCase& c, std::ostream* out)
{
    *out << c.name;
}

class OtherSfxConfig : public EnsureSfxConfigTest, public testing::WithParamInterface<OtherConfigCase> {};

TEST_P(OtherSfxConfig, IsBackedUpAndRewrittenWithExactlyTheThreeLines)
{
    // A backup already present is overwritten with the current configuration.
    sevenZip.writeFile("config_tv_backup.txt", "an earlier backup");
    sevenZip.writeFile("config.txt", GetParam().content);
    workbench::ensureSfxConfig(sevenZip.path());
    EXPECT_EQ(sevenZip.readFile("config.txt"), kConfig);
    EXPECT_EQ(sevenZip.readFile("config_tv_backup.txt"), GetParam().content);
}

// A different second line, fewer than three lines, or an empty file each counts as a foreign
// configuration.
INSTANTIATE_TEST_SUITE_P(
    Configs, OtherSfxConfig,
    testing::Values(
        OtherConfigCase{"SecondLineDiffers", ";!@Install@!UTF-8!\r\nRunProgram=\"setup.exe\"\r\n;!@InstallEnd@!\r\nX\r\n"},
        OtherConfigCase{"FewerThanThreeLines", ";!@Install@!UTF-8!\nRunProgram=\"newcar/setup.exe /T:%%T\"\n"},
        OtherConfigCase{"Empty", ""}),
    [](const testing::TestParamInfo<OtherConfigCase>& info) { return std::string(info.param.name); });

TEST_F(EnsureSfxConfigTest, AConfigurationThatCannotBeBackedUpIsKept)
{
    sevenZip.writeFile("config.txt", "Title=\"Mine\"\r\n");
    fs::create_directory(sevenZip.path() + "config_tv_backup.txt");
    // The backup path is a folder, so writing the backup fails with FileCreateError.
    EXPECT_THROW(workbench::ensureSfxConfig(sevenZip.path()), platform::FileCreateError);
    // The backup is written before config.txt is rewritten, so the failure leaves the modder's
    // configuration unchanged.
    EXPECT_EQ(sevenZip.readFile("config.txt"), "Title=\"Mine\"\r\n");
}

TEST(WriteBuildBatch, MakesTheOutputFolderAlsoWithoutAWorkingFolderAndWritesTheBatchByteForByte)
{
    GameFolder game;
    // Without the tmpcreate working folder, the call still creates tolvane/setupfiles.
    game.removeWorkingFolder();
    TempFolder sevenZip;
    workbench::writeBuildBatch(game.path(), sevenZip.path(), "My Car");

    EXPECT_TRUE(fs::is_directory(game.path() + "tolvane/setupfiles"));
    EXPECT_EQ(sevenZip.readFile("createsetup.bat"),
              testing_support::expectedBuildBatch(game.path(), sevenZip.path(), "My Car"));
}

struct TextCase {
    std::string given;
    std::string expected;
};

TEST(BuildCommandLine, QuotesABatchPathWithBlanksAfterAnEmptyTitle)
{
    // The 7-Zip folder is prefixed to createsetup.bat as given, so it must end in a separator. A
    // blank in the path makes it quoted, after an empty "" title, because cmd's start takes its
    // first quoted argument as the window title.
    for (const TextCase& c : std::vector<TextCase>{
             {"/opt/7-Zip/", "cmd /c start /opt/7-Zip/createsetup.bat"},
             {"C:\\Programme\\7-Zip\\", "cmd /c start C:\\Programme\\7-Zip\\createsetup.bat"},
             {"/opt/my 7-Zip/", "cmd /c start \"\" \"/opt/my 7-Zip/createsetup.bat\""},
             {"", "cmd /c start createsetup.bat"},
         })
        EXPECT_EQ(workbench::buildCommandLine(c.given), c.expected) << c.given;
}

TEST(WithClosingSeparator, AddsOneOnlyWhereItIsMissing)
{
    // The separator appended is always a backslash, even after a path that uses slashes; an empty
    // path stays empty.
    for (const TextCase& c : std::vector<TextCase>{
             {"/opt/7-Zip", "/opt/7-Zip\\"},
             {"/opt/7-Zip/", "/opt/7-Zip/"},
             {"C:\\7-Zip\\", "C:\\7-Zip\\"},
             {"", ""},
         })
        EXPECT_EQ(workbench::withClosingSeparator(c.given), c.expected) << c.given;
}

TEST(SetupPackagePath, IsTheCarsProgramInTheOutputFolder)
{
    // The game path is used as given, and the rest is joined with backslashes.
    EXPECT_EQ(workbench::setupPackagePath("/games/mafia/", "My Car"), "/games/mafia/tolvane\\setupfiles\\My Car.exe");
}

struct NameCase {
    std::string name;
    bool namesAFile;
    bool holdsFolderPart;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << '"' << c.name << '"';
}

class PackageNames : public testing::TestWithParam<NameCase> {};

// A name with a slash, a backslash or a drive colon holds a folder part. Wildcards, quotes, angle
// brackets, a pipe, control characters, an empty name, "." and ".." cannot name a file but hold no
// folder part. Non-ASCII letters and apostrophes are accepted.
TEST_P(PackageNames, TellWhatCanNameAFileInItsFolder)
{
    EXPECT_EQ(workbench::namesAFile(GetParam().name), GetParam().namesAFile);
    EXPECT_EQ(workbench::holdsFolderPart(GetParam().name), GetParam().holdsFolderPart);
}

INSTANTIATE_TEST_SUITE_P(Names, PackageNames,
                         testing::Values(NameCase{"Lancia Aprilia 1937", true, false}, NameCase{"Škoda 'Popular'", true, false},
                                         NameCase{"", false, false}, NameCase{".", false, false}, NameCase{"..", false, false},
                                         NameCase{"a\\b", false, true}, NameCase{"a/b", false, true},
                                         NameCase{"C:car", false, true}, NameCase{"car*", false, false},
                                         NameCase{"car?", false, false}, NameCase{"my \"car\"", false, false},
                                         NameCase{"<car>", false, false}, NameCase{"car|x", false, false},
                                         NameCase{"car\nexit", false, false}, NameCase{"car\t", false, false}));

}  // namespace
