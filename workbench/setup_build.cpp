// The setup package build behind ">> erstellen": the package tree, the 7-Zip files, the batch run,
// and the reset of the builder pages once the package is there.
#include "workbench/main_window.h"

#include "platform/control_characters.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "ui/readme_memo.h"
#include "workbench/core/setup_package_build.h"
#include "workbench/core/setup_package_refusal.h"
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
    // Pushes the wait cursor on construction and restores it on destruction, so the cursor comes
    // back even when the guarded call throws. Copying is deleted so that each push has exactly one
    // restore.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Splits the memo's text into readme lines with ui::readmeMemoLines and converts each one to a
// std::string.
std::vector<std::string> readmeLinesOf(const QPlainTextEdit* memo)
{
    std::vector<std::string> lines;
    for (const QString& line : ui::readmeMemoLines(memo->toPlainText()))
        lines.push_back(line.toStdString());
    return lines;
}

// The caption under which the window shows the field.
TextSlot fieldTitle(PackageField field)
{
    switch (field) {
    case PackageField::GameFolder:
        return TextSlot::GameFolderName;
    case PackageField::SevenZipFolder:
        return TextSlot::SevenZipFolderTitle;
    case PackageField::Model:
        return TextSlot::PackageModelTitle;
    case PackageField::DamageModel:
        return TextSlot::PackageDamageModelTitle;
    case PackageField::ModelVariants:
        return TextSlot::ModelVariantsTitle;
    case PackageField::MapsFiles:
        return TextSlot::PackageMapsFilesTitle;
    case PackageField::ColourFiles:
        return TextSlot::ColourFilesTitle;
    case PackageField::GermanReadme:
        return TextSlot::ReadmeGermanTitle;
    case PackageField::EnglishReadme:
        return TextSlot::ReadmeEnglishTitle;
    case PackageField::CzechReadme:
        return TextSlot::ReadmeCzechTitle;
    case PackageField::FrenchReadme:
        return TextSlot::ReadmeFrenchTitle;
    case PackageField::CarName:
        return TextSlot::CarNameTitle;
    case PackageField::ModderName:
        return TextSlot::ModderNameTitle;
    case PackageField::MailAddress:
        return TextSlot::MailAddressTitle;
    }
    // Reached only for a value outside the enumerators above, which then gets the car name
    // caption.
    return TextSlot::CarNameTitle;
}

// The message, the field with the character, and the text that holds it; control characters
// shown by their codes, so that the text stays on its line.
QString characterMessage(const TForm1& form, TextSlot message, const SetupPackageRefusal& refusal)
{
    // Only the two folder fields go through displayPath; every other field's text is shown as it
    // is.
    const bool folder = refusal.field == PackageField::GameFolder || refusal.field == PackageField::SevenZipFolder;
    const std::string text = folder ? platform::displayPath(refusal.text) : refusal.text;
    // Three lines: the message, then the field's caption with the refused character, then the
    // whole text.
    return form.slot(message) + u'\n' + form.slot(fieldTitle(refusal.field)) + QStringLiteral(": ") +
           QString::fromStdString(platform::withControlCharactersShown(refusal.character)) + u'\n' +
           QString::fromStdString(platform::withControlCharactersShown(text));
}

// The message that tells why the build cannot start and what to do, with the folder, file or
// field it concerns on a line of its own.
QString refusalMessage(const TForm1& form, const SetupPackageRefusal& refusal, const std::string& sevenZipFolder,
                       const std::string& carName)
{
    using Reason = SetupPackageRefusal::Reason;
    const auto withLine = [&form](TextSlot message, const std::string& line) {
        return form.slot(message) + u'\n' + QString::fromStdString(line);
    };
    switch (refusal.reason) {
    case Reason::InvalidCarName:
        return form.slot(TextSlot::InvalidCarNameMessage);
    case Reason::NoSevenZipFolder:
        return form.slot(TextSlot::NoSevenZipFolderMessage);
    case Reason::SevenZipFolderMissing:
        return withLine(TextSlot::SevenZipFolderMissingMessage, platform::displayPath(sevenZipFolder));
    case Reason::NoSelfExtractor:
        return withLine(TextSlot::NoSelfExtractorMessage, platform::displayPath(sevenZipFolder));
    case Reason::PackageNameTaken:
        // sevenZipFolder already ends with a separator, so the folder, the car name and ".exe"
        // join straight into the package file's path.
        return withLine(TextSlot::PackageNameTakenMessage, platform::displayPath(sevenZipFolder + carName + ".exe"));
    case Reason::UnstorableCharacter:
        return characterMessage(form, TextSlot::UnstorableCharacterMessage, refusal);
    case Reason::BreakingCharacter:
        return characterMessage(form, TextSlot::BreakingCharacterMessage, refusal);
    }
    // Empty text for a reason outside the enumerators above.
    return {};
}

// The message that tells why the build's folders are not free, with the folder or the leftover on
// a line of its own.
QString obstacleMessage(const TForm1& form, const BuildObstacle& obstacle)
{
    // FolderInUse means a build is running; every other reason means a leftover stays in the way.
    const TextSlot message = obstacle.reason == BuildObstacle::Reason::FolderInUse ? TextSlot::BuildRunningMessage
                                                                                   : TextSlot::LeftOverStaysMessage;
    return form.slot(message) + u'\n' + QString::fromStdString(platform::displayPath(obstacle.path));
}

}  // namespace

void TForm1::SpeedButton16Click()
{
    BuildSetupPackage();
}

// Gathers everything the build reads: the chosen file paths and paired lists held by the window,
// the four readme memos as lines, and the three text fields.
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
    // Closes the folder with a separator, which the package path in refusalMessage relies on.
    const std::string sevenZipFolder = withClosingSeparator(sevenZipFolder_);
    // A refusal shows its message and returns before buildSetupPackage is called.
    if (const std::optional<SetupPackageRefusal> refusal = setupPackageRefusal(gameFolder_, sevenZipFolder, inputs)) {
        dialogs_->showMessage(refusalMessage(*this, *refusal, sevenZipFolder, inputs.carName));
        return;
    }
    SetupPackageRun run;
    {
        // The braces end the busy cursor as soon as the build returns, before any message box
        // opens.
        const BusyCursor waiting;
        run = buildSetupPackage(gameFolder_, sevenZipFolder, inputs);
    }
    // An obstacle ends the run with only a message; the batch output is not shown.
    if (run.obstacle) {
        dialogs_->showMessage(obstacleMessage(*this, *run.obstacle));
        return;
    }
    // Batch output reaches Memo6 only when the batch started, whether or not the build succeeded.
    if (run.started)
        for (const std::string& line : run.output)
            Memo6->appendPlainText(QString::fromStdString(line));
    if (!run.built) {
        // The error lists what the batch printed, then its errors.
        std::vector<std::string> printed = run.output;
        printed.insert(printed.end(), run.errors.begin(), run.errors.end());
        // A batch that never started printed nothing, so the error names the command instead.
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

// Runs only after a successful build. It clears every builder input, list and readme, returns to
// Panel3, and then offers to open the setupfiles folder.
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

    // The question comes after the fields are cleared; a yes opens the setupfiles folder under the
    // game folder in the shell.
    if (dialogs_->askInformation(slot(TextSlot::PackageDoneQuestion)))
        platform::shellOpen(gamePath("tolvane\\setupfiles"));

    GroupBox10->hide();
    // The same heights that duplicateSelectedCar sets on the car list page once GroupBox10 is
    // hidden.
    setHelpBoxHeights(369, 337);
}

}  // namespace workbench
