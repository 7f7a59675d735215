// The five builder pages: file pickers, "del" buttons, the three paired lists, the paint file,
// the preview and the navigation.
#include "tests/support/pictures.h"
#include "tests/support/qt_printers.h"
#include "tests/workbench/builder_fixture.h"

#include <gmock/gmock.h>

#include <ostream>

namespace {

using testing::ElementsAre;
using testing_support::BoxKind;
using testing_support::BuilderTest;
using texts::TextSlot;
using workbench::TForm1;

// One file picker of the builder and what it fills.
struct Picker {
    const char* name;
    // Pointers to TForm1 members let one test body reach this picker's widgets on whatever form
    // the fixture built.
    QPushButton* TForm1::*button;
    QLineEdit* TForm1::*field;
    QPushButton* TForm1::*clearButton;  // none for the package model
    // Gives the form's own stored path for this picker, so the test reads the very string the
    // picker writes.
    std::string* (*chosen)(TForm1&);
    bool modelDialog;  // OpenDialog1; else OpenDialog2 at the filter index
    // The filter index, counted from 1, that the second dialog must open at; 4 also marks the
    // setup picture, for which fileFor makes a real picture.
    int filterIndex;
};

void PrintTo(const Picker& picker, std::ostream* out)
{
    *out << picker.name;
}

// The five sound pickers share filter 3 and each fills its own element of packageSoundPaths_.
const Picker kPickers[] = {
    {"PackageModel", &TForm1::Button31, &TForm1::Edit9, nullptr, [](TForm1& f) { return &f.packageModelPath_; }, true, 0},
    {"DamageModel", &TForm1::Button32, &TForm1::Edit10, &TForm1::Button33,
     [](TForm1& f) { return &f.packageDamageModelPath_; }, true, 0},
    {"EngineStart", &TForm1::Button38, &TForm1::Edit11, &TForm1::Button40,
     [](TForm1& f) { return &f.packageSoundPaths_[0]; }, false, 3},
    {"EngineStop", &TForm1::Button41, &TForm1::Edit12, &TForm1::Button43,
     [](TForm1& f) { return &f.packageSoundPaths_[1]; }, false, 3},
    {"EngineBaseTone", &TForm1::Button44, &TForm1::Edit13, &TForm1::Button46,
     [](TForm1& f) { return &f.packageSoundPaths_[2]; }, false, 3},
    {"Acceleration", &TForm1::Button47, &TForm1::Edit14, &TForm1::Button49,
     [](TForm1& f) { return &f.packageSoundPaths_[3]; }, false, 3},
    {"Horn", &TForm1::Button50, &TForm1::Edit15, &TForm1::Button52, [](TForm1& f) { return &f.packageSoundPaths_[4]; },
     false, 3},
    {"TablesFile", &TForm1::Button59, &TForm1::Edit16, &TForm1::Button60, [](TForm1& f) { return &f.packageTablesPath_; },
     false, 2},
    {"SetupPicture", &TForm1::Button61, &TForm1::Edit17, &TForm1::Button62, [](TForm1& f) { return &f.setupPicturePath_; },
     false, 4},
};

class BuilderPickerTest : public BuilderTest, public testing::WithParamInterface<Picker> {
protected:
    // The file this picker is for; a picture the preview can show for the setup picture.
    std::string fileFor(const std::string& name) const
    {
        // A setup picture has to load in the preview, or choosing it brings an error box nobody
        // queued; other pickers take any file.
        return GetParam().filterIndex == 4 ? pickablePicture(name + ".bmp") : pickable(name);
    }
};

TEST_P(BuilderPickerTest, TheChosenFileReplacesTheLastAndItsDelButtonForgetsItAfterAsking)
{
    const Picker& picker = GetParam();
    start();
    showActive();
    form->SpeedButton3->click();
    // Set to 1 first, so a picker that kept the last index instead of setting its own fails the
    // check below.
    form->OpenDialog2.filterIndex = 1;
    QLineEdit* field = form.get()->*picker.field;
    std::string& chosen = *picker.chosen(*form);
    // Before any choice the del button is disabled.
    EXPECT_TRUE(picker.clearButton == nullptr || !(form.get()->*picker.clearButton)->isEnabled());

    const std::string first = fileFor("first");
    const std::string second = fileFor("second");
    chooseWith(form.get()->*picker.button, {first});
    // The dialog returns two files; only the first, second, is taken, and it replaces the earlier
    // choice.
    chooseWith(form.get()->*picker.button, {second, first});
    EXPECT_EQ(chosen, second);
    EXPECT_EQ(field->text().toStdString(), second);
    // After a choice the focus moves to Editextra.
    EXPECT_TRUE(form->Editextra->hasFocus());
    // The last request shows how the dialog was opened: the model dialog by its filter text, the
    // others by the index set for this picker.
    const ui::OpenDialogState& shown = dialogs->openRequests().back();
    if (picker.modelDialog)
        EXPECT_EQ(shown.filter, form->OpenDialog1.filter);
    else
        EXPECT_EQ(shown.filterIndex, picker.filterIndex);

    // A cancelled dialog keeps the stored path.
    dialogs->expectFiles(std::nullopt);
    (form.get()->*picker.button)->click();
    EXPECT_EQ(chosen, second);

    if (!picker.clearButton)
        return;  // the package model can only be replaced
    QPushButton* clear = form.get()->*picker.clearButton;
    EXPECT_TRUE(clear->isEnabled());
    // Answering No keeps the file; only Yes clears the path and the field and disables the button.
    dialogs->expectQuestion(BoxKind::AskWarning, false);
    clear->click();
    EXPECT_EQ(chosen, second);
    dialogs->expectQuestion(BoxKind::AskWarning, true);
    clear->click();
    // The question asked is the form's ConfirmDeleteQuestion text.
    EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::ConfirmDeleteQuestion));
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(clear->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Pickers, BuilderPickerTest, testing::ValuesIn(kPickers),
                         [](const testing::TestParamInfo<Picker>& info) { return std::string(info.param.name); });

class BuilderPagesTest : public BuilderTest {};

TEST_F(BuilderPagesTest, TheSetupPictureShowsInThePreviewUntilItsDelButtonRemovesIt)
{
    start();
    chooseWith(form->Button61, {pickablePicture("setup.bmp")});
    EXPECT_FALSE(form->Image4->pixmap().isNull());
    // The 164×314 picture from pickablePicture is scaled into a fixed 66×126 preview.
    EXPECT_EQ(form->Image4->size(), QSize(66, 126));
    EXPECT_TRUE(form->Image4->hasScaledContents());

    dialogs->expectQuestion(BoxKind::AskWarning, true);
    form->Button62->click();
    EXPECT_TRUE(form->Image4->pixmap().isNull());
}

TEST_F(BuilderPagesTest, APictureThePreviewCannotShowIsStillTheSetupPictureAfterTheErrorBox)
{
    start();
    // The file's bytes are no image: one error box comes up, yet the path is kept and its del
    // button stays enabled.
    const std::string broken = pickable("broken.bmp", "no picture at all");
    dialogs->expectFiles(QStringList{QString::fromStdString(broken)}).expect(BoxKind::Error);
    form->Button61->click();
    EXPECT_EQ(form->setupPicturePath_, broken);
    EXPECT_EQ(form->Edit17->text().toStdString(), broken);
    EXPECT_TRUE(form->Button62->isEnabled());
    EXPECT_TRUE(form->Image4->pixmap().isNull());
}

// One paired list of the builder and its row buttons.
struct PairedList {
    const char* name;
    QListWidget* TForm1::*names;
    workbench::PairedFileList TForm1::*files;
    QPushButton *TForm1::*add, *TForm1::*remove, *TForm1::*changePath, *TForm1::*showPath;
    bool modelDialog;  // OpenDialog1, one file at a time; else OpenDialog2 at the maps filter
};

void PrintTo(const PairedList& list, std::ostream* out)
{
    *out << list.name;
}

// Each list pairs a list box of shown names with a PairedFileList of paths and names; member
// pointers reach both.
const PairedList kPairedLists[] = {
    {"ModelVariants", &TForm1::ListBox4, &TForm1::modelVariants_, &TForm1::Button36, &TForm1::Button34, &TForm1::Button37,
     &TForm1::Button35, true},
    {"MapsFiles", &TForm1::ListBox6, &TForm1::packageMapsFiles_, &TForm1::Button45, &TForm1::Button39, &TForm1::Button48,
     &TForm1::Button42, false},
    {"ColourFiles", &TForm1::ListBox8, &TForm1::colourFiles_, &TForm1::Button56, &TForm1::Button54, &TForm1::Button57,
     &TForm1::Button55, false},
};

class BuilderPairedListTest : public BuilderTest, public testing::WithParamInterface<PairedList> {
protected:
    QPushButton* button(QPushButton* TForm1::*which) const { return form.get()->*which; }
    QListWidget* names() const { return form.get()->*GetParam().names; }
    const workbench::PairedFileList& files() const { return form.get()->*GetParam().files; }

    std::vector<std::string> paths() const
    {
        std::vector<std::string> all;
        for (const workbench::PairedFile& file : files().rows())
            all.push_back(file.path);
        return all;
    }

    QStringList shownNames() const
    {
        QStringList shown;
        for (int row = 0; row < names()->count(); ++row)
            shown << names()->item(row)->text();
        return shown;
    }

    // Adds the files as the list's dialog allows: several at once or one by one.
    void add(const std::vector<std::string>& chosen)
    {
        // The model dialog takes one file per click, so each path gets its own dialog; otherwise
        // one dialog returns them all.
        if (!GetParam().modelDialog)
            return chooseWith(button(GetParam().add), chosen);
        for (const std::string& path : chosen)
            chooseWith(button(GetParam().add), {path});
    }
};

TEST_P(BuilderPairedListTest, AddedFilesAreRowsOfBothListsInOrderAndDeletingOneKeepsThePairing)
{
    start();
    // Left at 3 so that the maps and colour lists are seen to open at 1 on their own.
    form->OpenDialog2.filterIndex = 3;
    const std::string a = pickable("one/a.4ds"), b = pickable("two/b.4ds"), c = pickable("three/c.4ds");
    add({a, b, c});
    EXPECT_THAT(paths(), ElementsAre(a, b, c));
    // The list box shows each file's name without its folder.
    EXPECT_THAT(shownNames(), ElementsAre(QStringLiteral("a.4ds"), QStringLiteral("b.4ds"), QStringLiteral("c.4ds")));
    if (!GetParam().modelDialog) {
        EXPECT_EQ(dialogs->openRequests().back().filterIndex, 1);
    }

    // Row 1, b, is selected; answering No keeps all three rows.
    names()->setCurrentRow(1);
    dialogs->expectQuestion(BoxKind::AskWarning, false);
    button(GetParam().remove)->click();
    EXPECT_EQ(files().size(), 3);
    dialogs->expectQuestion(BoxKind::AskWarning, true);
    button(GetParam().remove)->click();
    EXPECT_THAT(paths(), ElementsAre(a, c));
    EXPECT_THAT(shownNames(), ElementsAre(QStringLiteral("a.4ds"), QStringLiteral("c.4ds")));

    dialogs->expectQuestion(BoxKind::AskWarning, true);  // asked also with no row selected
    button(GetParam().remove)->click();
    // Yes with no row selected removes nothing.
    EXPECT_EQ(files().size(), 2);
}

TEST_P(BuilderPairedListTest, ChangeAndShowPathActOnTheSelectedRowAndSayWhenThereIsNone)
{
    // German texts, so the messages can be compared as text.
    startIn("de");
    const std::string a = pickable("a.bmp"), b = pickable("b.bmp"), d = pickable("new folder/d.bmp");
    add({a, b});
    // With no row selected both buttons show the same message and open no file dialog.
    dialogs->expect(BoxKind::Message).expect(BoxKind::Message);
    button(GetParam().changePath)->click();
    button(GetParam().showPath)->click();
    EXPECT_EQ(dialogs->shown().back().text, QStringLiteral("Kein Eintrag ausgewählt!"));

    names()->setCurrentRow(1);
    chooseWith(button(GetParam().changePath), {d});
    // The dialog starts at the selected row's file, b; d from another folder takes its place
    // without changing the row order.
    EXPECT_EQ(dialogs->openRequests().back().fileName.toStdString(), b);  // opens at the row's file
    EXPECT_THAT(paths(), ElementsAre(a, d));
    EXPECT_THAT(shownNames(), ElementsAre(QStringLiteral("a.bmp"), QStringLiteral("d.bmp")));

    dialogs->expect(BoxKind::Information);
    button(GetParam().showPath)->click();
    // The information box shows a label line and then the row's full path.
    EXPECT_EQ(dialogs->shown().back().text, QStringLiteral("Pfad der Datei: \n") + QString::fromStdString(d));

    dialogs->expectFiles(std::nullopt);
    button(GetParam().changePath)->click();
    // A cancel leaves the row as it was.
    EXPECT_THAT(paths(), ElementsAre(a, d));
}

INSTANTIATE_TEST_SUITE_P(Lists, BuilderPairedListTest, testing::ValuesIn(kPairedLists),
                         [](const testing::TestParamInfo<PairedList>& info) { return std::string(info.param.name); });

TEST_F(BuilderPagesTest, NamingAColourFileShowsTheNameUntilAChangedPathShowsTheNewFileName)
{
    startIn("de");
    chooseWith(form->Button56, {pickable("paint_green.bmp"), pickable("paint_red.bmp")});
    // The one box recorded so far is the file dialog from the choice above, so this click showed
    // nothing.
    form->Button58->click();  // no row selected: nothing at all
    EXPECT_EQ(dialogs->shown().size(), 1u);

    // Naming row 1 sets both the list box text and the row's name, while its path stays
    // paint_red.bmp.
    nameRow(form->ListBox8, 1, form->Button58, QStringLiteral("green"));
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Farb-Name"));
    EXPECT_EQ(dialogs->shown().back().text, QStringLiteral("Gib der Datei einen Farbnamen, z.B. \"green\""));
    EXPECT_EQ(form->ListBox8->item(1)->text(), QStringLiteral("green"));
    EXPECT_EQ(form->colourFiles_.rows()[1].name, "green");
    EXPECT_EQ(form->colourFiles_.rows()[1].path, picked.path() + "paint_red.bmp");

    // An empty name and then a cancelled input both leave the name "green".
    nameRow(form->ListBox8, 1, form->Button58, QString());
    dialogs->expectInput(std::nullopt);
    form->Button58->click();
    EXPECT_EQ(form->colourFiles_.rows()[1].name, "green");

    // After a new path the list box shows the new file's name instead of the given name.
    chooseWith(form->Button57, {pickable("paint_blue.bmp")});
    EXPECT_EQ(form->ListBox8->item(1)->text(), QStringLiteral("paint_blue.bmp"));
}

TEST_F(BuilderPagesTest, AModelVariantTakesItsNameAsGivenButNoNameWithAFolderPart)
{
    startIn("de");
    chooseWith(form->Button36, {pickable("avant.4ds")});
    nameRow(form->ListBox4, 0, form->Button51, QStringLiteral("Audi A4 Avant"));
    EXPECT_EQ(dialogs->shown().back().title, QStringLiteral("Auto-Name"));
    EXPECT_EQ(dialogs->shown().back().text, QStringLiteral("Gib dem Auto einen Namen, z.B. Audi A4 Avant"));
    EXPECT_EQ(form->modelVariants_.rows()[0].name, "Audi A4 Avant");

    // Backslash, slash and drive-colon forms each count as a folder part: each is refused with
    // InvalidEntryNameMessage and the earlier name stays.
    for (const QString& name : {QStringLiteral("..\\..\\models\\x"), QStringLiteral("sub/car"), QStringLiteral("C:car")}) {
        dialogs->expectInput(name).expect(BoxKind::Message);
        form->Button51->click();
        EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::InvalidEntryNameMessage));
        EXPECT_EQ(form->modelVariants_.rows()[0].name, "Audi A4 Avant");
        EXPECT_EQ(form->ListBox4->item(0)->text(), QStringLiteral("Audi A4 Avant"));
    }
}

TEST_F(BuilderPagesTest, DeclaringThePaintFileExchangesItWithTheFirstRow)
{
    start();
    const std::string paint = pickable("paint.bmp"), wheel = pickable("wheel.tga"), body = pickable("body.bmp");
    chooseWith(form->Button45, {wheel, body, paint});
    // Button53 with no row selected leaves the order as chosen.
    form->Button53->click();  // no row selected: nothing happens
    EXPECT_EQ(form->packageMapsFiles_.rows()[0].path, wheel);

    form->ListBox6->setCurrentRow(2);
    // Row 2 swaps with row 0 while row 1 stays: paint goes to 0, wheel to 2, body stays, and the
    // selection moves to row 0.
    form->Button53->click();
    const std::vector<workbench::PairedFile>& rows = form->packageMapsFiles_.rows();
    EXPECT_EQ(rows[0].path, paint);
    EXPECT_EQ(rows[1].path, body);
    EXPECT_EQ(rows[2].path, wheel);
    EXPECT_EQ(form->ListBox6->item(0)->text(), QStringLiteral("paint.bmp"));
    EXPECT_EQ(form->ListBox6->item(2)->text(), QStringLiteral("wheel.tga"));
    EXPECT_EQ(form->ListBox6->currentRow(), 0);
    EXPECT_TRUE(form->ListBox6->item(0)->isSelected());
}

// from is the page shown before the click; to must be the only page visible after it.
struct Navigation {
    const char* name;
    QToolButton* TForm1::*button;
    QFrame* TForm1::*from;
    QFrame* TForm1::*to;
};

void PrintTo(const Navigation& step, std::ostream* out)
{
    *out << step.name;
}

class BuilderNavigationTest : public BuilderTest, public testing::WithParamInterface<Navigation> {};

TEST_P(BuilderNavigationTest, ShowsTheNextOrTheFormerPageAndHidesTheOthers)
{
    start();
    form->show();
    form->SpeedButton3->click();
    (form.get()->*GetParam().from)->show();
    // Panel3 is hidden unless it is the start, so only the starting page is visible before the
    // click.
    form->Panel3->setVisible(GetParam().from == &TForm1::Panel3);
    (form.get()->*GetParam().button)->click();

    // All nine panels are checked, so a step that leaves any other page visible fails.
    for (QFrame* TForm1::*page : {&TForm1::Panel1, &TForm1::Panel2, &TForm1::Panel3, &TForm1::Panel4, &TForm1::Panel5,
                                  &TForm1::Panel6, &TForm1::Panel7, &TForm1::Panel8, &TForm1::Panel9})
        EXPECT_EQ((form.get()->*page)->isVisible(), page == GetParam().to);
    EXPECT_TRUE(form->GroupBox9->isVisible());  // the help box stays
}

// Next and Back buttons pair neighbouring panels from Panel3, page 1, to Panel7, page 5.
INSTANTIATE_TEST_SUITE_P(
    Buttons, BuilderNavigationTest,
    testing::Values(Navigation{"Page1Next", &TForm1::SpeedButton9, &TForm1::Panel3, &TForm1::Panel4},
                    Navigation{"Page2Back", &TForm1::SpeedButton10, &TForm1::Panel4, &TForm1::Panel3},
                    Navigation{"Page2Next", &TForm1::SpeedButton11, &TForm1::Panel4, &TForm1::Panel5},
                    Navigation{"Page3Back", &TForm1::SpeedButton13, &TForm1::Panel5, &TForm1::Panel4},
                    Navigation{"Page3Next", &TForm1::SpeedButton12, &TForm1::Panel5, &TForm1::Panel6},
                    Navigation{"Page4Back", &TForm1::SpeedButton14, &TForm1::Panel6, &TForm1::Panel5},
                    Navigation{"Page4Next", &TForm1::SpeedButton15, &TForm1::Panel6, &TForm1::Panel7},
                    Navigation{"Page5Back", &TForm1::SpeedButton17, &TForm1::Panel7, &TForm1::Panel6}),
    [](const testing::TestParamInfo<Navigation>& info) { return std::string(info.param.name); });

TEST_F(BuilderPagesTest, TheInputsStayAcrossPageChangesLanguageSwitchesAndAResetOfTheSwapPage)
{
    startIn("de");
    form->show();
    fillEveryInput();
    // The test goes to the swap page, answers Yes to its reset, sets the language combo to index 1
    // (English, as the last check shows) and comes back; every builder input must survive.
    form->SpeedButton2->click();
    dialogs->expectQuestion(BoxKind::AskWarning, true);
    form->Button8->click();
    form->TntComboBox1->setCurrentIndex(1);
    form->SpeedButton4->click();
    form->SpeedButton3->click();

    EXPECT_EQ(form->Edit9->text().toStdString(), form->packageModelPath_);
    EXPECT_EQ(form->modelVariants_.rows()[0].name, "Lancia Aprilia Cabrio");
    EXPECT_EQ(form->packageMapsFiles_.size(), 3);
    EXPECT_EQ(form->colourFiles_.rows()[0].name, "green");
    // Each of the five sound paths is filled.
    EXPECT_THAT(form->packageSoundPaths_, testing::Each(testing::Not(testing::IsEmpty())));
    EXPECT_FALSE(form->Image4->pixmap().isNull());
    EXPECT_EQ(form->Edit18->text(), QStringLiteral("Lancia Aprilia 1937"));
    EXPECT_FALSE(form->Memo2->toPlainText().isEmpty());
    EXPECT_EQ(form->Button53->text(), QStringLiteral("define color file as standard"));
}

}  // namespace

namespace {

class BuilderPicturesTest : public BuilderTest, public testing::WithParamInterface<const char*> {};

TEST_P(BuilderPicturesTest, APictureOfEachFilledPageIsWrittenForAPersonToLookAt)
{
    startIn(GetParam());
    form->show();
    fillEveryInput();
    // A maps row is selected so that the pictures show a selection.
    form->ListBox6->setCurrentRow(1);
    form->SpeedButton3->click();
    // The Next button of pages 1 to 4 in turn; none is pressed on page 5, so the loop ends on
    // Panel7.
    QToolButton* const nextButtons[] = {form->SpeedButton9, form->SpeedButton11, form->SpeedButton12, form->SpeedButton15};
    for (int page = 1; page <= 5; ++page) {
        const QString file = testing_support::picturePath(
            QStringLiteral("builder-filled-%1-%2.png").arg(QLatin1String(GetParam())).arg(page));
        // Saves the whole window as a PNG and checks the file has the form's size.
        ASSERT_TRUE(form->grab().save(file));
        EXPECT_EQ(QImage(file).size(), form->size());
        if (page < 5)
            nextButtons[page - 1]->click();
    }
    EXPECT_TRUE(form->Panel7->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, BuilderPicturesTest, testing::Values("de", "en"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
