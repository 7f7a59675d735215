// A car list file that another program writes while the workbench is open: the workbench reloads
// it before it shows or changes the list again, so that the other program's rows survive.
#include "tests/support/qt_printers.h"
#include "tests/support/table_cells.h"
#include "tests/workbench/swap_fixture.h"
#include "cardata/car_list_file.h"

#include <QApplication>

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
            cars.push_back(
                (cellText(form->ListView1, row, 0) + "/" + cellText(form->ListView1, row, 2)).toStdString());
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
        dialogs->expect(BoxKind::Information).expectInput(QString("Coupe"));
        form->Button7->click();
    }
    void renameSelected()
    {
        dialogs->expectInput(QString("Speedster II"));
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
