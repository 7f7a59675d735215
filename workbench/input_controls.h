#pragma once
// The controls of the two kinds of file input that several pages share: one chosen file with its
// picker "..." and clear button "del", and a paired list of files with its row buttons.
#include "ui/dialogs.h"
#include "workbench/core/paired_file_list.h"

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace workbench {

// The filter entries of the open dialog OpenDialog2.
inline constexpr int kMapsFilter = 1;
inline constexpr int kTablesFilter = 2;
inline constexpr int kSoundFilter = 3;
inline constexpr int kPictureFilter = 4;

struct FileInput {
    ui::OpenDialogState* dialog;
    int filterIndex;  // 0: the dialog's one filter
    std::string* chosenPath;
    QLineEdit* field;
    QPushButton* picker;
    QPushButton* clearButton;  // none for a file that can only be replaced
    // The box that offers to back up the game file the chosen file replaces.
    struct Backup {
        QCheckBox* box = nullptr;
        const char* gameFile = nullptr;
    } backup = {};
    QLabel* preview = nullptr;  // shows the chosen picture
};

// Forgets the chosen file: the path, the field, the preview; the clear button and the backup box
// are disabled.
void forgetFileInput(const FileInput& input);

struct PairedListInput {
    PairedFileList* files;
    QListWidget* names;  // the visible list of names over the files
    ui::OpenDialogState* dialog;
    int filterIndex;  // 0: the dialog's one filter
};

}  // namespace workbench
