// The swap page: the model, the maps files and the stock car of a swap, and the reset of every
// swap input.
#include "workbench/main_window.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "workbench/input_controls.h"
#include "workbench/list_widget_sync.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace workbench {

using texts::TextSlot;

// Sets up the two open dialogs and connects every swap-page button and the stock-car combo box to
// its handler.
void TForm1::connectSwapPage()
{
    // The window's two open dialogs; the builder pages use them too.
    OpenDialog1.filter = QStringLiteral("Mafia-Car-Mod (*.4ds-file)|*.4ds");
    // Each filter is a "label|pattern" pair, and the pairs are joined by further "|"; a pattern
    // lists several extensions with ";".
    OpenDialog2.filter = QStringLiteral(
        "maps-files (*.bmp, *.tga)|*.bmp;*.tga|tables-file (*.bin)|*.bin|sound-files (*.wav)|*.wav|"
        "Setup-Picture (*.bmp)|*.bmp");
    // Several files can be picked in one go, as adding maps files needs.
    OpenDialog2.multiSelect = true;

    bindClick(Button1, &TForm1::Button1Click);
    bindClick(Button3, &TForm1::Button3Click);
    bindClick(Button4, &TForm1::Button4Click);
    bindClick(Button5, &TForm1::Button5Click);
    bindClick(Button6, &TForm1::Button6Click);
    bindClick(Button7, &TForm1::Button7Click);
    bindClick(Button8, &TForm1::Button8Click);
    bindClick(Button9, &TForm1::Button9Click);
    // A change of the stock car runs ComboBox1Change through guarded.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { ComboBox1Change(); }); });
}

// Cancelling, or a dialog that returns no file, gives nullopt; with several files picked, only the
// first is returned.
std::optional<std::string> TForm1::pickFile(ui::OpenDialogState& dialog)
{
    const std::optional<QStringList> files = dialogs_->chooseFiles(dialog);
    if (!files || files->isEmpty())
        return std::nullopt;
    return files->first().toStdString();
}

void TForm1::showPickedPath(QLineEdit* field, const std::string& path)
{
    field->setText(QString::fromStdString(path));
    // The cursor is put at the end so the tail of a long path, where the file name is, stays in
    // view.
    field->setCursorPosition(field->text().length());
    Editextra->setFocus();
}

// The box always starts unchecked and is enabled only when that game file exists under the game
// folder.
void TForm1::offerBackup(QCheckBox* box, const std::string& gameFile)
{
    box->setChecked(false);
    box->setEnabled(platform::fileExists(gamePath(gameFile)));
}

void TForm1::Button1Click()
{
    // Cancelling keeps the model chosen before.
    const std::optional<std::string> model = pickFile(OpenDialog1);
    if (!model)
        return;
    chosenModelPath_ = *model;
    showPickedPath(Edit1, chosenModelPath_);
}

// One bundle of the swap maps list, its widget, open dialog and filter, passed to each of the
// shared list helpers.
PairedListInput TForm1::swapMapsList()
{
    return {&swapMapsFiles_, ListBox2, &OpenDialog2, kMapsFilter};
}

void TForm1::Button3Click()
{
    addListedFiles(swapMapsList());
}

void TForm1::Button4Click()
{
    showListedPath(swapMapsList());
}

void TForm1::Button5Click()
{
    changeListedPath(swapMapsList());
}

void TForm1::Button6Click()
{
    deleteListedFile(swapMapsList());
}

// The order matters: the index is stored, lookupStockCar fills stockCarEntry_, and only then is
// the backup box judged on that entry's first model file.
void TForm1::ComboBox1Change()
{
    stockCarIndex_ = ComboBox1->currentIndex();
    stockcars::lookupStockCar(stockCarIndex_, stockCarEntry_);
    offerBackup(CheckBox1, "models\\" + stockCarEntry_.modelFile1);
}

void TForm1::Button8Click()
{
    // Everything is reset only when the user confirms the warning.
    if (dialogs_->askWarning(slot(TextSlot::RestartQuestion)))
        ResetSwapPage();
}

void TForm1::Button9Click()
{
    close();
}

// Clears every input of a swap, including the extended settings, so Button7Click refuses to swap
// until a model and a stock car are chosen again.
void TForm1::ResetSwapPage()
{
    chosenModelPath_.clear();
    swapMapsFiles_.clear();
    showNames(ListBox2, swapMapsFiles_);
    OpenDialog1.fileName.clear();
    OpenDialog2.fileName.clear();
    ComboBox1->setEnabled(true);
    {
        // The blocker lasts only until the closing brace, so later choices of the combo box reach
        // ComboBox1Change again.
        const QSignalBlocker noStockCarChange(ComboBox1);  // the choice is emptied below, not looked up
        ComboBox1->setCurrentIndex(-1);
    }
    ListBox12->clearSelection();
    // NoUpdate clears the current row without touching the selection that was cleared just before.
    ListBox12->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    appliedStockCarRows_.clear();
    stockCarEntry_.clear();  // the stock car index keeps its value; nothing reads it before the next choice
    CheckBox1->setChecked(false);
    // The box stays disabled until a stock-car choice runs offerBackup.
    CheckBox1->setEnabled(false);
    Edit1->clear();
    resetExtendedSettings();
}

}  // namespace workbench
