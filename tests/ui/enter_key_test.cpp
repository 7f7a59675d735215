// Enter on the focused button of a window, and the boxes that such a button opens.
#include "ui/qt_dialogs.h"
#include "ui/widget_events.h"

#include "tests/support/keyboard.h"
#include "tests/support/modal_dialog.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using testing_support::pressIn;
using testing_support::pressOn;
using testing_support::sendKey;
using testing_support::whenShown;

// A window laid out as the programs lay out theirs: controls placed on a plain widget.
class EnterKeyTest : public testing::Test {
protected:
    // Places the controls at fixed spots so that each one can take focus and keys, then sets Enter
    // to press the focused button and shows the window.
    EnterKeyTest()
    {
        pushButton->setGeometry(8, 8, 89, 25);
        toolButton->setGeometry(8, 40, 25, 21);
        checkBox->setGeometry(8, 72, 113, 17);
        radioButton->setGeometry(8, 96, 113, 17);
        field->setGeometry(8, 120, 113, 21);
        ui::enterPressesFocusedButton(&window);
        window.show();
    }

    // Declared before the controls, so it exists when they are created with it as parent; as their
    // parent it deletes them when it is destroyed.
    QWidget window;
    QPushButton* pushButton = new QPushButton(QStringLiteral("weiter"), &window);
    QToolButton* toolButton = new QToolButton(&window);
    QCheckBox* checkBox = new QCheckBox(QStringLiteral("Backup"), &window);
    QRadioButton* radioButton = new QRadioButton(QStringLiteral("english"), &window);
    QLineEdit* field = new QLineEdit(&window);
};

enum class Button { Push, Tool, Check, Radio };

// One key on one kind of button, with the number of clicked signals that key must cause.
struct KeyCase {
    const char* name;
    Button button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // 1 when the key presses the button, 0 when it must leave the button alone.
    int clicks;
};

void PrintTo(const KeyCase& keyCase, std::ostream* out)
{
    *out << keyCase.name;
}

class ButtonKeyTest : public EnterKeyTest, public testing::WithParamInterface<KeyCase> {
protected:
    // Maps the case's button kind to the control in the window; nullptr only for a value outside
    // the four kinds.
    QAbstractButton* button() const
    {
        switch (GetParam().button) {
        case Button::Push:
            return pushButton;
        case Button::Tool:
            return toolButton;
        case Button::Check:
            return checkBox;
        case Button::Radio:
            return radioButton;
        }
        return nullptr;
    }
};

TEST_P(ButtonKeyTest, PressesTheFocusedButtonOnlyForEnterOrSpace)
{
    // Read before the key, so a checkbox or radio button that must not be pressed can be shown not
    // to have toggled.
    const bool checkedBefore = button()->isChecked();
    QSignalSpy clicks(button(), &QAbstractButton::clicked);

    pressOn(button(), GetParam().key, GetParam().modifiers);

    EXPECT_EQ(clicks.count(), GetParam().clicks);
    // A key that presses nothing toggles nothing either.
    if (GetParam().clicks == 0) {
        EXPECT_EQ(button()->isChecked(), checkedBefore);
    }
}

// Enter, keypad Enter and Space press push and tool buttons, while Control+Return does not; on a
// checkbox only Space counts, and Return does not press a radio button.
INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonKeyTest,
    testing::Values(KeyCase{"ReturnOnAPushButton", Button::Push, Qt::Key_Return, Qt::NoModifier, 1},
                    KeyCase{"KeypadEnterOnAPushButton", Button::Push, Qt::Key_Enter, Qt::KeypadModifier, 1},
                    KeyCase{"SpaceOnAPushButton", Button::Push, Qt::Key_Space, Qt::NoModifier, 1},
                    KeyCase{"ControlReturnOnAPushButton", Button::Push, Qt::Key_Return, Qt::ControlModifier, 0},
                    KeyCase{"ReturnOnAToolButton", Button::Tool, Qt::Key_Return, Qt::NoModifier, 1},
                    KeyCase{"KeypadEnterOnAToolButton", Button::Tool, Qt::Key_Enter, Qt::KeypadModifier, 1},
                    KeyCase{"ReturnOnACheckBox", Button::Check, Qt::Key_Return, Qt::NoModifier, 0},
                    KeyCase{"SpaceOnACheckBox", Button::Check, Qt::Key_Space, Qt::NoModifier, 1},
                    KeyCase{"ReturnOnARadioButton", Button::Radio, Qt::Key_Return, Qt::NoModifier, 0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(EnterKeyTest, HoldingEnterPressesTheButtonOnce)
{
    QSignalSpy clicks(pushButton, &QAbstractButton::clicked);
    pressOn(pushButton, Qt::Key_Return);
    // Two more presses carry the autorepeat mark, as a held key sends them, and must not click
    // again.
    for (int repeat = 0; repeat < 2; ++repeat) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(pushButton, &held);
    }
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(EnterKeyTest, ARepeatThatComesAsAnUnmarkedReleaseAndPressPressesNothingWhileAFreshPressDoes)
{
    QSignalSpy clicks(pushButton, &QAbstractButton::clicked);
    ASSERT_TRUE(testing_support::focusOn(pushButton));
    // Time stamps in milliseconds: the first press at 1000, then two unmarked repeats 500 and 33
    // ms later, which must not count as presses.
    sendKey(pushButton, QEvent::KeyPress, Qt::Key_Return, 1000);
    testing_support::repeatUnmarkedIn(&window, Qt::Key_Return, 1500);
    testing_support::repeatUnmarkedIn(&window, Qt::Key_Return, 1533);
    EXPECT_EQ(clicks.count(), 1);

    // A real release at 1560 followed by a new press at 2400 counts as a second press.
    sendKey(pushButton, QEvent::KeyRelease, Qt::Key_Return, 1560);
    sendKey(pushButton, QEvent::KeyPress, Qt::Key_Return, 2400);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(EnterKeyTest, EnterInAFieldPressesNoButtonAndStaysTheFields)
{
    QSignalSpy clicks(pushButton, &QAbstractButton::clicked);
    QSignalSpy returnPressed(field, &QLineEdit::returnPressed);
    // The field keeps Enter: its returnPressed fires once and the push button is not clicked.
    pressOn(field, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(returnPressed.count(), 1);
}

// The button that Enter pressed opens a box; the box answers the keyboard as before.
class BoxFromEnterTest : public EnterKeyTest {
protected:
    // Real Qt dialogs over the test window, so the boxes are the ones the program itself opens.
    ui::QtDialogs dialogs{&window, QStringLiteral("Tolvane")};
};

TEST_F(BoxFromEnterTest, AQuestionAnswersEnterWithYesAndEscapeWithNo)
{
    std::vector<bool> answers;
    QObject::connect(pushButton, &QPushButton::clicked,
                     [&] { answers.push_back(dialogs.askWarning(QStringLiteral("Eintrag wirklich löschen?"))); });
    // Return answers the first box and Escape the second; each handler is set up before the press
    // that opens its box.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        whenShown<QMessageBox>([key](QMessageBox& box) { pressIn(&box, key); });
        pressOn(pushButton, Qt::Key_Return);
    }
    // Return gives Yes (true) and Escape gives No (false).
    EXPECT_EQ(answers, std::vector<bool>({true, false}));
}

TEST_F(BoxFromEnterTest, AnInputBoxTakesTheTextOnEnterAndNothingOnEscape)
{
    std::vector<std::optional<QString>> answers;
    QObject::connect(pushButton, &QPushButton::clicked, [&] {
        answers.push_back(
            dialogs.askText(QStringLiteral("Umbenennen"), QStringLiteral("Name:"), QStringLiteral("Coupe")));
    });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        whenShown<QInputDialog>([key](QInputDialog& box) { pressIn(&box, key); });
        pressOn(pushButton, Qt::Key_Return);
    }
    // Return accepts the preset text "Coupe" unchanged, and Escape gives nullopt.
    EXPECT_EQ(answers, (std::vector<std::optional<QString>>{QStringLiteral("Coupe"), std::nullopt}));
}

}  // namespace
