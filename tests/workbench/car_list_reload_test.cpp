// A car list file that another program writes while the workbench is open: the workbench reloads
// it before it shows or changes the list again, so that the other program's rows survive.
#include "tests/support/qt_printers.h"
#include "tests/support/table_cells.h"
#include "tests/workbench/swap_fixture.h"
#include "cardata/car_list_file.h"
#include "platform/process.h"

#include <QApplication>
#include <QComboBox>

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
    // The workbench open on a car list of the Speedster on stock car 1.
    void SetUp() override
    {
        game.writeFile(kCarListFile, carlist::serializeCarList({{"Speedster", {"", "1"}, 0}}));
        game.writeFile("tolvane/cars/1.txt", "");
        start();
        form->show();
        form->SpeedButton4->click();
        form->ListView1->selectRow(0);
    }

    // What the installer leaves after installing the Roadster over stock car 88: its row in
    // front (as after a sort), its maps list file, and stock car 88's model replaced.
    void installRoadsterBesideTheWorkbench() const
    {
        game.writeFile("models/speedster00.4ds", "roadster model");
        game.writeFile("tolvane/cars/88.txt", "roadster.bmp\r\n");
        carlist::saveCarList(game.path() + kCarListFile, {{"Roadster", {"Crusader Chromium Sport (green)", "88"}, 0},
                                                          {"Speedster", {"old", "1"}, 0}});
    }

    std::vector<std::string> savedCars() const
    {
        return namesAndIds(carlist::parseCarList(game.readFile(kCarListFile), "carlist.sav").rows.value());
    }

    std::vector<std::string> shownCars() const
    {
        std::vector<std::string> cars;
        for (int row = 0; row < form->ListView1->rowCount(); ++row)
            cars.push_back((cellText(form->ListView1, row, 0) + "/" + cellText(form->ListView1, row, 2)).toStdString());
        return cars;
    }
};

class AfterInstallTest;

struct AfterInstallCase {
    const char* name;
    std::function<void(AfterInstallTest&)> act;
    std::vector<std::string> savedCars;
};

void PrintTo(const AfterInstallCase& c, std::ostream* out)
{
    *out << c.name;
}

class AfterInstallTest : public CarListReloadTest, public testing::WithParamInterface<AfterInstallCase> {
public:
    void activate()
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activation);
    }
    void closeWindow() { EXPECT_TRUE(form->close()); }
    void swapOntoStockCar2()
    {
        chooseModel(pickable("new.4ds", "new model"));
        addMapsFiles({pickable("paint.bmp", "paint")});
        form->ComboBox1->setCurrentIndex(2);
        dialogs->expect(BoxKind::Information).expectInput(QString("Coupe")).whileOpen(whileTheNameBoxIsOpen);
        form->Button7->click();
    }
    void renameSelected()
    {
        dialogs->expectInput(QString("Speedster II")).whileOpen(whileTheNameBoxIsOpen);
        form->Button65->click();
    }
    void uninstallSelected() { form->Button63->click(); }
    void duplicateSelectedOntoStockCar5()
    {
        game.writeFile("models/fordtco00.4ds", "speedster");
        form->Button64->click();
        form->ListBox12->item(5)->setSelected(true);
        form->Button68->click();
    }
    void sortByName() { form->ListView1ColumnClick(0); }

    std::function<void()> whileTheNameBoxIsOpen;  // what another program does meanwhile
};

TEST_P(AfterInstallTest, KeepsTheRowThatTheInstallerAdded)
{
    installRoadsterBesideTheWorkbench();
    GetParam().act(*this);
    EXPECT_THAT(savedCars(), ElementsAreArray(GetParam().savedCars));
    EXPECT_TRUE(game.exists("tolvane/cars/88.txt"));
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), "roadster model");
    if (form->isVisible()) {
        EXPECT_THAT(shownCars(), ElementsAreArray(GetParam().savedCars));
    }
}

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
                                         test.sortByName();
                                         test.closeWindow();
                                     },
                                     {"Speedster/1", "Roadster/88"}}),
    [](const testing::TestParamInfo<AfterInstallCase>& info) { return std::string(info.param.name); });

// The installer, in a process of its own, records its Roadster onto stock car 88.
void installRoadsterInAnotherProcess(const testing_support::GameFolder& game)
{
    EXPECT_EQ(
        platform::runAndWait({TOLVANE_CAR_LIST_WRITER, "install", game.path(), "Roadster-", "88", "88"}, game.path()),
        0);
}

class WhileABoxIsOpenTest : public AfterInstallTest {};

TEST_P(WhileABoxIsOpenTest, TheRowThatTheInstallerAddsMeanwhileStays)
{
    whileTheNameBoxIsOpen = [this] { installRoadsterInAnotherProcess(game); };
    GetParam().act(*this);
    EXPECT_THAT(savedCars(), ElementsAreArray(GetParam().savedCars));
    EXPECT_THAT(shownCars(), ElementsAreArray(GetParam().savedCars));
}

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
    carlist::saveCarList(game.path() + kCarListFile, {{"Alpha", {"", "1"}, 0}, {"Echo", {"", "5"}, 0}});
    form->ListView1->selectionModel()->clear();
    form->ListView1ColumnClick(0);  // descending: the Echo on top
    ASSERT_EQ(shownCars(), (std::vector<std::string>{"Echo/5", "Alpha/1"}));
    form->ListView1->selectRow(0);

    if (!GetParam().writtenMeanwhile.empty())
        carlist::saveCarList(game.path() + kCarListFile, GetParam().writtenMeanwhile);
    if (GetParam().languageSwitch) {
        form->TntComboBox1->setCurrentIndex(2);
    } else {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activation);
    }
    const int selected = form->ListView1->selectedRow();
    EXPECT_EQ(selected < 0 ? QString() : cellText(form->ListView1, selected, 0), GetParam().selectedAfter);
}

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

TEST_F(CarListReloadTest, WhileTheBoxOfADamagedFileIsUpTheTableShowsTheEmptyList)
{
    game.writeFile(kCarListFile, "damaged");
    int rowsShown = -1;
    int selectedRow = 0;
    dialogs->expect(BoxKind::IoError).whileOpen([&] {
        rowsShown = form->ListView1->rowCount();
        selectedRow = form->ListView1->selectedRow();
    });
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activation);
    EXPECT_TRUE(form->carList_.empty());
    EXPECT_EQ(rowsShown, 0);
    EXPECT_EQ(selectedRow, -1);
    EXPECT_EQ(game.readFile(kCarListFile), "damaged");  // left for the next write to keep aside
}

TEST_F(CarListReloadTest, TheRowsAreRelabelledInTheWindowsLanguageWhenReloaded)
{
    installRoadsterBesideTheWorkbench();
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activation);
    ASSERT_EQ(form->carList_.size(), 2u);
    EXPECT_EQ(form->carList_[0].subItems[0], form->ComboBox1->itemText(88).toStdString());
    EXPECT_EQ(form->carList_[1].subItems[0], form->ComboBox1->itemText(1).toStdString());
}

}  // namespace
