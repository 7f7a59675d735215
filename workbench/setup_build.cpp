// The setup package build behind ">> erstellen": the package tree, the 7-Zip files, the batch run,
// and the reset of the builder pages once the package is there.
#include "workbench/main_window.h"

#include "platform/shell.h"
#include "ui/readme_memo.h"
#include "workbench/core/setup_package_build.h"
#include "workbench/input_controls.h"
#include "workbench/list_widget_sync.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <algorithm>

namespace workbench {

using texts::TextSlot;

namespace {

// How much of what the batch printed the error box of a failed build shows.
constexpr std::size_t kBatchLinesShown = 12;

// The busy cursor for as long as the window waits for the batch.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

std::vector<std::string> readmeLinesOf(const QPlainTextEdit* memo)
{
    std::vector<std::string> lines;
    for (const QString& line : ui::readmeMemoLines(memo->toPlainText()))
        lines.push_back(line.toStdString());
    return lines;
}

}  // namespace

void TForm1::SpeedButton16Click()
{
    BuildSetupPackage();
}

SetupPackageInputs TForm1::setupPackageInputs() const
{
    return {
        .model = packageModelPath_,
        .damageModel = packageDamageModelPath_,
        .modelVariants = modelVariants_.rows(),
        .mapsFiles = packageMapsFiles_.rows(),
        .colourFiles = colourFiles_.rows(),
        .sounds = packageSoundPaths_,
        .tablesFile = packageTablesPath_,
        .setupPicture = setupPicturePath_,
        .readme = {readmeLinesOf(Memo2), readmeLinesOf(Memo3), readmeLinesOf(Memo4), readmeLinesOf(Memo5)},
        .carName = Edit18->text().toStdString(),
        .modderName = Edit19->text().toStdString(),
        .mailAddress = Edit20->text().toStdString(),
    };
}

void TForm1::BuildSetupPackage()
{
    const SetupPackageInputs inputs = setupPackageInputs();
    // The car name names the package file and stands in the batch's commands.
    if (!namesAFile(inputs.carName)) {
        dialogs_->showMessage(slot(TextSlot::InvalidCarNameMessage));
        return;
    }
    SetupPackageRun run;
    {
        const BusyCursor waiting;
        run = buildSetupPackage(gameFolder_, withClosingSeparator(sevenZipFolder_), inputs);
    }
    if (run.started)
        for (const std::string& line : run.output)
            Memo6->appendPlainText(QString::fromStdString(line));
    if (!run.built) {
        std::vector<std::string> printed = run.output;
        printed.insert(printed.end(), run.errors.begin(), run.errors.end());
        if (!run.started)
            printed = {slot(TextSlot::CommandNotStartedMessage).toStdString() + run.command};
        reportPackageNotBuilt(printed);
        return;
    }
    ResetSetupPages();
}

void TForm1::reportPackageNotBuilt(const std::vector<std::string>& batchLines)
{
    QString message = slot(TextSlot::PackageFailedMessage);
    const std::size_t first = batchLines.size() - std::min(batchLines.size(), kBatchLinesShown);
    for (std::size_t line = first; line < batchLines.size(); ++line)
        message += u'\n' + QString::fromStdString(batchLines[line]);
    dialogs_->showError(message);
}

void TForm1::ResetSetupPages()
{
    for (const FileInput& input : builderFileInputs())
        forgetFileInput(input);
    for (QLineEdit* edit : {Edit18, Edit19, Edit20})
        edit->clear();
    for (PairedFileList* list : {&modelVariants_, &packageMapsFiles_, &colourFiles_})
        list->clear();
    for (QListWidget* names : {ListBox4, ListBox6, ListBox8})
        names->clear();
    for (QPlainTextEdit* memo : {Memo2, Memo3, Memo4, Memo5})
        memo->clear();
    showOnlyPanel(Panel3);

    if (dialogs_->askInformation(slot(TextSlot::PackageDoneQuestion)))
        platform::shellOpen(gamePath("tolvane\\setupfiles"));

    GroupBox10->hide();
    setHelpBoxHeights(369, 337);
}

}  // namespace workbench
