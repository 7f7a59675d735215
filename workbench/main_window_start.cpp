// Start-up, the page bar, the settings file and the close of the window.
#include "workbench/main_window.h"

#include "workbench/core/game_paths.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace workbench {

using texts::TextSlot;

namespace {

// What the page bar adds to the help box's base heights on pages without the extended settings.
constexpr int kHelpBoxGrowth = 137;

}  // namespace

void TForm1::FormCreate()
{
    gameFolder_ = platform::programFolder(programPath_);
    carListFile_ = carlist::SeenCarListFile(gamePath(cardata::kCarListFile));
    cardata::createFolderIfMissing(gamePath("models"));
    cardata::createFolderIfMissing(gamePath("maps"));
    const std::string settings = gamePath(kSettingsFile);
    if (platform::fileExists(settings)) {
        sevenZipFolder_ = platform::readIniString(settings, "7zip", "path");
        languageCode_ = platform::readIniString(settings, "language", "lang");
    }
    applySavedLanguage();
    Edit21->setText(QString::fromStdString(sevenZipFolder_));
    Image3->resize(width(), Image3->height());
    Panel1->resize(Panel1->width(), 480);
    extendedToggleState_ = QStringLiteral(">>");
    // The saved language's switch has reloaded it already, unless the code applied no language.
    reloadTellingWhyNotSaved(&TForm1::reloadCarListIfChanged);
    mode_ = "setup";
    applyDataXtractorMarkerRule();
}

void TForm1::applySavedLanguage()
{
    const std::string code = languageCode_.empty() ? "en" : languageCode_;
    int language = 0;
    while (language < languages::kLanguageCount && code != texts::languageCode(static_cast<texts::Language>(language)))
        ++language;
    if (language == languages::kLanguageCount)
        return;  // an unknown code applies no language: the design captions stay
    const auto buttons = languageButtons();
    {
        // Chooser and button are set quietly so that the switch runs exactly once, also for the
        // button checked in the design.
        const QSignalBlocker chooserQuiet(TntComboBox1);
        const QSignalBlocker buttonQuiet(buttons[language]);
        TntComboBox1->setCurrentIndex(language);
        buttons[language]->setChecked(true);
    }
    RadioButtonClick();
}

void TForm1::applyDataXtractorMarkerRule()
{
    const bool markerPresent = platform::fileExists(gamePath("rw_data.bak"));
    GroupBox9->move(GroupBox9->x(), markerPresent ? 88 : 128);
    helpBoxBaseHeight_ = markerPresent ? 233 : 192;
    helpMemoBaseHeight_ = markerPresent ? 201 : 161;
    setHelpBoxHeights(helpBoxBaseHeight_, helpMemoBaseHeight_);
    GroupBox33->setVisible(!markerPresent);
}

void TForm1::setHelpBoxHeights(int boxHeight, int memoHeight)
{
    GroupBox9->resize(GroupBox9->width(), boxHeight);
    Memo1->resize(Memo1->width(), memoHeight);
}

void TForm1::showPageWithHelpBox(QFrame* panel)
{
    showOnlyPanel(panel);
    GroupBox9->show();
    GroupBox10->hide();
    setHelpBoxHeights(helpBoxBaseHeight_ + kHelpBoxGrowth, helpMemoBaseHeight_ + kHelpBoxGrowth);
}

void TForm1::SpeedButton2Click()
{
    showOnlyPanel(Panel1);
    mode_ = "setup";
    applyDataXtractorMarkerRule();
    GroupBox9->show();
    GroupBox10->show();
}

void TForm1::SpeedButton3Click()
{
    showPageWithHelpBox(Panel3);
}

void TForm1::SpeedButton4Click()
{
    mode_ = "nonsetup";
    showPageWithHelpBox(Panel8);
}

void TForm1::SpeedButton5Click()
{
    showPageWithHelpBox(Panel10);
}

void TForm1::SpeedButton6Click()
{
    showOnlyPanel(Panel11);
    GroupBox10->hide();
    GroupBox9->hide();
    setHelpBoxHeights(helpBoxBaseHeight_ + kHelpBoxGrowth, helpMemoBaseHeight_ + kHelpBoxGrowth);
    Panel11->resize(540, Panel11->height());
}

void TForm1::Button69Click()
{
    // A first start has no working folder yet; the settings file needs one.
    cardata::createFolderIfMissing(gamePath(cardata::kWorkingFolder));
    const std::string settings = gamePath(kSettingsFile);
    platform::writeIniString(settings, "7zip", "path", Edit21->text().toStdString());
    platform::writeIniString(settings, "language", "lang", languageCode_);
}

void TForm1::FormClose()
{
    try {
        cardata::createCarListFolders(gameFolder_);
        SaveListView();
    } catch (const platform::Error& failed) {
        dialogs_->showError(carListNotSavedText(TextSlot::CarListNotSavedOnCloseMessage, failed));
    }
}

}  // namespace workbench
