// The install: the stock car choice, the optional parts that page "Advanced" offers,
// "Fertigstellen" with its copies and the car list update, and page "Fertig".
#include "installer/main_window.h"

#include "installer/core/car_list_update.h"
#include "installer/core/game_folder.h"
#include "installer/core/install_offers.h"
#include "installer/page_layout.h"
#include "installer/pages.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace installer {
namespace {

using texts::TextSlot;

// Only turns controls on; used where an offer can only add choices.
void enable(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        control->setEnabled(true);
}

// A file as page "Fertig" names it: below the folder when it lies there, so that the line fits.
std::string shownFile(const std::string& file, const std::string& folder)
{
    // Both paths are compared in display form. Example: displayed file "D\models\a" under
    // displayed folder "D\" shows "models\a"; a file elsewhere is shown in full.
    const std::string shown = platform::displayPath(file);
    const std::string base = platform::displayPath(folder);
    return shown.starts_with(base) ? shown.substr(base.size()) : shown;
}

}  // namespace

void TForm1::ComboBox1Change()
{
    // The combo row fills install_.stockCar, whose model file decides whether "Yes" and "No" can
    // be chosen; "No" is checked on every change, so a backup needs "Yes" picked again.
    stockcars::lookupStockCar(ComboBox1->currentIndex(), install_.stockCar);
    const bool offered = modelBackupOffered(gameFolder(), install_.stockCar);
    RadioButton4->setEnabled(offered);
    RadioButton5->setEnabled(offered);
    RadioButton5->setChecked(true);
}

void TForm1::Button5Click()
{
    // optionsFlag_ ends at 1 when the package has sounds or a tables file. That sends Button8 to
    // page "Advanced" first, while 0 makes Button8 install at once.
    showPage(pages::kChoice);
    Edit1->setFocus();
    optionsFlag_ = 0;
    if (packageHasSounds(package_.packageFolder)) {
        optionsFlag_ = 1;
        enable({Label27, CheckBox1});
        Button8->setText(slot(TextSlot::NextPageCaption));
    }
    if (packageHasTablesFile(package_.packageFolder)) {
        enable({Label28, CheckBox3});
        Button8->setText(slot(TextSlot::NextPageCaption));
        optionsFlag_ = 1;
    }
}

void TForm1::Button8Click()
{
    // With options pending, this press only shows page "Advanced" and enables the backups the game
    // folder allows; Button18 there clears the flag and calls back here to install.
    if (optionsFlag_ == 1) {
        showPage(pages::kOptions);
        offerBackups();
        return;
    }
    const InstallChoices choices = installChoices();
    // Missing information stops the install before anything on disk is checked or made.
    if (!hasAllInformation(choices)) {
        dialogs_->showMessage(slot(TextSlot::MissingInfoMessage));
        return;
    }
    // Asked before a missing game folder is made: such a package installs nothing.
    if (const std::optional<std::string> model = missingPackageModel(choices)) {
        dialogs_->showMessage(slot(TextSlot::PackageLacksModelMessage) + QLatin1Char('\n') +
                              QString::fromStdString(*model));
        return;
    }
    // A game folder that the install makes has no car list for the workbench yet.
    const bool gameFolderExisted = platform::directoryExists(choices.gameFolder);
    if (!gameFolderExisted) {
        if (!dialogs_->askWarning(slot(TextSlot::CreateFolderQuestion)))
            return;
        createGameFolder(choices.gameFolder);
    } else if (const std::optional<std::string> file = firstUnwritableCarListFile(choices)) {
        // Nothing is copied: a car that the car list cannot record must not go in.
        dialogs_->showMessage(slot(TextSlot::NotRecordableMessage) + QLatin1Char('\n') + QString::fromStdString(*file));
        return;
    }
    std::vector<std::string> notInstalled;
    try {
        // CopyCarFiles returns the package files it did not install, which page "Fertig" lists; a
        // failed backup stops the install and names its file.
        notInstalled = CopyCarFiles(choices);
    } catch (const BackupError& failed) {
        dialogs_->showMessage(slot(TextSlot::BackupFailedMessage) + QLatin1Char('\n') +
                              QString::fromStdString(failed.file()));
        return;
    }
    // The car's files are in the game all the same when the recording fails.
    std::optional<std::string> notRecorded;
    if (gameFolderExisted) {
        try {
            RecordSwappedCars(choices);
        } catch (const platform::FileCreateError& failed) {
            // A file that could not be created is named below the game folder; any other platform
            // error shows its own message.
            notRecorded = shownFile(failed.path(), gamePath(choices.gameFolder, ""));
        } catch (const platform::Error& failed) {
            notRecorded = failed.what();
        }
    }
    // Page "Fertig" is shown even when some files were not installed or the car list was not
    // updated.
    showDonePage(notInstalled, notRecorded);
}

void TForm1::Button18Click()
{
    optionsFlag_ = 0;
    Button8Click();
}

std::vector<std::string> TForm1::CopyCarFiles(const InstallChoices& choices)
{
    return copyCarFiles(choices, install_);
}

void TForm1::RecordSwappedCars(const InstallChoices& choices)
{
    // The updated list replaces carList_ before the view redraws its rows; each message reported
    // during the update opens an I/O error dialog.
    carList_ = recordSwappedCars(choices, install_, [this](const std::string& message) {
        dialogs_->showIoError(QString::fromStdString(message));
    });
    ListView1->showRows();
}

void TForm1::offerBackups()
{
    // Uses the folder field's text at this moment, so the offers follow the folder entered before
    // pressing "Fertigstellen".
    if (soundBackupOffered(gameFolder(), install_.stockCar))
        enable({CheckBox2, Label29});
    if (tablesBackupOffered(gameFolder()))
        enable({CheckBox4, Label30});
}

texts::Language TForm1::shownLanguage() const
{
    // The first checked of the four language buttons wins, in languageButtons order; with none
    // checked the result is German.
    const auto buttons = languageButtons();
    for (int language = 0; language < stockcars::kLanguageCount; ++language)
        if (buttons[language]->isChecked())
            return static_cast<texts::Language>(language);
    return texts::Language::German;
}

InstallChoices TForm1::installChoices() const
{
    // backUpModels needs RadioButton4 enabled as well as checked, so a "Yes" left checked for a
    // stock car without a model file does not count.
    InstallChoices choices{.gameFolder = gameFolder(),
                           .packageFolder = package_.packageFolder,
                           .sourceModel = package_.sourceModel,
                           .damageModelSource = package_.damageModelSource,
                           .mapsFiles = {package_.mapsFileNames.begin(), package_.mapsFileNames.end()},
                           .carName = Label6->text().toStdString(),
                           .chosenStockCar = ComboBox1->currentIndex(),
                           .backUpModels = RadioButton4->isEnabled() && RadioButton4->isChecked(),
                           .installSounds = CheckBox1->isChecked(),
                           .backUpSounds = CheckBox2->isChecked(),
                           .installTables = CheckBox3->isChecked(),
                           .backUpTables = CheckBox4->isChecked(),
                           .language = shownLanguage()};
    // The selected rows of the multiple choice list are passed as their indexes.
    for (int row = 0; row < ListBox2->count(); ++row)
        if (ListBox2->item(row)->isSelected())
            choices.selectedStockCars.push_back(row);
    // A hidden colour box passes no colour choice. Row 0 picks the standard colour and a later row
    // picks the colour file its text names. A visible box with no current row (-1) also leaves the
    // choice at its default.
    const int colourRow = ComboBox2->currentIndex();
    if (!ComboBox2->isHidden() && colourRow == 0)
        choices.colour.row = ColourChoice::Row::Standard;
    else if (!ComboBox2->isHidden() && colourRow > 0)
        choices.colour = {ColourChoice::Row::ColourFile, ComboBox2->itemText(colourRow).toStdString()};
    return choices;
}

void TForm1::showDonePage(const std::vector<std::string>& notInstalled, const std::optional<std::string>& notRecorded)
{
    // What went wrong, in place of the two lines of success.
    QStringList report;
    // Example: two files not installed and a failed recording give five lines: the not-installed
    // message, both files, the not-recorded message, and the error text.
    if (!notInstalled.empty()) {
        report.append(slot(TextSlot::NotInstalledMessage));
        for (const std::string& file : notInstalled)
            report.append(QString::fromStdString(shownFile(file, package_.packageFolder)));
    }
    if (notRecorded)
        report << slot(TextSlot::NotRecordedMessage) << QString::fromStdString(*notRecorded);
    if (!report.isEmpty()) {
        // The first line takes the place of the first line of success, the others go under it.
        QStringList lines = report.join(QLatin1Char('\n')).split(QLatin1Char('\n'));
        layout::setCaption(Label13, lines.takeFirst());
        layout::setCaption(Label14, lines.join(QLatin1Char('\n')));
        // The credits label moves to 16 pixels below the grown Label14 so the two don't overlap.
        Label7->move(Label7->x(), Label14->geometry().bottom() + 16);
    }
    showPage(pages::kDone);
}

}  // namespace installer
