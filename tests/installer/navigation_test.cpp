// Moving between the pages, the multi-choice page and leaving the wizard.
#include "tests/installer/wizard_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/modal_dialog.h"
#include "ui/held_key_guard.h"

namespace {

using testing_support::BoxKind;
using testing_support::holdOn;
using testing_support::pressIn;
using testing_support::pressOn;
using testing_support::repeatIn;
using testing_support::whenShown;
using testing_support::WizardTest;

class NavigationTest : public WizardTest {
protected:
    void SetUp() override
    {
        package.writeStandardSetupIni();
        startShown();
    }
};

TEST_F(NavigationTest, WeiterAndZurueckWalkThePages)
{
    // The first page offers no way back, so Button3 starts disabled.
    EXPECT_FALSE(form().Button3->isEnabled());
    form().Button2->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Einleitung"));
    form().Button5->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
    // Entering "Waehlen" puts the focus on Edit1, the field that holds the proposed game folder.
    EXPECT_EQ(form().focusWidget(), form().Edit1);
    form().Button7->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Einleitung"));
    form().Button4->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Sprache"));
    // "Advanced" is reached directly with showPage, so this part checks only where Button17 leads
    // from there: back to "Waehlen".
    form().showPage(QStringLiteral("Advanced"));
    form().Button17->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
}

TEST_F(NavigationTest, EveryEndBeforeTheInstallAsksAndOnlyYesCloses)
{
    installer::TForm1& wizardWindow = form();
    // These are the four end buttons offered before the install. Each is clicked with the warning
    // answered "no", so the window must stay visible after every one of them.
    for (QPushButton* end : {wizardWindow.Button1, wizardWindow.Button6, wizardWindow.Button9, wizardWindow.Button19}) {
        dialogs->expectQuestion(BoxKind::AskWarning, false);
        end->click();
        EXPECT_TRUE(wizardWindow.isVisible());
    }
    // One warning per click makes four recorded boxes. The ASSERT stops the test before the index
    // below could run past the end of the list.
    ASSERT_EQ(dialogs->shown().size(), 4u);
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(
        dialogs->shown()[0].text,
        QStringLiteral("Die Installation wurde noch nicht durchgef\u00FChrt! M\u00F6chten Sie trotzdem beenden?"));
    // Only a "yes" answer hides the window. Button9 is clicked once more, this time with "yes"
    // scripted.
    dialogs->expectQuestion(BoxKind::AskWarning, true);
    wizardWindow.Button9->click();
    EXPECT_FALSE(wizardWindow.isVisible());
}

TEST_F(NavigationTest, EndOnTheDoneAndErrorPagesClosesAtOnce)
{
    // Member pointers let one loop reach each button on the same form. show() is called on every
    // pass because the previous click has hidden the window.
    for (QPushButton* installer::TForm1::*end : {&installer::TForm1::Button12, &installer::TForm1::Button15}) {
        form().show();
        (form().*end)->click();
        EXPECT_FALSE(form().isVisible());
    }
    // The scripted dialogs record every box they are asked for, so an empty record proves that
    // neither end asked anything.
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(NavigationTest, TheArrowPreselectsTheChosenStockCarOnTheMultiChoicePage)
{
    // Index 5 chosen in ComboBox1 is added to what ListBox2 already selects when BitBtn1 opens the
    // multi-choice page, so rows 1 and 5 both end up selected.
    form().ComboBox1->setCurrentIndex(5);
    form().ListBox2->item(1)->setSelected(true);
    form().BitBtn1->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Mehrfachauswahl"));
    EXPECT_TRUE(form().ListBox2->item(1)->isSelected());
    EXPECT_TRUE(form().ListBox2->item(5)->isSelected());

    // "abbrechen und zurück" keeps the selection and the chooser's state.
    form().Button20->click();
    // Button20 returns to "Waehlen" without applying anything, so both rows stay selected and
    // ComboBox1 stays enabled.
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
    EXPECT_EQ(form().ListBox2->selectedItems().size(), 2);
    EXPECT_TRUE(form().ComboBox1->isEnabled());
}

TEST_F(NavigationTest, ApplyingASelectionDisablesTheSingleChoiceAndAnEmptyOneEnablesIt)
{
    form().ListBox2->item(3)->setSelected(true);
    form().BitBtn1->click();
    // Button21 applies a non-empty selection, which disables the single choice in ComboBox1.
    form().Button21->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
    EXPECT_FALSE(form().ComboBox1->isEnabled());

    // A disabled chooser preselects nothing.
    form().ComboBox1->setCurrentIndex(7);
    form().BitBtn1->click();
    EXPECT_FALSE(form().ListBox2->item(7)->isSelected());

    // Clearing every row and applying again is the empty case, and it enables ComboBox1 again.
    form().ListBox2->clearSelection();
    form().Button21->click();
    EXPECT_TRUE(form().ComboBox1->isEnabled());
}

TEST_F(NavigationTest, EachClickOnTheMultiChoiceListTogglesOneRow)
{
    form().BitBtn1->click();
    QListWidget* list = form().ListBox2;
    // The click goes to the centre of the row's rectangle in the viewport, so the list's own mouse
    // handling decides the selection, as it does for a user.
    const auto clickRow = [list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    clickRow(1);
    clickRow(2);
    EXPECT_EQ(list->selectedItems().size(), 2);
    // A second click on row 1 unselects only that row while row 2 keeps its mark, so a plain click
    // neither replaces the selection nor clears it.
    clickRow(1);
    EXPECT_FALSE(list->item(1)->isSelected());
    EXPECT_TRUE(list->item(2)->isSelected());
}

TEST_F(NavigationTest, EnterPressesTheFocusedButtonAsSpaceDoes)
{
    pressOn(form().Button2, Qt::Key_Return);
    EXPECT_EQ(form().shownPage(), QStringLiteral("Einleitung"));
    // The keypad Enter key carries KeypadModifier, as a real keypad press does, and it must act
    // like Return.
    pressOn(form().Button5, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
    form().ComboBox1->setCurrentIndex(5);
    pressOn(form().BitBtn1, Qt::Key_Return);
    EXPECT_EQ(form().shownPage(), QStringLiteral("Mehrfachauswahl"));
    EXPECT_TRUE(form().ListBox2->item(5)->isSelected());
    pressOn(form().Button21, Qt::Key_Return);
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
    EXPECT_FALSE(form().ComboBox1->isEnabled());
    // Space is the key a QPushButton reacts to by default, and Return and Enter are expected to
    // press the focused button in the same way.
    pressOn(form().Button7, Qt::Key_Space);
    EXPECT_EQ(form().shownPage(), QStringLiteral("Einleitung"));

    // Return on the end button asks the same warning as a click does: the first "no" keeps the
    // window, the following "yes" hides it.
    dialogs->expectQuestion(BoxKind::AskWarning, false);
    pressOn(form().Button6, Qt::Key_Return);
    EXPECT_TRUE(form().isVisible());
    dialogs->expectQuestion(BoxKind::AskWarning, true);
    pressOn(form().Button6, Qt::Key_Return);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(NavigationTest, EnterOnALanguageButtonSwitchesNothing)
{
    // Return on a language radio button neither checks it nor moves on: RadioButton1 stays
    // checked, the page stays "Sprache" and Button2 keeps its German caption.
    pressOn(form().RadioButton2, Qt::Key_Return);
    EXPECT_TRUE(form().RadioButton1->isChecked());
    EXPECT_EQ(form().shownPage(), QStringLiteral("Sprache"));
    EXPECT_EQ(form().Button2->text(), QStringLiteral("weiter"));
}

// One key combination that a tabbed view uses to switch pages. The name field serves only for test
// names and for printing.
struct NotebookKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// PrintTo lets gtest print the parameter by its name in failure messages instead of as raw bytes.
void PrintTo(const NotebookKey& key, std::ostream* out)
{
    *out << key.name;
}

class PageKeysTest : public WizardTest, public testing::WithParamInterface<NotebookKey> {
protected:
    // Sends the key to the shown page, as after a click has put the focus there, and to the
    // window; the page must stay the same.
    void expectKeyKeepsPage()
    {
        const QString before = form().shownPage();
        QWidget* page = form().TabbedNotebook1->currentWidget();
        page->setFocus();
        // The same key is sent first to the page and then to the window itself. The class name
        // streamed into the failure message tells which of the two targets moved the page.
        for (QWidget* target : {page, static_cast<QWidget*>(&form())}) {
            QTest::keyClick(target, GetParam().key, GetParam().modifiers);
            EXPECT_EQ(form().shownPage(), before) << target->metaObject()->className();
        }
    }
};

TEST_P(PageKeysTest, DoNotLeaveTheErrorPageOfAnEmptySetupIni)
{
    package.writeFile("setup.ini", "");
    startShown();
    ASSERT_EQ(form().shownPage(), QStringLiteral("Fehler"));
    expectKeyKeepsPage();
}

TEST_P(PageKeysTest, DoNotLeaveThePageWhereTheCarIsChosen)
{
    package.writeStandardSetupIni();
    startShown();
    // Two forward clicks lead from "Sprache" through "Einleitung" to "Waehlen".
    form().Button2->click();
    form().Button5->click();
    ASSERT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
    expectKeyKeepsPage();
}

// Every PageKeysTest test runs once per key, and gtest names each run after the key's name field,
// e.g. Keys/PageKeysTest.DoNotLeaveThePageWhereTheCarIsChosen/CtrlTab.
INSTANTIATE_TEST_SUITE_P(Keys, PageKeysTest,
                         testing::Values(NotebookKey{"CtrlTab", Qt::Key_Tab, Qt::ControlModifier},
                                         NotebookKey{"CtrlShiftTab", Qt::Key_Backtab,
                                                     Qt::ControlModifier | Qt::ShiftModifier},
                                         NotebookKey{"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier},
                                         NotebookKey{"CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier}),
                         [](const testing::TestParamInfo<NotebookKey>& info) { return std::string(info.param.name); });

// The wizard with the program's own boxes and the guard that the program's main installs.
class HeldEndTest : public WizardTest {
protected:
    void SetUp() override
    {
        package.writeStandardSetupIni();
        // The scripted dialogs are dropped here, so the question appears as the program's own
        // QMessageBox and the guard sees real key events reaching it.
        startShownWithProgramBoxes();
    }

    // The guard is a member, so it is built with the fixture before SetUp runs and stays installed
    // on the application until the fixture is destroyed.
    ui::HeldKeyGuard heldKeyGuard{*QCoreApplication::instance()};
};

TEST_F(HeldEndTest, EnterHeldOnEndLeavesTheQuestionToTheUser)
{
    bool stayedOpen = false;
    // This handler runs once the question box appears. Return arrives three times as repeats of
    // the held key, and the box must still be open afterwards.
    whenShown<QMessageBox>([&](QMessageBox& box) {
        for (int repeat = 0; repeat < 3; ++repeat)
            repeatIn(&box, Qt::Key_Return);
        stayedOpen = box.isVisible();
        // Escape closes the box, so the held key and holdOn can finish. The window staying visible
        // afterwards shows that the question was not answered "yes".
        if (stayedOpen)
            pressIn(&box, Qt::Key_Escape);
    });
    // Holding Return on Button1 opens the question; the repeats of that key must not count as an
    // answer to it.
    holdOn(form().Button1, Qt::Key_Return);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(form().isVisible());
}

}  // namespace
