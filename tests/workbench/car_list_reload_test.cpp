// A car list file that another program writes while the workbench is open: the workbench reloads
// it before it shows or changes the list again, so that the other program's rows survive.
#include "tests/support/qt_printers.h"
#include "tests/support/table_cells.h"
#include "tests/workbench/swap_fixture.h"
#include "cardata/car_list_file.h"
#include "platform/process.h"

#include <QApplication>
#include <QComboBox>

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAreArray;
using testing_support::BoxKind;
using testing_support::cellText;
using testing_support::SwapTest;

constexpr const char* kCarListFile = "tolvane/cars/carlist.sav";

// "name/ID" of each row.
std::vector<std::string> namesAndIds(const carlist::CarList& rows)
{
    std::vector<std::string> cars;
    for (const carlist::CarListRow& row : rows)
        cars.push_back(row.caption + "/" + carlist::idOf(row));
    return cars;
}

class CarListReloadTest : public SwapTest {
protected:
    // The workbench open on its car list, with the Speedster on stock car 1 selected.
    void SetUp() override
    {
        // Both files must be on disk before start(), so the window opens on carsAtStart; 1.txt is
        // stock car 1's maps list file, left empty here.
        game.writeFile(kCarListFile, carlist::serializeCarList(carsAtStart));
        game.writeFile("tolvane/cars/1.txt", "");
        start();
        form->show();
        form->SpeedButton4->click();
        // Row 0 is the Speedster, the first row of carsAtStart; the rename, uninstall and
        // duplication actions below all act on this selection.
        form->ListView1->selectRow(0);
    }

    // What the installer leaves after installing the Roadster over stock car 88: its row in
    // front (as after a sort), its maps list file, and stock car 88's model replaced.
    void installRoadsterBesideTheWorkbench() const
    {
        // Each AfterInstall case later expects this content to survive, so no action of the
        // workbench may write stock car 88's model back.
        game.writeFile("models/speedster00.4ds", "roadster model");
        game.writeFile("tolvane/cars/88.txt", "roadster.bmp\r\n");
        // Saved to disk behind the window's back, so the window still holds only carsAtStart until
        // something makes it reload. The labels "Crusader Chromium Sport (green)" and "old" are
        // not the window's own; TheRowsAreRelabelledInTheWindowsLanguageWhenReloaded checks that a
        // reload replaces them.
        carlist::saveCarList(game.path() + kCarListFile, {{"Roadster", {"Crusader Chromium Sport (green)", "88"}, 0},
                                                          {"Speedster", {"old", "1"}, 0}});
    }

    std::vector<std::string> savedCars() const
    {
        // Parses the file on disk rather than the window's list, so the expectations check what
        // another program would read next.
        return namesAndIds(carlist::parseCarList(game.readFile(kCarListFile), "carlist.sav").rows.value());
    }

    std::vector<std::string> shownCars() const
    {
        std::vector<std::string> cars;
        // Walks the table in display order, taking column 0 as the name and column 2 as the ID.
        // After a sort, this order can differ from the file's until the file is saved.
        for (int row = 0; row < form->ListView1->rowCount(); ++row)
            cars.push_back((cellText(form->ListView1, row, 0) + "/" + cellText(form->ListView1, row, 2)).toStdString());
        return cars;
    }

    // SetUp serializes this only after construction, so a derived constructor can append rows, as
    // DamagedMeanwhileTest does.
    carlist::CarList carsAtStart = {{"Speedster", {"", "1"}, 0}};  // the first one is selected
};

// What the user does in the window meanwhile.
class UserActionTest : public CarListReloadTest {
public:
    // QApplication::sendEvent delivers the event synchronously, so whatever the workbench does on
    // activation has finished when this returns.
    void activate()
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activation);
    }
    // In the Close cases the file is checked after closing, so closing must save without dropping
    // rows that another program added.
    void closeWindow() { EXPECT_TRUE(form->close()); }
    void swapOntoStockCar2()
    {
        chooseModel(pickable("new.4ds", "new model"));
        addMapsFiles({pickable("paint.bmp", "paint")});
        // Index 2 of ComboBox1 becomes ID 2 in the expectations ("Coupe/2").
        form->ComboBox1->setCurrentIndex(2);
        // The boxes are queued before the click because Button7's handler shows them while it
        // runs. The name box answers "Coupe", and whileTheNameBoxIsOpen runs while it is up, so
        // another program's write lands in the middle of the swap.
        dialogs->expect(BoxKind::Information).expectInput(QString("Coupe")).whileOpen(whileTheNameBoxIsOpen);
        form->Button7->click();
    }
    void renameSelected()
    {
        // Queued before the click because Button65's handler opens the input box;
        // whileTheNameBoxIsOpen runs while it is up.
        dialogs->expectInput(QString("Speedster II")).whileOpen(whileTheNameBoxIsOpen);
        form->Button65->click();
    }
    void uninstallSelected() { form->Button63->click(); }
    void duplicateSelectedOntoStockCar5()
    {
        game.writeFile("models/fordtco00.4ds", "speedster");
        form->Button64->click();
        // Row 5 of ListBox12 becomes ID 5 in the expectations ("Speedster/5").
        form->ListBox12->item(5)->setSelected(true);
        form->Button68->click();
    }
    // In every case of this file, this first click on column 0 sorts descending: Speedster before
    // Roadster, then Speedster, Falcon, Bolt, and Echo before Alpha.
    void sortByName() { form->ListView1ColumnClick(0); }

    // Left empty by AfterInstallTest. It is set before act by WhileABoxIsOpenTest, and by
    // DamagedMeanwhileTest in its cases that damage the file while the box is up.
    std::function<void()> whileTheNameBoxIsOpen;  // what another program does meanwhile
};

// Declared ahead because AfterInstallCase needs the name for its act parameter, while
// AfterInstallTest itself needs the complete AfterInstallCase for WithParamInterface.
class AfterInstallTest;

struct AfterInstallCase {
    const char* name;
    std::function<void(AfterInstallTest&)> act;
    // The expected rows of the file, in file order, as namesAndIds writes them; also the expected
    // table while the window is still visible.
    std::vector<std::string> savedCars;
};

// Found by googletest to print a parameter, so a failure names the case instead of dumping its
// bytes.
void PrintTo(const AfterInstallCase& c, std::ostream* out)
{
    *out << c.name;
}

class AfterInstallTest : public UserActionTest, public testing::WithParamInterface<AfterInstallCase> {};

TEST_P(AfterInstallTest, KeepsTheRowThatTheInstallerAdded)
{
    // The installer's rows reach the disk only after SetUp, so the window knows nothing of them
    // when act runs.
    installRoadsterBesideTheWorkbench();
    GetParam().act(*this);
    EXPECT_THAT(savedCars(), ElementsAreArray(GetParam().savedCars));
    // The installer's maps list file must stay too; no action may delete 88.txt along with rows
    // the window doesn't know.
    EXPECT_TRUE(game.exists("tolvane/cars/88.txt"));
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), "roadster model");
    // After Close the form is hidden, and only the file is checked.
    if (form->isVisible()) {
        EXPECT_THAT(shownCars(), ElementsAreArray(GetParam().savedCars));
    }
}

// The last argument names each test after its case, so every name must be unique and consist of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, AfterInstallTest,
    testing::Values(AfterInstallCase{"Activation", &AfterInstallTest::activate, {"Roadster/88", "Speedster/1"}},
                    AfterInstallCase{"Close", &AfterInstallTest::closeWindow, {"Roadster/88", "Speedster/1"}},
                    AfterInstallCase{"SwapOntoOneStockCar",
                                     &AfterInstallTest::swapOntoStockCar2,
                                     {"Roadster/88", "Speedster/1", "Coupe/2"}},
                    // The selection stays on the Speedster, which the file now holds in its second row.
                    AfterInstallCase{"Rename", &AfterInstallTest::renameSelected, {"Roadster/88", "Speedster II/1"}},
                    AfterInstallCase{"Uninstall", &AfterInstallTest::uninstallSelected, {"Roadster/88"}},
                    AfterInstallCase{"Duplication",
                                     &AfterInstallTest::duplicateSelectedOntoStockCar5,
                                     {"Roadster/88", "Speedster/1", "Speedster/5"}},
                    AfterInstallCase{"SortThenClose",
                                     [](AfterInstallTest& test) {
                                         // Sorting before closing shows that the window's order,
                                         // Speedster then Roadster, is what gets saved, with the
                                         // installer's row kept in it.
                                         test.sortByName();
                                         test.closeWindow();
                                     },
                                     {"Speedster/1", "Roadster/88"}}),
    [](const testing::TestParamInfo<AfterInstallCase>& info) { return std::string(info.param.name); });

// The installer, in a process of its own, records its Roadster onto stock car 88.
void installRoadsterInAnotherProcess(const testing_support::GameFolder& game)
{
    // Runs the writer as a separate process with the game folder as its working folder, and
    // requires exit code 0. The expectations show its row as "Roadster-88/88", appended after the
    // window's rows.
    EXPECT_EQ(
        platform::runAndWait({TOLVANE_CAR_LIST_WRITER, "install", game.path(), "Roadster-", "88", "88"}, game.path()),
        0);
}

// Reuses AfterInstallCase and its act members; only the moment of the other program's write
// changes.
class WhileABoxIsOpenTest : public AfterInstallTest {};

TEST_P(WhileABoxIsOpenTest, TheRowThatTheInstallerAddsMeanwhileStays)
{
    // The other process writes while the name box is up, after the rename or swap has begun but
    // before it completes.
    whileTheNameBoxIsOpen = [this] { installRoadsterInAnotherProcess(game); };
    GetParam().act(*this);
    // Unlike installRoadsterBesideTheWorkbench, the installer appends its row, so the Speedster
    // stays first and the swap adds Coupe after the Roadster.
    EXPECT_THAT(savedCars(), ElementsAreArray(GetParam().savedCars));
    EXPECT_THAT(shownCars(), ElementsAreArray(GetParam().savedCars));
}

// Only these two actions open a box that runs whileTheNameBoxIsOpen.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhileABoxIsOpenTest,
    testing::Values(AfterInstallCase{"Rename", &AfterInstallTest::renameSelected, {"Speedster II/1", "Roadster-88/88"}},
                    AfterInstallCase{"SwapOntoOneStockCar",
                                     &AfterInstallTest::swapOntoStockCar2,
                                     {"Speedster/1", "Roadster-88/88", "Coupe/2"}}),
    [](const testing::TestParamInfo<AfterInstallCase>& info) { return std::string(info.param.name); });

// A reload after the user chose a car: the car stays chosen where the list still holds it.
struct ReloadCase {
    const char* name;
    carlist::CarList writtenMeanwhile;  // by another program; empty for none
    bool languageSwitch;                // else the window's activation
    const char* selectedAfter;          // "" for none
};

void PrintTo(const ReloadCase& c, std::ostream* out)
{
    *out << c.name;
}

class SelectionAcrossReloadTest : public CarListReloadTest, public testing::WithParamInterface<ReloadCase> {};

TEST_P(SelectionAcrossReloadTest, StaysOnTheChosenCar)
{
    // The window held only the Speedster. The click below must show Alpha and Echo, so it has to
    // reload the file before sorting.
    carlist::saveCarList(game.path() + kCarListFile, {{"Alpha", {"", "1"}, 0}, {"Echo", {"", "5"}, 0}});
    // No row is chosen during the sort, so the chosen car afterwards comes only from the selectRow
    // below.
    form->ListView1->selectionModel()->clear();
    form->ListView1ColumnClick(0);  // descending: the Echo on top
    ASSERT_EQ(shownCars(), (std::vector<std::string>{"Echo/5", "Alpha/1"}));
    // Chooses the Echo, which is now in row 0 because of the descending sort.
    form->ListView1->selectRow(0);

    // With no rows written meanwhile, the file still holds Alpha and Echo, and only the window's
    // sort order is at stake.
    if (!GetParam().writtenMeanwhile.empty())
        carlist::saveCarList(game.path() + kCarListFile, GetParam().writtenMeanwhile);
    if (GetParam().languageSwitch) {
        form->TntComboBox1->setCurrentIndex(2);
    } else {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activation);
    }
    // A negative row means nothing is selected, and the test then compares an empty text. In the
    // Foxtrot case the ID 5 stays but the name changes, and nothing is expected to be selected, so
    // a matching ID alone does not keep a car chosen.
    const int selected = form->ListView1->selectedRow();
    EXPECT_EQ(selected < 0 ? QString() : cellText(form->ListView1, selected, 0), GetParam().selectedAfter);
}

// ActivationAfterAnotherProgramsRows puts Bravo first, so the Echo's row index changes and the
// selection must follow the car, not the index.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionAcrossReloadTest,
    testing::Values(ReloadCase{"LanguageSwitchAfterASort", {}, true, "Echo"},
                    ReloadCase{"LanguageSwitchAfterAnotherProgramsRows",
                               {{"Alpha", {"", "1"}, 0}, {"Bravo", {"", "2"}, 0}, {"Echo", {"", "5"}, 0}},
                               true,
                               "Echo"},
                    ReloadCase{"ActivationAfterAnotherProgramsRows",
                               {{"Bravo", {"", "2"}, 0}, {"Alpha", {"", "1"}, 0}, {"Echo", {"", "5"}, 0}},
                               false,
                               "Echo"},
                    ReloadCase{"ActivationAfterAnotherProgramRenamedIt",
                               {{"Alpha", {"", "1"}, 0}, {"Foxtrot", {"", "5"}, 0}},
                               false,
                               ""}),
    [](const testing::TestParamInfo<ReloadCase>& info) { return std::string(info.param.name); });

TEST_F(CarListReloadTest, WhileTheBoxOfADamagedFileIsUpTheTableShowsTheRowsItHeldAndTheFileHoldsThem)
{
    // Content that the reader rejects; the activation below meets it on its reload.
    game.writeFile(kCarListFile, "damaged");
    std::vector<std::string> rowsShown;
    int selectedRow = -1;
    // While the IoError box is up, the table and the file must already agree, so the window's rows
    // are saved back before the box shows.
    dialogs->expect(BoxKind::IoError).whileOpen([&] {
        rowsShown = shownCars();
        selectedRow = form->ListView1->selectedRow();
        EXPECT_EQ(savedCars(), rowsShown);
    });
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activation);
    // The window's one row survives the damaged file, and it is still selected.
    EXPECT_EQ(rowsShown, std::vector<std::string>{"Speedster/1"});
    EXPECT_EQ(selectedRow, 0);
    // The rejected bytes are kept beside the list under the ".damaged" suffix instead of being
    // lost.
    EXPECT_EQ(game.readFile(std::string(kCarListFile) + ".damaged"), "damaged");
}

// Another program leaves a car list file that the reader rejects: an editor has made the first
// name longer without its length, and saved the file by rename.
class DamagedMeanwhileTest;

struct DamagedCase {
    const char* name;
    std::function<void(DamagedMeanwhileTest&)> act;
    bool whileTheNameBoxIsOpen;  // else before act
    std::vector<std::string> savedCars;
};

void PrintTo(const DamagedCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedMeanwhileTest : public UserActionTest, public testing::WithParamInterface<DamagedCase> {
public:
    // These rows are appended before SetUp writes carsAtStart, so the damaged file and the window
    // both start with three rows.
    DamagedMeanwhileTest()
    {
        carsAtStart.push_back({"Bolt", {"", "12"}, 0});
        carsAtStart.push_back({"Falcon", {"", "40"}, 0});
    }

    void damageAsAnEditorDoes()
    {
        const std::string name = "Speedster";
        damagedBytes = game.readFile(kCarListFile);
        // Inserts " Mk2" after the first "Speedster" in the serialized bytes, so "Speedster"
        // becomes "Speedster Mk2", four bytes longer, and the reader rejects the file.
        damagedBytes.insert(damagedBytes.find(name) + name.size(), " Mk2");
        // Written under a "~" name and renamed over the list, so the list is replaced by a new
        // file rather than rewritten in place.
        game.writeFile(std::string(kCarListFile) + "~", damagedBytes);
        std::filesystem::rename(game.path() + kCarListFile + "~", game.path() + kCarListFile);
        // Expects the IoError box that the next reload shows on meeting the damaged file.
        dialogs->expect(BoxKind::IoError);
    }
    void switchLanguage() { form->TntComboBox1->setCurrentIndex(2); }

    // Kept so the test can compare it byte for byte with the ".damaged" copy.
    std::string damagedBytes;
};

TEST_P(DamagedMeanwhileTest, NoRowIsLostAndTheBoxNamesWhereTheFileWasKept)
{
    // Rename and swap damage the file while their name box is up; every other case damages it
    // before act.
    if (GetParam().whileTheNameBoxIsOpen)
        whileTheNameBoxIsOpen = [this] { damageAsAnEditorDoes(); };
    else
        damageAsAnEditorDoes();
    GetParam().act(*this);

    EXPECT_THAT(savedCars(), ElementsAreArray(GetParam().savedCars));
    if (form->isVisible()) {
        EXPECT_THAT(shownCars(), ElementsAreArray(GetParam().savedCars));
    }
    // The workbench moves the damaged file aside exactly as the other program left it.
    EXPECT_EQ(game.readFile(std::string(kCarListFile) + ".damaged"), damagedBytes);
    ASSERT_FALSE(dialogs->shown().empty());
    // The last box shows three lines: the rejected file's name, the kept-file message in the
    // window's language, and the full path of the ".damaged" copy.
    EXPECT_EQ(dialogs->shown().back().text, "\"carlist.sav\" is not a complete ListView file!\n" +
                                                form->slot(texts::TextSlot::RejectedCarListKeptMessage) + "\n" +
                                                QString::fromStdString(game.path() + kCarListFile + ".damaged"));
}

// In every case the rows come from the window, not from the damaged file, so " Mk2" never appears.
// Uninstall drops the Speedster, and SortByName saves the descending order.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedMeanwhileTest,
    testing::Values(
        DamagedCase{"Activation", &DamagedMeanwhileTest::activate, false, {"Speedster/1", "Bolt/12", "Falcon/40"}},
        DamagedCase{
            "LanguageSwitch", &DamagedMeanwhileTest::switchLanguage, false, {"Speedster/1", "Bolt/12", "Falcon/40"}},
        DamagedCase{"SortByName", &DamagedMeanwhileTest::sortByName, false, {"Speedster/1", "Falcon/40", "Bolt/12"}},
        DamagedCase{"Rename", &DamagedMeanwhileTest::renameSelected, true, {"Speedster II/1", "Bolt/12", "Falcon/40"}},
        DamagedCase{"SwapOntoOneStockCar",
                    &DamagedMeanwhileTest::swapOntoStockCar2,
                    true,
                    {"Speedster/1", "Bolt/12", "Falcon/40", "Coupe/2"}},
        DamagedCase{"Uninstall", &DamagedMeanwhileTest::uninstallSelected, false, {"Bolt/12", "Falcon/40"}},
        DamagedCase{"Duplication",
                    &DamagedMeanwhileTest::duplicateSelectedOntoStockCar5,
                    false,
                    {"Speedster/1", "Bolt/12", "Falcon/40", "Speedster/5"}},
        DamagedCase{"Close", &DamagedMeanwhileTest::closeWindow, false, {"Speedster/1", "Bolt/12", "Falcon/40"}}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(CarListReloadTest, TheRowsAreRelabelledInTheWindowsLanguageWhenReloaded)
{
    installRoadsterBesideTheWorkbench();
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activation);
    // The installer's file holds the Roadster first and the Speedster second, and the activation's
    // reload takes over that order.
    ASSERT_EQ(form->carList_.size(), 2u);
    // Each reloaded row's label is replaced by ComboBox1's text for its ID: 88 for the Roadster, 1
    // for the Speedster.
    EXPECT_EQ(form->carList_[0].subItems[0], form->ComboBox1->itemText(88).toStdString());
    EXPECT_EQ(form->carList_[1].subItems[0], form->ComboBox1->itemText(1).toStdString());
}

}  // namespace
