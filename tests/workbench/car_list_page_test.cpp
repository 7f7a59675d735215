// The car list page: sorting, uninstalling, renaming and counting.
#include "tests/support/pictures.h"
#include "tests/support/qt_printers.h"
#include "tests/workbench/car_list_fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>

#include <filesystem>
#include <functional>
#include <optional>

namespace {

using testing_support::BoxKind;
using testing_support::Car;
using testing_support::CarListTest;
using testing_support::cellText;
using texts::TextSlot;

// Builds one left-button mouse event at a point local to the widget and delivers it with
// QApplication::sendEvent, so the widget has handled it before the call returns. The global
// position is mapped from the local one, so handlers that read either position see the same spot.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint position)
{
    // On a release no button is held any more, so the held-buttons state is empty. On a press or
    // double click the left button is down. The event's own button is left in every case.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Sends a press and then a release at the same point. Qt item views and headers finish a click
// only on the release, so one event alone is not enough.
void click(QWidget* widget, QPoint position)
{
    sendMouse(widget, QEvent::MouseButtonPress, position);
    sendMouse(widget, QEvent::MouseButtonRelease, position);
}

class CarListPageTest : public CarListTest {
protected:
    // Starts on the car list page, shown, so that the list has its real geometry.
    void startOnCarListPage(const std::vector<Car>& cars)
    {
        // The file is written before start() so that the reload at start-up finds these rows.
        writeCarList(cars);
        start();
        // The window is shown before the page is switched, so that visualRect and the header
        // section positions used by the helpers below are real and not zero. Clicking SpeedButton4
        // is how these tests reach the car list page.
        form->show();
        form->SpeedButton4->click();
    }

    // Clicks 5 pixels in from the left edge of the column's header section, at half the header's
    // height. sectionViewportPosition accounts for scrolling and moved sections, so a section at
    // 240 is clicked at x 245.
    void clickHeader(int column)
    {
        QHeaderView* header = form->ListView1->horizontalHeader();
        click(header->viewport(), QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

    // Replays the order of events a real double click produces: press, release, double-click,
    // release. All four land at the centre of the row's first cell, so the first click selects the
    // row before the double-click acts on it.
    void doubleClickRow(int row)
    {
        QWidget* viewport = form->ListView1->viewport();
        const QPoint centre = form->ListView1->visualRect(form->ListView1->model()->index(row, 0)).center();
        click(viewport, centre);
        sendMouse(viewport, QEvent::MouseButtonDblClick, centre);
        sendMouse(viewport, QEvent::MouseButtonRelease, centre);
    }

    // Returns an empty QString when selectedRow is negative, meaning nothing is selected. The
    // tests compare against "" to check for that case.
    QString selectedName() const
    {
        const int selected = form->ListView1->selectedRow();
        return selected < 0 ? QString() : cellText(form->ListView1, selected, 0);
    }
};

// Mixed case, an umlaut and IDs of different digit counts make both sort orders visible. Bravo is
// selected in row 0 and must stay selected through every sort.
TEST_F(CarListPageTest, SortsByTheClickedColumnAndKeepsTheSelectedCar)
{
    startOnCarListPage({{"bravo", "10"}, {"Älpler", "9"}, {"alpha", "100"}, {"Zulu", "2"}});
    form->ListView1->selectRow(0);
    struct Click {
        int column;
        std::vector<std::string> cars;
    };
    // The name order ignores case, giving alpha, bravo, Zulu, then Älpler last when ascending. IDs
    // compare as text, so "10" < "100" < "2" < "9". A second click on the same column reverses the
    // order.
    const std::vector<Click> clicks = {
        {0, {"Älpler/9", "Zulu/2", "bravo/10", "alpha/100"}},  // the first click on the name column descends
        {0, {"alpha/100", "bravo/10", "Zulu/2", "Älpler/9"}},
        {2, {"bravo/10", "alpha/100", "Zulu/2", "Älpler/9"}},  // IDs as text; another column ascends first
        {2, {"Älpler/9", "Zulu/2", "alpha/100", "bravo/10"}},
    };
    // The selection follows the car, not the row index. Bravo moves from row 0 to rows 2, 1, 0 and
    // 3 in turn.
    for (const Click& c : clicks) {
        clickHeader(c.column);
        EXPECT_EQ(shownCars(), c.cars);
        EXPECT_EQ(selectedName(), "bravo");
    }
}

// With no car listed, or none selected.
struct ListedCars {
    const char* name;
    std::vector<Car> cars;
};

// Lets gtest print the parameter by its name instead of dumping its bytes.
void PrintTo(const ListedCars& c, std::ostream* out)
{
    *out << c.name;
}

// Uses the plain fixture, without showing the window or switching pages. Uninstalling with nothing
// selected must not depend on the page shown.
class UninstallWithoutSelectionTest : public CarListTest, public testing::WithParamInterface<ListedCars> {};

// With nothing selected, the uninstall button only shows the no-car-selected message. The list
// keeps its size and the stock car's model file stays.
TEST_P(UninstallWithoutSelectionTest, OnlyTells)
{
    game.addStockCar(1);
    writeCarList(GetParam().cars);
    start();
    // The box is announced to the dialog stub before the click that raises it.
    dialogs->expect(BoxKind::Message);
    form->Button63->click();
    EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::NoCarSelectedMessage));
    EXPECT_EQ(form->carList_.size(), GetParam().cars.size());
    EXPECT_TRUE(game.exists("models/fordtco00.4ds"));
}

// The name generator turns each case's name into the test's name suffix, such as
// EmptyOrNoneSelected/UninstallWithoutSelectionTest.OnlyTells/NoCars.
INSTANTIATE_TEST_SUITE_P(EmptyOrNoneSelected, UninstallWithoutSelectionTest,
                         testing::Values(ListedCars{"NoCars", {}}, ListedCars{"NoneSelected", {{"Speedster", "1"}}}),
                         [](const testing::TestParamInfo<ListedCars>& info) { return std::string(info.param.name); });

TEST_F(CarListPageTest, UninstallsTheCarOfEachStockCarInTurnAndWritesTheCarList)
{
    // One car duplicated onto stock cars 1 and 2, and a row of no stock car.
    for (const char* model : {"models/fordtco00.4ds", "models/fordtco01.4ds"})
        game.writeFile(model, "speedster");
    for (const char* model : {"models/fordtco10.4ds", "models/fordtco11.4ds"})
        game.writeFile(model, "speedster far");
    // Each maps list file names paint.bmp on one CRLF-ended line. The uninstalls decide by that
    // name whether the shared maps file can go.
    game.writeFile("maps/paint.bmp", "paint");
    for (const char* list : {"tolvane/cars/1.txt", "tolvane/cars/2.txt", "tolvane/cars/300.txt"})
        game.writeFile(list, "paint.bmp\r\n");
    // Three rows, where Ghost/300 has no stock car behind it.
    startOnCarListPage({{"Speedster", "1"}, {"Speedster", "2"}, {"Ghost", "300"}});

    // Stock car 2 still carries a model of the same size: the maps file stays.
    form->ListView1->selectRow(0);
    // Uninstalling the first row removes stock car 1's two models and its list file, then writes
    // the shortened list. The saved list must equal the shown one, and no row stays selected
    // afterwards.
    form->Button63->click();
    EXPECT_FALSE(game.exists("models/fordtco00.4ds"));
    EXPECT_FALSE(game.exists("models/fordtco10.4ds"));
    EXPECT_FALSE(game.exists("tolvane/cars/1.txt"));
    EXPECT_TRUE(game.exists("models/fordtco01.4ds"));
    EXPECT_TRUE(game.exists("maps/paint.bmp"));
    EXPECT_EQ(shownCars(), (std::vector<std::string>{"Speedster/2", "Ghost/300"}));
    EXPECT_EQ(savedCars(), shownCars());
    EXPECT_EQ(selectedName(), "");

    // No stock car: only its maps list file goes.
    form->ListView1->selectRow(1);
    form->Button63->click();
    EXPECT_FALSE(game.exists("tolvane/cars/300.txt"));
    EXPECT_TRUE(game.exists("maps/paint.bmp"));
    EXPECT_TRUE(game.exists("models/fordtco01.4ds"));
    EXPECT_EQ(savedCars(), std::vector<std::string>{"Speedster/2"});

    // The last car of that model takes its maps file along; a double click uninstalls at once.
    doubleClickRow(0);
    EXPECT_FALSE(game.exists("models/fordtco01.4ds"));
    EXPECT_FALSE(game.exists("models/fordtco11.4ds"));
    EXPECT_FALSE(game.exists("tolvane/cars/2.txt"));
    EXPECT_FALSE(game.exists("maps/paint.bmp"));
    EXPECT_EQ(form->ListView1->rowCount(), 0);
    EXPECT_EQ(savedCars(), std::vector<std::string>{});
}

// The release that ends the double click falls on the row that moved up into place. That row must
// stay unselected, and stock car 2's model must remain.
TEST_F(CarListPageTest, AfterADoubleClickUninstallNoCarIsSelected)
{
    game.addStockCar(1);
    game.addStockCar(2);
    for (const char* list : {"tolvane/cars/1.txt", "tolvane/cars/2.txt"})
        game.writeFile(list, "");
    startOnCarListPage({{"Speedster", "1"}, {"Coupe", "2"}});
    // The Coupe moves up under the pointer; "deinstallieren" must not find it chosen.
    doubleClickRow(0);
    EXPECT_EQ(shownCars(), std::vector<std::string>{"Coupe/2"});
    EXPECT_EQ(selectedName(), "");
    EXPECT_TRUE(game.exists("models/fordtco01.4ds"));
}

// A row is selected first, yet the message box still appears. This shows that the press on the
// empty area clears the selection before the double-click is handled.
TEST_F(CarListPageTest, ADoubleClickOnTheEmptyAreaOfTheListSaysNoCarIsSelected)
{
    game.addStockCar(1);
    startOnCarListPage({{"Speedster", "1"}});
    form->ListView1->selectRow(0);
    QWidget* viewport = form->ListView1->viewport();
    // The point is 5 pixels above the viewport's bottom edge. The assert makes sure no row lies
    // there, so the test cannot pass by hitting a row.
    const QPoint belowTheRows(viewport->width() / 2, viewport->height() - 5);
    ASSERT_FALSE(form->ListView1->indexAt(belowTheRows).isValid());
    dialogs->expect(BoxKind::Message);
    click(viewport, belowTheRows);
    sendMouse(viewport, QEvent::MouseButtonDblClick, belowTheRows);
    sendMouse(viewport, QEvent::MouseButtonRelease, belowTheRows);

    // Exactly one box: the double click must not raise a second message or an error.
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, form->slot(TextSlot::NoCarSelectedMessage));
    EXPECT_EQ(shownCars(), std::vector<std::string>{"Speedster/1"});
    EXPECT_TRUE(game.exists("models/fordtco00.4ds"));
}

// The ID "abc" cannot be converted to an integer. The start-up reload already reports that, and
// the uninstall reports it again.
TEST_F(CarListPageTest, AFailedUninstallLeavesTheCarAtTheEndOfTheList)
{
    game.addStockCar(1);
    dialogs->expect(BoxKind::Error);  // the reload at start cannot read the ID either
    startOnCarListPage({{"Broken", "abc"}, {"Fine", "1"}});
    form->ListView1->selectRow(0);
    dialogs->expect(BoxKind::Error);
    form->Button63->click();
    EXPECT_EQ(dialogs->shown().back().text, "'abc' is not a valid integer value");
    // The failed car is moved behind the others and stays selected, and stock car 1's model is
    // left in place.
    EXPECT_EQ(shownCars(), (std::vector<std::string>{"Fine/1", "Broken/abc"}));
    EXPECT_EQ(selectedName(), "Broken");
    EXPECT_TRUE(game.exists("models/fordtco00.4ds"));
}

TEST_F(CarListPageTest, PictureOfThePageWithThreeCars)
{
    startOnCarListPage({{"Lincoln Zephyr 1938", "12"}, {"Ford Model 48 Taxi", "40"}, {"Speedster", "88"}});
    form->ListView1->selectRow(1);
    const QString picture = testing_support::picturePath(QStringLiteral("car-list-page.png"));
    // QWidget::grab renders the shown window into a pixmap. QPixmap::save returns false if the
    // file cannot be written, and reloading the file checks that it is a readable image.
    ASSERT_TRUE(form->grab().save(picture));
    EXPECT_FALSE(QImage(picture).isNull());
}

// A car list that cannot be written after the start: the file made read-only, or no folder for it
// can be made; with the words of the reason that the box gives.
struct UnwritableCase {
    const char* name;
    // Runs after start(), so the reload at start-up can still write the file. Only the later
    // writes fail.
    std::function<void(const testing_support::GameFolder&)> makeUnwritable;
    // The text slot whose words form the last line of the error box.
    TextSlot reason;
};

void PrintTo(const UnwritableCase& c, std::ostream* out)
{
    *out << c.name;
}

// Returns the error that a write then meets.
std::string makeCarListFileReadOnly(const testing_support::GameFolder& game)
{
    // The permissions call replaces the file's bits with read-only ones for owner, group and
    // others, so any later write to it fails.
    std::filesystem::permissions(game.path() + "tolvane/cars/carlist.sav", std::filesystem::perms::owner_read |
                                                                               std::filesystem::perms::group_read |
                                                                               std::filesystem::perms::others_read);
    // This is the exact text the error box must show for a rename or an uninstall that then fails
    // to write.
    return "Cannot create file \"" + game.path() + "tolvane/cars/carlist.sav\"";
}

const UnwritableCase kReadOnlyCarListFile{"ReadOnlyCarListFile", makeCarListFileReadOnly,
                                          TextSlot::WriteNotAllowedReason};
const UnwritableCase kNoCarListFolder{"NoCarListFolderCanBeMade",
                                      [](const testing_support::GameFolder& game) {
                                          // A plain file takes the folder's name, so the folder
                                          // can neither exist nor be created.
                                          std::filesystem::remove_all(game.path() + "tolvane/cars");
                                          game.writeFile("tolvane/cars", "a file where the folder belongs");
                                      },
                                      TextSlot::FileInPlaceOfFolderReason};

class UnwritableCarListSortTest : public CarListPageTest, public testing::WithParamInterface<UnwritableCase> {};

// Each header click sorts the list on screen even though saving fails. The error box then joins
// three lines: the order-not-saved message, the full path of the file, and the case's reason.
TEST_P(UnwritableCarListSortTest, SortsTheListShownAtEveryClickAndSaysTheOrderCouldNotBeSaved)
{
    startOnCarListPage({{"bravo", "10"}, {"alpha", "2"}, {"charlie", "3"}});
    form->ListView1->selectRow(0);
    GetParam().makeUnwritable(game);
    // Snapshot of the folder's entries, used to show that the failed saves leave no file created
    // or changed.
    const auto filesBefore = game.entries();
    const std::vector<std::vector<std::string>> orders = {{"charlie/3", "bravo/10", "alpha/2"},
                                                          {"alpha/2", "bravo/10", "charlie/3"}};
    for (const std::vector<std::string>& order : orders) {
        dialogs->expect(BoxKind::Error);
        clickHeader(0);
        EXPECT_EQ(shownCars(), order);
        EXPECT_EQ(selectedName(), "bravo");
        EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::CarListOrderNotSavedMessage) + "\n" +
                                                    QString::fromStdString(game.path()) + "tolvane/cars/carlist.sav\n" +
                                                    form->slot(GetParam().reason));
    }
    EXPECT_EQ(game.entries(), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableCarListSortTest, testing::Values(kReadOnlyCarListFile, kNoCarListFolder),
                         [](const testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

// The other changes of the list whose write fails: the list shows the change and the error box
// says that the car list file could not be written. (A duplication, which copies game files, is
// refused before it copies: the multi-selection page's tests show it.)
class UnsavedChangeTest;

// The forward declaration lets this struct hold an action on the fixture before the fixture is
// defined. std::function accepts a pointer to a member function and calls it with the fixture as
// its first argument.
struct UnsavedChangeCase {
    const char* name;
    std::function<void(UnsavedChangeTest&)> act;
    std::vector<std::string> shownAfter;
};

void PrintTo(const UnsavedChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each act ends in the error box of the write.
class UnsavedChangeTest : public CarListPageTest, public testing::WithParamInterface<UnsavedChangeCase> {
public:
    void renameSelected()
    {
        // The input box is answered with "Roadster", and after it the error box of the failed
        // write is expected.
        dialogs->expectInput(QString("Roadster")).expect(BoxKind::Error);
        form->Button65->click();
    }
    void uninstallSelected()
    {
        dialogs->expect(BoxKind::Error);
        form->Button63->click();
    }
};

TEST_P(UnsavedChangeTest, TheListShowsTheChangeAndTheErrorBoxSaysTheFileWasNotWritten)
{
    game.addStockCar(1);
    game.writeFile("tolvane/cars/1.txt", "");
    startOnCarListPage({{"Speedster", "1"}, {"Coupe", "2"}});
    form->ListView1->selectRow(0);
    // The file is made read-only only after start-up, so the change itself succeeds and only its
    // write fails. The file's contents are recorded so the test can check they did not change.
    const std::string error = makeCarListFileReadOnly(game);
    const std::string fileBefore = game.readFile(kCarListFile);
    GetParam().act(*this);
    EXPECT_EQ(dialogs->shown().back().text, QString::fromStdString(error));
    EXPECT_EQ(shownCars(), GetParam().shownAfter);
    EXPECT_EQ(game.readFile(kCarListFile), fileBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnsavedChangeTest,
    testing::Values(UnsavedChangeCase{"Rename", &UnsavedChangeTest::renameSelected, {"Roadster/1", "Coupe/2"}},
                    UnsavedChangeCase{"Uninstall", &UnsavedChangeTest::uninstallSelected, {"Coupe/2"}}),
    [](const testing::TestParamInfo<UnsavedChangeCase>& info) { return info.param.name; });

struct RenameCase {
    const char* what;
    bool carSelected;
    // With carSelected false, no input box is expected at all.
    std::optional<QString> answer;  // nullopt: Cancel
    const char* nameAfter;
};

void PrintTo(const RenameCase& c, std::ostream* out)
{
    *out << c.what;
}

class RenameTest : public CarListTest, public testing::WithParamInterface<RenameCase> {};

TEST_P(RenameTest, RenamesWithANonEmptyAnswerAndAlwaysWritesTheCarList)
{
    const RenameCase& c = GetParam();
    writeCarList({{"Speedster", "88"}, {"Other", "1"}});
    start();
    // Removing the file means savedCars only passes if the rename button writes the list again.
    // That must hold even after a cancel, an empty answer, or a click with no car selected.
    std::filesystem::remove(game.path() + kCarListFile);  // the reload at start has written it
    if (c.carSelected) {
        form->ListView1->selectRow(0);
        dialogs->expectInput(c.answer);
    }
    form->Button65->click();
    if (c.carSelected) {
        EXPECT_EQ(dialogs->shown().back().title, "name for the car");
        EXPECT_EQ(dialogs->shown().back().text, "Enter a name, z.B. Audi A4 Avant");
    }
    const std::vector<std::string> expected = {std::string(c.nameAfter) + "/88", "Other/1"};
    EXPECT_EQ(shownCars(), expected);
    EXPECT_EQ(savedCars(), expected);
}

// A character outside Windows-1252 is stored, and then shown after the reload, as "?". An empty
// answer or a cancel keeps the old name.
INSTANTIATE_TEST_SUITE_P(Answers, RenameTest,
                         testing::Values(RenameCase{"Name", true, QString("Roadster"), "Roadster"},
                                         RenameCase{"NameOutsideWindows1252", true, QString::fromUtf8("Dacia \u0163"),
                                                    "Dacia ?"},
                                         RenameCase{"Empty", true, QString(), "Speedster"},
                                         RenameCase{"Cancel", true, std::nullopt, "Speedster"},
                                         RenameCase{"NoCarSelected", false, std::nullopt, "Speedster"}),
                         [](const testing::TestParamInfo<RenameCase>& info) { return info.param.what; });

struct CountCase {
    int cars;
    const char* message;
};

void PrintTo(const CountCase& c, std::ostream* out)
{
    *out << c.cars << " cars";
}

class CountTest : public CarListTest, public testing::WithParamInterface<CountCase> {};

TEST_P(CountTest, TellsHowManyCarsAreListed)
{
    const CountCase& c = GetParam();
    std::vector<Car> cars;
    // IDs run from 1 to the case's count, so the 0 case writes an empty list.
    for (int id = 1; id <= c.cars; ++id)
        cars.push_back({"Car", std::to_string(id)});
    writeCarList(cars);
    // The count message is checked in German, where the cases 0, 1 and 5 produce three different
    // wordings.
    startIn("de");
    dialogs->expect(BoxKind::Message);
    form->Button66->click();
    EXPECT_EQ(dialogs->shown().back().text, QString::fromUtf8(c.message));
}

INSTANTIATE_TEST_SUITE_P(Counts, CountTest,
                         testing::Values(CountCase{0, "Es befinden sich keine Autos in der Liste."},
                                         CountCase{1, "Es befindet sich ein Auto in der Liste."},
                                         CountCase{5, "Es befinden sich 5 Autos in der Liste."}),
                         [](const testing::TestParamInfo<CountCase>& info) {
                             // Produces names such as "0Cars" and "5Cars", which use only the
                             // letters and digits gtest allows in parameter names.
                             return std::to_string(info.param.cars) + "Cars";
                         });

// The list as a keyboard user meets it: the window active, the list focused, a car selected.
class CarListKeysTest : public CarListPageTest {
protected:
    // press sends keys to QApplication::focusWidget, which tracks focus within the active window.
    // So the window is made active before the list takes the focus.
    void SetUp() override
    {
        startOnCarListPage({{"alpha", "1"}, {"bravo", "2"}, {"charlie", "3"}, {"delta", "4"}, {"echo", "5"}});
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        form->ListView1->setFocus();
    }

    // The key as the keyboard sends it, to whichever control has the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // keyClick sends both a press and a release to the current focus widget, so Tab and
        // Shift+Tab move the focus the way they would from a real keyboard.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

TEST_F(CarListKeysTest, TabAndShiftTabMoveBetweenTheListAndThePagesButtonsAndKeepTheSelectedCar)
{
    form->ListView1->selectRow(1);
    ASSERT_EQ(QApplication::focusWidget(), form->ListView1);

    // From the list, the Tab order runs to Button63 and then Button64. Two Shift+Tabs from there
    // return to the list, and a third one leaves it.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Button63);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Button64);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->ListView1);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), form->ListView1);
    EXPECT_EQ(selectedName(), "bravo");

    // The car chosen by keyboard is the one the button then renames.
    form->ListView1->setFocus();
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Button65);
    dialogs->expectInput(QString("Bravissimo"));
    // Space activates the focused button, which renames the car still selected from before.
    press(Qt::Key_Space);
    EXPECT_EQ(shownCars(), (std::vector<std::string>{"alpha/1", "Bravissimo/2", "charlie/3", "delta/4", "echo/5"}));
}

struct SelectionKey {
    const char* name;
    Qt::Key key;
    int fromRow;
    const char* selectedCar;
};

void PrintTo(const SelectionKey& c, std::ostream* out)
{
    *out << c.name;
}

class SelectionKeyTest : public CarListKeysTest, public testing::WithParamInterface<SelectionKey> {};

TEST_P(SelectionKeyTest, MovesTheSelectionOverWholeRows)
{
    form->ListView1->selectRow(GetParam().fromRow);
    press(GetParam().key);
    EXPECT_EQ(selectedName(), GetParam().selectedCar);
    // Three indexes here mean one row's three cells, so the whole row is selected and not a single
    // cell.
    EXPECT_EQ(form->ListView1->selectionModel()->selectedIndexes().size(), 3);  // every cell of the one row
    EXPECT_EQ(QApplication::focusWidget(), form->ListView1);
}

// PageDown from row 0 reaching echo, and PageUp from row 4 reaching alpha, means all five rows fit
// on one page of the shown list.
INSTANTIATE_TEST_SUITE_P(Keys, SelectionKeyTest,
                         testing::Values(SelectionKey{"Home", Qt::Key_Home, 2, "alpha"},
                                         SelectionKey{"End", Qt::Key_End, 1, "echo"},
                                         SelectionKey{"Down", Qt::Key_Down, 1, "charlie"},
                                         SelectionKey{"Up", Qt::Key_Up, 1, "alpha"},
                                         SelectionKey{"PageDown", Qt::Key_PageDown, 0, "echo"},
                                         SelectionKey{"PageUp", Qt::Key_PageUp, 4, "alpha"}),
                         [](const testing::TestParamInfo<SelectionKey>& info) { return info.param.name; });

}  // namespace
