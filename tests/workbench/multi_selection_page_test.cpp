// The stock-car multi-selection page: choosing several stock cars for a swap, and duplicating a
// swapped car.
#include "tests/support/pictures.h"
#include "tests/support/qt_printers.h"
#include "tests/support/unwritable_recording.h"
#include "tests/workbench/car_list_fixture.h"
#include "cardata/stock_car_catalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>

#include <filesystem>
#include <optional>

namespace {

using testing_support::BoxKind;
using testing_support::CarListTest;
using testing_support::SmallDisk;
using testing_support::UnwritableRecording;
using workbench::TForm1;

class MultiSelectionPageTest : public CarListTest {
protected:
    // Adds the rows to any selection already present; each row must exist in ListBox12.
    void selectStockCars(std::initializer_list<int> rows)
    {
        for (int row : rows)
            form->ListBox12->item(row)->setSelected(true);
    }

    // "duplizieren" on the car list's first car, and these stock cars selected for it.
    void startDuplicatingFirstCarOnto(std::initializer_list<int> rows)
    {
        // Car list page, its first car, then Button64, which opens the multi-selection page for
        // that car.
        form->SpeedButton4->click();
        form->ListView1->selectRow(0);
        form->Button64->click();
        selectStockCars(rows);
    }
};

TEST_F(MultiSelectionPageTest, DuplicatesTheSelectedCarOntoTheSelectedStockCars)
{
    // Both model files of the Speedster, stock car 1, and its maps list; these are what the
    // duplication copies.
    game.writeFile("models/fordtco00.4ds", "speedster");
    game.writeFile("models/fordtco10.4ds", "speedster far");
    game.writeFile("tolvane/cars/1.txt", "paint.bmp\r\nwheel.tga\r\n");
    writeCarList({{"Speedster", "1"}});
    start();
    // The swap page's own choice, which the duplication must leave alone.
    form->ComboBox1->setCurrentIndex(88);
    // The file dialog will answer with own.bmp, which Button3 adds to the swap page's maps list.
    dialogs->expectFiles(QStringList{QString::fromStdString(game.path() + "own.bmp")});
    form->Button3->click();

    form->SpeedButton4->click();
    form->ListView1->selectRow(0);
    form->Button64->click();
    EXPECT_TRUE(showsPage(form->Panel9));
    EXPECT_EQ(form->mode_, "nonsetup");
    selectStockCars({0, 5, 6});  // row 0 is a heading
    form->Button68->click();

    // Each selected stock car gets the Speedster's two model files under its own model names and a
    // copy of its maps list under its own number.
    for (int target : {5, 6}) {
        SCOPED_TRACE(target);
        const stockcars::StockCarEntry& car = stockcars::catalogueRow(target);
        EXPECT_EQ(game.readFile("models/" + car.modelFile1), "speedster");
        EXPECT_EQ(game.readFile("models/" + car.modelFile2), "speedster far");
        EXPECT_EQ(game.readFile("tolvane/cars/" + std::to_string(target) + ".txt"), "paint.bmp\r\nwheel.tga\r\n");
    }
    // The heading row gets no maps list, even though it was selected.
    EXPECT_FALSE(game.exists("tolvane/cars/0.txt"));
    const auto label = [this](int row) { return form->ListBox12->item(row)->text().toStdString(); };
    // The original row takes the label of ListBox12's row 1; each new row repeats the car's name
    // with the target's label and number, in the order selected.
    const carlist::CarList expected = {
        {"Speedster", {label(1), "1"}, 0}, {"Speedster", {label(5), "5"}, 0}, {"Speedster", {label(6), "6"}, 0}};
    EXPECT_EQ(form->carList_, expected);
    // The saved file must hold the same rows as the list in memory.
    EXPECT_EQ(carlist::loadCarList(game.path() + kCarListFile).rows, expected);

    // The swap page's maps list and stock car choice are left as they were before the duplication.
    EXPECT_EQ(form->ListBox2->count(), 1);
    EXPECT_EQ(form->ListBox2->item(0)->text(), "own.bmp");
    EXPECT_EQ(form->swapMapsFiles_.names(), std::vector<std::string>{"own.bmp"});
    EXPECT_EQ(form->ComboBox1->currentIndex(), 88);
    EXPECT_EQ(form->stockCarIndex_, 88);
    EXPECT_EQ(form->stockCarEntry_, stockcars::catalogueRow(88));

    // Apply returns to the car list page and clears the multi-selection.
    EXPECT_TRUE(showsPage(form->Panel8));
    EXPECT_FALSE(showsPage(form->Panel9));
    EXPECT_EQ(form->mode_, "nonsetup");
    EXPECT_TRUE(selectedStockCars().empty());
    EXPECT_FALSE(form->GroupBox10->isVisibleTo(form.get()));
    EXPECT_EQ(form->GroupBox9->height(), 369);
    EXPECT_EQ(form->Memo1->height(), 337);
}

TEST_F(MultiSelectionPageTest, ADuplicationOntoNoStockCarRecordsNothing)
{
    writeCarList({{"Speedster", "1"}});  // no maps list file: it is not needed
    start();
    form->SpeedButton4->click();
    form->ListView1->selectRow(0);
    form->Button64->click();
    // Apply with nothing selected returns to the car list and adds no row, so no maps list file
    // needs to exist.
    form->Button68->click();
    EXPECT_TRUE(showsPage(form->Panel8));
    EXPECT_EQ(form->carList_.size(), 1u);
    EXPECT_EQ(form->mode_, "nonsetup");
}

TEST_F(MultiSelectionPageTest, ADuplicationWithoutTheSourcesMapsListFileCopiesNothing)
{
    game.writeFile("models/fordtco00.4ds", "speedster");
    game.addStockCar(5);
    writeCarList({{"Speedster", "1"}});
    start();
    form->SpeedButton4->click();
    form->ListView1->selectRow(0);
    form->Button64->click();
    selectStockCars({5});
    // Without tolvane/cars/1.txt the copy fails with an error box; the target's model keeps its
    // stock content and the page and selection stay, so the user can try again.
    dialogs->expect(BoxKind::Error);
    form->Button68->click();
    EXPECT_TRUE(dialogs->shown().back().text.startsWith("Cannot open file"));
    EXPECT_EQ(game.readFile("models/fordtco04.4ds"), game.stockContent("fordtco04.4ds"));
    EXPECT_EQ(form->carList_.size(), 1u);
    EXPECT_TRUE(showsPage(form->Panel9));
    EXPECT_EQ(selectedStockCars(), std::vector<int>{5});
}

TEST_F(MultiSelectionPageTest, AStockCarWhoseModelFile1CouldNotTakeTheCarGetsNoRow)
{
    // The Speedster's model file 2 alone is left: model file 1 of the targets cannot be copied.
    game.writeFile("models/fordtco10.4ds", "speedster far");
    game.addStockCar(88);
    game.writeFile("tolvane/cars/1.txt", "paint.bmp\r\n");
    writeCarList({{"Speedster", "1"}});
    start();
    form->SpeedButton4->click();
    form->ListView1->selectRow(0);
    form->Button64->click();
    selectStockCars({88});
    form->Button68->click();

    // The target keeps its stock model and gets no maps list, so only the relabelled original row
    // is recorded.
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), game.stockContent("speedster00.4ds"));
    EXPECT_FALSE(game.exists("tolvane/cars/88.txt"));
    const carlist::CarList expected = {{"Speedster", {form->ListBox12->item(1)->text().toStdString(), "1"}, 0}};
    EXPECT_EQ(form->carList_, expected);
    EXPECT_EQ(carlist::loadCarList(game.path() + kCarListFile).rows, expected);
}

class UnrecordableDuplicationTest : public MultiSelectionPageTest,
                                    public testing::WithParamInterface<UnwritableRecording> {
protected:
    // Stays empty unless makeUnwritable sets it; a disk that is set but could not be mounted skips
    // the test with its reason.
    std::optional<SmallDisk> carsDisk;
};

TEST_P(UnrecordableDuplicationTest, CopiesNothingNamesTheFileAndKeepsThePage)
{
    game.writeFile("models/fordtco00.4ds", "speedster");
    game.addStockCar(5);
    // The files are written inside the lambda so that they exist before they are made unwritable.
    makeUnwritable(GetParam(), game, carsDisk, [this] {
        writeCarList({{"Speedster", "1"}});
        game.writeFile("tolvane/cars/1.txt", "paint.bmp\r\n");
    });
    if (carsDisk && !carsDisk->whyNotMounted().empty())
        GTEST_SKIP() << carsDisk->whyNotMounted();
    const std::string unwritable = GetParam().file;
    if (unwritable == kCarListFile)
        dialogs->expect(BoxKind::Error);  // the start's write of the car list fails as well
    start();
    startDuplicatingFirstCarOnto({5});
    // A snapshot of every entry in the game folder, compared afterwards to show that nothing was
    // copied.
    const auto before = game.entries();
    dialogs->expect(BoxKind::Message);
    form->Button68->click();

    // The message is the not-recordable text, a line break and the full path of the unwritable
    // file.
    EXPECT_EQ(dialogs->shown().back().text, form->slot(texts::TextSlot::NotRecordableMessage) + "\n" +
                                                QString::fromStdString(game.path() + unwritable));
    EXPECT_EQ(game.entries(), before);
    EXPECT_EQ(game.readFile("models/fordtco04.4ds"), game.stockContent("fordtco04.4ds"));
    EXPECT_EQ(shownCars(), std::vector<std::string>{"Speedster/1"});
    EXPECT_TRUE(showsPage(form->Panel9));
    EXPECT_EQ(selectedStockCars(), std::vector<int>{5});
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnrecordableDuplicationTest,
    testing::Values(UnwritableRecording{"ReadOnlyCarList", "tolvane/cars/carlist.sav", false, true},
                    UnwritableRecording{"ReadOnlyMapsListOfTheStockCar", "tolvane/cars/5.txt", false, true},
                    UnwritableRecording{"CarListFolderOnAWriteProtectedDisk", "tolvane/cars/carlist.sav", true, true}),
    [](const testing::TestParamInfo<UnwritableRecording>& info) { return std::string(info.param.name); });

TEST_F(MultiSelectionPageTest, ASwapWithBackupOntoAStockCarThatADuplicationReplacedKeepsTheStockBackup)
{
    game.writeFile("models/fordtco00.4ds", "speedster");
    game.addStockCar(5);
    game.writeFile("models_backup_folder/fordtco04.4ds", game.stockContent("fordtco04.4ds"));  // from an earlier run
    game.writeFile("tolvane/cars/1.txt", "paint.bmp\r\n");
    writeCarList({{"Speedster", "1"}});
    start();
    // The duplication overwrites the stock model with the Speedster's, while the backup folder
    // still holds the stock file from the earlier run.
    startDuplicatingFirstCarOnto({5});
    form->Button68->click();
    ASSERT_EQ(game.readFile("models/fordtco04.4ds"), "speedster");

    form->SpeedButton2->click();
    dialogs->expectFiles(QStringList{QString::fromStdString(game.path() + "models/fordtco00.4ds")});
    form->Button1->click();
    form->ComboBox1->setCurrentIndex(5);
    ASSERT_TRUE(form->CheckBox1->isEnabled());
    form->CheckBox1->setChecked(true);
    // The warning is answered yes, the information box dismissed and "Coupe" typed into the input
    // box.
    dialogs->expectQuestion(BoxKind::AskWarning, true).expect(BoxKind::Information).expectInput(QString("Coupe"));
    form->Button7->click();

    // The swap with backup must not replace the earlier stock backup with the Speedster model now
    // in place.
    EXPECT_EQ(game.readFile("models_backup_folder/fordtco04.4ds"), game.stockContent("fordtco04.4ds"));
}

TEST_F(MultiSelectionPageTest, ApplyingFromTheSwapPageLocksTheStockCarChoiceWhileCarsAreSelected)
{
    start();
    selectStockCars({3});
    // Choosing stock car 88 on the swap page adds it to the selection already made when the page
    // opens, in "setup" mode.
    form->ComboBox1->setCurrentIndex(88);
    form->BitBtn1->click();
    EXPECT_TRUE(showsPage(form->Panel9));
    EXPECT_EQ(selectedStockCars(), (std::vector<int>{3, 88}));  // the chosen stock car joins the earlier one
    EXPECT_EQ(form->mode_, "setup");

    form->Button68->click();
    // Applying with cars selected locks the stock car choice on the swap page.
    EXPECT_FALSE(form->ComboBox1->isEnabled());
    EXPECT_TRUE(showsPage(form->Panel1));
    EXPECT_FALSE(showsPage(form->Panel9));

    form->BitBtn1->click();
    form->ListBox12->clearSelection();
    // Applying with an empty selection unlocks it again.
    form->Button68->click();
    EXPECT_TRUE(form->ComboBox1->isEnabled());
}

TEST_F(MultiSelectionPageTest, EachClickTogglesOneRowAndADragSelectsNoRange)
{
    start();
    form->show();
    form->BitBtn1->click();
    QListWidget* list = form->ListBox12;
    // Row 10 is scrolled to the top so rows 10 to 13 are visible and their centres are valid
    // points for the events.
    list->scrollToItem(list->item(10), QAbstractItemView::PositionAtTop);
    const auto centreOf = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
    const auto send = [list](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &event);
    };
    // Press on row 10 and drag over rows 11 to 13 with the button held: only the pressed row may
    // be selected.
    send(QEvent::MouseButtonPress, centreOf(10), Qt::LeftButton);
    for (int row : {11, 12, 13})
        send(QEvent::MouseMove, centreOf(row), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, centreOf(13), Qt::NoButton);
    EXPECT_EQ(selectedStockCars(), std::vector<int>{10});

    // A click on row 12 adds it and a click on row 10 removes it, which leaves row 12 alone.
    for (int row : {12, 10}) {
        send(QEvent::MouseButtonPress, centreOf(row), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, centreOf(row), Qt::NoButton);
    }
    EXPECT_EQ(selectedStockCars(), std::vector<int>{12});
}

TEST_F(MultiSelectionPageTest, OpeningFromTheSwapPageBeforeAnyLanguageIsAnError)
{
    startIn("xx");  // no language applied: the multi-selection list has no rows yet
    form->ComboBox1->setCurrentIndex(5);
    dialogs->expect(BoxKind::Error);
    form->BitBtn1->click();
    // The error names the chosen stock car's index, and the swap page stays shown.
    EXPECT_EQ(dialogs->shown().back().text, "List index out of bounds (5)");
    EXPECT_TRUE(showsPage(form->Panel1));
}

// The calling page's page bar button, the button on it that opens the multi-selection, and the
// page Cancel must return to.
struct CancelCase {
    const char* from;
    QAbstractButton* (*pageButton)(TForm1&);  // the page bar's button of the calling page
    QAbstractButton* (*opener)(TForm1&);
    QFrame* (*callingPage)(TForm1&);
};

// Lets googletest print a failing case by its calling page.
void PrintTo(const CancelCase& c, std::ostream* out)
{
    *out << c.from;
}

class CancelTest : public MultiSelectionPageTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, ReturnsToTheCallingPageAndKeepsTheSelection)
{
    const CancelCase& c = GetParam();
    writeCarList({{"Speedster", "1"}});
    start();
    c.pageButton(*form)->click();
    form->ListView1->selectRow(0);
    c.opener(*form)->click();
    selectStockCars({5, 7});

    // Cancel must return to the calling page, leave the stock car choice enabled and record no
    // car.
    form->Button67->click();
    EXPECT_TRUE(showsPage(c.callingPage(*form)));
    EXPECT_FALSE(showsPage(form->Panel9));
    EXPECT_TRUE(form->ComboBox1->isEnabled());
    EXPECT_EQ(form->carList_.size(), 1u);

    // Reopening shows the selection left exactly as it was before Cancel.
    c.opener(*form)->click();
    EXPECT_EQ(selectedStockCars(), (std::vector<int>{5, 7}));
}

// The lambdas capture nothing, so they convert to the function pointers of CancelCase; the
// explicit return type makes each button lambda match QAbstractButton*.
INSTANTIATE_TEST_SUITE_P(
    CallingPages, CancelTest,
    testing::Values(CancelCase{"CarListPage", [](TForm1& f) -> QAbstractButton* { return f.SpeedButton4; },
                               [](TForm1& f) -> QAbstractButton* { return f.Button64; },
                               [](TForm1& f) { return f.Panel8; }},
                    CancelCase{"SwapPage", [](TForm1& f) -> QAbstractButton* { return f.SpeedButton2; },
                               [](TForm1& f) -> QAbstractButton* { return f.BitBtn1; },
                               [](TForm1& f) { return f.Panel1; }}),
    [](const testing::TestParamInfo<CancelCase>& info) { return info.param.from; });

TEST_F(MultiSelectionPageTest, PictureOfThePageWithStockCarsSelected)
{
    start();
    form->show();
    selectStockCars({2, 5, 6});
    form->BitBtn1->click();
    const QString picture = testing_support::picturePath(QStringLiteral("multi-selection-page.png"));
    // Reloading the saved file checks that a readable picture was written.
    ASSERT_TRUE(form->grab().save(picture));
    EXPECT_FALSE(QImage(picture).isNull());
}

}  // namespace
