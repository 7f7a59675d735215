// The install's copies, from a package folder into a game folder.
#include "installer/core/install.h"

#include "platform/errors.h"
#include "tests/installer/core/package_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>

namespace {

using installer::BackupError;
using installer::ColourChoice;
using installer::copyCarFiles;
using installer::InstallChoices;
using installer::InstallState;
using installer_testing::PackageFolder;
using stockcars::catalogueRow;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GameFolder;

namespace fs = std::filesystem;

// Each test starts from a game folder holding a stock maps file and the stock files of rows 1, 5,
// 6 and 88, a default package, and an empty InstallState that collects what copyCarFiles did
// across calls.
class InstallTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A stock file in maps lets tests show that only the package's maps files are added beside
        // it.
        game.writeFile("maps/stock.bmp", "stock maps file");
        for (int index : {1, 5, 6, 88})
            game.addStockCar(index);
    }

    // The choices with one stock car chosen in the list.
    InstallChoices onto(int stockCar) const
    {
        // package.choices fills in the package's default choices for this game folder; passing -1
        // leaves no chosen row, for tests that use selectedStockCars instead.
        InstallChoices choices = package.choices(game.path());
        choices.chosenStockCar = stockCar;
        return choices;
    }

    // PackageFolder::content is static, so it yields the content the package is built with, not
    // what a test writes later; the second-run test relies on that.
    std::string installed(const std::string& packageFile) const { return PackageFolder::content(packageFile); }
    std::string stock(const std::string& gameFile) const { return GameFolder::stockContent(gameFile); }

    // Every entry of the game folder but the backups.
    std::map<std::string, std::string> gameFilesOutsideTheBackup() const
    {
        // Failed runs may leave partial backups behind; leaving install_backup out lets a test
        // check that no other game file changed.
        std::map<std::string, std::string> files = game.entries();
        std::erase_if(files, [](const auto& entry) { return entry.first.starts_with("install_backup/"); });
        return files;
    }

    GameFolder game;
    PackageFolder package;
    // Kept across calls within a test, so later runs can show what accumulates, such as
    // installedMapsFiles.
    InstallState state;
};

TEST_F(InstallTest, OneStockCarGetsTheModelTheDamageModelAndTheMapsFiles)
{
    // copyCarFiles returns the package files it could not install; empty means all went in.
    EXPECT_THAT(copyCarFiles(onto(88), state), IsEmpty());

    // Row 88 has two model files, speedster00 and speedster10, and both get the one package model;
    // its damage model speedster.4ds gets newcrash.4ds.
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), installed("models/new.4ds"));
    EXPECT_EQ(game.readFile("models/speedster10.4ds"), installed("models/new.4ds"));
    EXPECT_EQ(game.readFile("models/speedster.4ds"), installed("models/newcrash.4ds"));
    EXPECT_EQ(game.readFile("maps/paint.bmp"), installed("maps/paint.bmp"));
    EXPECT_EQ(game.readFile("maps/wheel.tga"), installed("maps/wheel.tga"));
    // Rows not chosen keep their stock files.
    EXPECT_EQ(game.readFile("models/fordtco00.4ds"), stock("fordtco00.4ds"));
    EXPECT_EQ(game.readFile("sounds/horn9.wav"), stock("horn9.wav"));
    EXPECT_THAT(state.installedMapsFiles, ElementsAre("paint.bmp", "wheel.tga"));
    EXPECT_EQ(state.stockCar, catalogueRow(88));
    // No backup folder without a backup tick, and no tables folder when tables are not installed.
    EXPECT_FALSE(game.exists("install_backup"));
    EXPECT_FALSE(game.exists("tables"));
}

TEST_F(InstallTest, AGameFolderTypedWithoutItsClosingSeparatorIsFilledAllTheSame)
{
    InstallChoices choices = onto(88);
    // The game folder from package.choices ends with its separator; here it is dropped.
    choices.gameFolder.pop_back();
    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), installed("models/new.4ds"));
    EXPECT_EQ(game.readFile("maps/paint.bmp"), installed("maps/paint.bmp"));
    // A naive join would glue the folder name to models and make a sibling folder; none may
    // appear.
    EXPECT_FALSE(fs::exists(choices.gameFolder + "models"));
}

TEST_F(InstallTest, SelectedRowsGetTheModelWhileTheHighestGetsTheDamageModelAndTheSounds)
{
    package.add("sounds/on.wav");
    package.add("sounds/horn.wav");
    // With rows selected and no chosen row, every selected car row gets the model; 31 is a header
    // row and is passed over.
    InstallChoices choices = onto(-1);
    choices.selectedStockCars = {1, 31, 88};
    choices.installSounds = true;

    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());

    for (const char* model : {"fordtco00.4ds", "fordtco10.4ds", "speedster00.4ds", "speedster10.4ds"})
        EXPECT_EQ(game.readFile(std::string("models/") + model), installed("models/new.4ds")) << model;
    // Only the highest selected row, 88, gets the damage model and the sounds; row 1 keeps its
    // stock damage model and engine sound.
    EXPECT_EQ(game.readFile("models/speedster.4ds"), installed("models/newcrash.4ds"));
    EXPECT_EQ(game.readFile("models/fordTrun.4ds"), stock("fordTrun.4ds"));
    // The package's on.wav and horn.wav take the names of row 88's sounds, aubur_on.wav and
    // horn9.wav.
    EXPECT_EQ(game.readFile("sounds/aubur_on.wav"), installed("sounds/on.wav"));
    EXPECT_EQ(game.readFile("sounds/horn9.wav"), installed("sounds/horn.wav"));
    EXPECT_EQ(game.readFile("sounds/aubur_off.wav"), stock("aubur_off.wav"));  // the package has no off.wav
    EXPECT_EQ(game.readFile("sounds/fordT_on.wav"), stock("fordT_on.wav"));
    EXPECT_EQ(state.stockCar, catalogueRow(88));
}

TEST_F(InstallTest, AHighestSelectedHeaderRowGetsNeitherDamageModelNorSounds)
{
    package.add("sounds/on.wav");
    InstallChoices choices = onto(-1);
    // The highest selected row is header row 31, so no row gets a damage model or sounds, while
    // rows 1 and 5 still get the model.
    choices.selectedStockCars = {1, 5, 31};
    choices.installSounds = true;

    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());

    for (const char* model : {"fordtco00.4ds", "fordtco10.4ds", "fordtco04.4ds", "fordtco14.4ds"})
        EXPECT_EQ(game.readFile(std::string("models/") + model), installed("models/new.4ds")) << model;
    EXPECT_EQ(game.readFile("models/fordTrun.4ds"), stock("fordTrun.4ds"));
    EXPECT_EQ(game.readFile("sounds/fordT_on.wav"), stock("fordT_on.wav"));
    // The recorded stock car is left without a model file, as a header row has none.
    EXPECT_TRUE(state.stockCar.modelFile1.empty());
    EXPECT_THAT(state.installedMapsFiles, ElementsAre("paint.bmp", "wheel.tga"));
}

TEST_F(InstallTest, TheModelBackupKeepsTheChosenStockCarWhenOtherRowsAreSelected)
{
    // Chosen row 1 with rows 5 and 6 selected: the install goes to the selected rows, while the
    // model backup holds row 1's stock files and row 1's own model stays stock.
    InstallChoices choices = onto(1);
    choices.backUpModels = true;
    choices.selectedStockCars = {5, 6};

    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());

    EXPECT_THAT(game.namesIn("install_backup"), ElementsAre("fordTrun.4ds", "fordtco00.4ds", "fordtco10.4ds"));
    EXPECT_EQ(game.readFile("install_backup/fordtco00.4ds"), stock("fordtco00.4ds"));
    EXPECT_EQ(game.readFile("models/fordtco00.4ds"), stock("fordtco00.4ds"));
    for (const char* model : {"fordtco04.4ds", "fordtco14.4ds", "fordtFor00.4ds", "fordtFor10.4ds"})
        EXPECT_EQ(game.readFile(std::string("models/") + model), installed("models/new.4ds")) << model;
    // Row 6 is the highest selected, so it gets the damage model fordor.4ds and is recorded as the
    // stock car.
    EXPECT_EQ(game.readFile("models/fordor.4ds"), installed("models/newcrash.4ds"));
    EXPECT_EQ(state.stockCar, catalogueRow(6));
}

// A later run knows nothing of what an earlier run put in place: the files themselves tell.
TEST_F(InstallTest, ASecondRunOfTheSamePackageKeepsTheBackupOfTheStockFiles)
{
    package.add("sounds/on.wav");
    package.add("tables/vehicles.bin");
    // The game's tables file starts as the stock one, so its backup can be compared.
    game.addTablesFile(stock("vehicles.bin"));
    InstallChoices choices = onto(1);
    choices.installSounds = choices.installTables = true;
    // Every part and every backup is ticked, so the second run must keep the model, sound and
    // tables backups alike.
    choices.backUpModels = choices.backUpSounds = choices.backUpTables = true;
    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());

    InstallState secondRun;
    // A fresh state, so the second run has only the game files to go by; their backups must still
    // hold the stock files, not what the first run installed.
    EXPECT_THAT(copyCarFiles(choices, secondRun), IsEmpty());

    const stockcars::StockCarEntry& car = catalogueRow(1);
    for (const std::string& file : {car.modelFile1, car.modelFile2, car.damageModel, car.engineStartSound})
        EXPECT_EQ(game.readFile("install_backup/" + file), stock(file)) << file;
    EXPECT_EQ(game.readFile("install_backup/vehicles.bin"), stock("vehicles.bin"));
    EXPECT_EQ(game.readFile("models/" + car.modelFile1), installed("models/new.4ds"));
}

TEST_F(InstallTest, ASecondRunOfAnotherCarBacksUpTheFirstCarsFilesOverTheEarlierBackup)
{
    InstallChoices choices = onto(1);
    choices.backUpModels = true;
    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());

    package.writeFile("models/new.4ds", "another car's model");
    InstallState secondRun;
    EXPECT_THAT(copyCarFiles(choices, secondRun), IsEmpty());

    // installed() still gives the first package's model, which the second run found in the game
    // and backed up over the stock backup.
    EXPECT_EQ(game.readFile("install_backup/fordtco00.4ds"), installed("models/new.4ds"));
    // The damage model is the same in both packages: its stock backup stays.
    EXPECT_EQ(game.readFile("install_backup/fordTrun.4ds"), stock("fordTrun.4ds"));
    EXPECT_EQ(game.readFile("models/fordtco00.4ds"), "another car's model");
}

TEST_F(InstallTest, AnInstallStartedAgainAfterItsCopiesKeepsTheBackupOfTheStockFiles)
{
    package.add("tables/vehicles.bin");
    // A file named tables blocks the tables folder, so the run fails with InOutError after the
    // models are already in place.
    game.writeFile("tables", "a file where the folder belongs");
    InstallChoices choices = onto(88);
    choices.backUpModels = true;
    choices.installTables = true;
    EXPECT_THROW(copyCarFiles(choices, state), platform::InOutError);
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), installed("models/new.4ds"));

    // With the blocker gone, two more runs with the same state: the backups the first run made
    // must not be replaced by the now installed files.
    fs::remove(game.path() + "tables");
    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());
    // Once more, as after a car list update that failed.
    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());

    for (const char* model : {"speedster00.4ds", "speedster10.4ds", "speedster.4ds"})
        EXPECT_EQ(game.readFile(std::string("install_backup/") + model), stock(model)) << model;
    EXPECT_EQ(game.readFile("tables/vehicles.bin"), installed("tables/vehicles.bin"));
    // Each of the three runs, the failing one included, appended the two maps files, so the list
    // grows to six entries.
    EXPECT_THAT(state.installedMapsFiles,
                ElementsAre("paint.bmp", "wheel.tga", "paint.bmp", "wheel.tga", "paint.bmp", "wheel.tga"));
}

TEST_F(InstallTest, AHeaderRowChosenGetsNoModelDamageModelOrSoundsYetTheMapsAndTablesFilesGoIn)
{
    package.add("sounds/on.wav");
    package.add("tables/vehicles.bin");
    package.add("color/red.bmp");
    InstallChoices choices = onto(31);
    choices.installSounds = true;
    choices.installTables = true;
    // The colour file red.bmp goes over the game's paint file, as the check of maps/paint.bmp
    // shows.
    choices.colour = {ColourChoice::Row::ColourFile, "red.bmp"};

    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());

    // No package file lands under its own name, and row 88's stock model stays as it was.
    EXPECT_THAT(game.namesIn("models"), testing::Not(testing::Contains("new.4ds")));
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), stock("speedster00.4ds"));
    EXPECT_THAT(game.namesIn("sounds"), testing::Each(testing::Not(testing::StartsWith("on"))));
    EXPECT_EQ(game.readFile("maps/paint.bmp"), installed("color/red.bmp"));
    EXPECT_EQ(game.readFile("maps/wheel.tga"), installed("maps/wheel.tga"));
    EXPECT_EQ(game.readFile("tables/vehicles.bin"), installed("tables/vehicles.bin"));
}

// A colour choice and the package file expected as the game's paint file; with no colour row or
// with Standard it is the package's own paint.bmp.
struct ColourCase {
    const char* name;
    ColourChoice colour;
    const char* paintFile;  // the package file that ends up as the game's paint file
};

void PrintTo(const ColourCase& c, std::ostream* out)
{
    *out << c.name;
}

class ColourTest : public InstallTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(ColourTest, TheChosenColourGoesOverThePaintFile)
{
    package.add("color/red.bmp");
    InstallChoices choices = onto(88);
    choices.colour = GetParam().colour;
    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());
    // The colour goes over paint.bmp, not into maps under its own name, and the list of installed
    // maps files stays the two names.
    EXPECT_EQ(game.readFile("maps/paint.bmp"), installed(GetParam().paintFile));
    EXPECT_FALSE(game.exists("maps/red.bmp"));
    EXPECT_THAT(state.installedMapsFiles, ElementsAre("paint.bmp", "wheel.tga"));
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourTest,
                         testing::Values(ColourCase{"NoRowChosen", {}, "maps/paint.bmp"},
                                         ColourCase{"Standard", {ColourChoice::Row::Standard, ""}, "maps/paint.bmp"},
                                         ColourCase{
                                             "ColourRow", {ColourChoice::Row::ColourFile, "red.bmp"}, "color/red.bmp"}),
                         [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

TEST_F(InstallTest, MapsNamesWithAFolderPartAreNeitherCopiedNorListedNorColoured)
{
    game.writeFile("outside.bmp", "game file outside maps");
    package.add("color/red.bmp");
    package.add("outside.bmp");
    InstallChoices choices = onto(88);
    // Names that step up a level with either separator, carry a drive prefix, name a subfolder or
    // are empty are dropped; only wheel.tga is a plain name.
    choices.mapsFiles = {"..\\outside.bmp", "../outside.bmp", "C:outside.bmp", "sub\\wheel.tga", "", "wheel.tga"};
    choices.colour = {ColourChoice::Row::ColourFile, "red.bmp"};

    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());

    // The game file outside maps keeps its content, and with paint.bmp out of the list no colour
    // file is written into maps.
    EXPECT_EQ(game.readFile("outside.bmp"), "game file outside maps");
    EXPECT_THAT(game.namesIn("maps"), ElementsAre("stock.bmp", "wheel.tga"));
    EXPECT_THAT(state.installedMapsFiles, ElementsAre("wheel.tga"));
}

TEST_F(InstallTest, APackageWithoutMapsFilesCopiesNoneAndNoColour)
{
    package.add("color/red.bmp");
    InstallChoices choices = onto(88);
    // With no maps files at all the colour has no paint file to go over, so maps keeps only the
    // stock file and nothing is listed.
    choices.mapsFiles = {};
    choices.colour = {ColourChoice::Row::ColourFile, "red.bmp"};
    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());
    EXPECT_THAT(game.namesIn("maps"), ElementsAre("stock.bmp"));
    EXPECT_THAT(state.installedMapsFiles, IsEmpty());
}

TEST_F(InstallTest, ReportsEveryPackageFileThatWasNotInstalledOnceEach)
{
    // A folder where the first model file belongs.
    fs::remove(game.path() + "models/fordtco00.4ds");
    // A folder in place of row 1's first model file makes that copy fail.
    fs::create_directories(game.path() + "models/fordtco00.4ds");
    // The package loses wheel.tga; blue.bmp is never added and the package has no tables file, so
    // those also cannot be installed.
    fs::remove(package.path() + "maps/wheel.tga");
    fs::create_directories(game.path() + "maps/paint.bmp");  // a folder where the paint file belongs
    InstallChoices choices = onto(-1);
    choices.selectedStockCars = {1, 88};
    choices.colour = {ColourChoice::Row::ColourFile, "blue.bmp"};
    choices.installTables = true;

    // Each failing package file is named once, with backslash separators, in the order model, maps
    // files, colour, tables, even though the model failed for only one of its four target files.
    EXPECT_THAT(copyCarFiles(choices, state),
                ElementsAre(package.path() + "models\\new.4ds", package.path() + "maps\\paint.bmp",
                            package.path() + "maps\\wheel.tga", package.path() + "color\\blue.bmp",
                            package.path() + "tables\\vehicles.bin"));

    // The failures do not stop the other copies: the damage model of row 88, the highest selected
    // row, still goes in.
    EXPECT_EQ(game.readFile("models/speedster.4ds"), installed("models/newcrash.4ds"));
    EXPECT_FALSE(game.exists("tables/vehicles.bin"));
    // A missing maps file is listed all the same, for the uninstall to find.
    EXPECT_THAT(state.installedMapsFiles, ElementsAre("paint.bmp", "wheel.tga"));
}

// A package whose model is not there: the one setup.ini names, or the model variant chosen.
struct LackingModelCase {
    // Picks which model is missing: a chosen variant folder the package lacks, or the package's
    // own model file removed.
    const char* name;
    bool variantChosen;
};

void PrintTo(const LackingModelCase& c, std::ostream* out)
{
    *out << c.name;
}

class LackingModelTest : public InstallTest, public testing::WithParamInterface<LackingModelCase> {};

TEST_P(LackingModelTest, InstallsNothingMakesNoFolderAndNamesTheModel)
{
    game.addTablesFile(stock("vehicles.bin"));
    package.add("sounds/horn.wav");
    package.add("tables/vehicles.bin");
    InstallChoices choices = onto(88);
    if (GetParam().variantChosen) {
        package.add("cars/blue");
        choices.sourceModel = package.path() + "cars\\red";
    } else {
        fs::remove(package.path() + "models/new.4ds");
    }
    choices.backUpModels = choices.backUpSounds = choices.backUpTables = true;
    choices.installSounds = choices.installTables = true;
    choices.colour = {ColourChoice::Row::Standard};
    // A snapshot of every game entry, backups included, to show that the refused install changed
    // nothing at all.
    const auto gameBefore = game.entries();

    const std::string model = GetParam().variantChosen ? "cars/red" : "models/new.4ds";
    // The missing model comes back with a forward slash, even where sourceModel was given with a
    // backslash.
    EXPECT_EQ(installer::missingPackageModel(choices), package.path() + model);
    try {
        // Expected to throw PackageLacksModelError before any copy; reaching the next line fails
        // the test.
        copyCarFiles(choices, state);
        ADD_FAILURE() << "no PackageLacksModelError";
    } catch (const installer::PackageLacksModelError& error) {
        EXPECT_EQ(error.model(), package.path() + model);
    }
    EXPECT_EQ(game.entries(), gameBefore);
    EXPECT_THAT(state.installedMapsFiles, IsEmpty());
    // replacedGameFiles is keyed by full game path; the refused install records nothing for row
    // 88's first model file.
    EXPECT_FALSE(state.replacedGameFiles.contains(game.path() + "models/speedster00.4ds"));
}

INSTANTIATE_TEST_SUITE_P(Models, LackingModelTest,
                         testing::Values(LackingModelCase{"PackageModel", false},
                                         LackingModelCase{"ModelVariant", true}),
                         [](const testing::TestParamInfo<LackingModelCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(InstallTest, APackageThatHoldsItsModelIsNotRefused)
{
    // The default package holds models/new.4ds, so no model is reported missing.
    EXPECT_EQ(installer::missingPackageModel(onto(88)), std::nullopt);
}

TEST_F(InstallTest, FilesOfAKindTheStockCarHasNotGotAreSkippedSilently)
{
    // The package offers every engine sound name and the horn.
    for (const char* sound : {"on.wav", "off.wav", "0.wav", "1.wav", "horn.wav"})
        package.add(std::string("sounds/") + sound);
    game.addStockCar(85);   // no horn
    game.addStockCar(189);  // no engine sounds
    InstallChoices choices = onto(-1);
    choices.selectedStockCars = {85};
    choices.installSounds = true;
    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());
    // Row 85 gets its engine sound bug_on.wav, while the horn it lacks is skipped without a
    // report.
    EXPECT_EQ(game.readFile("sounds/bug_on.wav"), installed("sounds/on.wav"));

    choices.selectedStockCars = {189};
    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());
    // Row 189 gets horn13.wav, and the engine sounds it lacks neither fail nor leave on.wav under
    // the package's name.
    EXPECT_EQ(game.readFile("sounds/horn13.wav"), installed("sounds/horn.wav"));
    EXPECT_FALSE(game.exists("sounds/on.wav"));
}

// Whether the backup and the install of an optional part are ticked; the four combinations are
// shared by the sound and tables suites below.
struct OptionalPartCase {
    const char* name;
    bool backUp;
    bool install;
};

void PrintTo(const OptionalPartCase& c, std::ostream* out)
{
    *out << c.name;
}

class SoundsTest : public InstallTest, public testing::WithParamInterface<OptionalPartCase> {};

TEST_P(SoundsTest, AreBackedUpAndInstalledAsTicked)
{
    package.add("sounds/on.wav");
    package.add("sounds/horn.wav");
    InstallChoices choices = onto(88);
    choices.backUpSounds = GetParam().backUp;
    choices.installSounds = GetParam().install;

    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());

    EXPECT_EQ(game.readFile("sounds/aubur_on.wav"),
              GetParam().install ? installed("sounds/on.wav") : stock("aubur_on.wav"));
    EXPECT_EQ(game.readFile("sounds/horn9.wav"),
              GetParam().install ? installed("sounds/horn.wav") : stock("horn9.wav"));
    if (GetParam().backUp) {
        // The backup holds all five of row 88's stock sounds, not only the two the package
        // replaces.
        EXPECT_THAT(game.namesIn("install_backup"),
                    ElementsAre("aubur_0.wav", "aubur_1.wav", "aubur_off.wav", "aubur_on.wav", "horn9.wav"));
        EXPECT_EQ(game.readFile("install_backup/aubur_on.wav"), stock("aubur_on.wav"));
    } else {
        EXPECT_FALSE(game.exists("install_backup"));
    }
}

class TablesTest : public InstallTest, public testing::WithParamInterface<OptionalPartCase> {};

TEST_P(TablesTest, AreBackedUpAndInstalledAsTicked)
{
    game.addTablesFile("stock table");
    package.add("tables/vehicles.bin");
    InstallChoices choices = onto(88);
    choices.backUpTables = GetParam().backUp;
    choices.installTables = GetParam().install;

    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());

    EXPECT_EQ(game.readFile("tables/vehicles.bin"),
              GetParam().install ? installed("tables/vehicles.bin") : "stock table");
    if (GetParam().backUp)
        EXPECT_EQ(game.readFile("install_backup/vehicles.bin"), "stock table");
    else
        EXPECT_FALSE(game.exists("install_backup"));
    // No vehicles.bak is left beside the tables file in any of the four cases.
    EXPECT_FALSE(game.exists("tables/vehicles.bak"));
}

// Defined once and given to both INSTANTIATE_TEST_SUITE_P calls below.
const auto kOptionalPartCases =
    testing::Values(OptionalPartCase{"Neither", false, false}, OptionalPartCase{"BackupOnly", true, false},
                    OptionalPartCase{"InstallOnly", false, true}, OptionalPartCase{"BackupAndInstall", true, true});
const auto kOptionalPartName = [](const testing::TestParamInfo<OptionalPartCase>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(Choices, SoundsTest, kOptionalPartCases, kOptionalPartName);
INSTANTIATE_TEST_SUITE_P(Choices, TablesTest, kOptionalPartCases, kOptionalPartName);

struct FailedBackupCase {
    const char* name;
    const char* blockedBackup;  // made a folder, so that the backup cannot be written
    const char* keptFile;       // the game file that the backup was to save
};

void PrintTo(const FailedBackupCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedBackupTest : public InstallTest, public testing::WithParamInterface<FailedBackupCase> {};

TEST_P(FailedBackupTest, StopsTheInstallBeforeAnyGameFileIsOverwrittenAndTheNextKeepsTheStockFiles)
{
    game.addTablesFile(stock("vehicles.bin"));
    package.add("sounds/horn.wav");
    package.add("tables/vehicles.bin");
    // A folder at the backup path makes writing that one backup fail.
    fs::create_directories(game.path() + GetParam().blockedBackup);
    InstallChoices choices = onto(88);
    choices.backUpModels = choices.backUpSounds = choices.backUpTables = true;
    choices.installSounds = choices.installTables = true;
    const auto gameFilesBefore = gameFilesOutsideTheBackup();

    try {
        copyCarFiles(choices, state);
        ADD_FAILURE() << "no BackupError";
    } catch (const BackupError& error) {
        // The error names the game file the backup was to save, both in file() and in its message.
        EXPECT_EQ(error.file(), game.path() + GetParam().keptFile);
        EXPECT_THAT(error.what(), testing::HasSubstr(GetParam().keptFile));
    }
    // The error comes before any game file outside the backup is changed and before any maps file
    // is listed.
    EXPECT_EQ(gameFilesOutsideTheBackup(), gameFilesBefore);
    EXPECT_THAT(state.installedMapsFiles, IsEmpty());

    // "Fertigstellen" again, once the backup can be written.
    fs::remove(game.path() + GetParam().blockedBackup);
    // With the blocker gone, the next run finds the stock files still in place, so all five
    // backups hold stock content and the package files go in.
    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());
    for (const char* file : {"speedster00.4ds", "speedster10.4ds", "speedster.4ds", "horn9.wav", "vehicles.bin"})
        EXPECT_EQ(game.readFile(std::string("install_backup/") + file), stock(file)) << file;
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), installed("models/new.4ds"));
    EXPECT_EQ(game.readFile("sounds/horn9.wav"), installed("sounds/horn.wav"));
}

INSTANTIATE_TEST_SUITE_P(
    Backups, FailedBackupTest,
    testing::Values(FailedBackupCase{"Model", "install_backup/speedster10.4ds", "models/speedster10.4ds"},
                    FailedBackupCase{"Sound", "install_backup/horn9.wav", "sounds/horn9.wav"},
                    FailedBackupCase{"Tables", "install_backup/vehicles.bin", "tables/vehicles.bin"}),
    [](const testing::TestParamInfo<FailedBackupCase>& info) { return std::string(info.param.name); });

TEST_F(InstallTest, AFolderThatCannotBeMadeEndsTheInstallAndTheNextRunListsTheMapsFilesAgain)
{
    package.add("sounds/horn.wav");
    // A file named sounds blocks the sounds folder; the models and maps files are already copied
    // when the run fails.
    fs::remove_all(game.path() + "sounds");
    game.writeFile("sounds", "a file where the folder belongs");
    InstallChoices choices = onto(88);
    choices.installSounds = true;

    EXPECT_THROW(copyCarFiles(choices, state), platform::InOutError);
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), installed("models/new.4ds"));
    EXPECT_EQ(game.readFile("maps/paint.bmp"), installed("maps/paint.bmp"));

    fs::remove(game.path() + "sounds");
    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());
    EXPECT_EQ(game.readFile("sounds/horn9.wav"), installed("sounds/horn.wav"));
    // The failed run and the next one each listed the two maps files.
    EXPECT_THAT(state.installedMapsFiles, ElementsAre("paint.bmp", "wheel.tga", "paint.bmp", "wheel.tga"));
}

TEST_F(InstallTest, AfterAFailedInstallOntoSelectedRowsTheNextGoesToTheStockCarTheListShows)
{
    package.add("tables/vehicles.bin");
    game.writeFile("tables", "a file where the folder belongs");
    InstallChoices choices = onto(1);
    choices.selectedStockCars = {5, 6};
    choices.installTables = true;
    // The failed run has already recorded row 6, the highest selected row, as the stock car.
    EXPECT_THROW(copyCarFiles(choices, state), platform::InOutError);
    EXPECT_EQ(state.stockCar, catalogueRow(6));

    // Restores row 6's stock files, so the checks below can tell whether the second run touched
    // it.
    game.addStockCar(6);
    choices.selectedStockCars = {};
    choices.installTables = false;
    // With no rows selected, the recorded row 6 does not steer the run: the chosen row 1 gets the
    // model and damage model, and row 6 stays stock.
    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());

    EXPECT_EQ(game.readFile("models/fordtco00.4ds"), installed("models/new.4ds"));
    EXPECT_EQ(game.readFile("models/fordTrun.4ds"), installed("models/newcrash.4ds"));
    EXPECT_EQ(game.readFile("models/fordtFor00.4ds"), stock("fordtFor00.4ds"));
    EXPECT_EQ(game.readFile("models/fordor.4ds"), stock("fordor.4ds"));
}

TEST(InstallLetterCase, GameFilesWhoseNamesDifferInCaseAreOverwrittenInPlace)
{
    const PackageFolder package;
    package.add("sounds/horn.wav");
    package.add("tables/vehicles.bin");
    const GameFolder game;
    // Game files in upper and mixed case, in folders of mixed case, plus a backup folder named
    // Install_Backup.
    for (const char* file : {"MODELS/SPEEDSTER00.4DS", "MODELS/Speedster10.4ds", "MODELS/SPEEDSTER.4DS",
                             "Maps/PAINT.BMP", "SOUNDS/HORN9.WAV", "Tables/VEHICLES.BIN"})
        game.writeFile(file, std::string("stock ") + file);
    fs::create_directory(game.path() + "Install_Backup");
    InstallChoices choices = package.choices(game.path());
    choices.chosenStockCar = 88;
    choices.backUpModels = choices.backUpSounds = choices.backUpTables = true;
    choices.installSounds = choices.installTables = true;
    InstallState state;

    EXPECT_THAT(copyCarFiles(choices, state), IsEmpty());

    // No lower-case twin folder or file is created: each existing name is kept and its file
    // overwritten; only wheel.tga, absent before, is added in lower case.
    EXPECT_THAT(game.namesIn(""), ElementsAre("Install_Backup", "MODELS", "Maps", "SOUNDS", "Tables"));
    EXPECT_THAT(game.namesIn("MODELS"), ElementsAre("SPEEDSTER.4DS", "SPEEDSTER00.4DS", "Speedster10.4ds"));
    EXPECT_EQ(game.readFile("MODELS/SPEEDSTER00.4DS"), PackageFolder::content("models/new.4ds"));
    EXPECT_EQ(game.readFile("MODELS/SPEEDSTER.4DS"), PackageFolder::content("models/newcrash.4ds"));
    EXPECT_THAT(game.namesIn("Maps"), ElementsAre("PAINT.BMP", "wheel.tga"));
    EXPECT_EQ(game.readFile("Maps/PAINT.BMP"), PackageFolder::content("maps/paint.bmp"));
    EXPECT_THAT(game.namesIn("SOUNDS"), ElementsAre("HORN9.WAV"));
    EXPECT_EQ(game.readFile("SOUNDS/HORN9.WAV"), PackageFolder::content("sounds/horn.wav"));
    EXPECT_THAT(game.namesIn("Tables"), ElementsAre("VEHICLES.BIN"));
    // Backups go into the existing Install_Backup folder under lower-case names and hold the stock
    // content.
    EXPECT_EQ(game.readFile("Install_Backup/speedster00.4ds"), "stock MODELS/SPEEDSTER00.4DS");
    EXPECT_EQ(game.readFile("Install_Backup/horn9.wav"), "stock SOUNDS/HORN9.WAV");
    EXPECT_EQ(game.readFile("Install_Backup/vehicles.bin"), "stock Tables/VEHICLES.BIN");
}

struct NewGameFolderCase {
    const char* name;
    const char* folder;  // below the temporary folder
    bool created;
};

void PrintTo(const NewGameFolderCase& c, std::ostream* out)
{
    *out << c.name;
}

class CreateGameFolderTest : public testing::TestWithParam<NewGameFolderCase> {};

TEST_P(CreateGameFolderTest, MakesTheFolderWithModelsAndMapsOrRaisesTheInputOutputError)
{
    const testing_support::TempFolder root;
    root.writeFile("file", "a file, no folder");
    // root.path() ends with a separator, so the case folder is joined straight onto it.
    const std::string folder = root.path() + GetParam().folder;
    if (GetParam().created) {
        // The new folder gets maps and models subfolders; a closing backslash on a host path is
        // accepted too.
        installer::createGameFolder(folder);
        EXPECT_THAT(root.namesIn("Mafia"), ElementsAre("maps", "models"));
    } else {
        // A missing parent or an existing file of that name raises InOutError and leaves the root
        // holding only its file.
        EXPECT_THROW(installer::createGameFolder(folder), platform::InOutError);
        EXPECT_THAT(root.namesIn(""), ElementsAre("file"));
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, CreateGameFolderTest,
                         testing::Values(NewGameFolderCase{"WithClosingSeparator", "Mafia\\", true},
                                         NewGameFolderCase{"WithoutClosingSeparator", "Mafia", true},
                                         NewGameFolderCase{"ParentMissing", "missing/Mafia/", false},
                                         NewGameFolderCase{"AFileOfThatName", "file", false}),
                         [](const testing::TestParamInfo<NewGameFolderCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CreateGameFolder, AnEmptyFolderFieldRaisesTheInputOutputError)
{
    EXPECT_THROW(installer::createGameFolder(""), platform::InOutError);
}

struct InformationCase {
    const char* name;
    int chosenStockCar;
    std::vector<int> selectedStockCars;
    const char* gameFolder;
    bool complete;
};

void PrintTo(const InformationCase& c, std::ostream* out)
{
    *out << c.name;
}

class HasAllInformationTest : public testing::TestWithParam<InformationCase> {};

TEST_P(HasAllInformationTest, NeedsACarRowAndForSelectedRowsAGameFolder)
{
    // Designated initializers must follow the declaration order of InstallChoices; the fields not
    // named keep their default initialization.
    const InstallChoices choices{.gameFolder = GetParam().gameFolder,
                                 .chosenStockCar = GetParam().chosenStockCar,
                                 .selectedStockCars = GetParam().selectedStockCars};
    EXPECT_EQ(installer::hasAllInformation(choices), GetParam().complete);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, HasAllInformationTest,
    testing::Values(InformationCase{"NothingChosen", -1, {}, "C:\\Mafia\\", false},
                    InformationCase{"ACarRow", 88, {}, "C:\\Mafia\\", true},
                    InformationCase{"ACarRowAndNoFolder", 88, {}, "", true},
                    InformationCase{"AHeaderRow", 0, {}, "C:\\Mafia\\", false},
                    InformationCase{"SelectedRows", -1, {1, 5}, "C:\\Mafia\\", true},
                    InformationCase{"SelectedRowsAndNoFolder", -1, {1, 5}, "", false},
                    InformationCase{"SelectedRowsBesideAChosenOneAndNoFolder", 88, {1}, "", true},
                    InformationCase{"SelectedHeaderRowsOnly", -1, {0, 31}, "C:\\Mafia\\", false},
                    InformationCase{"SelectedHeaderRowsOverAChosenCarRow", 88, {31}, "C:\\Mafia\\", false},
                    InformationCase{"SelectedHeaderAndCarRows", -1, {0, 1}, "C:\\Mafia\\", true},
                    InformationCase{"SelectedCarRowOverAChosenHeaderRow", 0, {5}, "C:\\Mafia\\", true}),
    [](const testing::TestParamInfo<InformationCase>& info) { return std::string(info.param.name); });

}  // namespace
