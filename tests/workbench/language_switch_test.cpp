// The language switch and the context help.
#include "platform/ini_file.h"
#include "tests/support/qt_printers.h"
#include "tests/support/toolkit_words.h"
#include "tests/support/table_cells.h"
#include "tests/workbench/workbench_fixture.h"
#include "cardata/stock_car_lists.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using stockcars::Language;
using testing_support::cellText;
using testing_support::columnCaption;
using testing_support::toolkitWordsIn;
using testing_support::toolkitWordsOver;
using testing_support::WorkbenchTest;
using texts::TextSlot;

// One move event with no button held, delivered at once; the help areas react to such moves.
void moveMouseOver(QWidget* widget, QPoint position = QPoint(3, 3))
{
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The slot texts use CRLF line breaks, which are turned into LF so they compare equal to text read
// back from the widgets.
QString textIn(Language language, TextSlot slot)
{
    return QString::fromStdString(texts::slotText(language, slot)).replace("\r\n", "\n");
}

class LanguageSwitchTest : public WorkbenchTest {};

// Assistive technology names a list by its accessible name only; an edit takes its box's title.
TEST_F(LanguageSwitchTest, ListsAreNamedAfterTheirBoxesInTheNewLanguage)
{
    start();
    // Czech and then German: after each switch the list's accessible name must follow its group
    // box's new title, and must not be empty.
    form->TntComboBox1->setCurrentIndex(2);
    EXPECT_EQ(form->ListBox2->accessibleName(), form->GroupBox2->title());
    EXPECT_EQ(form->ListBox12->accessibleName(), form->GroupBox29->title());
    form->TntComboBox1->setCurrentIndex(0);
    EXPECT_EQ(form->ListBox2->accessibleName(), form->GroupBox2->title());
    EXPECT_FALSE(form->ListBox2->accessibleName().isEmpty());
}

QString accessibleNameOf(QWidget* control)
{
    // Reads the name as assistive technology receives it, which can differ from the widget's own
    // accessibleName property.
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// The arrow button has no caption, so without a name of its own it would take its box's title,
// as the stock car list beside it does.
TEST_F(LanguageSwitchTest, TheArrowButtonBesideTheStockCarListHasANameOfItsOwnInTheLanguageShown)
{
    start();
    for (const Language language : {Language::German, Language::English, Language::Czech, Language::French}) {
        // The enum value is used as the chooser index, so the order German, English, Czech, French
        // must match the chooser's rows.
        form->TntComboBox1->setCurrentIndex(static_cast<int>(language));
        const QString name = accessibleNameOf(form->BitBtn1);
        EXPECT_EQ(name, textIn(language, TextSlot::MultiSelectionButtonName));
        // The combo box in the same box carries the name the button would otherwise take, so the
        // two must differ.
        EXPECT_NE(name, accessibleNameOf(form->ComboBox1));
    }
}

TEST_F(LanguageSwitchTest, CzechFillsBothStockCarListsAndIsSaved)
{
    start();
    // A row selected before the switch checks that refilling the list keeps the selection.
    form->ListBox12->item(5)->setSelected(true);
    form->TntComboBox1->setCurrentIndex(2);

    EXPECT_EQ(form->languageCode_, "cs");
    const std::vector<std::string>& czech = stockcars::stockCarList(Language::Czech);
    ASSERT_EQ(form->ComboBox1->count(), 208);
    ASSERT_EQ(form->ListBox12->count(), 208);
    for (int row = 0; row < 208; ++row) {
        EXPECT_EQ(form->ComboBox1->itemText(row).toStdString(), czech[row]);
        EXPECT_EQ(form->ListBox12->item(row)->text().toStdString(), czech[row]);
    }
    ASSERT_EQ(form->ListBox12->selectedItems().size(), 1);  // the selection stays
    EXPECT_EQ(form->ListBox12->row(form->ListBox12->selectedItems().first()), 5);
    EXPECT_EQ(form->SpeedButton4->text(), "Seznam aut");
    EXPECT_EQ(form->SpeedButton3->text(), "Setup-soubor\nvytvorit");
    EXPECT_EQ(form->ComboBox1->placeholderText(), textIn(Language::Czech, TextSlot::StockCarPrompt));
    EXPECT_EQ(form->slot(TextSlot::IncompleteMessage), textIn(Language::Czech, TextSlot::IncompleteMessage));
    EXPECT_EQ(columnCaption(form->ListView1, 0), textIn(Language::Czech, TextSlot::NewCarColumn));
    EXPECT_EQ(columnCaption(form->ListView1, 2), "ID");

    // Saving must write the new code "cs" into the game folder's ini file.
    form->Button69->click();
    EXPECT_EQ(platform::readIniString(game.path() + "tolvane/tolvane.ini", "language", "lang"), "cs");
}

TEST_F(LanguageSwitchTest, KeepsTheChosenStockCarChosen)
{
    start();
    form->ComboBox1->setCurrentIndex(88);
    form->TntComboBox1->setCurrentIndex(0);
    EXPECT_EQ(form->ComboBox1->currentIndex(), 88);
    EXPECT_EQ(form->ComboBox1->currentText(), "Velmo Speedster (silber)");
}

TEST_F(LanguageSwitchTest, AfterASavedCodeThatAppliedNoLanguageChoosingGermanAppliesIt)
{
    // "xx" matches no language, so the start applies none: the radio button keeps its design state
    // and the text slots stay empty until German is chosen.
    startIn("xx");
    ASSERT_TRUE(form->RadioButton1->isChecked());  // as in the design
    ASSERT_TRUE(form->slot(TextSlot::IncompleteMessage).isEmpty());
    form->TntComboBox1->setCurrentIndex(0);
    EXPECT_EQ(form->languageCode_, "de");
    EXPECT_EQ(form->slot(TextSlot::IncompleteMessage), textIn(Language::German, TextSlot::IncompleteMessage));
    EXPECT_EQ(form->ListBox12->count(), 208);
}

TEST_F(LanguageSwitchTest, ChoosingTheLanguageInForceChangesNothing)
{
    // The length is given explicitly because the content holds zero bytes that would otherwise end
    // the string early.
    game.writeFile("tolvane/cars/carlist.sav", std::string("LVF\0\0", 5));
    start();
    moveMouseOver(form->GroupBox1);
    const QString help = form->Memo1->toPlainText();
    ASSERT_FALSE(help.isEmpty());
    // The file yields no rows, so the one row now present is the one added here; reloading the
    // list from the file would lose it.
    form->carList_.push_back({"not yet written", {"label", "1"}, 0});

    form->TntComboBox1->setCurrentIndex(1);  // English is in force
    EXPECT_EQ(form->Memo1->toPlainText(), help);
    EXPECT_EQ(form->carList_.size(), 1u);  // no reload
}

TEST_F(LanguageSwitchTest, EmptiesTheHelpBoxAndKeepsTheHelpNumber)
{
    start();
    moveMouseOver(form->GroupBox1);
    // The switch empties the help box but keeps help number 1, so hovering GroupBox1 again writes
    // nothing until another area has been hovered.
    form->TntComboBox1->setCurrentIndex(0);
    EXPECT_EQ(form->Memo1->toPlainText(), "");
    EXPECT_EQ(form->helpNumberShown_, 1);

    moveMouseOver(form->GroupBox1);  // the area shown last writes nothing until another was shown
    EXPECT_EQ(form->Memo1->toPlainText(), "");
    moveMouseOver(form->GroupBox2);
    moveMouseOver(form->GroupBox1);
    EXPECT_EQ(form->Memo1->toPlainText(), textIn(Language::German, TextSlot::Help1Model));
}

TEST_F(LanguageSwitchTest, RelabelsTheCarListWhenItsFileExists)
{
    game.writeFile("tolvane/cars/carlist.sav", std::string("LVF\0\0", 5));
    start();
    // One row for stock car 88 with an out-of-date label, written to the file before the switch.
    form->carList_ = {{"Speedster", {"old", "88"}, 0}};
    form->SaveListView();
    // Index 3 is French; the row's label must become entry 88 of the French stock car list, both
    // in memory and in the view.
    form->TntComboBox1->setCurrentIndex(3);
    ASSERT_EQ(form->carList_.size(), 1u);
    EXPECT_EQ(form->carList_[0].subItems[0], stockcars::stockCarList(Language::French)[88]);
    EXPECT_EQ(cellText(form->ListView1, 0, 1).toStdString(), stockcars::stockCarList(Language::French)[88]);
}

// A chooser index and the language whose toolkit words the box buttons must then show.
struct ToolkitCase {
    const char* name;
    int chooserIndex;
    Language language;
};

class ToolkitLanguageTest : public WorkbenchTest, public testing::WithParamInterface<ToolkitCase> {};

TEST_P(ToolkitLanguageTest, TheBoxesButtonsSpeakTheChosenLanguageAndEnglishAgainAfterIt)
{
    start();
    form->TntComboBox1->setCurrentIndex(GetParam().chooserIndex);
    EXPECT_EQ(toolkitWordsOver(*form), toolkitWordsIn(GetParam().language));

    // Index 1 brings English back, and the words must follow.
    form->TntComboBox1->setCurrentIndex(1);
    EXPECT_EQ(toolkitWordsOver(*form), toolkitWordsIn(Language::English));
}

INSTANTIATE_TEST_SUITE_P(Languages, ToolkitLanguageTest,
                         testing::Values(ToolkitCase{"German", 0, Language::German},
                                         ToolkitCase{"Czech", 2, Language::Czech},
                                         ToolkitCase{"French", 3, Language::French}),
                         [](const testing::TestParamInfo<ToolkitCase>& info) { return std::string(info.param.name); });

class ToolkitStartLanguageTest : public WorkbenchTest {};

TEST_F(ToolkitStartLanguageTest, TheSavedLanguageSpeaksFromTheStart)
{
    // A saved "de" must give German toolkit words without any switch.
    startIn("de");
    EXPECT_EQ(toolkitWordsOver(*form), toolkitWordsIn(Language::German));
}

class ContextHelpTest : public WorkbenchTest {};

TEST_F(ContextHelpTest, WritesAnAreasTextOnceAndOnlyOverItsOwnSurface)
{
    start();
    moveMouseOver(form->GroupBox3);
    EXPECT_EQ(form->Memo1->toPlainText(), textIn(Language::English, TextSlot::Help3StockCar));
    EXPECT_EQ(form->helpNumberShown_, 3);

    form->Memo1->setPlainText("scrolled by the user");
    // A second move at another point of the same area must not write the text again.
    moveMouseOver(form->GroupBox3, QPoint(5, 5));
    EXPECT_EQ(form->Memo1->toPlainText(), "scrolled by the user");  // the same area writes once

    // Button1 lies inside GroupBox1; neither a move over Button1 nor one sent to GroupBox1 at a
    // point under Button1 may change the help number.
    moveMouseOver(form->Button1);  // a control inside an area is no help area
    moveMouseOver(form->GroupBox1, form->Button1->geometry().center());
    EXPECT_EQ(form->helpNumberShown_, 3);
}

TEST_F(ContextHelpTest, AreasWithTheSameTextStillWriteUnderTheirOwnNumbers)
{
    start();
    moveMouseOver(form->GroupBox6);
    EXPECT_EQ(form->helpNumberShown_, 6);
    // Clearing the box shows that GroupBox12 writes again under its own number 11, even though its
    // text equals that of area 6.
    form->Memo1->clear();
    moveMouseOver(form->GroupBox12);
    EXPECT_EQ(form->helpNumberShown_, 11);
    EXPECT_EQ(form->Memo1->toPlainText(), textIn(Language::English, TextSlot::Help6DamageModel));
}

TEST_F(ContextHelpTest, TheCarListAndTheReadmePageAreHelpAreas)
{
    start();
    // Mouse moves over a list view land on its viewport, so that is the surface that must count as
    // help area 21.
    moveMouseOver(form->ListView1->viewport());
    EXPECT_EQ(form->helpNumberShown_, 21);
    moveMouseOver(form->Panel6, QPoint(2, 2));
    EXPECT_EQ(form->helpNumberShown_, 16);
}

}  // namespace
