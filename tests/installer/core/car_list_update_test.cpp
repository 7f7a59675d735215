// The car list update after an install: the car list file and the maps list files.
#include "installer/core/car_list_update.h"

#include "platform/errors.h"
#include "tests/installer/core/package_fixture.h"
#include "workbench/core/uninstall.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace {

using carlist::CarList;
using carlist::CarListRow;
using installer::InstallChoices;
using installer::InstallState;
using installer::recordSwappedCars;
using installer_testing::PackageFolder;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GameFolder;

namespace fs = std::filesystem;

// Relative to the game folder; every helper below reads and writes the car list through this one
// path.
constexpr const char* kCarListFile = "tolvane/cars/carlist.sav";

// The caption differs from the package's car name, so it stands for a row that was in the file
// before the install and must come out unchanged.
const CarListRow kRow5{"Old Coupe", {"Bolt Ace Coupe (rot)", "5"}, 0};
// What an install onto stock car 88 records under the package's default choices: the package's car
// name, the stock car's label in the default language, and its ID.
const CarListRow kRow88{"Speedster GT", {"Velmo Speedster (silber)", "88"}, 0};
const CarListRow kRow1{"Speedster GT", {"Bolt Ace Coupe (blau)", "1"}, 0};

// Each test gets a fresh game folder, package folder and install state, so rows and files written
// by one test never reach another.
class CarListUpdateTest : public testing::Test {
protected:
    // Starts from the package's default choices for this game folder and overrides only the stock
    // cars; the tests use -1 with a list for the several-car path and a single ID with no list for
    // the one-car path.
    InstallChoices onto(int chosenStockCar, std::vector<int> selectedStockCars = {}) const
    {
        InstallChoices choices = package.choices(game.path());
        choices.chosenStockCar = chosenStockCar;
        choices.selectedStockCars = std::move(selectedStockCars);
        return choices;
    }

    // The install and the car list update after it, as "Fertigstellen" runs them.
    CarList installAndRecord(const InstallChoices& choices)
    {
        // The copy must run first: it fills state, for example state.stockCar, and the tests below
        // expect the record step to depend on which model files the copy actually replaced.
        installer::copyCarFiles(choices, state);
        // Every message the record step would show the reader is collected in shown instead, so
        // tests can check that none or exactly one appeared.
        return recordSwappedCars(choices, state, [this](const std::string& message) { shown.push_back(message); });
    }

    void writeCarList(const CarList& rows) const { game.writeFile(kCarListFile, carlist::serializeCarList(rows)); }

    CarList carListFile() const
    {
        // A file that fails to parse counts as empty here, so a broken file shows up as a mismatch
        // rather than a crash.
        const carlist::LoadResult loaded = carlist::parseCarList(game.readFile(kCarListFile), "carlist.sav");
        return loaded.rows.value_or(CarList{});
    }

    GameFolder game;
    PackageFolder package;
    InstallState state;
    std::vector<std::string> shown;  // the reader's messages
};

// Without a working folder the record step must create tolvane/cars itself; each maps list holds
// the package's maps files, one per line, each ended by CRLF.
TEST_F(CarListUpdateTest, AGameFolderWithoutWorkingFolderGetsItAndACarListOfTheNewRows)
{
    game.removeWorkingFolder();
    EXPECT_THAT(installAndRecord(onto(88)), ElementsAre(kRow88));
    EXPECT_THAT(carListFile(), ElementsAre(kRow88));
    EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "paint.bmp\r\nwheel.tga\r\n");
    EXPECT_THAT(shown, IsEmpty());

    // A second folder with its own InstallState, so nothing from the first run's state carries
    // into the several-car run.
    const GameFolder other;
    other.removeWorkingFolder();
    InstallChoices choices = package.choices(other.path());
    choices.selectedStockCars = {1, 88};
    InstallState otherRun;
    installer::copyCarFiles(choices, otherRun);
    EXPECT_THAT(recordSwappedCars(choices, otherRun, {}), ElementsAre(kRow1, kRow88));
    EXPECT_EQ(other.readFile("tolvane/cars/1.txt"), "paint.bmp\r\nwheel.tga\r\n");
    EXPECT_EQ(other.readFile("tolvane/cars/88.txt"), "paint.bmp\r\nwheel.tga\r\n");
}

TEST_F(CarListUpdateTest, TheRowsOfTheFileStayInTheirOrderAndTheNewOnesFollow)
{
    // An unknown label, an empty label cell and a nonzero third field must all survive untouched.
    const CarListRow row200{"Unknown", {"", "200"}, 3};
    writeCarList({kRow5, row200});
    EXPECT_THAT(installAndRecord(onto(-1, {1, 88})), ElementsAre(kRow5, row200, kRow1, kRow88));
    EXPECT_THAT(carListFile(), ElementsAre(kRow5, row200, kRow1, kRow88));
}

// An empty car name becomes "(no name)" while "---" is kept as written; the first row stays in the
// file, so the second result lists both.
TEST_F(CarListUpdateTest, TheRowsTakeTheCarNameOrNoNameAndTheLabelsOfTheWizardsLanguage)
{
    InstallChoices choices = onto(88);
    choices.carName = "";
    choices.language = languages::Language::English;
    EXPECT_THAT(installAndRecord(choices), ElementsAre(CarListRow{"(no name)", {"Velmo Speedster (silver)", "88"}, 0}));

    choices.carName = "---";
    choices.chosenStockCar = -1;
    choices.selectedStockCars = {1};
    EXPECT_THAT(installAndRecord(choices), ElementsAre(CarListRow{"(no name)", {"Velmo Speedster (silver)", "88"}, 0},
                                                       CarListRow{"---", {"Bolt Ace Coupe (blue)", "1"}, 0}));
}

// The existing row for 88 keeps its place between kRow5 and kRow1 and only takes the new caption;
// its maps list is replaced, not appended to.
TEST_F(CarListUpdateTest, InstallingAgainRenamesTheRowInPlaceAndReplacesItsMapsList)
{
    writeCarList({kRow5, {"First car", {"Velmo Speedster (silber)", "88"}, 0}, kRow1});
    game.writeFile("tolvane/cars/88.txt", "first.bmp\r\n");
    InstallChoices choices = onto(88);
    choices.mapsFiles = {"second.bmp"};
    EXPECT_THAT(installAndRecord(choices), ElementsAre(kRow5, kRow88, kRow1));
    EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "second.bmp\r\n");
}

// Stock car 31 is a header row of the catalogue, one with no model file 1, so it gets no row and
// no maps list on either path.
TEST_F(CarListUpdateTest, HeaderRowsGetNeitherRowNorMapsListFile)
{
    EXPECT_THAT(installAndRecord(onto(-1, {1, 5, 31})),
                ElementsAre(kRow1, CarListRow{"Speedster GT", {"Bolt Ace Coupe (rot)", "5"}, 0}));
    EXPECT_THAT(game.namesIn("tolvane/cars"), ElementsAre("1.txt", "5.txt", "carlist.sav"));
    EXPECT_TRUE(state.stockCar.modelFile1.empty());  // left at the last row looked up

    writeCarList({kRow5});
    EXPECT_THAT(installAndRecord(onto(31)), ElementsAre(kRow5));
    EXPECT_THAT(carListFile(), ElementsAre(kRow5));
    EXPECT_FALSE(game.exists("tolvane/cars/31.txt"));
}

// A stock car is recorded only when the model went over its model file 1: for any other, the
// workbench's uninstall would delete the stock car's own model files.
struct ModelCase {
    const char* name;
    int chosenStockCar;
    std::vector<int> selectedStockCars;
    bool packageHasModel;
    const char* blockedModelFile;  // made a folder, so that the model cannot go over it; "" for none
    CarList rows;                  // the car list afterwards
    std::vector<std::string> carsFolder;
};

void PrintTo(const ModelCase& c, std::ostream* out)
{
    *out << c.name;
}

// A row already present for 88; in the cases that record nothing it must stay with its old
// caption.
const CarListRow kFirstCar88{"First car", {"Velmo Speedster (silber)", "88"}, 0};

class ReplacedModelTest : public CarListUpdateTest, public testing::WithParamInterface<ModelCase> {};

TEST_P(ReplacedModelTest, AStockCarIsRecordedOnlyWhenItsModelFile1WasReplaced)
{
    writeCarList({kRow5, kFirstCar88});
    // Removing the model from the package makes the install refuse the package.
    if (!GetParam().packageHasModel)
        fs::remove(package.path() + "models/new.4ds");
    // Checks the first character, so "" means no folder is made.
    if (*GetParam().blockedModelFile)
        fs::create_directories(game.path() + GetParam().blockedModelFile);

    const InstallChoices choices = onto(GetParam().chosenStockCar, GetParam().selectedStockCars);
    // A package without its model is refused before anything is copied or recorded.
    if (GetParam().packageHasModel)
        EXPECT_EQ(installAndRecord(choices), GetParam().rows);
    else
        EXPECT_THROW(installAndRecord(choices), installer::PackageLacksModelError);
    // Also holds after the throw: a refused package leaves the file as it was written above.
    EXPECT_EQ(carListFile(), GetParam().rows);
    EXPECT_EQ(game.namesIn("tolvane/cars"), GetParam().carsFolder);
}

// Blocking fordtco00.4ds, model file 1 of stock car 1, drops only car 1's row; blocking
// speedster10.4ds, model file 2 of car 88, still records 88.
INSTANTIATE_TEST_SUITE_P(
    Models, ReplacedModelTest,
    testing::Values(
        ModelCase{"ChosenCarWithoutThePackagesModel", 88, {}, false, "", {kRow5, kFirstCar88}, {"carlist.sav"}},
        ModelCase{"SelectedRowsWithoutThePackagesModel", -1, {1, 88}, false, "", {kRow5, kFirstCar88}, {"carlist.sav"}},
        ModelCase{"ASelectedRowWhoseModelFile1IsAFolder",
                  -1,
                  {1, 88},
                  true,
                  "models/fordtco00.4ds",
                  {kRow5, kRow88},
                  {"88.txt", "carlist.sav"}},
        ModelCase{"OnlyModelFile2IsAFolder",
                  88,
                  {},
                  true,
                  "models/speedster10.4ds",
                  {kRow5, kRow88},
                  {"88.txt", "carlist.sav"}}),
    [](const testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// The maps lists are still created, just empty, so each recorded stock car has one.
TEST_F(CarListUpdateTest, APackageWithoutMapsFilesWritesEmptyMapsLists)
{
    InstallChoices choices = onto(-1, {1, 88});
    choices.mapsFiles = {};
    installAndRecord(choices);
    EXPECT_EQ(game.readFile("tolvane/cars/1.txt"), "");
    EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "");
}

struct TwinRowsCase {
    const char* name;
    std::vector<int> selectedStockCars;
    const char* secondCaption;  // the caption of the second row with the ID 7 afterwards
};

void PrintTo(const TwinRowsCase& c, std::ostream* out)
{
    *out << c.name;
}

class TwinRowsTest : public CarListUpdateTest, public testing::WithParamInterface<TwinRowsCase> {};

// The file holds two rows with ID 7: with no selection both are renamed, while selecting 7 renames
// only the first and leaves "Second" as it was.
TEST_P(TwinRowsTest, TheOneCarPathRenamesEveryRowOfTheStockCarTheOtherTheFirst)
{
    writeCarList({{"First", {"Bolt Ace Forder (dunkelblau)", "7"}, 0}, kRow5, {"Second", {"", "7"}, 0}});
    const CarList rows = installAndRecord(onto(7, GetParam().selectedStockCars));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].caption, "Speedster GT");
    EXPECT_EQ(rows[1], kRow5);
    EXPECT_EQ(rows[2].caption, GetParam().secondCaption);
    EXPECT_EQ(carListFile(), rows);
}

INSTANTIATE_TEST_SUITE_P(Paths, TwinRowsTest,
                         testing::Values(TwinRowsCase{"OneStockCar", {}, "Speedster GT"},
                                         TwinRowsCase{"SelectedRows", {7}, "Second"}),
                         [](const testing::TestParamInfo<TwinRowsCase>& info) { return std::string(info.param.name); });

// The text does not parse as a car list, so the reader is told once and the file is rewritten
// holding only the new row.
TEST_F(CarListUpdateTest, ACarListFileThatIsNoListViewFileIsReportedAndWrittenAnew)
{
    game.writeFile(kCarListFile, "lvf and more");
    EXPECT_THAT(installAndRecord(onto(88)), ElementsAre(kRow88));
    EXPECT_THAT(shown, ElementsAre("\"carlist.sav\" is not a ListView file!"));
    EXPECT_THAT(carListFile(), ElementsAre(kRow88));
}

// A row with only one cell has no ID: the several-car path throws before writing 88.txt, the
// one-car path throws after it, and neither rewrites the car list.
TEST_F(CarListUpdateTest, ARowWithoutIdEndsTheSeveralCarPathBeforeAnyFileAndTheOneCarPathAfterItsMapsList)
{
    const CarList broken{kRow5, {"No ID", {"label only"}, 0}};
    writeCarList(broken);
    EXPECT_THROW(installAndRecord(onto(-1, {88})), platform::ListIndexError);
    EXPECT_FALSE(game.exists("tolvane/cars/88.txt"));
    EXPECT_EQ(carListFile(), broken);

    EXPECT_THROW(installAndRecord(onto(88)), platform::ListIndexError);
    EXPECT_TRUE(game.exists("tolvane/cars/88.txt"));
    EXPECT_EQ(carListFile(), broken);
}

// An ID of "abc" makes the one-car path throw after its maps list is written, while the
// several-car path passes over the row and appends kRow88.
TEST_F(CarListUpdateTest, AnIdThatIsNoNumberEndsOnlyTheOneCarPath)
{
    const CarListRow foreign{"Foreign", {"", "abc"}, 0};
    writeCarList({foreign});
    EXPECT_THROW(installAndRecord(onto(88)), platform::ConvertError);
    EXPECT_TRUE(game.exists("tolvane/cars/88.txt"));
    EXPECT_THAT(carListFile(), ElementsAre(foreign));

    EXPECT_THAT(installAndRecord(onto(-1, {88})), ElementsAre(foreign, kRow88));
}

// A plain file named tolvane where the working folder belongs makes the folder impossible to
// create; the file must survive untouched.
TEST_F(CarListUpdateTest, ACarListFolderThatCannotBeMadeWritesNothing)
{
    game.removeWorkingFolder();
    game.writeFile("tolvane", "a file where the working folder belongs");
    EXPECT_THROW(installAndRecord(onto(88)), platform::InOutError);
    EXPECT_EQ(game.readFile("tolvane"), "a file where the working folder belongs");
}

// A folder named 88.txt makes its maps list impossible to write; 1.txt was already written, but
// the car list stays as it was.
TEST_F(CarListUpdateTest, AMapsListFileThatCannotBeWrittenLeavesTheCarListFileAlone)
{
    writeCarList({kRow5});
    fs::create_directories(game.path() + "tolvane/cars/88.txt");
    EXPECT_THROW(installAndRecord(onto(-1, {1, 88})), platform::FileCreateError);
    EXPECT_TRUE(game.exists("tolvane/cars/1.txt"));
    EXPECT_THAT(carListFile(), ElementsAre(kRow5));
}

// Upper-case names must be found and updated in place, with no lower-case tolvane folder created
// beside them, even when the game folder lacks its closing separator.
TEST_F(CarListUpdateTest, ACarListWhoseNamesDifferInCaseIsUpdatedInPlace)
{
    game.removeWorkingFolder();
    game.writeFile("TOLVANE/CARS/CARLIST.SAV", carlist::serializeCarList({kRow5}));
    game.writeFile("TOLVANE/CARS/88.TXT", "old.bmp\r\n");
    InstallChoices choices = onto(88);
    choices.gameFolder.pop_back();  // typed without the closing separator
    EXPECT_THAT(installAndRecord(choices), ElementsAre(kRow5, kRow88));

    EXPECT_FALSE(game.exists("tolvane"));
    EXPECT_THAT(game.namesIn("TOLVANE/CARS"), ElementsAre("88.TXT", "CARLIST.SAV"));
    EXPECT_EQ(game.readFile("TOLVANE/CARS/88.TXT"), "paint.bmp\r\nwheel.tga\r\n");
    EXPECT_EQ(carlist::parseCarList(game.readFile("TOLVANE/CARS/CARLIST.SAV"), "carlist.sav").rows,
              (CarList{kRow5, kRow88}));
}

// The uninstall takes the ID from the recorded row and removes the maps files named in its maps
// list, the model, and the list itself, while stock.bmp, which no list names, stays.
TEST_F(CarListUpdateTest, TheWorkbenchUninstallsWhatTheInstallRecorded)
{
    game.addStockCar(88);
    game.writeFile("maps/stock.bmp", "stock maps file");
    installAndRecord(onto(88));

    workbench::uninstallCar(game.path(), carlist::idOf(carListFile().at(0)), {});

    EXPECT_THAT(game.namesIn("maps"), ElementsAre("stock.bmp"));
    EXPECT_FALSE(game.exists("models/speedster00.4ds"));
    EXPECT_FALSE(game.exists("tolvane/cars/88.txt"));
}

}  // namespace
