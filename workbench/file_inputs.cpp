// The shared steps of one-file inputs and of paired lists of files, for the swap page, the
// extended settings and the builder pages.
#include "workbench/main_window.h"

#include "platform/errors.h"
#include "platform/paths.h"
#include "workbench/input_controls.h"
#include "workbench/list_widget_sync.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace workbench {

using texts::TextSlot;

namespace {

void selectFilter(ui::OpenDialogState& dialog, int filterIndex)
{
    // A filter index of 0 or less keeps the dialog's current filter; the damage model input passes
    // 0.
    if (filterIndex > 0)
        dialog.filterIndex = filterIndex;
}

// The picture in the preview; the framework's error when it is no picture it can read.
void showPreview(QLabel* preview, const std::string& path)
{
    QPixmap picture;
    // A failed load throws before setPixmap, so the preview keeps its previous picture.
    if (!picture.load(QString::fromStdString(platform::hostPath(path))))
        throw platform::Error("Bitmap image is not valid");
    preview->setPixmap(picture);
}

}  // namespace

void forgetFileInput(const FileInput& input)
{
    // Puts one input back to the not-chosen state. The clear button, backup box and preview are
    // optional and are null for inputs without them.
    input.chosenPath->clear();
    if (input.clearButton)
        input.clearButton->setEnabled(false);
    if (input.backup.box) {
        input.backup.box->setChecked(false);
        input.backup.box->setEnabled(false);
    }
    input.field->clear();
    if (input.preview)
        input.preview->clear();
}

void TForm1::connectFileInputs(const std::vector<FileInput>& inputs)
{
    for (const FileInput& input : inputs) {
        // input is captured by value, so each handler keeps its own copy after the caller's
        // vector, such as the temporary from extendedFileInputs, is gone.
        connect(input.picker, &QPushButton::clicked, this, [this, input] { guarded([this, input] { pickFileInput(input); }); });
        if (input.clearButton)
            connect(input.clearButton, &QPushButton::clicked, this,
                    [this, input] { guarded([this, input] { clearFileInput(input); }); });
    }
}

void TForm1::pickFileInput(const FileInput& input)
{
    selectFilter(*input.dialog, input.filterIndex);
    const std::optional<std::string> path = pickFile(*input.dialog);
    // A cancelled dialog changes nothing.
    if (!path)
        return;
    *input.chosenPath = *path;
    // The path is stored and shown before the preview loads, so a picture that fails to load still
    // leaves the file chosen.
    if (input.clearButton)
        input.clearButton->setEnabled(true);
    showPickedPath(input.field, *path);
    // Only inputs with a backup box, such as the tables file, offer to back up their game file.
    if (input.backup.box)
        offerBackup(input.backup.box, input.backup.gameFile);
    if (input.preview)
        showPreview(input.preview, *path);
}

void TForm1::clearFileInput(const FileInput& input)
{
    // The input is cleared only after the user confirms.
    if (dialogs_->askWarning(slot(TextSlot::ConfirmDeleteQuestion)))
        forgetFileInput(input);
}

void TForm1::addListedFiles(const PairedListInput& list)
{
    selectFilter(*list.dialog, list.filterIndex);
    const std::optional<QStringList> files = dialogs_->chooseFiles(*list.dialog);
    if (!files)
        return;
    // New files are appended after the existing rows; duplicates are not filtered here.
    for (const QString& file : *files)
        list.files->append(file.toStdString());
    showNames(list.names, *list.files);
}

void TForm1::showListedPath(const PairedListInput& list)
{
    const int row = selectedRow(list.names);
    // A negative row means nothing is selected.
    if (row < 0) {
        dialogs_->showMessage(slot(TextSlot::NoEntrySelectedMessage));
        return;
    }
    dialogs_->showInformation(slot(TextSlot::FilePathPrefix) + u'\n' +
                              QString::fromStdString(platform::displayPath(list.files->rows()[row].path)));
}

void TForm1::changeListedPath(const PairedListInput& list)
{
    selectFilter(*list.dialog, list.filterIndex);
    const int row = selectedRow(list.names);
    if (row < 0) {
        dialogs_->showMessage(slot(TextSlot::NoEntrySelectedMessage));
        return;
    }
    // The dialog opens on the row's current path.
    list.dialog->fileName = QString::fromStdString(list.files->rows()[row].path);
    const std::optional<std::string> file = pickFile(*list.dialog);
    if (!file)
        return;
    list.files->changePath(row, *file);
    showNames(list.names, *list.files);
}

void TForm1::deleteListedFile(const PairedListInput& list)
{
    // The question comes before the selection check; with nothing selected, the user is asked and
    // then nothing happens.
    if (!dialogs_->askWarning(slot(TextSlot::ConfirmDeleteQuestion)))
        return;
    const int row = selectedRow(list.names);
    if (row < 0)
        return;
    list.files->remove(row);
    list.names->clearSelection();  // the removed row was the selection
    showNames(list.names, *list.files);
}

}  // namespace workbench
