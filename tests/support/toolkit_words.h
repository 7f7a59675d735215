#pragma once
// The words on the toolkit's buttons in the boxes a program shows, read from the live boxes.
#include "cardata/language.h"

#include <QStringList>

#include <ostream>

class QWidget;

namespace testing_support {

struct ToolkitWords {
    QStringList question;    // a question box: Yes, No
    QStringList inputBox;    // OK, Cancel
    QStringList fileDialog;  // Open, Cancel

    bool operator==(const ToolkitWords&) const = default;
};

void PrintTo(const ToolkitWords& words, std::ostream* out);

// Opens a question box, an input box and a file dialog over the window, as the program's dialogs
// open them, and closes each after reading its buttons.
ToolkitWords toolkitWordsOver(QWidget& window);

// The words of the toolkit's translation for the language.
ToolkitWords toolkitWordsIn(languages::Language language);

}  // namespace testing_support
