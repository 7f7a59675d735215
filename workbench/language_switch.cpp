// The language switch: fills the text slots, the visible stock car lists and every caption.
#include "workbench/main_window.h"

#include "workbench/core/game_paths.h"
#include "platform/files.h"
#include "cardata/stock_car_lists.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <array>
#include <utility>
#include <vector>

namespace workbench {
namespace {

using texts::Language;
using texts::TextSlot;

// The texts keep Windows line breaks; Qt breaks lines at "\n" alone.
QString toDisplayText(const std::string& text)
{
    // Only CRLF pairs become LF; a lone CR passes through unchanged. For example, the text
    // "A\r\nB" becomes "A\nB" and shows on two lines.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Writes the caption into the property each kind of control shows: a label's text, a button's text
// or a group box's title. Any other widget is left as it is.
void setCaption(QWidget* control, const QString& caption)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        // Only the box's direct child lists take the title as their accessible name; a list nested
        // inside another widget of the box keeps its own.
        box->setTitle(caption);
        // A list takes no name from the box around it, as an edit or a combo box does.
        for (QAbstractItemView* list : box->findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly))
            list->setAccessibleName(caption);
    }
}

}  // namespace

// Applies each language whose radio button is checked or whose entry the combo box shows: its
// code, every text slot, the stock car rows, the captions and the toolkit language. If the button
// and the combo box name different languages, both are applied in index order and the higher one
// stays in force. After the loop, Memo1 is emptied and the car list reloaded, even when no
// language matched.
void TForm1::RadioButtonClick()
{
    const auto buttons = languageButtons();
    for (int language = 0; language < languages::kLanguageCount; ++language) {
        if (!buttons[language]->isChecked() && TntComboBox1->currentIndex() != language)
            continue;
        // The loop index doubles as the Language value, so the enum's order must match the order
        // of languageButtons() and of the combo box entries.
        const auto chosen = static_cast<Language>(language);
        languageCode_ = texts::languageCode(chosen);
        // Every slot from 0 to kSlotCount-1 is refilled, so once this loop ends slots_ holds the
        // texts of one language only.
        for (int slotIndex = 0; slotIndex < texts::kSlotCount; ++slotIndex)
            slots_[slotIndex] = toDisplayText(texts::slotText(chosen, static_cast<TextSlot>(slotIndex)));
        fillStockCarLists(chosen);
        writeCaptions(chosen);
        toolkitLanguage_.apply(chosen);
    }
    Memo1->setPlainText(QString());
    // The reload only runs when the car list file exists under the game path.
    if (platform::fileExists(gamePath(cardata::kCarListFile)))
        reloadTellingWhyNotSaved(&TForm1::ReloadCarList);
}

// Carries a combo box choice over to the radio buttons. An index of -1, which the box reports
// while it has no current entry, is ignored, as is any index past the last language.
void TForm1::TntComboBox1Change()
{
    const int chosen = TntComboBox1->currentIndex();
    if (chosen < 0 || chosen >= languages::kLanguageCount)
        return;
    QRadioButton* button = languageButtons()[chosen];
    // Checking an unchecked button fires its toggled handler, which runs RadioButtonClick. An
    // already checked button fires nothing, so the switch is called directly, and only when the
    // applied code differs, which avoids reapplying the same language.
    if (!button->isChecked())
        button->setChecked(true);  // runs the switch
    else if (languageCode_ != texts::languageCode(static_cast<Language>(chosen)))
        RadioButtonClick();  // the button checked in the design, while a saved code applied no language
}

// The position of each button fixes which Language its index stands for.
std::array<QRadioButton*, languages::kLanguageCount> TForm1::languageButtons() const
{
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
}

// ComboBox1 only has its existing rows renamed and is never grown, while ListBox12 gets rows
// appended when it has fewer than the list. In both, rows past the list's end keep their old text.
void TForm1::fillStockCarLists(Language language)
{
    const std::vector<std::string>& rows = stockcars::stockCarList(language);
    // The chosen stock car and the selected ones stay chosen: only the row texts change.
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        ComboBox1->setItemText(row, QString::fromStdString(rows[row]));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        // Example: ListBox12 with 3 rows and a list of 5 names has rows 0 to 2 renamed and rows 3
        // and 4 appended.
        if (row < ListBox12->count())
            ListBox12->item(row)->setText(QString::fromStdString(rows[row]));
        else
            ListBox12->addItem(QString::fromStdString(rows[row]));
    }
}

// Writes every caption from one table that pairs a text slot with all the controls showing it, so
// each slot is looked up and converted once. ClearCaption, for instance, goes to fifteen buttons.
void TForm1::writeCaptions(Language language)
{
    // The table is rebuilt on each call; a control listed under two slots would end with the later
    // slot's caption.
    const std::vector<std::pair<TextSlot, std::vector<QWidget*>>> captions = {
        // swap page
        {TextSlot::IntroText, {Label3}},
        {TextSlot::Step1Title, {GroupBox1}},
        {TextSlot::BrowseCaption, {Button1, Button10, Button12, Button15, Button18, Button23, Button28, Button20}},
        {TextSlot::Step2Title, {GroupBox2}},
        {TextSlot::AddFileCaption, {Button3, Button36, Button45, Button56}},
        {TextSlot::ShowPathCaption, {Button4, Button35, Button42, Button55}},
        {TextSlot::ChangePathCaption, {Button5, Button37, Button48, Button57}},
        {TextSlot::DeleteEntryCaption, {Button6, Button34, Button39, Button54}},
        {TextSlot::Step3Title, {GroupBox3}},
        {TextSlot::Step4Title, {GroupBox4}},
        {TextSlot::BackupModelsCaption, {CheckBox1}},
        {TextSlot::Step5Title, {GroupBox5}},
        {TextSlot::SwapCaption, {Button7}},
        {TextSlot::RestartCaption, {Button8}},
        {TextSlot::CloseCaption, {Button9}},
        // right column and extended settings
        {TextSlot::HelpBoxTitle, {GroupBox9}},
        {TextSlot::WarningTitle, {GroupBox33}},
        {TextSlot::DataXtractorWarning, {Label50}},
        {TextSlot::ExtendedSettingsTitle, {GroupBox10}},
        {TextSlot::ExtendedIntroLine1, {Label10}},
        {TextSlot::ExtendedIntroLine2, {Label11}},
        {TextSlot::ExtendedIntroLine3, {Label12}},
        {TextSlot::ExtendedIntroLine4, {Label13}},
        {TextSlot::ToExtendedCaption, {Button70}},
        {TextSlot::DamageModelTitle, {GroupBox6}},
        {TextSlot::SoundFilesTitle, {GroupBox7}},
        {TextSlot::TablesFileTitle, {GroupBox8}},
        {TextSlot::BackupTablesCaption, {CheckBox2}},
        {TextSlot::EngineStartLabel, {Label17, Label28}},
        {TextSlot::EngineStopLabel, {Label18, Label29}},
        {TextSlot::EngineBaseToneLabel, {Label19, Label30}},
        {TextSlot::AccelerationLabel, {Label20, Label31}},
        {TextSlot::HornLabel, {Label23, Label32}},
        {TextSlot::ClearCaption,
         {Button26, Button14, Button17, Button22, Button25, Button30, Button27, Button33, Button40, Button43, Button46,
          Button49, Button52, Button60, Button62}},
        // builder pages
        {TextSlot::BuilderPage1Heading, {Label26}},
        {TextSlot::BuilderPage2Heading, {Label27}},
        {TextSlot::BuilderPage3Heading, {Label33}},
        {TextSlot::BuilderPage4Heading, {Label34}},
        {TextSlot::BuilderPage5Heading, {Label35}},
        {TextSlot::PackageModelTitle, {GroupBox11}},
        {TextSlot::PackageDamageModelTitle, {GroupBox12}},
        {TextSlot::ModelVariantsTitle, {GroupBox13}},
        {TextSlot::NameEntryCaption, {Button51, Button58}},
        {TextSlot::PackageMapsFilesTitle, {GroupBox15}},
        {TextSlot::DeclareStandardCaption, {Button53}},
        {TextSlot::ColourFilesTitle, {GroupBox16}},
        {TextSlot::PackageSoundsTitle, {GroupBox14}},
        {TextSlot::PackageTablesFileTitle, {GroupBox17}},
        {TextSlot::ReadmeGermanTitle, {GroupBox18}},
        {TextSlot::ReadmeEnglishTitle, {GroupBox19}},
        {TextSlot::ReadmeCzechTitle, {GroupBox20}},
        {TextSlot::ReadmeFrenchTitle, {GroupBox21}},
        {TextSlot::SetupPictureTitle, {GroupBox22}},
        {TextSlot::PreviewLabel, {Label36}},
        {TextSlot::CarNameTitle, {GroupBox23}},
        {TextSlot::ModderNameTitle, {GroupBox24}},
        {TextSlot::MailAddressTitle, {GroupBox25}},
        {TextSlot::BackCaption, {SpeedButton10, SpeedButton13, SpeedButton14, SpeedButton17}},
        {TextSlot::NextCaption, {SpeedButton9, SpeedButton11, SpeedButton12, SpeedButton15}},
        {TextSlot::BuildCaption, {SpeedButton16}},
        // car list page and multi-selection page
        {TextSlot::CarListHeading, {Label37}},
        {TextSlot::CarListTitle, {GroupBox26}},
        {TextSlot::OptionsTitle, {GroupBox27, GroupBox28}},
        {TextSlot::UninstallCaption, {Button63}},
        {TextSlot::DuplicateCaption, {Button64}},
        {TextSlot::RenameCaption, {Button65}},
        {TextSlot::CountCaption, {Button66}},
        {TextSlot::MultiSelectTitle, {GroupBox29}},
        {TextSlot::CancelBackCaption, {Button67}},
        {TextSlot::ApplyCaption, {Button68}},
        // settings page
        {TextSlot::SettingsHeading, {Label38}},
        {TextSlot::SevenZipFolderTitle, {GroupBox31}},
        {TextSlot::SaveSettingsTitle, {GroupBox32}},
        {TextSlot::SaveSettingsLine1, {Label39}},
        {TextSlot::SaveSettingsLine2, {Label40}},
        {TextSlot::SaveSettingsLine3, {Label41}},
        {TextSlot::SaveCaption, {Button69}},
        // info page
        {TextSlot::ProgramNameLabel, {Label43}},
        {TextSlot::ProgrammedByLabel, {Label45}},
        {TextSlot::IdeasLabel, {Label47}},
        {TextSlot::HomepagesLabel, {Label52}},
        {TextSlot::ContactLabel, {Label56}},
        {TextSlot::TranslationsLabel, {Label51}},
        {TextSlot::CzechTranslationLabel, {Label57}},
        {TextSlot::FrenchTranslationLabel, {Label58}},
        {TextSlot::TestersLabel, {Label59}},
        // page bar
        {TextSlot::SwapPageButton, {SpeedButton2}},
        {TextSlot::BuilderPageButton, {SpeedButton3}},
        {TextSlot::CarListPageButton, {SpeedButton4}},
        {TextSlot::SettingsPageButton, {SpeedButton5}},
        {TextSlot::InfoPageButton, {SpeedButton6, Label42}},
    };
    for (const auto& [slot, controls] : captions) {
        const QString caption = toDisplayText(texts::slotText(language, slot));
        // setCaption skips controls of kinds it does not handle, so listing a control here has no
        // effect unless it is a label, a button or a group box.
        for (QWidget* control : controls)
            setCaption(control, caption);
    }
    // Four texts go to properties the table cannot set: ComboBox1's placeholder, shown while no
    // stock car is chosen, BitBtn1's accessible name and ListView1's two column headers.
    ComboBox1->setPlaceholderText(toDisplayText(texts::slotText(language, TextSlot::StockCarPrompt)));
    // Without a caption the arrow button would be named after its box, as the stock car list is.
    BitBtn1->setAccessibleName(toDisplayText(texts::slotText(language, TextSlot::MultiSelectionButtonName)));
    // Column 0 heads the new car, column 1 the car it replaces.
    ListView1->setColumnCaption(0, toDisplayText(texts::slotText(language, TextSlot::NewCarColumn)));
    ListView1->setColumnCaption(1, toDisplayText(texts::slotText(language, TextSlot::ReplacedCarColumn)));
}

}  // namespace workbench
