// The install through the wizard's window: page "Waehlen", page "Advanced" and page "Fertig".
#include "tests/installer/wizard_fixture.h"
#include "tests/support/game_folder.h"
#include "tests/support/small_disk.h"
#include "tests/support/unwritable_recording.h"

#include "cardata/car_list_file.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

namespace {

using carlist::CarListRow;
using testing::ElementsAre;
using testing_support::BoxKind;
using testing_support::GameFolder;
using testing_support::SmallDisk;
using testing_support::UnwritableRecording;
using testing_support::WizardTest;

// The fixture holds a package whose files each contain "package " followed by their own path, and
// a game folder with the stock cars 1, 5 and 88.
class InstallPageTest : public WizardTest {
protected:
    void SetUp() override
    {
        package.writeStandardSetupIni();
        for (const char* file :
             {"models/coupe00.4ds", "models/coupe_damage.4ds", "maps/coupe_paint.bmp", "maps/coupe.tga"})
            package.writeFile(file, std::string("package ") + file);
        // Only these stock cars have their files in the game folder, so only they offer the model
        // backup.
        for (int index : {1, 5, 88})
            game.addStockCar(index);
    }

    // Starts the wizard with the game folder typed in and goes to page "Waehlen".
    void startOnChoicePage()
    {
        startShown();
        form().Edit1->setText(QString::fromStdString(game.path()));
        form().Button2->click();
        form().Button5->click();
    }

    // Picks a row of the stock car list as the player does.
    void choose(int stockCar)
    {
        // setCurrentIndex alone does not emit activated, so the signal is sent as the player's
        // pick would send it.
        form().ComboBox1->setCurrentIndex(stockCar);
        emit form().ComboBox1->activated(stockCar);
    }

    // Rebuilds the content that the fixture wrote into a package file, so a game file's content
    // tells which package file landed there.
    std::string installed(const std::string& packageFile) const { return "package " + packageFile; }

    carlist::CarList carListFile() const
    {
        // A missing or unparsable car list reads as an empty list, so the tests compare rows only.
        return carlist::parseCarList(game.readFile("tolvane/cars/carlist.sav"), "carlist.sav")
            .rows.value_or(carlist::CarList{});
    }

    GameFolder game;
};

TEST_F(InstallPageTest, OneStockCarWithTheModelBackupIsInstalledRecordedAndReported)
{
    startOnChoicePage();
    // With no sounds and no tables in the package, Button8 finishes on this page instead of
    // leading to page Advanced.
    EXPECT_EQ(form().Button8->text(), QStringLiteral("Fertigstellen"));
    choose(88);
    // Stock car 88 has its model in the game folder, so the model backup can be chosen.
    ASSERT_TRUE(form().RadioButton4->isEnabled());
    form().RadioButton4->setChecked(true);
    form().Button8->click();

    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    EXPECT_EQ(form().Label13->text(), QStringLiteral("Die Installation wurde erfolgreich durchgef\u00FChrt."));
    // The package model goes to both speedster00.4ds and speedster10.4ds, and the damage model
    // goes to speedster.4ds.
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), installed("models/coupe00.4ds"));
    EXPECT_EQ(game.readFile("models/speedster10.4ds"), installed("models/coupe00.4ds"));
    EXPECT_EQ(game.readFile("models/speedster.4ds"), installed("models/coupe_damage.4ds"));
    // Only speedster00.4ds is backed up, and it keeps the stock content.
    EXPECT_EQ(game.readFile("install_backup/speedster00.4ds"), GameFolder::stockContent("speedster00.4ds"));
    EXPECT_EQ(game.readFile("maps/coupe_paint.bmp"), installed("maps/coupe_paint.bmp"));
    // One row is recorded: the package's car name as the caption, with the stock car's name and ID
    // as its columns.
    EXPECT_THAT(carListFile(), ElementsAre(CarListRow{"Coupe", {"Velmo Speedster (silber)", "88"}, 0}));
    // The stock car's maps list names each maps file of the package, one per line, each line
    // ending in CRLF.
    EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "coupe_paint.bmp\r\ncoupe.tga\r\n");
    EXPECT_EQ(form().ListView1->rowCount(), 1);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(InstallPageTest, TheModelBackupIsOfferedOnlyForAStockCarWhoseModelLiesInTheGame)
{
    startOnChoicePage();
    choose(2);  // its model files are not in the game folder
    EXPECT_FALSE(form().RadioButton4->isEnabled());
    choose(88);
    EXPECT_TRUE(form().RadioButton4->isEnabled());
    form().RadioButton4->setChecked(true);
    choose(0);  // a header row
    EXPECT_FALSE(form().RadioButton4->isEnabled());
    EXPECT_FALSE(form().RadioButton5->isEnabled());
    // With both choices disabled, RadioButton5 is checked again, so the model backup picked for
    // row 88 does not carry over.
    EXPECT_TRUE(form().RadioButton5->isChecked());
}

TEST_F(InstallPageTest, SelectedStockCarsWithAHighestHeaderRowGetTheModelAndRowsOfTheirOwn)
{
    startOnChoicePage();
    // BitBtn1 opens the list to select stock cars from, and Button21 takes the selection. Taking
    // it disables the single-car list.
    form().BitBtn1->click();
    // Rows 1 and 5 are stock cars, while row 31 is the last header row and gets nothing.
    for (int row : {1, 5, 31})
        form().ListBox2->item(row)->setSelected(true);
    form().Button21->click();
    EXPECT_FALSE(form().ComboBox1->isEnabled());
    form().Button8->click();

    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    // Each of these four models of the two selected cars gets the package model.
    for (const char* model : {"fordtco00.4ds", "fordtco10.4ds", "fordtco04.4ds", "fordtco14.4ds"})
        EXPECT_EQ(game.readFile(std::string("models/") + model), installed("models/coupe00.4ds")) << model;
    // On the selection path, fordTrun.4ds keeps its stock content.
    EXPECT_EQ(game.readFile("models/fordTrun.4ds"), GameFolder::stockContent("fordTrun.4ds"));
    EXPECT_THAT(carListFile(), ElementsAre(CarListRow{"Coupe", {"Bolt Ace Coupe (blau)", "1"}, 0},
                                           CarListRow{"Coupe", {"Bolt Ace Coupe (rot)", "5"}, 0}));
    // The header row gets no maps list.
    EXPECT_FALSE(game.exists("tolvane/cars/31.txt"));
}

// One colour row and the content expected in the paint file afterwards.
struct ColourCase {
    const char* name;
    int row;  // of the colour choice
    const char* paintFile;
};

class ColourPageTest : public InstallPageTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(ColourPageTest, TheChosenRowGivesThePaintFile)
{
    package.writeFile("color/red", "package red");
    startOnChoicePage();
    ASSERT_FALSE(form().ComboBox2->isHidden());
    form().ComboBox2->setCurrentIndex(GetParam().row);
    choose(88);
    form().Button8->click();
    // Row 0 keeps the package's paint file. Row 1 puts the colour file's content in its place.
    EXPECT_EQ(game.readFile("maps/coupe_paint.bmp"), GetParam().paintFile);
    // The other maps file is copied as it is in either case.
    EXPECT_EQ(game.readFile("maps/coupe.tga"), installed("maps/coupe.tga"));
}

INSTANTIATE_TEST_SUITE_P(Rows, ColourPageTest,
                         testing::Values(ColourCase{"Standard", 0, "package maps/coupe_paint.bmp"},
                                         ColourCase{"ColourFile", 1, "package red"}),
                         [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

// The sounds and the tables file, each installed and backed up or not as ticked on page "Advanced".
struct OptionalPartsCase {
    const char* name;
    // Ticks both install boxes, for the sounds and for the tables file.
    bool install;
    // Ticks both backup boxes.
    bool backUp;
};

class OptionalPartsPageTest : public InstallPageTest, public testing::WithParamInterface<OptionalPartsCase> {};

TEST_P(OptionalPartsPageTest, AreInstalledAndBackedUpAsTicked)
{
    package.writeFile("sounds/horn.wav", "package horn");
    package.writeFile("tables/vehicles.bin", "package table");
    // The game's own tables file, so that a backup can be told apart from the package file.
    game.addTablesFile("stock table");
    startOnChoicePage();
    // The package's sounds and tables make Button8 lead on to page Advanced instead of finishing.
    EXPECT_EQ(form().Button8->text(), QStringLiteral("weiter"));
    choose(88);
    form().Button8->click();
    ASSERT_EQ(form().shownPage(), QStringLiteral("Advanced"));
    // Nothing is copied before page Advanced is left.
    EXPECT_FALSE(game.exists("maps/coupe_paint.bmp"));
    for (QCheckBox* option : {form().CheckBox1, form().CheckBox2, form().CheckBox3, form().CheckBox4})
        EXPECT_TRUE(option->isEnabled()) << option->text().toStdString();
    // CheckBox1 and CheckBox3 install the sounds and the tables, CheckBox2 and CheckBox4 back them
    // up, and Button18 finishes the install.
    form().CheckBox1->setChecked(GetParam().install);
    form().CheckBox2->setChecked(GetParam().backUp);
    form().CheckBox3->setChecked(GetParam().install);
    form().CheckBox4->setChecked(GetParam().backUp);
    form().Button18->click();

    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    // The package's horn.wav is installed as horn9.wav.
    EXPECT_EQ(game.readFile("sounds/horn9.wav"),
              GetParam().install ? "package horn" : GameFolder::stockContent("horn9.wav"));
    EXPECT_EQ(game.readFile("tables/vehicles.bin"), GetParam().install ? "package table" : "stock table");
    // A backup is made as ticked, even when its part is not installed.
    EXPECT_EQ(game.exists("install_backup/horn9.wav"), GetParam().backUp);
    EXPECT_EQ(game.exists("install_backup/vehicles.bin"), GetParam().backUp);
    if (GetParam().backUp) {
        EXPECT_EQ(game.readFile("install_backup/horn9.wav"), GameFolder::stockContent("horn9.wav"));
        EXPECT_EQ(game.readFile("install_backup/vehicles.bin"), "stock table");
    }
}

INSTANTIATE_TEST_SUITE_P(Ticks, OptionalPartsPageTest,
                         testing::Values(OptionalPartsCase{"InstalledAndBackedUp", true, true},
                                         OptionalPartsCase{"InstalledWithoutBackup", true, false},
                                         OptionalPartsCase{"BackedUpOnly", false, true},
                                         OptionalPartsCase{"Neither", false, false}),
                         [](const testing::TestParamInfo<OptionalPartsCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(InstallPageTest, ASecondInstallOntoTheSameStockCarBacksUpWhatTheFirstPutInPlace)
{
    // What a first install with the model backup left behind.
    game.writeFile("models/speedster00.4ds", "first car");
    // The backup holds the stock model from the first install.
    game.writeFile("install_backup/speedster00.4ds", GameFolder::stockContent("speedster00.4ds"));
    game.writeFile("tolvane/cars/carlist.sav",
                   carlist::serializeCarList({{"First car", {"Velmo Speedster (silber)", "88"}, 0}}));
    game.writeFile("tolvane/cars/88.txt", "first_paint.bmp\r\n");
    startOnChoicePage();
    choose(88);
    form().RadioButton4->setChecked(true);
    form().Button8->click();

    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    // The backup takes the game file as it is at this install, so the first car's model replaces
    // the stock copy.
    EXPECT_EQ(game.readFile("install_backup/speedster00.4ds"), "first car");
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), installed("models/coupe00.4ds"));
    // The row of stock car 88 is replaced, not added beside the old one.
    EXPECT_THAT(carListFile(), ElementsAre(CarListRow{"Coupe", {"Velmo Speedster (silber)", "88"}, 0}));
    // The maps list of stock car 88 is written anew, without the first car's file.
    EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "coupe_paint.bmp\r\ncoupe.tga\r\n");
}

// Two rows with the ID 7: the install onto that one stock car renames both, the install onto
// selected rows the first only.
struct TwinRowsCase {
    const char* name;
    // Chooses row 7 through the selection list instead of the single-car list.
    bool throughTheSelection;
    // The caption expected afterwards on the second row with ID 7.
    const char* secondName;
};

class TwinRowsPageTest : public InstallPageTest, public testing::WithParamInterface<TwinRowsCase> {};

TEST_P(TwinRowsPageTest, AreRenamedByTheInstallOntoThatStockCar)
{
    game.writeFile("tolvane/cars/carlist.sav",
                   carlist::serializeCarList({{"First", {"Bolt Ace Forder (dunkelblau)", "7"}, 0},
                                              {"Other", {"Velmo Speedster (silber)", "88"}, 0},
                                              {"Second", {"Bolt Ace Forder (dunkelblau)", "7"}, 0}}));
    startOnChoicePage();
    if (GetParam().throughTheSelection) {
        form().BitBtn1->click();
        form().ListBox2->item(7)->setSelected(true);
        form().Button21->click();
    } else {
        choose(7);
    }
    form().Button8->click();

    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    const carlist::CarList rows = carListFile();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].caption, "Coupe");
    EXPECT_EQ(rows[1].caption, "Other");
    EXPECT_EQ(rows[2].caption, GetParam().secondName);
    // The list on page Fertig shows all three rows.
    EXPECT_EQ(form().ListView1->rowCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Paths, TwinRowsPageTest,
                         testing::Values(TwinRowsCase{"OneStockCar", false, "Coupe"},
                                         TwinRowsCase{"SelectedRows", true, "Second"}),
                         [](const testing::TestParamInfo<TwinRowsCase>& info) { return std::string(info.param.name); });

TEST_F(InstallPageTest, AMapsNameWithAFolderPartIsNeitherCopiedNorListedNorColoured)
{
    package.writeSetupIni(
        {"Coupe, Hans, hans@example.org", "coupe00.4ds", "coupe_damage.4ds", "..\\coupe_paint.bmp", "coupe.tga"});
    package.writeFile("coupe_paint.bmp", "outside the maps folder");
    package.writeFile("color/red", "package red");
    startOnChoicePage();
    form().ComboBox2->setCurrentIndex(1);
    choose(88);
    form().Button8->click();

    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    // Only coupe.tga reaches the maps folder. The colour chosen on row 1 has no paint file to take
    // the place of.
    EXPECT_EQ(game.namesIn("maps"), std::vector<std::string>{"coupe.tga"});
    EXPECT_FALSE(game.exists("coupe_paint.bmp"));
    // The file does not land in the folder that holds the game folder either.
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(game.path()).parent_path().parent_path() / "coupe_paint.bmp"));
    // The maps list names only coupe.tga.
    EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), "coupe.tga\r\n");
}

struct NoCarCase {
    const char* name;
    // Called on the form on page Waehlen, before Button8 is pressed.
    std::function<void(installer::TForm1&)> choose;  // what the player did on page "Waehlen"
};

// Lets gtest print a case by its name, since its function has no readable print of its own.
void PrintTo(const NoCarCase& c, std::ostream* out)
{
    *out << c.name;
}

class NoCarChosenTest : public InstallPageTest, public testing::WithParamInterface<NoCarCase> {};

TEST_P(NoCarChosenTest, IsReportedInTheChosenLanguageAndInstallsNothing)
{
    startShown();
    form().RadioButton2->click();  // English
    form().Edit1->setText(QString::fromStdString(game.path()));
    form().Button2->click();
    form().Button5->click();
    GetParam().choose(form());
    // Records the names the game folder holds, to show afterwards that nothing was added.
    const std::vector<std::string> gameFilesBefore = game.namesIn("");
    // Exactly one message box is expected from this click.
    dialogs->expect(BoxKind::Message);
    form().Button8->click();

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Some information are missing!"));
    // The wizard stays on the choice page, so the player can pick a car.
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
    EXPECT_EQ(game.namesIn(""), gameFilesBefore);
    // No stock model is overwritten.
    for (const char* model : {"fordtco00.4ds", "fordtco04.4ds", "speedster00.4ds"})
        EXPECT_EQ(game.readFile(std::string("models/") + model), GameFolder::stockContent(model)) << model;
}

INSTANTIATE_TEST_SUITE_P(Choices, NoCarChosenTest,
                         testing::Values(NoCarCase{"NothingChosen", [](installer::TForm1&) {}},
                                         NoCarCase{"TheFirstHeaderRowByTheDownKey",
                                                   [](installer::TForm1& form) {
                                                       form.ComboBox1->setFocus();
                                                       // Down from the list's starting state lands on the
                                                       // first header row. The ASSERT that follows ends
                                                       // only this lambda.
                                                       QTest::keyClick(form.ComboBox1, Qt::Key_Down);
                                                       ASSERT_EQ(form.ComboBox1->currentText(),
                                                                 QStringLiteral("[--Bolt Ace--]"));
                                                   }},
                                         NoCarCase{"OnlyHeaderRowsSelected",
                                                   [](installer::TForm1& form) {
                                                       form.BitBtn1->click();
                                                       // Rows 0 and 31 are both header rows, so the
                                                       // selection holds no stock car.
                                                       for (int row : {0, 31})
                                                           form.ListBox2->item(row)->setSelected(true);
                                                       form.Button21->click();
                                                   }}),
                         [](const testing::TestParamInfo<NoCarCase>& info) { return std::string(info.param.name); });

TEST_F(InstallPageTest, AGameFolderThatDoesNotExistIsMadeOnYesAndGetsNoCarList)
{
    startOnChoicePage();
    const QString newFolder = QString::fromStdString(game.path() + "new/");
    form().Edit1->setText(newFolder);
    choose(88);
    // The question whether to make the folder is answered No first: nothing is made and the page
    // stays.
    dialogs->expectQuestion(BoxKind::AskWarning, false);
    form().Button8->click();
    EXPECT_FALSE(game.exists("new"));
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));

    // Answered Yes, the folder is made and the install runs in it.
    dialogs->expectQuestion(BoxKind::AskWarning, true);
    form().Button8->click();
    EXPECT_EQ(dialogs->shown().back().text,
              QStringLiteral("Der angegebene Ordner existiert nicht! Soll er erstellt werden?"));
    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    EXPECT_EQ(game.readFile("new/models/speedster00.4ds"), installed("models/coupe00.4ds"));
    // A newly made game folder gets no car list folder.
    EXPECT_FALSE(game.exists("new/tolvane"));
}

TEST_F(InstallPageTest, PageFertigNamesWhatWasNotInstalledInTheChosenLanguage)
{
    // A maps file that setup.ini names is missing from the package.
    std::filesystem::remove(package.path() + "maps/coupe.tga");
    startShown();
    form().RadioButton2->setChecked(true);
    form().Edit1->setText(QString::fromStdString(game.path()));
    // Here Button5 reaches page Waehlen without Button2.
    form().Button5->click();
    choose(88);
    form().Button8->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    EXPECT_EQ(form().Label13->text(), QStringLiteral("These files of the package were not installed:"));
    // The missing file is named by its path inside the package, with a forward slash.
    EXPECT_EQ(form().Label14->text(), QStringLiteral("maps/coupe.tga"));
    // The stock car's name in the car list follows the language, so it is "silver" in English.
    EXPECT_THAT(carListFile(), ElementsAre(CarListRow{"Coupe", {"Velmo Speedster (silver)", "88"}, 0}));
}

TEST_F(InstallPageTest, APackageWithoutItsModelRecordsNoStockCar)
{
    std::filesystem::remove(package.path() + "models/coupe00.4ds");
    startOnChoicePage();
    choose(88);
    form().RadioButton4->setChecked(true);  // the model backup
    // Records the game folder's entries, to show afterwards that the failed install left them as
    // they were.
    const auto gameBefore = game.entries();
    dialogs->expect(BoxKind::Message);
    form().Button8->click();

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(
        dialogs->shown()[0].text,
        QStringLiteral("Dem Paket fehlt das Modell des Autos, darum wurde nichts installiert. Diese Datei fehlt:\n") +
            QString::fromStdString(package.path()) + "models/coupe00.4ds");
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
    // No file, backup or car list row is made when the model is missing.
    EXPECT_EQ(game.entries(), gameBefore);
    EXPECT_FALSE(game.exists("install_backup"));
    EXPECT_FALSE(game.exists("tolvane/cars/carlist.sav"));
    EXPECT_EQ(form().ListView1->rowCount(), 0);
}

TEST_F(InstallPageTest, APackageWithoutItsModelVariantMakesNoMissingGameFolder)
{
    package.writeFile("cars/red", "package red car");
    startShown();
    form().RadioButton2->click();  // English
    form().Button2->click();
    // Row 1 of ComboBox7 picks the variant cars/red. Its file is then removed before the install.
    form().ComboBox7->setCurrentIndex(1);
    emit form().ComboBox7->activated(1);
    std::filesystem::remove(package.path() + "cars/red");  // gone since the package was started
    form().Button5->click();
    form().Edit1->setText(QString::fromStdString(game.path() + "new/"));
    choose(88);
    dialogs->expect(BoxKind::Message);  // and no question whether to make the folder
    form().Button8->click();

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("The package lacks the car's model, so nothing was installed. This file is missing:\n") +
                  QString::fromStdString(package.path()) + "cars/red");
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
    // The missing model is reported before the new game folder would be made.
    EXPECT_FALSE(game.exists("new"));
}

// A backup that cannot be written: the model backup chosen on page "Waehlen", or the sound backup
// ticked beside it on page "Advanced".
struct FailedBackupCase {
    const char* name;
    const char* blockedBackup;  // made a folder, so that the backup cannot be written
    const char* keptFile;       // the game file that the backup was to save
    // Ticks the sound install and the sound backup on page Advanced.
    bool withSounds;
};

void PrintTo(const FailedBackupCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedBackupPageTest : public InstallPageTest, public testing::WithParamInterface<FailedBackupCase> {};

TEST_P(FailedBackupPageTest, StopsTheInstallBeforeAnyCopyAndTheNextTryKeepsTheStockFiles)
{
    package.writeFile("sounds/horn.wav", "package horn");
    std::filesystem::create_directories(game.path() + GetParam().blockedBackup);
    startOnChoicePage();
    choose(88);
    form().RadioButton4->setChecked(true);
    // Page Advanced follows in both cases, since the package has a sound.
    form().Button8->click();
    ASSERT_EQ(form().shownPage(), QStringLiteral("Advanced"));
    form().CheckBox1->setChecked(GetParam().withSounds);
    form().CheckBox2->setChecked(GetParam().withSounds);
    dialogs->expect(BoxKind::Message);
    form().Button18->click();

    ASSERT_EQ(dialogs->shown().size(), 1u);
    // The message names the game file that the backup was to save.
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("Diese Datei konnte nicht gesichert werden. Die Installation wurde abgebrochen, bevor sie "
                             "\u00FCberschrieben wurde:\n") +
                  QString::fromStdString(game.path() + GetParam().keptFile));
    EXPECT_EQ(form().shownPage(), QStringLiteral("Advanced"));
    // No game file is overwritten, no maps file is copied, and nothing is recorded.
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), GameFolder::stockContent("speedster00.4ds"));
    EXPECT_EQ(game.readFile("sounds/horn9.wav"), GameFolder::stockContent("horn9.wav"));
    EXPECT_FALSE(game.exists("maps/coupe_paint.bmp"));
    EXPECT_FALSE(game.exists("tolvane/cars/carlist.sav"));

    // Once the blocking folder is removed, the same page finishes the install.
    std::filesystem::remove(game.path() + GetParam().blockedBackup);
    form().Button18->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    // The backup then holds the stock model, since the failed try changed nothing.
    EXPECT_EQ(game.readFile("install_backup/speedster00.4ds"), GameFolder::stockContent("speedster00.4ds"));
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), installed("models/coupe00.4ds"));
}

INSTANTIATE_TEST_SUITE_P(
    Backups, FailedBackupPageTest,
    testing::Values(FailedBackupCase{"Model", "install_backup/speedster00.4ds", "models/speedster00.4ds", false},
                    FailedBackupCase{"Sound", "install_backup/horn9.wav", "sounds/horn9.wav", true}),
    [](const testing::TestParamInfo<FailedBackupCase>& info) { return std::string(info.param.name); });

TEST_F(InstallPageTest, ACarListFileThatIsNoListViewFileIsReportedAndWrittenAnew)
{
    startOnChoicePage();
    // The car list is spoiled after the page has opened, so its content at Button8 is what is
    // read.
    game.writeFile("tolvane/cars/carlist.sav", "not a car list");
    choose(88);
    dialogs->expect(BoxKind::IoError);
    form().Button8->click();
    EXPECT_EQ(dialogs->shown().back().text, QStringLiteral("\"carlist.sav\" is not a ListView file!"));
    // The list is then written anew, holding only the new row.
    EXPECT_THAT(carListFile(), ElementsAre(CarListRow{"Coupe", {"Velmo Speedster (silber)", "88"}, 0}));
}

// The car list of a player who installed two cars before.
void writeTwoCars(const GameFolder& game)
{
    game.writeFile("tolvane/cars/carlist.sav",
                   carlist::serializeCarList({{"Roadster", {"Velmo Speedster (silber)", "88"}, 0},
                                              {"Old Coupe", {"Bolt Ace Coupe (rot)", "5"}, 0}}));
}

class UnrecordableInstallTest : public InstallPageTest, public testing::WithParamInterface<UnwritableRecording> {
protected:
    // Set only for the case that needs a write-protected disk.
    std::optional<SmallDisk> carsDisk;
};

TEST_P(UnrecordableInstallTest, StopsBeforeAnyCopyNamesTheFileAndKeepsThePage)
{
    // Makes the case's file unwritable, using the callback to write the two-car list.
    makeUnwritable(GetParam(), game, carsDisk, [this] { writeTwoCars(game); });
    // Skips the test when the small disk could not be mounted, naming the reason.
    if (carsDisk && !carsDisk->whyNotMounted().empty())
        GTEST_SKIP() << carsDisk->whyNotMounted();
    startOnChoicePage();
    choose(88);
    form().RadioButton4->setChecked(true);
    // The selection cases record onto stock cars 1 and 5 instead of 88.
    if (GetParam().ontoSelectedStockCars) {
        form().BitBtn1->click();
        for (int row : {1, 5})
            form().ListBox2->item(row)->setSelected(true);
        form().Button21->click();
    }
    const auto before = game.entries();
    dialogs->expect(BoxKind::Message);
    form().Button8->click();

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("Die Autoliste kann das Auto nicht aufnehmen, da diese Datei nicht geschrieben werden "
                             "kann. Die Installation wurde abgebrochen, bevor eine Datei des Spiels \u00FCberschrieben "
                             "wurde:\n") +
                  QString::fromStdString(game.path() + GetParam().file));
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
    // The install stops before any copy, and it makes no backup folder.
    EXPECT_EQ(game.entries(), before);
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), GameFolder::stockContent("speedster00.4ds"));
    EXPECT_FALSE(game.exists("install_backup"));
    // The page keeps its input, so the backup choice is still checked.
    EXPECT_TRUE(form().RadioButton4->isChecked());  // the page keeps its input
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnrecordableInstallTest,
    testing::Values(UnwritableRecording{"ReadOnlyCarList", "tolvane/cars/carlist.sav", false, false},
                    UnwritableRecording{"ReadOnlyMapsListOfTheStockCar", "tolvane/cars/88.txt", false, false},
                    UnwritableRecording{"ReadOnlyMapsListOfASelectedStockCar", "tolvane/cars/5.txt", false, true},
                    UnwritableRecording{"CarListFolderOnAWriteProtectedDisk", "tolvane/cars/carlist.sav", true, false}),
    [](const testing::TestParamInfo<UnwritableRecording>& info) { return std::string(info.param.name); });

TEST_F(InstallPageTest, ACarListOnAFullDiskLeavesPageFertigSayingThatTheInstalledCarIsNotOnTheCarList)
{
    // A disk of 64 * 1024 = 65536 bytes is mounted on the car list folder.
    const SmallDisk cars(game.path() + "tolvane/cars", 64 * 1024);
    if (!cars.whyNotMounted().empty())
        GTEST_SKIP() << cars.whyNotMounted();
    // The two-car list is written before the disk is filled, so it exists while no new file fits.
    writeTwoCars(game);
    const std::string twoCars = game.readFile("tolvane/cars/carlist.sav");
    cars.fill();
    startShown();
    form().RadioButton2->setChecked(true);
    form().Edit1->setText(QString::fromStdString(game.path()));
    form().Button5->click();
    choose(88);
    form().RadioButton4->setChecked(true);
    form().Button8->click();

    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    // The message runs over two labels. The second label names the maps list that could not be
    // written.
    EXPECT_EQ(form().Label13->text(), QStringLiteral("The car was installed, but it could not be recorded"));
    EXPECT_EQ(form().Label14->text(), QStringLiteral("in the car list:\ntolvane/cars/88.txt"));
    // The second label ends above Label7, so the message does not run into it.
    EXPECT_LT(form().Label14->geometry().bottom(), form().Label7->y());
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), installed("models/coupe00.4ds"));
    EXPECT_EQ(game.readFile("install_backup/speedster00.4ds"), GameFolder::stockContent("speedster00.4ds"));
    // The car list keeps its two rows and the maps list of 88 is never made, while the car itself
    // is installed with its backup.
    EXPECT_EQ(game.readFile("tolvane/cars/carlist.sav"), twoCars);
    EXPECT_FALSE(game.exists("tolvane/cars/88.txt"));
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(InstallPageTest, EachLineOfTheMessageThatTheCarIsNotOnTheCarListFitsPageFertigInEveryLanguage)
{
    startShown();
    const QLabel* line = form().Label13;
    // The left edge of Label13 in the window's coordinates.
    const int left = line->parentWidget()->mapTo(&form(), line->pos()).x();
    for (QRadioButton* language :
         {form().RadioButton1, form().RadioButton2, form().RadioButton3, form().RadioButton6}) {
        language->setChecked(true);
        // Each line of the message, in each of the four languages, must end inside the window when
        // it starts at that edge.
        for (const QString& text : form().slot(installer::texts::TextSlot::NotRecordedMessage).split(u'\n'))
            EXPECT_LE(left + line->fontMetrics().horizontalAdvance(text), form().width()) << text.toStdString();
    }
}

}  // namespace
