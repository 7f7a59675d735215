#pragma once
// The toolkit's own texts (the words on its buttons, its file dialogs, its edit menus) in the
// language the window shows, from the toolkit's installed translations.
#include "cardata/language.h"

#include <QTranslator>

namespace ui {

// Owned by a program's main window: the translation is in force while the window lives.
class ToolkitLanguage {
public:
    // Puts the toolkit's translation for the language in place of the one in force; without
    // the translations installed, the toolkit speaks English.
    void apply(languages::Language language);

private:
    QTranslator translator_;
};

}  // namespace ui
