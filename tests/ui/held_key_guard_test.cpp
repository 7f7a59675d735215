// A box that comes up while a key is held takes only the keys pressed after it came up: the
// repeats of the key held on the button that opened it are no answer.
#include "ui/held_key_guard.h"
#include "ui/qt_dialogs.h"

#include "tests/support/keyboard.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using testing_support::holdIn;
using testing_support::pressIn;
using testing_support::repeatIn;
using testing_support::repeatUnmarkedIn;
using testing_support::TempFolder;
using testing_support::typeIn;
using testing_support::whenShown;

// Longer than a mnemonic's animated click takes to press its button.
constexpr int kClickAnimationMs = 250;

class HeldKeyGuardTest : public testing::Test {
protected:
    HeldKeyGuardTest() { folder.writeFile("roadster00.4ds", ""); }

    QString lastChosenFile() const { return QString::fromStdString(folder.path()) + QStringLiteral("roadster00.4ds"); }

    TempFolder folder;
    QWidget owner;
    ui::HeldKeyGuard heldKeyGuard{*QCoreApplication::instance()};
    ui::QtDialogs dialogs{&owner, QStringLiteral("Tolvane")};
};

// Opens one kind of box and tells in words what the button that opened it got back.
using OpenBox = QString (*)(ui::QtDialogs& dialogs, const QString& lastChosenFile);

QString askDeleteSelection(ui::QtDialogs& dialogs, const QString&)
{
    return dialogs.askWarning(QStringLiteral("Do you really want to delete your selection?")) ? QStringLiteral("Yes")
                                                                                              : QStringLiteral("No");
}

QString showSwapDone(ui::QtDialogs& dialogs, const QString&)
{
    dialogs.showInformation(QStringLiteral("The car was changed."));
    return QStringLiteral("closed");
}

QString askCarName(ui::QtDialogs& dialogs, const QString&)
{
    return dialogs.askText(QStringLiteral("change car !"), QStringLiteral("Name:"), QString())
        .value_or(QStringLiteral("cancelled"));
}

QString chooseModelFile(ui::QtDialogs& dialogs, const QString& lastChosenFile)
{
    ui::OpenDialogState dialog{QStringLiteral("Mafia-Car-Mod (*.4ds-file)|*.4ds"), 1, lastChosenFile, false};
    const std::optional<QStringList> files = dialogs.chooseFiles(dialog);
    return files ? QFileInfo(files->value(0)).fileName() : QStringLiteral("cancelled");
}

struct HeldFromBeforeCase {
    const char* name;
    OpenBox open;
    Qt::Key heldKey;
    Qt::KeyboardModifiers modifiers;
    QString answerToEnter;         // the box's default, untouched by the held key
    bool repeatsUnmarked = false;  // as X11 hands a repeat on now and then
};

void PrintTo(const HeldFromBeforeCase& heldCase, std::ostream* out)
{
    *out << heldCase.name;
}

class KeyHeldFromBeforeTest : public HeldKeyGuardTest, public testing::WithParamInterface<HeldFromBeforeCase> {};

TEST_P(KeyHeldFromBeforeTest, RepeatsIntoTheBoxAsNoAnswerAndAFreshEnterAnswersIt)
{
    bool stayedOpen = false;
    whenShown<QDialog>([&](QDialog& box) {
        for (int repeat = 0; repeat < 3; ++repeat) {
            if (GetParam().repeatsUnmarked)
                repeatUnmarkedIn(&box, GetParam().heldKey, 1000 + 33 * repeat);
            else
                repeatIn(&box, GetParam().heldKey, GetParam().modifiers);
        }
        QTest::qWait(kClickAnimationMs);
        stayedOpen = box.isVisible();
        if (stayedOpen)
            pressIn(&box, Qt::Key_Return);
    });
    EXPECT_EQ(GetParam().open(dialogs, lastChosenFile()), GetParam().answerToEnter);
    EXPECT_TRUE(stayedOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, KeyHeldFromBeforeTest,
    testing::Values(
        HeldFromBeforeCase{"QuestionAndEnter", askDeleteSelection, Qt::Key_Return, Qt::NoModifier, "Yes"},
        HeldFromBeforeCase{"QuestionAndKeypadEnter", askDeleteSelection, Qt::Key_Enter, Qt::KeypadModifier, "Yes"},
        HeldFromBeforeCase{"QuestionAndTheLetterOfYes", askDeleteSelection, Qt::Key_Y, Qt::NoModifier, "Yes"},
        HeldFromBeforeCase{"QuestionAndAltWithTheLetterOfYes", askDeleteSelection, Qt::Key_Y, Qt::AltModifier, "Yes"},
        HeldFromBeforeCase{"OkBoxAndEnter", showSwapDone, Qt::Key_Return, Qt::NoModifier, "closed"},
        HeldFromBeforeCase{"InputBoxAndEnter", askCarName, Qt::Key_Return, Qt::NoModifier, ""},
        HeldFromBeforeCase{"InputBoxAndALetter", askCarName, Qt::Key_X, Qt::NoModifier, ""},
        HeldFromBeforeCase{"FileDialogAndEnter", chooseModelFile, Qt::Key_Return, Qt::NoModifier, "roadster00.4ds"},
        HeldFromBeforeCase{"QuestionAndEnterRepeatedUnmarked", askDeleteSelection, Qt::Key_Return, Qt::NoModifier,
                           "Yes", true},
        HeldFromBeforeCase{"QuestionAndTheLetterOfYesRepeatedUnmarked", askDeleteSelection, Qt::Key_Y, Qt::NoModifier,
                           "Yes", true},
        HeldFromBeforeCase{"InputBoxAndEnterRepeatedUnmarked", askCarName, Qt::Key_Return, Qt::NoModifier, "", true}),
    [](const testing::TestParamInfo<HeldFromBeforeCase>& info) { return std::string(info.param.name); });

struct PressedInsideCase {
    const char* name;
    OpenBox open;
    QString typedFirst;
    Qt::Key key;
    QString answerToEnter;  // after the typing, the key's press and one repeat
};

void PrintTo(const PressedInsideCase& pressedCase, std::ostream* out)
{
    *out << pressedCase.name;
}

class KeyPressedInsideTest : public HeldKeyGuardTest, public testing::WithParamInterface<PressedInsideCase> {};

TEST_P(KeyPressedInsideTest, RepeatsThereWhenHeld)
{
    whenShown<QDialog>([&](QDialog& box) {
        typeIn(&box, GetParam().typedFirst);
        holdIn(&box, GetParam().key);
        repeatIn(&box, GetParam().key);
        pressIn(&box, Qt::Key_Return);
    });
    EXPECT_EQ(GetParam().open(dialogs, lastChosenFile()), GetParam().answerToEnter);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, KeyPressedInsideTest,
    testing::Values(
        // Tab goes from Yes to No and back.
        PressedInsideCase{"TabInAQuestion", askDeleteSelection, "", Qt::Key_Tab, "Yes"},
        PressedInsideCase{"BackspaceInAnInputBox", askCarName, "Coupe", Qt::Key_Backspace, "Cou"},
        // A name that no file begins with, so that no completion pops up.
        PressedInsideCase{"BackspaceInAFileDialog", chooseModelFile, "new.4ds", Qt::Key_Backspace, "new.4"}),
    [](const testing::TestParamInfo<PressedInsideCase>& info) { return std::string(info.param.name); });

// "change car !" confirms with a message and asks the name next: Enter pressed on the message
// and held still comes from before the name box.
TEST_F(HeldKeyGuardTest, EnterHeldFromTheBoxBeforeIsNoAnswerInTheNextBox)
{
    whenShown<QMessageBox>([](QMessageBox& box) { holdIn(&box, Qt::Key_Return); });
    dialogs.showMessage(QStringLiteral("The car will be changed."));
    bool stayedOpen = false;
    whenShown<QInputDialog>([&](QInputDialog& box) {
        for (int repeat = 0; repeat < 3; ++repeat)
            repeatIn(&box, Qt::Key_Return);
        stayedOpen = box.isVisible();
        if (stayedOpen) {
            typeIn(&box, QStringLiteral("Coupe"));
            pressIn(&box, Qt::Key_Return);
        }
    });
    EXPECT_EQ(askCarName(dialogs, lastChosenFile()), QStringLiteral("Coupe"));
    EXPECT_TRUE(stayedOpen);
}

}  // namespace
