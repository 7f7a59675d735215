/*
 * Drives the real Qt boxes behind ui::QtDialogs. Each test arms whenShown with a callback for the
 * next box of a type, then makes the call that opens it; that modal call returns only once the
 * callback has closed the box, and yields the answer the box got. Checks cover each message box's
 * title, icon, plain text and buttons, how questions map answers to true, the input box's typed
 * text or cancel, and how chooseFiles reads and writes an OpenDialogState.
 */
#include "ui/qt_dialogs.h"

#include "tests/support/modal_dialog.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using testing_support::buttonTexts;
using testing_support::TempFolder;
using testing_support::whenShown;

// Matches the text exactly, mnemonic ampersand included ("&Yes", not "Yes"); if no button matches,
// it records a non-fatal failure and clicks nothing.
void clickButton(const QList<QAbstractButton*>& buttons, const QString& text)
{
    for (QAbstractButton* button : buttons) {
        if (button->text() == text)
            return button->click();
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

// Types the name into the file dialog and presses its Open (or Choose) button.
void chooseInFileDialog(QFileDialog& box, const QString& typed)
{
    // Relies on Qt's widget-based file dialog, whose name field and button box are found by object
    // name and type.
    box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
    box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
}

void pressKey(QWidget& widget, Qt::Key key)
{
    // The press is delivered at once, with no release event; the box's own key handling does the
    // rest (Escape rejects, Return activates the default button).
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

class QtDialogsTest : public testing::Test {
protected:
    // Declared before dialogs so it is built first and outlives it; the tests check it becomes
    // each box's parent.
    QWidget owner;
    ui::QtDialogs dialogs{&owner, QStringLiteral("Tolvane")};
};

TEST_F(QtDialogsTest, EveryBoxShowsItsTitleIconTextAndButtons)
{
    struct Case {
        const char* box;
        std::function<void(ui::QtDialogs&, const QString&)> show;
        QString title;
        QMessageBox::Icon icon;
        QStringList buttons;
    };
    const QStringList ok = {QStringLiteral("OK")};
    const QStringList yesNo = {QStringLiteral("&Yes"), QStringLiteral("&No")};
    // Each member pointer converts to a std::function that takes the QtDialogs object first, so
    // each row calls its own member on the fixture's dialogs; a question's bool result is dropped
    // here.
    const std::vector<Case> cases = {
        {"message", &ui::QtDialogs::showMessage, QStringLiteral("Tolvane"), QMessageBox::NoIcon, ok},
        {"information", &ui::QtDialogs::showInformation, QStringLiteral("Information"),
         QMessageBox::Information, ok},
        {"information question", &ui::QtDialogs::askInformation, QStringLiteral("Information"),
         QMessageBox::Information, yesNo},
        {"warning question", &ui::QtDialogs::askWarning, QStringLiteral("Warning"),
         QMessageBox::Warning, yesNo},
        {"error", &ui::QtDialogs::showError, QStringLiteral("Tolvane"), QMessageBox::Critical, ok},
        {"I/O error", &ui::QtDialogs::showIoError, QStringLiteral("I/O Error"),
         QMessageBox::Critical, ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        bool seen = false;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            seen = true;
            EXPECT_EQ(box.windowTitle(), c.title);
            EXPECT_EQ(box.icon(), c.icon);
            // The call passes "\r\n" and tag-like text: the box must show "\n" instead and keep
            // the tags as literal characters, which the PlainText format ensures.
            EXPECT_EQ(box.text(), QStringLiteral("Zeile <b>1</b>\nZeile 2"));
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(buttonTexts(box.buttons()), c.buttons);
            ASSERT_NE(box.defaultButton(), nullptr);
            // The default is the first listed button, OK or Yes, so Enter on a question answers
            // Yes.
            EXPECT_EQ(box.defaultButton()->text(), c.buttons.first());
            EXPECT_EQ(box.parentWidget(), &owner);
            // Escape closes each kind of box, so the show call returns and the loop goes on to the
            // next case.
            pressKey(box, Qt::Key_Escape);
        });
        c.show(dialogs, QStringLiteral("Zeile <b>1</b>\r\nZeile 2"));
        EXPECT_TRUE(seen);
    }
}

TEST_F(QtDialogsTest, AQuestionIsAnsweredYesOnlyByYes)
{
    struct Case {
        const char* answer;
        std::function<void(QMessageBox&)> act;
        bool yes;
    };
    // Only a Yes click or Enter on the default Yes give true; No, Escape and closing the window
    // all give false.
    const std::vector<Case> cases = {
        {"click Yes", [](QMessageBox& box) { clickButton(box.buttons(), QStringLiteral("&Yes")); }, true},
        {"Enter", [](QMessageBox& box) { pressKey(box, Qt::Key_Return); }, true},
        {"click No", [](QMessageBox& box) { clickButton(box.buttons(), QStringLiteral("&No")); }, false},
        {"Escape", [](QMessageBox& box) { pressKey(box, Qt::Key_Escape); }, false},
        {"close the box", [](QMessageBox& box) { box.close(); }, false},
    };
    for (const Case& c : cases) {
        whenShown<QMessageBox>(c.act);
        EXPECT_EQ(dialogs.askWarning(QStringLiteral("Eintrag löschen?")), c.yes) << c.answer;
        // Armed again because the second question opens a box of its own.
        whenShown<QMessageBox>(c.act);
        EXPECT_EQ(dialogs.askInformation(QStringLiteral("Ordner öffnen?")), c.yes) << c.answer;
    }
}

TEST_F(QtDialogsTest, TheInputBoxReturnsTheTypedTextOrNothingOnCancel)
{
    struct Case {
        QString button;
        std::optional<QString> answer;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("OK"), QStringLiteral("Audi A4 Avant")},
        {QStringLiteral("Cancel"), std::nullopt},
    };
    for (const Case& c : cases) {
        whenShown<QInputDialog>([&](QInputDialog& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Auto hinzufügen"));
            // The "\r\n" in the label argument must arrive as "\n".
            EXPECT_EQ(box.labelText(), QStringLiteral("Gib einen Namen ein:\nersetzt: Bolt Ace"));
            auto* field = box.findChild<QLineEdit*>();
            ASSERT_NE(field, nullptr);
            // The third askText argument is the field's starting text.
            EXPECT_EQ(field->text(), QStringLiteral("(no name)"));
            const QList<QAbstractButton*> buttons = box.findChild<QDialogButtonBox*>()->buttons();
            EXPECT_EQ(buttonTexts(buttons), QStringList({QStringLiteral("OK"), QStringLiteral("Cancel")}));
            // Text is typed in both cases, so an empty result on Cancel shows that the typed text
            // is thrown away.
            field->setText(QStringLiteral("Audi A4 Avant"));
            clickButton(buttons, c.button);
        });
        EXPECT_EQ(dialogs.askText(QStringLiteral("Auto hinzufügen"),
                                  QStringLiteral("Gib einen Namen ein:\r\nersetzt: Bolt Ace"),
                                  QStringLiteral("(no name)")),
                  c.answer)
            << c.button.toStdString();
    }
}

// Pipe-separated form: description and pattern alternate, so these eight parts make four filters,
// and the combo box shows only the descriptions.
const QString mapsFilter = QStringLiteral(
    "maps-files (*.bmp, *.tga)|*.bmp;*.tga|tables-file (*.bin)|*.bin|sound-files (*.wav)|*.wav|"
    "Setup-Picture (*.bmp)|*.bmp");

QString withoutClosingSlash(const std::string& folder)
{
    // TempFolder paths end with a slash; dropping it gives the form that absolutePath returns, and
    // the joins below add "/" themselves.
    return QString::fromStdString(folder).chopped(1);
}

TEST_F(QtDialogsTest, AnOpenDialogStartsAtTheLastFileAndKeepsTheFirstChosenFileAndFilter)
{
    TempFolder folder;
    folder.writeFile("a.bmp", "");
    folder.writeFile("c.tga", "");
    const QString path = withoutClosingSlash(folder.path());
    // The filter index here counts from 1, so 3 is the third filter, shown as combo index 2. The
    // last file no longer exists, yet the dialog still starts in its folder with its name typed
    // in. The true flag allows the two-file choice below.
    ui::OpenDialogState dialog{mapsFilter, 3, path + QStringLiteral("/gone.wav"), true};

    whenShown<QFileDialog>([&](QFileDialog& box) {
        EXPECT_EQ(box.directory().absolutePath(), path);
        EXPECT_EQ(box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                  QStringLiteral("gone.wav"));
        auto* filters = box.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(filters, nullptr);
        QStringList shownFilters;
        for (int i = 0; i < filters->count(); ++i)
            shownFilters.append(filters->itemText(i));
        EXPECT_EQ(shownFilters, QStringList({QStringLiteral("maps-files (*.bmp, *.tga)"),
                                             QStringLiteral("tables-file (*.bin)"),
                                             QStringLiteral("sound-files (*.wav)"),
                                             QStringLiteral("Setup-Picture (*.bmp)")}));
        EXPECT_EQ(filters->currentIndex(), 2);
        filters->setCurrentIndex(0);
        // setCurrentIndex does not send activated, the signal a user's pick sends, so it is sent
        // here by hand.
        emit filters->activated(0);
        // Two quoted names in the field choose both files at once, in the order they are typed.
        chooseInFileDialog(box, QStringLiteral("\"a.bmp\" \"c.tga\""));
    });

    EXPECT_EQ(dialogs.chooseFiles(dialog),
              QStringList({path + QStringLiteral("/a.bmp"), path + QStringLiteral("/c.tga")}));
    // Only the first chosen file is kept as the next start, and combo index 0 comes back as filter
    // index 1.
    EXPECT_EQ(dialog.fileName, path + QStringLiteral("/a.bmp"));
    EXPECT_EQ(dialog.filterIndex, 1);
}

TEST_F(QtDialogsTest, AnOpenDialogForOneFileTakesAFileThatDoesNotExist)
{
    TempFolder folder;
    // The folder stays empty, so new.4ds does not exist; with single selection the dialog takes it
    // anyway.
    const QString path = withoutClosingSlash(folder.path());
    ui::OpenDialogState dialog{QStringLiteral("Mafia-Car-Mod (*.4ds-file)|*.4ds"), 1,
                               path + QStringLiteral("/old.4ds"), false};

    whenShown<QFileDialog>(
        [](QFileDialog& box) { chooseInFileDialog(box, QStringLiteral("new.4ds")); });

    EXPECT_EQ(dialogs.chooseFiles(dialog), QStringList({path + QStringLiteral("/new.4ds")}));
    EXPECT_EQ(dialog.fileName, path + QStringLiteral("/new.4ds"));
}

TEST_F(QtDialogsTest, ACancelledOpenDialogChangesNothing)
{
    ui::OpenDialogState dialog{mapsFilter, 3, QStringLiteral("/nowhere/b.wav"), true};

    whenShown<QFileDialog>([](QFileDialog& box) {
        // The filter is changed and the dialog then rejected, to show that neither filter index
        // nor file name is written back on cancel.
        box.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->setCurrentIndex(0);
        box.reject();
    });

    EXPECT_EQ(dialogs.chooseFiles(dialog), std::nullopt);
    EXPECT_EQ(dialog.fileName, QStringLiteral("/nowhere/b.wav"));
    EXPECT_EQ(dialog.filterIndex, 3);
}

}  // namespace
