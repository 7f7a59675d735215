/*
 * Finds the button words that Qt really shows in the program's boxes and gives the words each
 * language is expected to show. toolkitWordsOver opens a question, an input box and a file dialog
 * through ui::QtDialogs over a window; each reader is set up just before its call and closes its
 * box unanswered once it has read the buttons. toolkitWordsIn gives fixed words from a table for
 * comparison.
 */
#include "tests/support/toolkit_words.h"

#include "tests/support/modal_dialog.h"
#include "ui/qt_dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include <array>

namespace testing_support {
namespace {

// Reads the buttons of the dialog the next call opens, and closes it unanswered.
template <typename Dialog>
void readButtonsWhenShown(QStringList& words)
{
    // The handler reads the dialog's button box, then rejects it so that the call which opened it
    // can return.
    whenShown<Dialog>([&words](Dialog& dialog) {
        words = buttonTexts(dialog.template findChild<QDialogButtonBox*>()->buttons());
        dialog.reject();
    });
}

}  // namespace

void PrintTo(const ToolkitWords& words, std::ostream* out)
{
    *out << "question: " << words.question.join(u'|').toStdString()
         << ", input box: " << words.inputBox.join(u'|').toStdString()
         << ", file dialog: " << words.fileDialog.join(u'|').toStdString();
}

ToolkitWords toolkitWordsOver(QWidget& window)
{
    ui::QtDialogs dialogs(&window, QStringLiteral("Tolvane"));
    ToolkitWords words;
    // Each reader is set up before the call that opens its box, since the call answers only once
    // that box is closed.
    readButtonsWhenShown<QMessageBox>(words.question);
    dialogs.askWarning(QStringLiteral("?"));
    readButtonsWhenShown<QInputDialog>(words.inputBox);
    dialogs.askText(QStringLiteral("Name"), QStringLiteral("Name:"), QString());
    readButtonsWhenShown<QFileDialog>(words.fileDialog);
    // Filter index 1 with no preset file name; the returned choice is not used, only the buttons.
    ui::OpenDialogState openDialog{QStringLiteral("Mafia-Car-Mod (*.4ds-file)|*.4ds"), 1, QString(), false};
    dialogs.chooseFiles(openDialog);
    return words;
}

ToolkitWords toolkitWordsIn(languages::Language language)
{
    // Rows are indexed by the value of languages::Language, so their order must follow that enum
    // and their number must equal kLanguageCount.
    const std::array<ToolkitWords, languages::kLanguageCount> words = {{
        {{QStringLiteral("&Ja"), QStringLiteral("&Nein")},
         {QStringLiteral("OK"), QStringLiteral("Abbrechen")},
         {QStringLiteral("&\u00D6ffnen"), QStringLiteral("Abbrechen")}},
        {{QStringLiteral("&Yes"), QStringLiteral("&No")},
         {QStringLiteral("OK"), QStringLiteral("Cancel")},
         {QStringLiteral("&Open"), QStringLiteral("Cancel")}},
        {{QStringLiteral("&Ano"), QStringLiteral("&Ne")},
         {QStringLiteral("OK"), QStringLiteral("Zru\u0161it")},
         {QStringLiteral("&Otev\u0159\u00EDt"), QStringLiteral("Zru\u0161it")}},
        {{QStringLiteral("&Oui"), QStringLiteral("&Non")},
         {QStringLiteral("OK"), QStringLiteral("Annuler")},
         {QStringLiteral("&Ouvrir"), QStringLiteral("Annuler")}},
    }};
    return words[static_cast<int>(language)];
}

}  // namespace testing_support
