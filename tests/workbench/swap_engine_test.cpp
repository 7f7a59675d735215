// The swap: "Auto einbinden !" copies the chosen files into the game and records the new car.
#include "tests/support/qt_printers.h"
#include "tests/support/table_cells.h"
#include "tests/support/small_disk.h"
#include "tests/support/unwritable_recording.h"
#include "tests/workbench/swap_fixture.h"
#include "cardata/car_list_file.h"
#include "cardata/stock_car_lists.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

namespace {

using carlist::CarList;
using testing::ElementsAre;
using testing_support::BoxKind;
using testing_support::cellText;
using testing_support::GameFolder;
using testing_support::SmallDisk;
using testing_support::SwapTest;
using testing_support::UnwritableRecording;
using texts::TextSlot;

// Adds helpers to the swap fixture for reading back the car list file, setting up one common swap
// and comparing game files with their stock content. Each test arranges the game folder first and
// only then calls start().
class SwapEngineTest : public SwapTest {
protected:
    // Loads tolvane/cars/carlist.sav through carlist::loadCarList. A load that yields no rows
    // fails the test with the loader's message and returns an empty list, so the comparison that
    // follows fails as well.
    CarList carListFile() const
    {
        carlist::LoadResult file = carlist::loadCarList(game.path() + "tolvane/cars/carlist.sav");
        EXPECT_TRUE(file.rows) << file.errorMessage;
        return file.rows.value_or(CarList{});
    }

    // The model and one maps file chosen, and the stock car in the swap page's list.
    void prepareSwapOnto(int stockCarIndex)
    {
        // The chosen model holds the text "new model". Later checks recognise a swapped car by
        // finding this content in its model files.
        chooseModel(pickable("new.4ds", "new model"));
        addMapsFiles({pickable("paint.bmp", "paint")});
        // The combo index is the stock car number, as label(88) and the id "88" in the expected
        // rows show. Index 0 is a header row and -1 means no choice.
        form->ComboBox1->setCurrentIndex(stockCarIndex);
    }

    // The backup box ticked, a tables file chosen and its backup box ticked.
    void chooseTablesFileAndBothBackups()
    {
        // CheckBox1 is the model backup that fills models_backup_folder. The stubbed dialog must
        // be primed before Button20 is clicked, because the click asks it for the tables file at
        // once.
        form->CheckBox1->setChecked(true);
        dialogs->expectFiles(QStringList{QString::fromStdString(pickable("my.bin", "new table"))});
        form->Button20->click();
        // CheckBox2 is the tables backup that keeps vehicles.bin as vehicles.bak. It is ticked
        // after the file is chosen.
        form->CheckBox2->setChecked(true);
    }

    QString label(int stockCarIndex) const { return form->ComboBox1->itemText(stockCarIndex); }
    QString namePrompt(int stockCarIndex) const
    {
        // The name box shows the prompt slot followed directly by the stock car's combo label,
        // with no separator.
        return form->slot(TextSlot::AddCarInputPrompt) + label(stockCarIndex);
    }

    void expectStockFile(const std::string& folder, const std::string& name) const
    {
        // GameFolder::stockContent gives the text a stock file was created with. Streaming the
        // name identifies which file differs when the check fails.
        EXPECT_EQ(game.readFile(folder + "/" + name), GameFolder::stockContent(name)) << name;
    }
};

TEST_F(SwapEngineTest, ASwapOntoOneStockCarCopiesTheFilesAndRecordsTheCar)
{
    game.addStockCar(88);
    start();
    chooseModel(pickable("new.4ds", "new model"));
    addMapsFiles({pickable("paint.bmp", "paint"), pickable("wheel.tga", "wheel")});
    form->ComboBox1->setCurrentIndex(88);
    // Primes the stubs in the order the swap uses them: first the report box, then the name box
    // answered with "Speedster".
    dialogs->expect(BoxKind::Information).expectInput(QString("Speedster"));
    form->Button7->click();

    // Index 0 and 1 are the open dialogs from chooseModel and addMapsFiles, 2 is the report and 3
    // is the name box.
    ASSERT_EQ(dialogs->shown().size(), 4u);  // after the two open dialogs
    EXPECT_EQ(dialogs->shown()[2].text, form->slot(TextSlot::SwapDoneMessage));
    EXPECT_EQ(dialogs->shown()[3].title, form->slot(TextSlot::AddCarInputTitle));
    EXPECT_EQ(dialogs->shown()[3].text, namePrompt(88));
    EXPECT_EQ(game.readFile("maps/paint.bmp"), "paint");
    EXPECT_EQ(game.readFile("maps/wheel.tga"), "wheel");
    // Stock car 88 has two model files, speedster00.4ds and speedster10.4ds, and the chosen model
    // goes into both.
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), "new model");
    EXPECT_EQ(game.readFile("models/speedster10.4ds"), "new model");
    // No crash model or horn was chosen, so speedster.4ds and horn9.wav keep their stock content.
    expectStockFile("models", "speedster.4ds");
    expectStockFile("sounds", "horn9.wav");
    // CheckBox1 was not ticked, so no backup folder is made.
    EXPECT_FALSE(game.exists("models_backup_folder"));

    // A row holds the typed caption, then the combo label and the stock car number as text, then
    // 0.
    const CarList expected = {{"Speedster", {label(88).toStdString(), "88"}, 0}};
    EXPECT_EQ(form->carList_, expected);
    EXPECT_EQ(form->ListView1->rowCount(), 1);
    // The maps list holds only the file names, not their paths, each ended by CRLF, in the order
    // they were chosen.
    EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "paint.bmp\r\nwheel.tga\r\n");
    EXPECT_EQ(carListFile(), expected);

    // The page starts over.
    EXPECT_TRUE(form->chosenModelPath_.empty());
    // After a successful swap the page clears its model, its maps files and its stock car choice.
    EXPECT_TRUE(form->swapMapsFiles_.empty());
    EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
}

TEST_F(SwapEngineTest, InAGameFolderLaidOutAsTheRunCommandLaysItOutASwapIsRecordedAndTheWindowCloses)
{
    // These two checks confirm the layout this test depends on: a symlinked program path and an
    // existing tolvane working folder.
    ASSERT_TRUE(std::filesystem::is_symlink(game.programPath()));
    ASSERT_TRUE(std::filesystem::is_directory(game.path() + "tolvane"));
    game.addStockCar(88);
    start();
    form->show();
    prepareSwapOnto(88);
    dialogs->expect(BoxKind::Information).expectInput(QString("Speedster"));
    form->Button7->click();
    EXPECT_EQ(dialogs->shown().at(2).text, form->slot(TextSlot::SwapDoneMessage));
    EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "paint.bmp\r\n");

    // Deleting the file means the check at the end can only pass if closing the window writes
    // carList_ out.
    std::filesystem::remove(game.path() + "tolvane/cars/carlist.sav");  // so that the close must write it
    // close() returning true means the window accepted the close.
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    const CarList expected = {{"Speedster", {label(88).toStdString(), "88"}, 0}};
    EXPECT_EQ(carListFile(), expected);
}

// One incomplete input per case. stockCarIndex -1 leaves no stock car chosen, 0 chooses a header
// row, and modelChosen false skips the model.
struct IncompleteCase {
    const char* name;
    bool modelChosen;
    int stockCarIndex;
};

// Lets gtest print the case by its name instead of by its bytes.
void PrintTo(const IncompleteCase& c, std::ostream* out)
{
    *out << c.name;
}

class IncompleteSwapTest : public SwapEngineTest, public testing::WithParamInterface<IncompleteCase> {};

// Only the IncompleteMessage box is primed, so any further box the swap tried to show would go
// unanswered.
TEST_P(IncompleteSwapTest, SaysTheInformationIsIncompleteAndCopiesNothing)
{
    game.addStockCar(88);
    start();
    if (GetParam().modelChosen)
        chooseModel(pickable("new.4ds", "new model"));
    addMapsFiles({pickable("paint.bmp", "paint")});
    form->ComboBox1->setCurrentIndex(GetParam().stockCarIndex);
    dialogs->expect(BoxKind::Message);
    form->Button7->click();

    EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::IncompleteMessage));
    EXPECT_FALSE(game.exists("maps/paint.bmp"));
    expectStockFile("models", "speedster00.4ds");
    // Not even the working folder's cars directory is created.
    EXPECT_FALSE(game.exists("tolvane/cars"));
    // The chosen maps file stays on the page for another try.
    EXPECT_EQ(form->swapMapsFiles_.size(), 1);
}

// The lambda turns each case's name into the test name suffix, for example
// Inputs/IncompleteSwapTest.NoModel.
INSTANTIATE_TEST_SUITE_P(Inputs, IncompleteSwapTest,
                         testing::Values(IncompleteCase{"NoStockCar", true, -1}, IncompleteCase{"HeaderRow", true, 0},
                                         IncompleteCase{"NoModel", false, 88}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a model but no maps files, a warning question comes first. Answering no changes nothing and
// keeps the input. Answering yes swaps and writes an empty maps list.
TEST_F(SwapEngineTest, WithoutMapsFilesNoKeepsEverythingAndYesWritesAnEmptyMapsList)
{
    game.addStockCar(88);
    start();
    chooseModel(pickable("new.4ds", "new model"));
    form->ComboBox1->setCurrentIndex(88);
    // Answers the warning with false, so the swap must stop there.
    dialogs->expectQuestion(BoxKind::AskWarning, false);
    form->Button7->click();

    EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::NoMapsFilesQuestion));
    expectStockFile("models", "speedster00.4ds");
    EXPECT_FALSE(game.exists("tolvane/cars"));
    EXPECT_FALSE(form->chosenModelPath_.empty());

    // The second try answers yes, then expects the report and the name box.
    dialogs->expectQuestion(BoxKind::AskWarning, true).expect(BoxKind::Information).expectInput(QString("Speedster"));
    form->Button7->click();
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), "new model");
    EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "");
    EXPECT_EQ(form->carList_.size(), 1u);
}

// A cancelled name box (nullopt) and an empty answer both become the caption "(no name)". Each
// round calls prepareSwapOnto again because a finished swap clears the page.
TEST_F(SwapEngineTest, ANameBoxCancelledOrLeftEmptyGivesTheDefaultName)
{
    start();
    const std::vector<std::optional<QString>> answers = {std::nullopt, QString()};
    for (int index : {1, 88}) {
        prepareSwapOnto(index);
        // Index 1 gets the cancelled answer and index 88 gets the empty string.
        dialogs->expect(BoxKind::Information).expectInput(answers[index == 1 ? 0 : 1]);
        form->Button7->click();
    }
    ASSERT_EQ(form->carList_.size(), 2u);
    EXPECT_EQ(form->carList_[0].caption, "(no name)");
    EXPECT_EQ(form->carList_[1].caption, "(no name)");
}

TEST_F(SwapEngineTest, ASecondSwapOntoTheSameStockCarRenamesEveryRowOfIt)
{
    // Two rows already name stock car 88 and one names car 5, all with empty labels.
    game.writeFile("tolvane/cars/carlist.sav",
                   carlist::serializeCarList(
                       {{"Old one", {"", "88"}, 0}, {"Other car", {"", "5"}, 0}, {"Old two", {"", "88"}, 0}}));
    game.writeFile("tolvane/cars/88.txt", "old.bmp\r\n");
    start();
    prepareSwapOnto(88);
    dialogs->expect(BoxKind::Information).expectInput(QString("Speedster"));
    form->Button7->click();

    // Both rows for 88 take the new caption in place and no row is added, so the size stays 3.
    // Every row's label, including car 5's, is refilled from the combo labels.
    const CarList expected = {{"Speedster", {label(88).toStdString(), "88"}, 0},
                              {"Other car", {label(5).toStdString(), "5"}, 0},
                              {"Speedster", {label(88).toStdString(), "88"}, 0}};
    EXPECT_EQ(form->carList_, expected);
    EXPECT_EQ(carListFile(), expected);
    // The old maps list "old.bmp" is replaced, not appended to.
    EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "paint.bmp\r\n");
}

// Rows 0, 2 and 88 are selected. Header row 0 is skipped. The model and maps go to cars 2 and 88,
// but the crash model and the horn go only to 88, the last selected car.
TEST_F(SwapEngineTest, ASwapOntoSeveralSelectedStockCarsSkipsHeaderRowsAndGivesTheOptionsToTheLast)
{
    game.addStockCar(2);
    game.addStockCar(88);
    start();
    chooseModel(pickable("new.4ds", "new model"));
    addMapsFiles({pickable("paint.bmp", "paint")});
    dialogs->expectFiles(QStringList{QString::fromStdString(pickable("crash.4ds", "new crash"))});
    // Button10 picks the crash model and Button28 the horn, each through a primed open dialog.
    form->Button10->click();
    dialogs->expectFiles(QStringList{QString::fromStdString(pickable("horn.wav", "new horn"))});
    form->Button28->click();
    form->BitBtn1->click();
    for (int index : {0, 2, 88})
        form->ListBox12->item(index)->setSelected(true);
    // Button68 applies the selection made after BitBtn1. From then on the combo is disabled and
    // the swap targets the selected cars.
    form->Button68->click();
    ASSERT_FALSE(form->ComboBox1->isEnabled());

    // One name box per real stock car: "Second" for car 2, then "Third" for car 88.
    dialogs->expect(BoxKind::Information).expectInput(QString("Second")).expectInput(QString("Third"));
    form->Button7->click();

    EXPECT_EQ(dialogs->shown().back().text, namePrompt(88));
    for (const char* model : {"fordtco01.4ds", "fordtco11.4ds", "speedster00.4ds", "speedster10.4ds"})
        EXPECT_EQ(game.readFile(std::string("models/") + model), "new model") << model;
    EXPECT_EQ(game.readFile("models/speedster.4ds"), "new crash");
    EXPECT_EQ(game.readFile("sounds/horn9.wav"), "new horn");
    // Car 2's crash model fordTrun.4ds and horn horn11.wav keep their stock content.
    expectStockFile("models", "fordTrun.4ds");
    expectStockFile("sounds", "horn11.wav");

    const CarList expected = {{"Second", {label(2).toStdString(), "2"}, 0},
                              {"Third", {label(88).toStdString(), "88"}, 0}};
    EXPECT_EQ(form->carList_, expected);
    EXPECT_EQ(game.readFile("tolvane/cars/2.txt"), "paint.bmp\r\n");
    EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "paint.bmp\r\n");
    EXPECT_FALSE(game.exists("tolvane/cars/0.txt"));
    EXPECT_EQ(carListFile(), expected);
    // After the swap the applied selection is dropped and the combo works again.
    EXPECT_TRUE(form->ComboBox1->isEnabled());
    EXPECT_TRUE(form->ListBox12->selectedItems().isEmpty());

    // A language switch reloads the car list file and so keeps both rows.
    form->TntComboBox1->setCurrentIndex(0);
    EXPECT_EQ(form->carList_.size(), 2u);
}

TEST_F(SwapEngineTest, TheHornAloneCreatesTheSoundsFolderAndTheSwapTheWorkingFolder)
{
    // Starts without the tolvane working folder.
    game.removeWorkingFolder();
    start();
    prepareSwapOnto(88);
    dialogs->expectFiles(QStringList{QString::fromStdString(pickable("horn.wav", "new horn"))});
    form->Button28->click();
    // Choosing the horn does not create the sounds folder yet, and nothing has created tolvane
    // either.
    ASSERT_FALSE(game.exists("sounds"));
    ASSERT_FALSE(game.exists("tolvane"));
    dialogs->expect(BoxKind::Information).expectInput(QString("Speedster"));
    form->Button7->click();

    EXPECT_EQ(game.readFile("sounds/horn9.wav"), "new horn");
    // The swap itself creates sounds and the working folder with its car list.
    EXPECT_TRUE(game.exists("tolvane/cars/carlist.sav"));
}

TEST_F(SwapEngineTest, BothBackupsKeepTheGameFilesBeforeTheyAreReplaced)
{
    game.addStockCar(88);
    game.addTablesFile("old table");
    start();
    prepareSwapOnto(88);
    chooseTablesFileAndBothBackups();
    dialogs->expect(BoxKind::Information).expectInput(QString("Speedster"));
    form->Button7->click();

    // Both stock model files of car 88 are copied to the backup folder before the new model
    // replaces them.
    expectStockFile("models_backup_folder", "speedster00.4ds");
    expectStockFile("models_backup_folder", "speedster10.4ds");
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), "new model");
    // The old vehicles.bin is kept as vehicles.bak before the chosen tables file is written over
    // it.
    EXPECT_EQ(game.readFile("tables/vehicles.bak"), "old table");
    EXPECT_EQ(game.readFile("tables/vehicles.bin"), "new table");
}

// modelMissing makes the chosen model a path that does not exist. In both cases one of the maps
// files is missing.
struct FailedCopyCase {
    const char* name;
    bool modelMissing;
    bool recorded;  // a car list row, the maps list file and the name box
};

void PrintTo(const FailedCopyCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedCopyTest : public SwapEngineTest, public testing::WithParamInterface<FailedCopyCase> {};

// A missing maps file is reported but its car is still recorded, and the name stays in 88.txt. A
// missing model prevents any record.
TEST_P(FailedCopyTest, IsReportedInsteadOfTheSuccessAndOnlyACarWhoseModelWentInIsRecorded)
{
    game.addStockCar(88);
    start();
    const std::string model = GetParam().modelMissing ? picked.path() + "gone.4ds" : pickable("new.4ds", "new model");
    const std::string missingMaps = picked.path() + "gone.bmp";
    chooseModel(model);
    addMapsFiles({pickable("paint.bmp", "paint"), missingMaps});
    form->ComboBox1->setCurrentIndex(88);
    // The report box comes in both cases. The name box is primed only when a car gets recorded.
    dialogs->expect(BoxKind::Information);
    if (GetParam().recorded)
        dialogs->expectInput(QString("Speedster"));
    form->Button7->click();

    // The report is the CopyFailedMessage followed by each failed source path on its own line, the
    // maps file before the model.
    QString report = form->slot(TextSlot::CopyFailedMessage) + "\n" + QString::fromStdString(missingMaps);
    if (GetParam().modelMissing)
        report += "\n" + QString::fromStdString(model);
    EXPECT_EQ(dialogs->shown()[2].text, report);
    EXPECT_EQ(game.exists("tolvane/cars/88.txt"), GetParam().recorded);
    EXPECT_EQ(form->carList_.size(), GetParam().recorded ? 1u : 0u);
    EXPECT_EQ(game.exists("tolvane/cars/carlist.sav"), GetParam().recorded);
    if (GetParam().recorded) {
        EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "paint.bmp\r\ngone.bmp\r\n");
    }
}

// Two cases: MapsFileMissing is recorded, ModelMissing is not.
INSTANTIATE_TEST_SUITE_P(Cases, FailedCopyTest,
                         testing::Values(FailedCopyCase{"MapsFileMissing", false, true},
                                         FailedCopyCase{"ModelMissing", true, false}),
                         [](const testing::TestParamInfo<FailedCopyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SwapEngineTest, OfSeveralSelectedStockCarsOnlyThoseWhoseModelFile1TookTheModelAreRecorded)
{
    game.addStockCar(2);
    // A directory where car 88's model file 1 belongs makes that copy fail. Car 88 is not added
    // with addStockCar, so this is the only thing there.
    std::filesystem::create_directories(game.path() + "models/speedster00.4ds");  // stock car 88's model file 1
    start();
    chooseModel(pickable("new.4ds", "new model"));
    addMapsFiles({pickable("paint.bmp", "paint")});
    form->BitBtn1->click();
    for (int index : {2, 88})
        form->ListBox12->item(index)->setSelected(true);
    form->Button68->click();

    // Only one name box is primed, because only car 2 gets recorded.
    dialogs->expect(BoxKind::Information).expectInput(QString("Second"));
    form->Button7->click();

    const CarList expected = {{"Second", {label(2).toStdString(), "2"}, 0}};
    EXPECT_EQ(form->carList_, expected);
    EXPECT_EQ(carListFile(), expected);
    EXPECT_EQ(game.readFile("tolvane/cars/2.txt"), "paint.bmp\r\n");
    // Car 88 gets no maps list, since its model file 1 did not take the model.
    EXPECT_FALSE(game.exists("tolvane/cars/88.txt"));
}

TEST_F(SwapEngineTest, AReadOnlyModelFileIsNotOverwrittenAndReportedAndItsCarNotRecorded)
{
    game.addStockCar(5);
    // Read permission for all and write for none.
    const auto readOnly =
        std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    // fordtco04.4ds is model file 1 of stock car 5, as the checks below show.
    std::filesystem::permissions(game.path() + "models/fordtco04.4ds", readOnly);
    start();
    const std::string model = pickable("new.4ds", "new model");
    chooseModel(model);
    addMapsFiles({pickable("paint.bmp", "paint")});
    form->ComboBox1->setCurrentIndex(5);
    dialogs->expect(BoxKind::Information);
    form->Button7->click();

    // The report names the chosen model's source path, not the game file that refused it.
    EXPECT_EQ(dialogs->shown()[2].text, form->slot(TextSlot::CopyFailedMessage) + "\n" + QString::fromStdString(model));
    expectStockFile("models", "fordtco04.4ds");
    EXPECT_EQ(std::filesystem::status(game.path() + "models/fordtco04.4ds").permissions(), readOnly);
    // Model file 2, fordtco14.4ds, is still written.
    EXPECT_EQ(game.readFile("models/fordtco14.4ds"), "new model");
    // Model file 1 kept the stock model, so the uninstall must never take this car for swapped.
    EXPECT_TRUE(form->carList_.empty());
    EXPECT_FALSE(game.exists("tolvane/cars/5.txt"));
}

TEST_F(SwapEngineTest, AStockFileWhoseNameDiffersInCaseIsBackedUpAndOverwrittenWithoutATwin)
{
    // The stock model file exists only under an upper-case folder and name.
    game.writeFile("MODELS/FORDTCO00.4DS", "stock upper case");
    start();
    prepareSwapOnto(1);
    ASSERT_TRUE(form->CheckBox1->isEnabled());
    form->CheckBox1->setChecked(true);
    dialogs->expect(BoxKind::Information).expectInput(QString("Coupe"));
    form->Button7->click();

    // The backup is stored under the lower-case catalogue name.
    EXPECT_EQ(game.readFile("models_backup_folder/fordtco00.4ds"), "stock upper case");
    EXPECT_EQ(game.readFile("MODELS/FORDTCO00.4DS"), "new model");
    std::vector<std::string> models;
    for (const auto& entry : std::filesystem::directory_iterator(game.path() + "MODELS"))
        models.push_back(entry.path().filename().string());
    std::sort(models.begin(), models.end());
    // The swap writes into the existing FORDTCO00.4DS instead of adding a lower-case twin. Model
    // file 2 is created in lower case inside MODELS.
    EXPECT_THAT(models, ElementsAre("FORDTCO00.4DS", "fordtco10.4ds"));
    // No separate lower-case models folder is made.
    EXPECT_FALSE(game.exists("models"));
}

struct BlockedBackupCase {
    const char* name;
    bool ontoSelectedStockCars;  // the road of the multi-selection page
    const char* readOnlyBackup;  // an older backup of that name, read-only as copied from a CD
    const char* keptFile;        // the game file that the backup was to keep
};

void PrintTo(const BlockedBackupCase& c, std::ostream* out)
{
    *out << c.name;
}

// Compares the folders a swap may write before and after the click.
class BlockedBackupTest : public SwapEngineTest, public testing::WithParamInterface<BlockedBackupCase> {
protected:
    // The files of the game that a swap overwrites or adds to.
    std::map<std::string, std::string> gameFiles() const
    {
        // Keys are folder-relative paths with '/'. models_backup_folder/... does not start with
        // "models/", so backups fall outside the snapshot, as does tolvane.
        std::map<std::string, std::string> files = game.entries();
        // Keeps only entries under models/, maps/, tables/ or sounds/.
        std::erase_if(files, [](const auto& entry) {
            return !std::ranges::any_of(
                std::initializer_list<std::string_view>{"models/", "maps/", "tables/", "sounds/"},
                [&](std::string_view folder) { return entry.first.starts_with(folder); });
        });
        return files;
    }
};

// A read-only older backup makes writing the new backup fail. The swap must stop before any game
// file changes and name the full path of the game file that backup was meant to keep.
TEST_P(BlockedBackupTest, StopsTheSwapBeforeAnyGameFileIsOverwrittenNamesTheFileAndRecordsNoCar)
{
    game.addStockCar(2);
    game.addStockCar(88);
    game.addTablesFile("old table");
    game.writeFile(GetParam().readOnlyBackup, "backup from a CD");
    // Owner read only, so the backup cannot be overwritten.
    std::filesystem::permissions(game.path() + GetParam().readOnlyBackup, std::filesystem::perms::owner_read);
    start();
    prepareSwapOnto(88);
    chooseTablesFileAndBothBackups();
    // In the multi-selection case car 88, selected through the combo, is joined by car 2. The
    // blocked file belongs to car 88, the last car, so car 2's files staying untouched shows the
    // check runs before any copy.
    if (GetParam().ontoSelectedStockCars) {
        form->BitBtn1->click();  // selects 88 there
        form->ListBox12->item(2)->setSelected(true);
        form->Button68->click();
    }
    // Snapshot of the game folders taken just before the swap.
    const auto before = gameFiles();
    dialogs->expect(BoxKind::Message);
    form->Button7->click();

    EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::BackupFailedMessage) + "\n" +
                                                QString::fromStdString(game.path() + GetParam().keptFile));
    EXPECT_EQ(gameFiles(), before);
    expectStockFile("models", "speedster00.4ds");
    EXPECT_FALSE(game.exists("maps/paint.bmp"));
    EXPECT_EQ(game.readFile(GetParam().readOnlyBackup), "backup from a CD");
    EXPECT_TRUE(form->carList_.empty());
    EXPECT_EQ(form->ListView1->rowCount(), 0);
    EXPECT_THAT(game.namesIn("tolvane/cars"), testing::IsEmpty());
    // Besides the model path, the page keeps all of its input.
    EXPECT_FALSE(form->chosenModelPath_.empty());  // the page keeps its input for another try
}

// One case for each of the three backups a swap can make.
INSTANTIATE_TEST_SUITE_P(
    Backups, BlockedBackupTest,
    testing::Values(BlockedBackupCase{"ModelFile1", false, "models_backup_folder/speedster00.4ds",
                                      "models/speedster00.4ds"},
                    BlockedBackupCase{"TablesFile", false, "tables/vehicles.bak", "tables/vehicles.bin"},
                    BlockedBackupCase{"ModelFile2OfSelectedStockCars", true, "models_backup_folder/speedster10.4ds",
                                      "models/speedster10.4ds"}),
    [](const testing::TestParamInfo<BlockedBackupCase>& info) { return std::string(info.param.name); });

TEST_F(SwapEngineTest, AStockCarWithoutModelFile2IsBackedUpAsFarAsItHasFilesAndSwapped)
{
    game.addStockCar(88);
    // Car 88 is left with only model file 1.
    std::filesystem::remove(game.path() + "models/speedster10.4ds");
    start();
    prepareSwapOnto(88);
    form->CheckBox1->setChecked(true);
    dialogs->expect(BoxKind::Information).expectInput(QString("Speedster"));
    form->Button7->click();

    EXPECT_EQ(dialogs->shown().at(2).text, form->slot(TextSlot::SwapDoneMessage));
    // The backup holds only the file that existed.
    EXPECT_THAT(game.namesIn("models_backup_folder"), ElementsAre("speedster00.4ds"));
    // Model file 2 is created anyway.
    EXPECT_EQ(game.readFile("models/speedster10.4ds"), "new model");
    EXPECT_EQ(form->carList_.size(), 1u);
}

// Where the swap goes: onto the stock cars that "übernehmen" applied, else onto the chosen one.
class SwapTargetTest : public SwapEngineTest {
protected:
    // Every test here starts from stock cars 1, 2, 5 and 88, a car list already recording car 5
    // with an empty maps list, and a chosen model and maps file. So new rows follow the row for
    // "5".
    void SetUp() override
    {
        for (int index : {1, 2, 5, 88})
            game.addStockCar(index);
        game.writeFile("tolvane/cars/carlist.sav", carlist::serializeCarList({{"Speedster", {"", "5"}, 0}}));
        game.writeFile("tolvane/cars/5.txt", "");
        start();
        chooseModel(pickable("new.4ds", "new model"));
        addMapsFiles({pickable("paint.bmp", "paint")});
    }

    // Row numbers on the multi-selection page equal stock car numbers.
    void selectOnMultiSelectionPage(std::initializer_list<int> rows)
    {
        for (int row : rows)
            form->ListBox12->item(row)->setSelected(true);
    }

    // Primes one report box and then one name box per name, in order, and starts the swap.
    void swapNaming(std::initializer_list<QString> names)
    {
        dialogs->expect(BoxKind::Information);
        for (const QString& name : names)
            dialogs->expectInput(name);
        form->Button7->click();
    }

    // A car counts as swapped when its catalogue model file 1 holds the chosen model's content.
    bool swappedOnto(int index) const
    {
        return game.readFile("models/" + stockcars::catalogueRow(index).modelFile1) == "new model";
    }

    // The second sub-item of each row is the stock car number as text.
    std::vector<std::string> recordedIds() const
    {
        std::vector<std::string> ids;
        for (const carlist::CarListRow& row : form->carList_)
            ids.push_back(row.subItems.at(1));
        return ids;
    }
};

// BitBtn1 preselects the combo's car 88, and Button67 leaves without applying. The later choice of
// car 1 must then decide the target.
TEST_F(SwapTargetTest, ASelectionLeftByCancellingTheMultiSelectionPageDoesNotRedirectTheSwap)
{
    form->ComboBox1->setCurrentIndex(88);
    form->BitBtn1->click();  // selects 88 there
    form->Button67->click();
    form->ComboBox1->setCurrentIndex(1);
    swapNaming({"Coupe"});

    EXPECT_TRUE(swappedOnto(1));
    EXPECT_FALSE(swappedOnto(88));
    EXPECT_EQ(recordedIds(), (std::vector<std::string>{"5", "1"}));
}

TEST_F(SwapTargetTest, ASelectionLeftByAnUnfinishedDuplicationDoesNotRedirectTheSwap)
{
    // Reaches the multi-selection page through the duplication controls for car list row 0.
    form->SpeedButton4->click();
    form->ListView1->selectRow(0);
    form->Button64->click();
    selectOnMultiSelectionPage({2, 88});
    // SpeedButton2 leaves the page without applying the selection of 2 and 88.
    form->SpeedButton2->click();  // leaves without "übernehmen"
    form->ComboBox1->setCurrentIndex(1);
    swapNaming({"Coupe"});

    EXPECT_TRUE(swappedOnto(1));
    EXPECT_FALSE(swappedOnto(2));
    EXPECT_FALSE(swappedOnto(88));
    EXPECT_EQ(recordedIds(), (std::vector<std::string>{"5", "1"}));
}

TEST_F(SwapTargetTest, ALanguageSwitchKeepsTheAppliedStockCarsSelectedAndTheSwapGoesOntoThem)
{
    form->BitBtn1->click();
    selectOnMultiSelectionPage({2, 88});
    form->Button68->click();
    // A switch to index 0 must keep the applied selection of cars 2 and 88 and keep the combo
    // disabled.
    form->TntComboBox1->setCurrentIndex(0);
    EXPECT_EQ(form->ListBox12->selectedItems().size(), 2);
    EXPECT_FALSE(form->ComboBox1->isEnabled());
    // One name per selected car, in row order: 2 then 88.
    swapNaming({"Zweiter", "Dritter"});

    EXPECT_TRUE(swappedOnto(2));
    EXPECT_TRUE(swappedOnto(88));
    EXPECT_EQ(recordedIds(), (std::vector<std::string>{"5", "2", "88"}));
}

TEST_F(SwapTargetTest, ASwapOntoHeaderRowsOnlySaysThatNoStockCarWasReplaced)
{
    form->BitBtn1->click();
    // None of the selected rows is a stock car, so nothing is copied or recorded.
    selectOnMultiSelectionPage({0, 31, 32});  // a heading, a blank row, a heading
    form->Button68->click();
    dialogs->expect(BoxKind::Information);
    form->Button7->click();

    EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::NoStockCarReplacedMessage));
    EXPECT_EQ(recordedIds(), std::vector<std::string>{"5"});
    // The selection is cleared even though no car was replaced.
    EXPECT_EQ(form->ListBox12->selectedItems().size(), 0);  // the page starts over
}

TEST_F(SwapEngineTest, AMapsFileChosenInTheGamesMapsFolderIsNotReportedAsFailed)
{
    game.addStockCar(88);
    // The maps file is chosen from inside the game's own maps folder.
    game.writeFile("maps/paint.bmp", "paint in place");
    start();
    chooseModel(pickable("new.4ds", "new model"));
    // Source and target are the same file. That must not count as a failed copy, so the report is
    // the success message.
    addMapsFiles({game.path() + "maps/paint.bmp"});
    form->ComboBox1->setCurrentIndex(88);
    dialogs->expect(BoxKind::Information).expectInput(QString("Speedster"));
    form->Button7->click();
    EXPECT_EQ(dialogs->shown().at(2).text, form->slot(TextSlot::SwapDoneMessage));
    EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "paint.bmp\r\n");
}

TEST_F(SwapEngineTest, AWorkingFolderThatCannotBeMadeStopsTheSwapBeforeAnyGameFileChanges)
{
    game.addStockCar(88);
    game.removeWorkingFolder();
    // A plain file named tolvane makes the working folder impossible to create.
    game.writeFile("tolvane", "a file where the working folder belongs");
    start();
    prepareSwapOnto(88);
    dialogs->expect(BoxKind::Message);
    form->Button7->click();

    // The message names the car list file that could not be recorded.
    EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::NotRecordableMessage) + "\n" +
                                                QString::fromStdString(game.path() + "tolvane/cars/carlist.sav"));
    EXPECT_FALSE(game.exists("maps/paint.bmp"));
    expectStockFile("models", "speedster00.4ds");
    expectStockFile("models", "speedster10.4ds");
    EXPECT_FALSE(form->chosenModelPath_.empty());  // the page keeps its input
}

// what becomes the test name, and fileName is the maps file as created on disk.
struct UnlistableCase {
    const char* what;
    const char* fileName;
    // Control characters appear in the box as <U+XXXX> codes, other characters as they are.
    const char* shown;  // as the box lists it
};

void PrintTo(const UnlistableCase& c, std::ostream* out)
{
    *out << c.what;
}

class UnlistableMapsFileTest : public SwapEngineTest, public testing::WithParamInterface<UnlistableCase> {};

// A maps file name that cannot be written into the CRLF-separated list is refused with a message
// before any file is copied.
TEST_P(UnlistableMapsFileTest, IsRefusedBeforeAnythingIsCopied)
{
    game.addStockCar(88);
    // Another car swapped in before, whose maps file the odd names may seem to list.
    game.writeFile("maps/b.bmp", "the other car's paint");
    game.writeFile("tolvane/cars/2.txt", "b.bmp\r\n");
    start();
    chooseModel(pickable("new.4ds", "new model"));
    // Of two maps files, only the second has the odd name, and yet neither may be copied.
    addMapsFiles({pickable("paint.bmp", "paint"), pickable(GetParam().fileName, "odd")});
    form->ComboBox1->setCurrentIndex(88);
    // Snapshot of every game entry, so the check after the click covers every folder.
    const auto before = game.entries();
    dialogs->expect(BoxKind::Message);
    form->Button7->click();

    EXPECT_EQ(dialogs->shown().back().text,
              form->slot(TextSlot::UnlistableMapsFilesMessage) + u'\n' + QString::fromUtf8(GetParam().shown));
    EXPECT_FALSE(game.exists("maps/paint.bmp"));
    expectStockFile("models", "speedster00.4ds");
    EXPECT_FALSE(game.exists("tolvane/cars/88.txt"));
    EXPECT_EQ(game.entries(), before);
    // Both maps files stay on the page.
    EXPECT_EQ(form->swapMapsFiles_.size(), 2);
}

// Seven names: one with a character the case calls outside Windows-1252, one with a path
// separator, one with a drive colon, and four with control characters.
INSTANTIATE_TEST_SUITE_P(Names, UnlistableMapsFileTest,
                         testing::Values(UnlistableCase{"OutsideWindows1252", "\u0163.bmp", "\u0163.bmp"},
                                         UnlistableCase{"Backslash", "left\\right.bmp", "left\\right.bmp"},
                                         UnlistableCase{"Colon", "c:paint.bmp", "c:paint.bmp"},
                                         UnlistableCase{"LineFeed", "a.bmp\nb.bmp", "a.bmp<U+000A>b.bmp"},
                                         UnlistableCase{"CarriageReturn", "a.bmp\rb.bmp", "a.bmp<U+000D>b.bmp"},
                                         UnlistableCase{"Tab", "a\tb.bmp", "a<U+0009>b.bmp"},
                                         UnlistableCase{"Escape", "\x1B[1mb.bmp", "<U+001B>[1mb.bmp"}),
                         [](const testing::TestParamInfo<UnlistableCase>& info) {
                             return std::string(info.param.what);
                         });

TEST_F(SwapEngineTest, TheNameOfTheNewCarIsShownAsTheCarListFileHoldsIt)
{
    start();
    prepareSwapOnto(88);
    // The name typed into the box.
    dialogs->expect(BoxKind::Information).expectInput(QString::fromUtf8("\u0160koda \u0163"));
    form->Button7->click();
    ASSERT_EQ(form->carList_.size(), 1u);
    // The second character cannot be held by the car list file and becomes "?". The window shows
    // the name as the file holds it.
    EXPECT_EQ(form->carList_[0].caption, "\u0160koda ?");
    EXPECT_EQ(cellText(form->ListView1, 0, 0), QString::fromUtf8("\u0160koda ?"));
    // The loaded file and the in-memory list agree.
    EXPECT_EQ(carListFile(), form->carList_);
}

// The car list of a player who swapped two cars before: recorded in the window's language, so
// that the start leaves the file as it is.
void writeTwoCars(const GameFolder& game)
{
    // The labels are indexed by stock car number, so labels[88] and labels[2] match the ids in the
    // rows.
    const std::vector<std::string>& labels = stockcars::stockCarList(stockcars::Language::English);
    game.writeFile("tolvane/cars/carlist.sav",
                   carlist::serializeCarList({{"Roadster", {labels[88], "88"}, 0}, {"Coupe", {labels[2], "2"}, 0}}));
}

// Each case names one recording file that cannot be written.
class UnrecordableSwapTest : public SwapEngineTest, public testing::WithParamInterface<UnwritableRecording> {
protected:
    // Set by makeUnwritable for the write-protected disk case. If it is set but not mounted, the
    // test is skipped.
    std::optional<SmallDisk> carsDisk;
};

TEST_P(UnrecordableSwapTest, StopsBeforeAnyCopyNamesTheFileClaimsNothingAndKeepsThePage)
{
    game.addStockCar(1);
    game.addStockCar(5);
    // The callback writes the two-car list as part of making the file unwritable.
    makeUnwritable(GetParam(), game, carsDisk, [this] { writeTwoCars(game); });
    if (carsDisk && !carsDisk->whyNotMounted().empty())
        GTEST_SKIP() << carsDisk->whyNotMounted();
    const std::string unwritable = GetParam().file;
    // A read-only car list also makes the write at start fail, so an Error box is primed for
    // start.
    if (unwritable == "tolvane/cars/carlist.sav")
        dialogs->expect(BoxKind::Error);  // the start's write of the car list fails as well
    start();
    prepareSwapOnto(1);
    form->CheckBox1->setChecked(true);
    // Car 1 is preselected from the combo and car 5 is added. Car 5's read-only maps list is what
    // blocks that case.
    if (GetParam().ontoSelectedStockCars) {
        form->BitBtn1->click();  // selects 1 there
        form->ListBox12->item(5)->setSelected(true);
        form->Button68->click();
    }
    // Snapshot of every entry, taken after start and the page setup.
    const auto before = game.entries();
    dialogs->expect(BoxKind::Message);
    form->Button7->click();

    EXPECT_EQ(dialogs->shown().back().text,
              form->slot(TextSlot::NotRecordableMessage) + "\n" + QString::fromStdString(game.path() + unwritable));
    // No Information box means no success report was shown at any point.
    EXPECT_TRUE(std::none_of(dialogs->shown().begin(), dialogs->shown().end(),
                             [](const testing_support::ShownBox& box) { return box.kind == BoxKind::Information; }));
    EXPECT_EQ(game.entries(), before);
    expectStockFile("models", "fordtco00.4ds");
    // The ticked backup made nothing, because the swap stopped first.
    EXPECT_FALSE(game.exists("models_backup_folder"));
    // The two earlier rows are still in memory.
    EXPECT_EQ(form->carList_.size(), 2u);
    // The page keeps its input, the backup still ticked.
    EXPECT_FALSE(form->chosenModelPath_.empty());
    EXPECT_EQ(form->ComboBox1->currentIndex(), 1);
    EXPECT_TRUE(form->CheckBox1->isChecked());
}

// The case name, then the file made unwritable, then two flags. The last flag is read as
// ontoSelectedStockCars.
INSTANTIATE_TEST_SUITE_P(
    Files, UnrecordableSwapTest,
    testing::Values(UnwritableRecording{"ReadOnlyCarList", "tolvane/cars/carlist.sav", false, false},
                    UnwritableRecording{"ReadOnlyMapsListOfTheStockCar", "tolvane/cars/1.txt", false, false},
                    UnwritableRecording{"ReadOnlyMapsListOfASelectedStockCar", "tolvane/cars/5.txt", false, true},
                    UnwritableRecording{"CarListFolderOnAWriteProtectedDisk", "tolvane/cars/carlist.sav", true, false}),
    [](const testing::TestParamInfo<UnwritableRecording>& info) { return std::string(info.param.name); });

// Whether the user tries the swap again in the same run, or ends the program and starts it again.
class FullDiskRetryTest : public SwapEngineTest, public testing::WithParamInterface<bool> {};

// A 64 KiB disk holds tolvane/cars. After it is filled, the copies succeed but the maps list does
// not fit. The failure is reported after the success report, and the input is kept. A later try
// with room records the car, whether in the same run or after a restart.
TEST_P(FullDiskRetryTest, ACarListOnAFullDiskIsToldAfterTheCopiesAndATryWithRoomRecordsTheCarKeepingTheStockBackup)
{
    const bool afterARestart = GetParam();
    game.addStockCar(1);
    // Skipped when the small disk cannot be mounted, with the reason as the skip message.
    const SmallDisk cars(game.path() + "tolvane/cars", 64 * 1024);
    if (!cars.whyNotMounted().empty())
        GTEST_SKIP() << cars.whyNotMounted();
    writeTwoCars(game);
    // The list as written before the disk fills, to check later that it stays unchanged.
    const CarList twoCars = carListFile();
    cars.fill();
    start();
    prepareSwapOnto(1);
    form->CheckBox1->setChecked(true);
    // The maps list file, written before the name is asked, does not fit.
    dialogs->expect(BoxKind::Information).expect(BoxKind::Error);
    form->Button7->click();

    ASSERT_EQ(dialogs->shown().size(), 4u);  // after the two open dialogs
    EXPECT_EQ(dialogs->shown()[2].text, form->slot(TextSlot::SwapDoneMessage));
    // The NotRecordedMessage is followed by the file error, which names the full path of 1.txt.
    EXPECT_EQ(dialogs->shown()[3].text, form->slot(TextSlot::NotRecordedMessage) + "\nCannot create file \"" +
                                            QString::fromStdString(game.path()) + "tolvane/cars/1.txt\"");
    EXPECT_EQ(game.readFile("models/fordtco00.4ds"), "new model");
    // The backup was made before the recording failed.
    expectStockFile("models_backup_folder", "fordtco00.4ds");
    EXPECT_EQ(carListFile(), twoCars);
    EXPECT_FALSE(game.exists("tolvane/cars/1.txt"));
    EXPECT_FALSE(form->chosenModelPath_.empty());  // the page keeps its input for another try
    EXPECT_TRUE(form->CheckBox1->isChecked());

    if (afterARestart) {
        form->show();
        restart();
    }
    cars.makeRoom();
    if (afterARestart) {
        // After a restart the page is empty, so the swap is set up again.
        prepareSwapOnto(1);
        form->CheckBox1->setChecked(true);
    }
    dialogs->expect(BoxKind::Information).expectInput(QString("Speedster"));
    form->Button7->click();

    // The backup still holds the stock files, even though model file 1 already held the chosen
    // model when the second try began.
    expectStockFile("models_backup_folder", "fordtco00.4ds");
    expectStockFile("models_backup_folder", "fordtco10.4ds");
    CarList threeCars = twoCars;
    // The new row follows the two earlier ones.
    threeCars.push_back({"Speedster", {label(1).toStdString(), "1"}, 0});
    EXPECT_EQ(carListFile(), threeCars);
    EXPECT_EQ(game.readFile("tolvane/cars/1.txt"), "paint.bmp\r\n");
    EXPECT_TRUE(form->chosenModelPath_.empty());
}

INSTANTIATE_TEST_SUITE_P(Retries, FullDiskRetryTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    // The suffix is AfterARestart for true and InTheSameRun for false.
    return std::string(info.param ? "AfterARestart" : "InTheSameRun");
});

// Repeats the same swap with both backups after a restart. The second report adds
// CarsOwnNotBackedUpMessage and lists the full paths of the files whose stock backup was kept.
TEST_F(SwapEngineTest, TheSameSwapWithBackupsAfterARestartKeepsTheStockBackupsAndTheReportSaysSo)
{
    game.addStockCar(1);
    game.addTablesFile("old table");
    start();
    for (const char* name : {"First", "Again"}) {
        prepareSwapOnto(1);
        chooseTablesFileAndBothBackups();
        dialogs->expect(BoxKind::Information).expectInput(QString(name));
        form->Button7->click();
        // In the first round, boxes 0 to 2 are the model, maps and tables dialogs, so the report
        // is box 3.
        if (std::string_view(name) == "First") {
            EXPECT_EQ(dialogs->shown().at(3).text, form->slot(TextSlot::SwapDoneMessage));
            // After the restart the box log starts over, so the second report is again box 3.
            restart();
        }
    }

    const QString gameFolder = QString::fromStdString(game.path());
    EXPECT_EQ(dialogs->shown().at(3).text,
              QStringList({form->slot(TextSlot::SwapDoneMessage), form->slot(TextSlot::CarsOwnNotBackedUpMessage),
                           gameFolder + "models/fordtco00.4ds", gameFolder + "models/fordtco10.4ds",
                           gameFolder + "tables/vehicles.bin"})
                  .join(u'\n'));
    expectStockFile("models_backup_folder", "fordtco00.4ds");
    expectStockFile("models_backup_folder", "fordtco10.4ds");
    EXPECT_EQ(game.readFile("tables/vehicles.bak"), "old table");
    // The only row, for car 1, took the second name.
    EXPECT_EQ(carListFile().at(0).caption, "Again");
}

// Backups ticked only after a first swap without them find the tool's own files in the game. Those
// are not backed up, and the report names them with CarsOwnWithoutBackupMessage, both in the same
// run and after a restart.
TEST_F(SwapEngineTest, BackupsTickedAfterASwapWithoutThemKeepNothingAndTheReportSaysThatThereIsNoBackup)
{
    game.addStockCar(1);
    game.addTablesFile("old table");
    start();
    // Sets up one swap, ticks or clears both backups, and returns the report.
    const auto swapIn = [&](const char* name, bool withBackups) {
        prepareSwapOnto(1);
        chooseTablesFileAndBothBackups();
        form->CheckBox1->setChecked(withBackups);
        form->CheckBox2->setChecked(withBackups);
        dialogs->expect(BoxKind::Information).expectInput(QString(name));
        form->Button7->click();
        // The report comes right before the name box.
        const auto& shown = dialogs->shown();
        // The name box is the last box shown, so the report is the one before it. Fewer than two
        // boxes yields an empty string.
        return shown.size() >= 2 ? shown[shown.size() - 2].text : QString();
    };
    EXPECT_EQ(swapIn("First", false), form->slot(TextSlot::SwapDoneMessage));

    // The same files again, with the backups ticked: in this run and after a restart.
    const QString gameFolder = QString::fromStdString(game.path());
    const QString noBackupReport =
        QStringList({form->slot(TextSlot::SwapDoneMessage), form->slot(TextSlot::CarsOwnWithoutBackupMessage),
                     gameFolder + "models/fordtco00.4ds", gameFolder + "models/fordtco10.4ds",
                     gameFolder + "tables/vehicles.bin"})
            .join(u'\n');
    EXPECT_EQ(swapIn("Second", true), noBackupReport);
    restart();
    EXPECT_EQ(swapIn("Third", true), noBackupReport);

    // No round made a backup of the tool's own files.
    EXPECT_THAT(game.namesIn("models_backup_folder"), testing::IsEmpty());
    EXPECT_FALSE(game.exists("tables/vehicles.bak"));
    EXPECT_EQ(game.readFile("models/fordtco00.4ds"), "new model");
    // The one row for car 1 took the last name.
    EXPECT_EQ(carListFile().at(0).caption, "Third");
}

// A second swap in the same run must not overwrite the stock backups with the first swap's files.
TEST_F(SwapEngineTest, ASecondSwapOntoTheSameStockCarKeepsTheStockCarsBackupAndTheTablesBackup)
{
    game.addStockCar(1);
    game.addTablesFile("old table");
    start();
    for (const char* name : {"First", "Second"}) {
        prepareSwapOnto(1);
        chooseTablesFileAndBothBackups();
        dialogs->expect(BoxKind::Information).expectInput(QString(name));
        form->Button7->click();
    }

    expectStockFile("models_backup_folder", "fordtco00.4ds");
    expectStockFile("models_backup_folder", "fordtco10.4ds");
    EXPECT_EQ(game.readFile("tables/vehicles.bak"), "old table");
    // The row for car 1 is renamed, not duplicated.
    EXPECT_EQ(form->carList_.at(0).caption, "Second");
}

}  // namespace
