// The keyboard focus as a keyboard user meets it: it goes only to what the user sees, it shows on
// the page bar, it moves on from the readme boxes, and a button that changes the page hands it to
// the page shown.
#include "tests/support/pictures.h"
#include "tests/workbench/car_list_fixture.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing_support::CarListTest;
using workbench::TForm1;

// The key goes to whichever widget holds the focus when it is pressed, so a sequence of presses
// follows the focus as each one moves it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// A control as a failure message names it: its kind, its caption and where it lies in the window.
std::string nameOf(const QWidget* control)
{
    // A null control, as when no widget holds the focus, is named rather than dereferenced.
    if (!control)
        return "nothing";
    // Buttons are named by their caption and other controls by their accessible name; the place is
    // the control's top-left corner in its window's coordinates, so two controls with the same
    // caption can still be told apart.
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    const QPoint place = control->mapTo(control->window(), QPoint(0, 0));
    return QStringLiteral("%1 \"%2\" at %3,%4")
        .arg(control->metaObject()->className(), button ? button->text() : control->accessibleName())
        .arg(place.x())
        .arg(place.y())
        .toStdString();
}

// Starts with English and a car list of one row, then shows the window active so that focus
// changes and key presses reach it.
class KeyboardFocusTest : public CarListTest {
protected:
    void startActive()
    {
        writeCarList({{"Lincoln Zephyr 1938", "12"}});
        startIn("en");
        showActive();
    }

    // Focuses the control as Tab would, then presses Space on it.
    static void pressWithSpace(QWidget* control)
    {
        // TabFocusReason makes the control take the focus as if Tab had brought it there; if it
        // cannot take the focus, the ASSERT leaves this helper before Space is pressed, so Space
        // never reaches another widget.
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        press(Qt::Key_Space);
    }

    // The controls that Tab walks from the one with the focus until it comes back there.
    static std::vector<QWidget*> tabStops()
    {
        // The walk presses Tab at most 200 times and stops when the focus returns to the starting
        // control, which is left out of the result and ends up holding the focus again.
        QWidget* start = QApplication::focusWidget();
        std::vector<QWidget*> stops;
        for (int step = 0; step < 200; ++step) {
            press(Qt::Key_Tab);
            if (QApplication::focusWidget() == start)
                return stops;
            stops.push_back(QApplication::focusWidget());
        }
        // If Tab circles without reaching the start again, a failure is recorded and the stops
        // gathered so far are returned, which can then contain repeats.
        ADD_FAILURE() << "Tab never came back to " << nameOf(start);
        return stops;
    }

    // Whether the control lies within the window's client area, where the user sees it.
    bool liesWithinWindow(const QWidget* control) const
    {
        // The control's top-left is mapped into the form's coordinates; a control only partly
        // inside the form still counts as lying within it.
        return form->rect().intersects(QRect(control->mapTo(form.get(), QPoint(0, 0)), control->size()));
    }

    // A picture of the page bar for a person to look at.
    void savePageBarPicture(const QString& name) const
    {
        // The page bar's rectangle is taken from Image1's geometry and cut out of a grab of the
        // whole form; the expectation fails if the file cannot be written.
        const QRect pageBar = form->Image1->geometry();
        EXPECT_TRUE(form->grab(pageBar).save(testing_support::picturePath(name)));
    }
};

TEST_F(KeyboardFocusTest, TabAndShiftTabMoveBetweenTheReadmeBoxesAndTypeNoTab)
{
    startActive();
    // SpeedButton3 shows the first builder page, and each of the next three buttons moves one page
    // on, ending on the page that holds Panel6 and the four memos.
    form->SpeedButton3->click();
    form->SpeedButton9->click();
    form->SpeedButton11->click();
    form->SpeedButton12->click();
    ASSERT_TRUE(form->Panel6->isVisible());
    form->Memo2->setFocus(Qt::TabFocusReason);
    // Text typed before the walk must survive it, and the other memos must stay empty, which shows
    // that Tab moved the focus rather than typing a tab character.
    QTest::keyClicks(form->Memo2, "Hallo");

    const std::vector<QWidget*> forward = {form->Memo3, form->Memo4, form->Memo5, form->SpeedButton14,
                                           form->SpeedButton15};
    for (QWidget* next : forward) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << nameOf(QApplication::focusWidget());
    }
    // Shift+Tab from SpeedButton15 walks the same stops in reverse, ending on Memo2.
    const std::vector<QWidget*> backward = {form->SpeedButton14, form->Memo5, form->Memo4, form->Memo3, form->Memo2};
    for (QWidget* former : backward) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), former) << nameOf(QApplication::focusWidget());
    }
    EXPECT_EQ(form->Memo2->toPlainText(), "Hallo");
    for (QPlainTextEdit* memo : {form->Memo3, form->Memo4, form->Memo5})
        EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(KeyboardFocusTest, WhileTheExtendedSettingsAreShownTabReachesOnlyWhatIsSeenAndTheTwoButtonsBelow)
{
    startActive();
    // Space on the focused button leaves the focus on Button70, which the second press further
    // down relies on.
    pressWithSpace(form->Button70);
    ASSERT_TRUE(form->Panel2->isVisible());

    const std::vector<QWidget*> stops = tabStops();
    // These two buttons are left out of both checks below; every other stop must be neither
    // covered by Panel2 nor outside the window.
    const std::vector<QWidget*> belowTheEdge = {form->Button8, form->Button9};
    for (QWidget* stop : stops) {
        if (std::ranges::find(belowTheEdge, stop) != belowTheEdge.end())
            continue;
        // Panel1 lies under the shown extended settings, so any stop inside it would be a control
        // the user cannot see.
        EXPECT_FALSE(form->Panel1->isAncestorOf(stop)) << nameOf(stop) << " lies under the extended settings";
        EXPECT_TRUE(liesWithinWindow(stop)) << nameOf(stop) << " lies outside the window";
    }
    const std::vector<QWidget*> seen = {form->Button8, form->Button9, form->Edit2, form->Button10, form->Edit8};
    for (QWidget* reached : seen)
        EXPECT_NE(std::ranges::find(stops, reached), stops.end()) << nameOf(reached);

    // Once the panel is closed again, the swap page's controls are reached as before.
    ASSERT_EQ(QApplication::focusWidget(), form->Button70);
    // tabStops leaves the focus on Button70 again, so this second Space closes the panel.
    press(Qt::Key_Space);
    ASSERT_TRUE(form->Panel2->isHidden());
    const std::vector<QWidget*> swapPageStops = tabStops();
    const std::vector<QWidget*> uncovered = {form->Edit1,     form->Button1, form->ListBox2,
                                             form->ComboBox1, form->BitBtn1, form->Button7};
    for (QWidget* reached : uncovered)
        EXPECT_NE(std::ranges::find(swapPageStops, reached), swapPageStops.end()) << nameOf(reached);
}

TEST_F(KeyboardFocusTest, TheCoveredSwapButtonThatHeldTheFocusStartsNoSwapOnSpace)
{
    startActive();
    // The swap button holds the focus before the panel opens over it.
    form->Button7->setFocus(Qt::TabFocusReason);
    // Pressed as assistive technology presses it, which leaves the focus where it was.
    form->Button70->click();
    ASSERT_TRUE(form->Panel2->isVisible());
    // The focus must have moved into Panel2 when it was shown, so the following Space cannot reach
    // the covered Button7.
    EXPECT_TRUE(form->Panel2->isAncestorOf(QApplication::focusWidget())) << nameOf(QApplication::focusWidget());

    press(Qt::Key_Space);  // a swap would show that its inputs are incomplete
    // A swap started by Space would have shown a dialog, so no dialog means the covered button did
    // not act.
    EXPECT_TRUE(dialogs->shown().empty());
}

// One parameter case: how to reach the page that holds a button, the button itself, and the
// control that must get the focus after it is pressed; plain function pointers let the cases be
// written as aggregates in testing::Values.
struct PageChange {
    // Used both when googletest prints the case and as the test name's suffix.
    const char* name;
    void (*reachButton)(TForm1&);  // shows the page of the button
    QWidget* (*button)(TForm1&);
    QWidget* (*firstControl)(TForm1&);  // of the page the button shows
};

// Lets googletest print a failing case by its name instead of by its raw bytes.
void PrintTo(const PageChange& change, std::ostream* out)
{
    *out << change.name;
}

// Turns a pointer to a TForm1 member into a function of the shape PageChange needs; the member's
// pointer converts to QWidget* on return.
template <auto control>
QWidget* controlOf(TForm1& form)
{
    return form.*control;
}

// Shows builder page number `page`: SpeedButton3 opens page 1 and each next button moves one page
// on, so page 3 clicks SpeedButton9 and then SpeedButton11; page must lie between 1 and 5 to stay
// inside the array.
template <int page>
void reachBuilderPage(TForm1& form)
{
    form.SpeedButton3->click();
    QToolButton* const next[] = {form.SpeedButton9, form.SpeedButton11, form.SpeedButton12, form.SpeedButton15};
    for (int shown = 1; shown < page; ++shown)
        next[shown - 1]->click();
}

// The swap page is the page shown at the start, so nothing needs to be done.
void stayOnSwapPage(TForm1&) {}

void reachMultiSelectionFromSwapPage(TForm1& form)
{
    form.BitBtn1->click();
}

void reachCarListPage(TForm1& form)
{
    form.SpeedButton4->click();
    // Selects the car list's first row, as is done in every case that presses Button64.
    form.ListView1->selectRow(0);
}

void reachMultiSelectionFromCarList(TForm1& form)
{
    reachCarListPage(form);
    form.Button64->click();
}

class PageChangeFocusTest : public KeyboardFocusTest, public testing::WithParamInterface<PageChange> {};

TEST_P(PageChangeFocusTest, TheFocusGoesToTheFirstControlOfThePageShown)
{
    const PageChange& change = GetParam();
    startActive();
    change.reachButton(*form);
    QWidget* button = change.button(*form);
    ASSERT_TRUE(button->isVisible());

    // Space on the focused button rather than click(), since a click would leave the focus where
    // it was.
    pressWithSpace(button);
    QWidget* expected = change.firstControl(*form);
    EXPECT_TRUE(expected->isVisible());
    // On failure the message names the control that holds the focus instead.
    EXPECT_EQ(QApplication::focusWidget(), expected) << nameOf(QApplication::focusWidget());
}

// The last argument turns each case's name into the test name's suffix.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PageChangeFocusTest,
    testing::Values(
        PageChange{"NextFromPage1", reachBuilderPage<1>, controlOf<&TForm1::SpeedButton9>,
                   controlOf<&TForm1::ListBox6>},
        PageChange{"NextFromPage2", reachBuilderPage<2>, controlOf<&TForm1::SpeedButton11>, controlOf<&TForm1::Edit11>},
        PageChange{"NextFromPage3", reachBuilderPage<3>, controlOf<&TForm1::SpeedButton12>, controlOf<&TForm1::Memo2>},
        PageChange{"NextFromPage4", reachBuilderPage<4>, controlOf<&TForm1::SpeedButton15>, controlOf<&TForm1::Edit17>},
        PageChange{"BackFromPage2", reachBuilderPage<2>, controlOf<&TForm1::SpeedButton10>, controlOf<&TForm1::Edit9>},
        PageChange{"BackFromPage3", reachBuilderPage<3>, controlOf<&TForm1::SpeedButton13>,
                   controlOf<&TForm1::ListBox6>},
        PageChange{"BackFromPage4", reachBuilderPage<4>, controlOf<&TForm1::SpeedButton14>, controlOf<&TForm1::Edit11>},
        PageChange{"BackFromPage5", reachBuilderPage<5>, controlOf<&TForm1::SpeedButton17>, controlOf<&TForm1::Memo2>},
        PageChange{"Arrow", stayOnSwapPage, controlOf<&TForm1::BitBtn1>, controlOf<&TForm1::ListBox12>},
        PageChange{"CancelToSwapPage", reachMultiSelectionFromSwapPage, controlOf<&TForm1::Button67>,
                   controlOf<&TForm1::Edit1>},
        PageChange{"ApplyToSwapPage", reachMultiSelectionFromSwapPage, controlOf<&TForm1::Button68>,
                   controlOf<&TForm1::Edit1>},
        PageChange{"Duplicate", reachCarListPage, controlOf<&TForm1::Button64>, controlOf<&TForm1::ListBox12>},
        PageChange{"CancelToCarList", reachMultiSelectionFromCarList, controlOf<&TForm1::Button67>,
                   controlOf<&TForm1::ListView1>},
        PageChange{"ApplyToCarList", reachMultiSelectionFromCarList, controlOf<&TForm1::Button68>,
                   controlOf<&TForm1::ListView1>}),
    [](const testing::TestParamInfo<PageChange>& info) { return std::string(info.param.name); });

TEST_F(KeyboardFocusTest, APageBarButtonKeepsTheFocusWhenItShowsItsPage)
{
    startActive();
    // SpeedButton2 comes last and shows the swap page again; each button must be checked
    // afterwards and keep the focus.
    for (QToolButton* button : {form->SpeedButton3, form->SpeedButton4, form->SpeedButton2}) {
        pressWithSpace(button);
        EXPECT_TRUE(button->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), button) << nameOf(QApplication::focusWidget());
    }
}

TEST_F(KeyboardFocusTest, APageBarButtonThatHoldsTheFocusShowsIt)
{
    startActive();
    // The focus is put on an edit first, so the first picture shows the page bar with no button
    // focused.
    form->Edit1->setFocus(Qt::TabFocusReason);
    savePageBarPicture(QStringLiteral("page-bar-focus-none.png"));
    struct Shown {
        QToolButton* button;
        QString picture;
    };
    // The button of the page shown, and one of another page.
    for (const auto& [button, picture] : {Shown{form->SpeedButton2, QStringLiteral("page-bar-focus-swap.png")},
                                          Shown{form->SpeedButton3, QStringLiteral("page-bar-focus-builder.png")}}) {
        SCOPED_TRACE(nameOf(button));
        // The button's geometry is in the form's coordinates, which is what grab on the form
        // expects.
        const QRect area = button->geometry();
        const QImage unfocused = form->grab(area).toImage();
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        // The button must look different once it holds the focus and look as before once the focus
        // leaves, so only the focus changes its picture.
        EXPECT_NE(form->grab(area).toImage(), unfocused);
        savePageBarPicture(picture);

        form->Edit1->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(form->grab(area).toImage(), unfocused);
    }
}

}  // namespace
