// The language switch: the readme section, the text slots, the visible stock car lists, every
// caption and the names that assistive technology reads.
#include "installer/main_window.h"

#include "installer/page_layout.h"
#include "installer/pages.h"
#include "cardata/stock_car_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <utility>
#include <vector>

namespace installer {
namespace {

using texts::Language;
using texts::TextSlot;

// Each slot and the controls that show its text.
using SlotControls = std::vector<std::pair<TextSlot, std::vector<QWidget*>>>;

// Labels go through layout::setCaption and any QAbstractButton through setText; other widgets,
// such as the pages and lists, are left unchanged.
void setCaption(QWidget* control, const QString& caption)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        layout::setCaption(label, caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
}

// Gives the plain function signature that writeTexts expects for accessible names.
void setName(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
}

}  // namespace

void TForm1::RadioButtonClick()
{
    // Only a checked button changes state. If none is checked, the readme section, slots and stock
    // car lists keep their values and only the captions are written again.
    const auto buttons = languageButtons();
    for (int language = 0; language < stockcars::kLanguageCount; ++language) {
        if (!buttons[language]->isChecked())
            continue;
        const auto chosen = static_cast<Language>(language);
        // Button2Click reads this readme section; before any language is chosen it is empty and
        // "deutsch" is read instead.
        readmeSectionName_ = texts::readmeSectionName(chosen);
        for (int slotIndex = 0; slotIndex < texts::kSlotCount; ++slotIndex) {
            const std::string_view text = texts::slotText(chosen, static_cast<TextSlot>(slotIndex));
            // Every slot is refilled for the chosen language; the view is copied by its length, so
            // it need not end in a null character.
            slots_[slotIndex] = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
        // Rebuilding the lists clears any stock car already chosen in either list.
        fillStockCarLists(chosen);
        toolkitLanguage_.apply(chosen);
    }
    writeCaptions();
}

std::array<QRadioButton*, stockcars::kLanguageCount> TForm1::languageButtons() const
{
    // The order must match texts::Language, since shownLanguage and RadioButtonClick turn index i
    // into Language i.
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton6};
}

void TForm1::fillStockCarLists(Language language)
{
    // Every row is replaced, so no stock car stays chosen or selected.
    QStringList rows;
    for (const std::string& row : stockcars::stockCarList(language))
        rows.append(QString::fromStdString(row));
    ComboBox1->clear();
    ComboBox1->addItems(rows);
    // No stock car is current after refilling, so installChoices reports chosenStockCar -1 until
    // the user picks one.
    ComboBox1->setCurrentIndex(-1);
    ListBox2->clear();
    ListBox2->addItems(rows);
}

void TForm1::writeCaptions()
{
    // Writes each slot's current text to every control listed with it, through the given writer.
    // Both tables below share it: one for visible captions, one for accessible names.
    const auto writeTexts = [this](const SlotControls& table, void (*write)(QWidget*, const QString&)) {
        for (const auto& [slotName, controls] : table)
            for (QWidget* control : controls)
                write(control, slot(slotName));
    };
    // A control left out of this table keeps its old caption after a language switch.
    const SlotControls captions = {
        {TextSlot::PrevPageCaption, {Button3, Button4, Button7, Button10, Button13, Button17}},
        {TextSlot::NextPageCaption, {Button2, Button5}},
        {TextSlot::EndCaption, {Button1, Button6, Button9, Button12, Button15, Button19}},
        {TextSlot::FinishCaption, {Button8, Button11, Button14, Button18}},
        {TextSlot::IntroLine1, {Label4}},
        {TextSlot::IntroLine2, {Label5}},
        {TextSlot::ModdedByLabel, {Label18}},
        {TextSlot::MailLabel, {Label20}},
        {TextSlot::FolderPrompt, {Label9}},
        {TextSlot::BackslashHint, {Label17}},
        {TextSlot::BrowseFolderCaption, {Button16}},
        {TextSlot::StockCarQuestion, {Label10}},
        {TextSlot::BackupQuestion, {Label11}},
        {TextSlot::YesCaption, {RadioButton4}},
        {TextSlot::NoCaption, {RadioButton5}},
        {TextSlot::ColoursLabel, {Label24}},
        {TextSlot::DoneLine1, {Label13}},
        {TextSlot::DoneLine2, {Label14}},
        {TextSlot::CreditsLine, {Label7}},
        {TextSlot::SetupIniError, {Label16}},
        {TextSlot::SoundsQuestion, {Label27}},
        {TextSlot::VehiclesQuestion, {Label28}},
        {TextSlot::IntegrateSoundsCaption, {CheckBox1}},
        {TextSlot::BackupSoundsCaption, {CheckBox2}},
        {TextSlot::IntegrateVehiclesCaption, {CheckBox3}},
        {TextSlot::BackupVehiclesCaption, {CheckBox4}},
        {TextSlot::OptionNote, {Label29, Label30}},
        {TextSlot::MultiChoiceLabel, {Label32}},
        {TextSlot::CancelChoiceCaption, {Button20}},
        {TextSlot::ApplyChoiceCaption, {Button21}},
    };
    writeTexts(captions, setCaption);
    // Kept out of the table because setCaption only handles labels and buttons, not a combo box's
    // edit text.
    ComboBox1->setEditText(slot(TextSlot::ChoosePrompt));
    // Pages and lists get only accessible names. BitBtn1 shares the multiple choice page's name,
    // and ListView1 shares the car list page's name.
    const SlotControls names = {
        {TextSlot::LanguagePageName, {page(pages::kLanguage)}},
        {TextSlot::IntroPageName, {page(pages::kIntro)}},
        {TextSlot::ChoicePageName, {page(pages::kChoice)}},
        {TextSlot::MultiChoiceName, {page(pages::kMultiChoice), BitBtn1}},
        {TextSlot::OptionsPageName, {page(pages::kOptions)}},
        {TextSlot::DonePageName, {page(pages::kDone)}},
        {TextSlot::ErrorPageName, {page(pages::kError)}},
        {TextSlot::CarListName, {page(pages::kCarList), ListView1}},
        {TextSlot::ModelVariantsName, {ComboBox7}},
        {TextSlot::StockCarName, {ComboBox1}},
        {TextSlot::StockCarsName, {ListBox2}},
        {TextSlot::ColoursName, {ComboBox2}},
    };
    // Runs after the captions, so each switch rewrites visible texts and accessible names from the
    // same slots.
    writeTexts(names, setName);
}

}  // namespace installer
