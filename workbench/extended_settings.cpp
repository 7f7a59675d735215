// The extended settings over the swap page: the optional files of a swap (damage model, sounds,
// tables file), one picker and one clear button per file.
#include "workbench/main_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace workbench {

using texts::TextSlot;

namespace {

constexpr int kSoundFilter = 3;
constexpr int kTablesFilter = 2;
constexpr int kPanelLeft = 88;

// One file of the extended settings and the controls that choose, show and forget it.
struct ExtendedFileRow {
    ui::OpenDialogState* dialog;
    int filterIndex;  // 0: the dialog's one filter
    std::string* chosenPath;
    QLineEdit* field;
    QPushButton* picker;
    QPushButton* clearButton;
    // The box that offers to back up the game file the chosen file replaces; none for most.
    struct Backup {
        QCheckBox* box = nullptr;
        const char* gameFile = nullptr;
    } backup = {};
};

std::vector<ExtendedFileRow> extendedFileRows(TForm1& form)
{
    std::array<std::string, stockcars::kSoundCount>& sounds = form.chosenSoundPaths_;
    return {
        {&form.OpenDialog1, 0, &form.chosenDamageModelPath_, form.Edit2, form.Button10, form.Button26},
        {&form.OpenDialog2, kSoundFilter, &sounds[0], form.Edit3, form.Button12, form.Button14},
        {&form.OpenDialog2, kSoundFilter, &sounds[1], form.Edit4, form.Button15, form.Button17},
        {&form.OpenDialog2, kSoundFilter, &sounds[2], form.Edit5, form.Button18, form.Button22},
        {&form.OpenDialog2, kSoundFilter, &sounds[3], form.Edit6, form.Button23, form.Button25},
        {&form.OpenDialog2, kSoundFilter, &sounds[4], form.Edit7, form.Button28, form.Button30},
        {&form.OpenDialog2, kTablesFilter, &form.chosenTablesPath_, form.Edit8, form.Button20, form.Button27,
         {form.CheckBox2, "tables\\vehicles.bin"}},
    };
}

void forget(const ExtendedFileRow& file)
{
    file.chosenPath->clear();
    file.clearButton->setEnabled(false);
    if (file.backup.box) {
        file.backup.box->setChecked(false);
        file.backup.box->setEnabled(false);
    }
    file.field->clear();
}

}  // namespace

void TForm1::connectExtendedSettings()
{
    bindClick(Button70, &TForm1::SpeedButton1Click);
    const std::vector<ExtendedFileRow> files = extendedFileRows(*this);
    for (int row = 0; row < static_cast<int>(files.size()); ++row) {
        connect(files[row].picker, &QPushButton::clicked, this,
                [this, row] { guarded([this, row] { pickExtendedFile(row); }); });
        connect(files[row].clearButton, &QPushButton::clicked, this,
                [this, row] { guarded([this, row] { clearExtendedFile(row); }); });
    }
}

void TForm1::SpeedButton1Click()
{
    // The toggle follows the panel, which the page bar may have hidden meanwhile.
    const bool open = Panel2->isHidden();
    if (open)
        Panel2->move(kPanelLeft, Panel2->y());
    Panel2->setVisible(open);
    Button70->setText(slot(open ? TextSlot::ToStandardCaption : TextSlot::ToExtendedCaption));
    extendedToggleState_ = open ? QStringLiteral("<<") : QStringLiteral(">>");
}

void TForm1::pickExtendedFile(int row)
{
    const ExtendedFileRow file = extendedFileRows(*this).at(row);
    if (file.filterIndex > 0)
        file.dialog->filterIndex = file.filterIndex;
    const std::optional<std::string> path = pickFile(*file.dialog);
    if (!path)
        return;
    *file.chosenPath = *path;
    file.clearButton->setEnabled(true);
    showPickedPath(file.field, *path);
    if (file.backup.box)
        offerBackup(file.backup.box, file.backup.gameFile);
}

void TForm1::clearExtendedFile(int row)
{
    if (dialogs_->askWarning(slot(TextSlot::ConfirmDeleteQuestion)))
        forget(extendedFileRows(*this).at(row));
}

void TForm1::resetExtendedSettings()
{
    for (const ExtendedFileRow& file : extendedFileRows(*this))
        forget(file);
}

}  // namespace workbench
