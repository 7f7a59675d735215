// The extended settings: the panel's toggle and the optional files of a swap.
#include "tests/support/pictures.h"
#include "tests/support/qt_printers.h"
#include "tests/workbench/swap_fixture.h"

namespace {

using testing_support::BoxKind;
using testing_support::SwapTest;
using texts::TextSlot;
using workbench::TForm1;

class ExtendedSettingsTest : public SwapTest {};

// Tests the toggle's two clicks: one to open the panel and one to close it.
TEST_F(ExtendedSettingsTest, TheToggleShowsAndHidesThePanelWithItsCaption)
{
    start();
    ASSERT_TRUE(form->Panel2->isHidden());
    form->Button70->click();
    EXPECT_FALSE(form->Panel2->isHidden());
    // The open panel sits at (88, 56) in the window.
    EXPECT_EQ(form->Panel2->pos(), QPoint(88, 56));
    EXPECT_EQ(form->Button70->text(), form->slot(TextSlot::ToStandardCaption));
    // The toggle's state follows its caption: "<<" while the panel is shown and ">>" while it is
    // hidden.
    EXPECT_EQ(form->extendedToggleState_, "<<");

    form->Button70->click();
    EXPECT_TRUE(form->Panel2->isHidden());
    EXPECT_EQ(form->Button70->text(), form->slot(TextSlot::ToExtendedCaption));
    EXPECT_EQ(form->extendedToggleState_, ">>");
}

TEST_F(ExtendedSettingsTest, AfterThePageBarHidTheOpenPanelOneClickShowsItAgain)
{
    start();
    form->Button70->click();
    // Moving to another page and back hides the panel while it is open.
    form->SpeedButton3->click();
    form->SpeedButton2->click();
    ASSERT_TRUE(form->Panel2->isHidden());

    // A single click shows the panel again, so the toggle's state does not still say the panel is
    // open.
    form->Button70->click();
    EXPECT_FALSE(form->Panel2->isHidden());
    EXPECT_EQ(form->Button70->text(), form->slot(TextSlot::ToStandardCaption));
    EXPECT_EQ(form->extendedToggleState_, "<<");
}

// One picker of the extended panel: its button, its clear button and its text field as member
// pointers into TForm1, with an accessor for the path the form stores.
struct PickerRow {
    const char* name;
    QPushButton* TForm1::*picker;
    QPushButton* TForm1::*clearButton;
    QLineEdit* TForm1::*field;
    std::string& (*chosenPath)(TForm1&);
    // Any other value is the filter index that the picker's dialog must be opened with.
    int filterIndex;  // 0: OpenDialog1
};

std::string& damageModelPath(TForm1& form) { return form.chosenDamageModelPath_; }
// One accessor per sound slot, so each row can point to a plain function.
template <int sound>
std::string& soundPath(TForm1& form) { return form.chosenSoundPaths_[sound]; }
std::string& tablesPath(TForm1& form) { return form.chosenTablesPath_; }

// The sound rows use slots 0 to 4 in the same order as the swap's sounds; sounds use filter 3 and
// the tables file uses filter 2.
const std::vector<PickerRow> kPickerRows = {
    {"damage model", &TForm1::Button10, &TForm1::Button26, &TForm1::Edit2, damageModelPath, 0},
    {"engine start", &TForm1::Button12, &TForm1::Button14, &TForm1::Edit3, soundPath<0>, 3},
    {"engine stop", &TForm1::Button15, &TForm1::Button17, &TForm1::Edit4, soundPath<1>, 3},
    {"base tone", &TForm1::Button18, &TForm1::Button22, &TForm1::Edit5, soundPath<2>, 3},
    {"acceleration", &TForm1::Button23, &TForm1::Button25, &TForm1::Edit6, soundPath<3>, 3},
    {"horn", &TForm1::Button28, &TForm1::Button30, &TForm1::Edit7, soundPath<4>, 3},
    {"tables file", &TForm1::Button20, &TForm1::Button27, &TForm1::Edit8, tablesPath, 2},
};

TEST_F(ExtendedSettingsTest, EveryPickerRemembersTheFirstChosenFileAndEveryClearButtonForgetsItAfterAsking)
{
    start();
    showActive();
    form->Button70->click();
    const std::string model = pickable("new.4ds");
    // The model is chosen first, so the damage-model picker, which shares OpenDialog1, can be seen
    // to open at the model's path.
    chooseModel(model);
    for (const PickerRow& row : kPickerRows) {
        SCOPED_TRACE(row.name);
        TForm1& window = *form;
        const std::string first = pickable(std::string(row.name) + "/first");
        const std::string second = pickable(std::string(row.name) + "/second");
        // Set to 4 before each click, so a matching filter index shows that the picker itself set
        // it.
        window.OpenDialog2.filterIndex = 4;
        // Two files are offered, and only the first is kept.
        dialogs->expectFiles(QStringList{QString::fromStdString(first), QString::fromStdString(second)});
        (window.*row.picker)->click();

        const ui::OpenDialogState& shown = dialogs->openRequests().back();
        if (row.filterIndex == 0)
            EXPECT_EQ(shown.fileName.toStdString(), model);  // OpenDialog1, shared with the model picker
        else
            EXPECT_EQ(shown.filterIndex, row.filterIndex);
        EXPECT_EQ(row.chosenPath(window), first);
        EXPECT_EQ((window.*row.field)->text().toStdString(), first);
        // The cursor ends at the end of the path.
        EXPECT_EQ((window.*row.field)->cursorPosition(), (window.*row.field)->text().length());
        EXPECT_TRUE(window.Editextra->hasFocus());
        EXPECT_TRUE((window.*row.clearButton)->isEnabled());

        // The warning is declined this time, so the path stays.
        dialogs->expectQuestion(BoxKind::AskWarning, false);
        (window.*row.clearButton)->click();
        EXPECT_EQ(row.chosenPath(window), first);

        // Now it is accepted: the path, the field and the clear button's enabled state are all
        // cleared.
        dialogs->expectQuestion(BoxKind::AskWarning, true);
        (window.*row.clearButton)->click();
        EXPECT_EQ(dialogs->shown().back().text, window.slot(TextSlot::ConfirmDeleteQuestion));
        EXPECT_TRUE(row.chosenPath(window).empty());
        EXPECT_TRUE((window.*row.field)->text().isEmpty());
        EXPECT_FALSE((window.*row.clearButton)->isEnabled());
    }
    // Clearing the damage model, which shares the model's dialog, leaves the chosen model
    // untouched.
    EXPECT_EQ(form->chosenModelPath_, model);
}

TEST_F(ExtendedSettingsTest, ACancelledPickerChangesNothing)
{
    start();
    const std::string horn = pickable("horn.wav");
    // The second click's dialog is cancelled.
    dialogs->expectFiles(QStringList{QString::fromStdString(horn)}).expectFiles(std::nullopt);
    form->Button28->click();
    form->Button28->click();
    // After the cancel, the first chosen horn is still there.
    EXPECT_EQ(form->chosenSoundPaths_[4], horn);
    EXPECT_EQ(form->Edit7->text().toStdString(), horn);
}

TEST_F(ExtendedSettingsTest, TheTablesPickerOffersTheBackupAnewOnlyWhileTheGameHasItsTablesFile)
{
    start();
    const QStringList tables{QString::fromStdString(pickable("my.bin"))};
    dialogs->expectFiles(tables);
    form->Button20->click();
    // The game has no tables file yet, so the backup option stays off.
    EXPECT_FALSE(form->CheckBox2->isEnabled());

    game.addTablesFile();
    dialogs->expectFiles(tables);
    form->Button20->click();
    EXPECT_TRUE(form->CheckBox2->isEnabled());
    // Once the game has a tables file, picking a new one enables the option but leaves it
    // unchecked.
    EXPECT_FALSE(form->CheckBox2->isChecked());

    form->CheckBox2->setChecked(true);
    dialogs->expectFiles(tables);
    form->Button20->click();
    EXPECT_TRUE(form->CheckBox2->isEnabled());
    // Picking again clears a checked option, so each new tables file asks for the backup afresh.
    EXPECT_FALSE(form->CheckBox2->isChecked());

    form->CheckBox2->setChecked(true);
    dialogs->expectQuestion(BoxKind::AskWarning, true);
    form->Button27->click();
    // Clearing the tables file disables and unchecks the option.
    EXPECT_FALSE(form->CheckBox2->isEnabled());
    EXPECT_FALSE(form->CheckBox2->isChecked());
}

}  // namespace

namespace {

TEST_F(ExtendedSettingsTest, APictureOfThePanelWithChosenFilesIsWrittenForAPersonToLookAt)
{
    // The game is given a tables file, so the backup option can be checked for the picture.
    game.addTablesFile();
    // Starts with the German texts.
    startIn("de");
    form->show();
    form->Button70->click();
    const std::vector<std::pair<QPushButton*, std::string>> picks = {
        {form->Button10, "Velmo Speedster Roadster 1935/speedster_crash.4ds"},
        {form->Button12, "sounds/speedster_on.wav"},
        {form->Button28, "sounds/speedster_horn.wav"},
        {form->Button20, "tables/vehicles_speedster.bin"},
    };
    // Each picker is fed one file, so its field shows the path in the picture.
    for (const auto& [picker, name] : picks) {
        dialogs->expectFiles(QStringList{QString::fromStdString(pickable(name))});
        picker->click();
    }
    form->CheckBox2->setChecked(true);

    const QString file = testing_support::picturePath(QStringLiteral("extended-settings-filled.png"));
    ASSERT_TRUE(form->grab().save(file));
    // The saved picture has the size of the whole window.
    EXPECT_EQ(QImage(file).size(), form->size());
}

}  // namespace
