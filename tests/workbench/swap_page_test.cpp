// The swap page: the model, the maps files and the stock car of a swap, start over and close.
#include "tests/support/keyboard.h"
#include "tests/support/pictures.h"
#include "tests/support/qt_printers.h"
#include "tests/workbench/swap_fixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Field;
using testing_support::BoxKind;
using testing_support::pressOn;
using testing_support::SwapTest;
using texts::TextSlot;

// Adds readers over the form's maps state, so tests can compare the rows the form stores with the
// names the list box shows.
class SwapPageTest : public SwapTest {
protected:
    // Collects the stored full path of each row in row order, for comparison with the paths handed
    // to the picker.
    std::vector<std::string> mapsPaths() const
    {
        std::vector<std::string> paths;
        for (const workbench::PairedFile& file : form->swapMapsFiles_.rows())
            paths.push_back(file.path);
        return paths;
    }

    // Reads the visible row texts top to bottom; the tests expect bare file names, e.g.
    // "wheels/wheel.tga" shows as "wheel.tga".
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < form->ListBox2->count(); ++row)
            names << form->ListBox2->item(row)->text();
        return names;
    }
};

// Picks a model, then cancels a second pick. The first choice must survive, and the next dialog
// must open at that file.
TEST_F(SwapPageTest, TheModelPickerShowsTheEndOfTheChosenPathAndParksTheFocus)
{
    start();
    showActive();
    // Nested folders make the path long, so the cursor check decides which end of the path stays
    // in view.
    const std::string model = pickable("a folder with a rather long name/and another one/speedster.4ds");
    chooseModel(model);

    EXPECT_EQ(form->chosenModelPath_, model);
    EXPECT_EQ(form->Edit1->text().toStdString(), model);
    EXPECT_EQ(form->Edit1->cursorPosition(), form->Edit1->text().length());
    // After a pick the focus leaves Edit1 for Editextra.
    EXPECT_TRUE(form->Editextra->hasFocus());
    EXPECT_EQ(form->OpenDialog1.fileName.toStdString(), model);

    // A missing answer stands for the user cancelling the picker.
    dialogs->expectFiles(std::nullopt);
    form->Button1->click();
    EXPECT_EQ(form->chosenModelPath_, model);
    EXPECT_EQ(dialogs->openRequests().back().fileName.toStdString(), model);  // opens at the last file
}

TEST_F(SwapPageTest, AddingMapsFilesAppendsEveryChosenFileInOrderAlsoOnesAlreadyListed)
{
    start();
    const std::string paint = pickable("paint.bmp");
    const std::string wheel = pickable("wheels/wheel.tga");
    // Index 3 is set beforehand, so the check below shows the maps picker resets the filter to 1
    // on each open.
    form->OpenDialog2.filterIndex = 3;  // left at the sounds by another picker
    addMapsFiles({paint, wheel});
    // Choosing paint.bmp again appends a third row instead of being dropped as a duplicate.
    addMapsFiles({paint});

    EXPECT_THAT(mapsPaths(), ElementsAre(paint, wheel, paint));
    EXPECT_THAT(shownNames(), ElementsAre("paint.bmp", "wheel.tga", "paint.bmp"));
    EXPECT_THAT(dialogs->openRequests(), testing::Each(Field(&ui::OpenDialogState::filterIndex, 1)));

    // A cancelled pick adds nothing, so the count stays at three.
    dialogs->expectFiles(std::nullopt);
    form->Button3->click();
    EXPECT_EQ(form->swapMapsFiles_.size(), 3);
}

// With no row selected, Show path and Change path each show a message, and Remove still asks its
// warning question. Answering yes to it leaves the one row in place.
TEST_F(SwapPageTest, WithoutASelectedRowTheRowButtonsSayNoEntryIsSelected)
{
    startIn("de");
    addMapsFiles({pickable("paint.bmp")});
    // Index 2 is set first, so the check below shows Change path resets the filter even when no
    // row is selected.
    form->OpenDialog2.filterIndex = 2;
    // Queues one message for each of the next two clicks.
    dialogs->expect(BoxKind::Message).expect(BoxKind::Message);
    form->Button4->click();
    form->Button5->click();
    dialogs->expectQuestion(BoxKind::AskWarning, true);
    form->Button6->click();

    EXPECT_EQ(dialogs->shown().at(1).text, "Kein Eintrag ausgewählt!");
    EXPECT_EQ(dialogs->shown().at(2).text, "Kein Eintrag ausgewählt!");
    EXPECT_EQ(dialogs->shown().at(3).text, "Eintrag wirklich löschen?");
    EXPECT_EQ(form->OpenDialog2.filterIndex, 1);  // "Pfad ändern" sets it before it looks
    EXPECT_EQ(form->swapMapsFiles_.size(), 1);
}

// Show path builds its text from the file path prefix slot, a line break and the full path of the
// selected row; row 1 holds wheel.tga.
TEST_F(SwapPageTest, ShowPathShowsTheSelectedRowsFullPath)
{
    start();
    const std::string wheel = pickable("wheel.tga");
    addMapsFiles({pickable("paint.bmp"), wheel});
    form->ListBox2->setCurrentRow(1);
    dialogs->expect(BoxKind::Information);
    form->Button4->click();
    EXPECT_EQ(dialogs->shown().back().text,
              form->slot(TextSlot::FilePathPrefix) + "\n" + QString::fromStdString(wheel));
}

// Change path opens at the selected row's file and puts only the first chosen file in that row.
// Here body.bmp replaces paint.bmp in row 0, and the second choice is not added.
TEST_F(SwapPageTest, ChangePathTakesTheFirstChosenFileInPlaceOfTheSelectedRow)
{
    start();
    const std::string paint = pickable("paint.bmp");
    const std::string wheel = pickable("wheel.tga");
    const std::string body = pickable("body.bmp");
    addMapsFiles({paint, wheel});
    form->ListBox2->setCurrentRow(0);
    // Two files come back from the dialog to show that only the first one is used.
    dialogs->expectFiles(QStringList{QString::fromStdString(body), QString::fromStdString(paint)});
    form->Button5->click();

    EXPECT_EQ(dialogs->openRequests().back().fileName.toStdString(), paint);  // opens at the row's file
    EXPECT_THAT(mapsPaths(), ElementsAre(body, wheel));
    EXPECT_THAT(shownNames(), ElementsAre("body.bmp", "wheel.tga"));
    EXPECT_EQ(form->ListBox2->currentRow(), 0);
    EXPECT_TRUE(form->ListBox2->item(0)->isSelected());
}

// Answering no keeps both rows. Answering yes removes row 0 from the stored list and the list box
// alike and leaves nothing selected.
TEST_F(SwapPageTest, RemovingAsksAndRemovesTheSelectedRowFromBothLists)
{
    start();
    const std::string paint = pickable("paint.bmp");
    const std::string wheel = pickable("wheel.tga");
    addMapsFiles({paint, wheel});
    form->ListBox2->setCurrentRow(0);

    dialogs->expectQuestion(BoxKind::AskWarning, false);
    form->Button6->click();
    EXPECT_EQ(form->swapMapsFiles_.size(), 2);

    dialogs->expectQuestion(BoxKind::AskWarning, true);
    form->Button6->click();
    EXPECT_THAT(mapsPaths(), ElementsAre(wheel));
    EXPECT_THAT(shownNames(), ElementsAre("wheel.tga"));
    EXPECT_TRUE(form->ListBox2->selectedItems().isEmpty());
}

// One step of the table: the combo box index to pick, and whether the backup box must then be
// enabled.
struct StockCarChoice {
    int index;
    bool modelInGame;  // model file 1 lies in "models"
    bool backupOffered;
};

TEST_F(SwapPageTest, TheBackupBoxIsOfferedUncheckedExactlyWhenTheStockCarsModelFileLiesInTheGame)
{
    const std::vector<StockCarChoice> choices = {
        {88, true, true},
        {1, true, true},  // unchecked again, after it was checked for the car before
        {2, false, false},
        {0, false, false},  // a heading
        {88, true, true},
        {31, false, false},  // a blank row
    };
    // Only cars 88 and 1 get their model files in the game folder, which matches the rows marked
    // as in the game.
    game.addStockCar(88);
    game.addStockCar(1);
    start();
    for (const StockCarChoice& choice : choices) {
        SCOPED_TRACE(choice.index);
        // The box is checked whenever it is enabled before a pick, so the final check proves each
        // pick unchecks it again.
        form->CheckBox1->setChecked(form->CheckBox1->isEnabled());
        form->ComboBox1->setCurrentIndex(choice.index);
        EXPECT_EQ(form->stockCarIndex_, choice.index);
        // The form must take the catalogue row for any index, headings and blank rows included.
        EXPECT_EQ(form->stockCarEntry_, stockcars::catalogueRow(choice.index));
        EXPECT_EQ(form->CheckBox1->isEnabled(), choice.backupOffered);
        EXPECT_FALSE(form->CheckBox1->isChecked());
    }
}

// Answering no to the restart question must leave the model, the maps files and the stock car
// choice untouched.
TEST_F(SwapPageTest, StartingOverAnsweredNoKeepsEveryInput)
{
    start();
    chooseModel(pickable("new.4ds"));
    addMapsFiles({pickable("paint.bmp")});
    form->ComboBox1->setCurrentIndex(88);
    dialogs->expectQuestion(BoxKind::AskWarning, false);
    form->Button8->click();

    EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::RestartQuestion));
    EXPECT_FALSE(form->chosenModelPath_.empty());
    EXPECT_EQ(form->swapMapsFiles_.size(), 1);
    EXPECT_EQ(form->ComboBox1->currentIndex(), 88);
}

// Every input of the swap page and the extended settings is filled before the yes answer.
TEST_F(SwapPageTest, StartingOverClearsEveryInputOfThePageAndTheExtendedSettings)
{
    game.addStockCar(88);
    game.addTablesFile();
    start();
    chooseModel(pickable("new.4ds"));
    addMapsFiles({pickable("paint.bmp")});
    form->ComboBox1->setCurrentIndex(88);
    form->CheckBox1->setChecked(true);
    form->ListBox12->item(5)->setSelected(true);
    // The combo box is disabled here, so the checks below show that starting over enables it
    // again.
    form->ComboBox1->setEnabled(false);
    // Opens the extended settings, so their seven file pickers can each be given a file.
    form->Button70->click();
    const std::vector<QPushButton*> pickers = {form->Button10, form->Button12, form->Button15, form->Button18,
                                               form->Button23, form->Button28, form->Button20};
    for (QPushButton* picker : pickers) {
        dialogs->expectFiles(QStringList{QString::fromStdString(pickable("file"))});
        picker->click();
    }
    form->CheckBox2->setChecked(true);

    dialogs->expectQuestion(BoxKind::AskWarning, true);
    form->Button8->click();

    EXPECT_TRUE(form->chosenModelPath_.empty());
    EXPECT_TRUE(form->Edit1->text().isEmpty());
    EXPECT_TRUE(form->swapMapsFiles_.empty());
    EXPECT_EQ(form->ListBox2->count(), 0);
    EXPECT_TRUE(form->OpenDialog1.fileName.isEmpty());
    EXPECT_TRUE(form->OpenDialog2.fileName.isEmpty());
    EXPECT_TRUE(form->ComboBox1->isEnabled());
    // The combo box shows no row, yet the form keeps index 88 while its entry falls back to an
    // empty one.
    EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(form->ComboBox1->currentText(), "");  // the prompt shows as placeholder
    EXPECT_EQ(form->stockCarIndex_, 88);
    EXPECT_EQ(form->stockCarEntry_, stockcars::StockCarEntry{});
    EXPECT_TRUE(form->ListBox12->selectedItems().isEmpty());
    EXPECT_EQ(form->ListBox12->currentRow(), -1);
    EXPECT_FALSE(form->CheckBox1->isEnabled());
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_TRUE(form->chosenDamageModelPath_.empty());
    EXPECT_THAT(form->chosenSoundPaths_, testing::Each(testing::IsEmpty()));
    EXPECT_TRUE(form->chosenTablesPath_.empty());
    for (QLineEdit* field : {form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Edit6, form->Edit7, form->Edit8})
        EXPECT_TRUE(field->text().isEmpty());
    for (QPushButton* clear : {form->Button26, form->Button14, form->Button17, form->Button22, form->Button25,
                               form->Button30, form->Button27})
        EXPECT_FALSE(clear->isEnabled());
    EXPECT_FALSE(form->CheckBox2->isEnabled());
    EXPECT_FALSE(form->CheckBox2->isChecked());
    // The extended settings stay open.
    EXPECT_FALSE(form->Panel2->isHidden());
    EXPECT_EQ(form->extendedToggleState_, "<<");
}

// Runs a whole swap from the keyboard. Return on the model picker and keypad Enter on the maps
// picker choose the files, and Return on Button7 does the swap. The model lands as
// models/speedster00.4ds, the maps file is copied into maps, and one car is listed.
TEST_F(SwapPageTest, EnterOnTheFocusedButtonsChoosesTheFilesAndChangesTheCar)
{
    game.addStockCar(88);
    start();
    showActive();
    dialogs->expectFiles(QStringList{QString::fromStdString(pickable("new.4ds", "new model"))});
    pressOn(form->Button1, Qt::Key_Return);
    dialogs->expectFiles(QStringList{QString::fromStdString(pickable("paint.bmp", "paint"))});
    // Keypad Enter is a different key from Return and carries the keypad modifier, so both keys
    // are covered.
    pressOn(form->Button3, Qt::Key_Enter, Qt::KeypadModifier);
    form->ComboBox1->setCurrentIndex(88);
    // Queues an information box, then a text input answered with "Speedster"; the model's new file
    // name is built from it.
    dialogs->expect(BoxKind::Information).expectInput(QString("Speedster"));
    pressOn(form->Button7, Qt::Key_Return);

    EXPECT_EQ(game.readFile("models/speedster00.4ds"), "new model");
    EXPECT_EQ(game.readFile("maps/paint.bmp"), "paint");
    EXPECT_EQ(form->carList_.size(), 1u);
}

// Return on the green arrow brings up Panel9 in place of the swap page, and Return on the page bar
// button brings the swap page back.
TEST_F(SwapPageTest, TheGreenArrowAndThePageBarAnswerEnter)
{
    start();
    showActive();
    pressOn(form->BitBtn1, Qt::Key_Return);
    EXPECT_FALSE(form->Panel9->isHidden());
    EXPECT_TRUE(form->Panel1->isHidden());
    pressOn(form->SpeedButton2, Qt::Key_Return);
    EXPECT_FALSE(form->Panel1->isHidden());
    EXPECT_TRUE(form->Panel9->isHidden());
}

// Button8 and Button9 lie below the window's edge, so only the keyboard can reach them; Return
// must still start over and close.
TEST_F(SwapPageTest, TheButtonsBelowTheWindowsEdgeWorkWithEnterWhenTheyHoldTheFocus)
{
    start();
    showActive();
    chooseModel(pickable("new.4ds"));
    dialogs->expectQuestion(BoxKind::AskWarning, true);
    pressOn(form->Button8, Qt::Key_Return);
    EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::RestartQuestion));
    EXPECT_TRUE(form->chosenModelPath_.empty());

    pressOn(form->Button9, Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    // Closing the window writes the car list into the game folder.
    EXPECT_TRUE(game.exists("tolvane/cars/carlist.sav"));
}

TEST_F(SwapPageTest, CloseProgramClosesTheWindowWhichWritesTheCarList)
{
    start();
    form->show();
    form->Button9->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(game.exists("tolvane/cars/carlist.sav"));
}

}  // namespace

namespace {

// Fills the page with German texts and a selected maps row, then saves a picture that must match
// the form's size.
TEST_F(SwapPageTest, APictureOfTheFilledPageIsWrittenForAPersonToLookAt)
{
    game.addStockCar(88);
    startIn("de");
    form->show();
    chooseModel(pickable("Velmo Speedster Roadster 1935/speedster_roadster_1935.4ds"));
    addMapsFiles({pickable("speedster_paint.bmp"), pickable("speedster_wheel.tga")});
    form->ListBox2->setCurrentRow(1);
    form->ComboBox1->setCurrentIndex(88);
    form->CheckBox1->setChecked(true);

    const QString file = testing_support::picturePath(QStringLiteral("swap-page-filled.png"));
    // If saving fails the test stops here, so the size check never reads a missing file.
    ASSERT_TRUE(form->grab().save(file));
    EXPECT_EQ(QImage(file).size(), form->size());
}

}  // namespace
