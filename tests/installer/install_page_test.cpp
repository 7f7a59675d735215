// The install through the wizard's window: page "Waehlen", page "Advanced" and page "Fertig".
#include "tests/installer/wizard_fixture.h"
#include "tests/support/game_folder.h"

#include "workbench/shared/car_list_file.h"

#include <gmock/gmock.h>

namespace {

using carlist::CarListRow;
using testing::ElementsAre;
using testing_support::BoxKind;
using testing_support::GameFolder;
using testing_support::WizardTest;

class InstallPageTest : public WizardTest {
protected:
    void SetUp() override
    {
        package.writeStandardSetupIni();
        for (const char* file :
             {"models/coupe00.4ds", "models/coupe_damage.4ds", "maps/coupe_paint.bmp", "maps/coupe.tga"})
            package.writeFile(file, std::string("package ") + file);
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
        form().ComboBox1->setCurrentIndex(stockCar);
        emit form().ComboBox1->activated(stockCar);
    }

    std::string installed(const std::string& packageFile) const { return "package " + packageFile; }

    carlist::CarList carListFile() const
    {
        return carlist::parseCarList(game.readFile("tolvane/cars/carlist.sav"), "carlist.sav")
            .rows.value_or(carlist::CarList{});
    }

    GameFolder game;
};

TEST_F(InstallPageTest, OneStockCarWithTheModelBackupIsInstalledRecordedAndReported)
{
    startOnChoicePage();
    EXPECT_EQ(form().Button8->text(), QStringLiteral("Fertigstellen"));
    choose(88);
    ASSERT_TRUE(form().RadioButton4->isEnabled());
    form().RadioButton4->setChecked(true);
    form().Button8->click();

    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    EXPECT_EQ(form().Label13->text(), QStringLiteral("Die Installation wurde erfolgreich durchgef\u00FChrt."));
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), installed("models/coupe00.4ds"));
    EXPECT_EQ(game.readFile("models/speedster10.4ds"), installed("models/coupe00.4ds"));
    EXPECT_EQ(game.readFile("models/speedster.4ds"), installed("models/coupe_damage.4ds"));
    EXPECT_EQ(game.readFile("install_backup/speedster00.4ds"), GameFolder::stockContent("speedster00.4ds"));
    EXPECT_EQ(game.readFile("maps/coupe_paint.bmp"), installed("maps/coupe_paint.bmp"));
    EXPECT_THAT(carListFile(), ElementsAre(CarListRow{"Coupe", {"Velmo Speedster (silber)", "88"}, 0}));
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
    EXPECT_TRUE(form().RadioButton5->isChecked());
}

TEST_F(InstallPageTest, SelectedStockCarsWithAHighestHeaderRowGetTheModelAndRowsOfTheirOwn)
{
    startOnChoicePage();
    form().BitBtn1->click();
    for (int row : {1, 5, 31})
        form().ListBox2->item(row)->setSelected(true);
    form().Button21->click();
    EXPECT_FALSE(form().ComboBox1->isEnabled());
    form().Button8->click();

    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    for (const char* model : {"fordtco00.4ds", "fordtco10.4ds", "fordtco04.4ds", "fordtco14.4ds"})
        EXPECT_EQ(game.readFile(std::string("models/") + model), installed("models/coupe00.4ds")) << model;
    EXPECT_EQ(game.readFile("models/fordTrun.4ds"), GameFolder::stockContent("fordTrun.4ds"));
    EXPECT_THAT(carListFile(), ElementsAre(CarListRow{"Coupe", {"Bolt Ace Coupe (blau)", "1"}, 0},
                                           CarListRow{"Coupe", {"Bolt Ace Coupe (rot)", "5"}, 0}));
    EXPECT_FALSE(game.exists("tolvane/cars/31.txt"));
}

TEST_F(InstallPageTest, PageAdvancedInstallsAndBacksUpTheOptionalParts)
{
    package.writeFile("sounds/horn.wav", "package horn");
    package.writeFile("tables/vehicles.bin", "package table");
    game.addTablesFile("stock table");
    startOnChoicePage();
    EXPECT_EQ(form().Button8->text(), QStringLiteral("weiter"));
    choose(88);
    form().Button8->click();

    EXPECT_EQ(form().shownPage(), QStringLiteral("Advanced"));
    EXPECT_FALSE(game.exists("maps/coupe_paint.bmp"));
    for (QCheckBox* option : {form().CheckBox1, form().CheckBox2, form().CheckBox3, form().CheckBox4}) {
        EXPECT_TRUE(option->isEnabled()) << option->text().toStdString();
        option->setChecked(true);
    }
    form().Button18->click();

    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    EXPECT_EQ(game.readFile("sounds/horn9.wav"), "package horn");
    EXPECT_EQ(game.readFile("install_backup/horn9.wav"), GameFolder::stockContent("horn9.wav"));
    EXPECT_EQ(game.readFile("tables/vehicles.bin"), "package table");
    EXPECT_EQ(game.readFile("install_backup/vehicles.bin"), "stock table");
}

TEST_F(InstallPageTest, AColourRowGoesOverThePaintFile)
{
    package.writeFile("color/red", "package red");
    startOnChoicePage();
    ASSERT_FALSE(form().ComboBox2->isHidden());
    form().ComboBox2->setCurrentIndex(1);
    choose(88);
    form().Button8->click();
    EXPECT_EQ(game.readFile("maps/coupe_paint.bmp"), "package red");
}

TEST_F(InstallPageTest, WithoutAStockCarTheMissingInformationIsReported)
{
    startOnChoicePage();
    dialogs->expect(BoxKind::Message);
    form().Button8->click();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Es sind noch nicht alle Informationen vollst\u00E4ndig!"));
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
    EXPECT_FALSE(game.exists("maps/coupe_paint.bmp"));
}

TEST_F(InstallPageTest, AGameFolderThatDoesNotExistIsMadeOnYesAndGetsNoCarList)
{
    startOnChoicePage();
    const QString newFolder = QString::fromStdString(game.path() + "new/");
    form().Edit1->setText(newFolder);
    choose(88);
    dialogs->expectQuestion(BoxKind::AskWarning, false);
    form().Button8->click();
    EXPECT_FALSE(game.exists("new"));
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));

    dialogs->expectQuestion(BoxKind::AskWarning, true);
    form().Button8->click();
    EXPECT_EQ(dialogs->shown().back().text,
              QStringLiteral("Der angegebene Ordner existiert nicht! Soll er erstellt werden?"));
    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    EXPECT_EQ(game.readFile("new/models/speedster00.4ds"), installed("models/coupe00.4ds"));
    EXPECT_FALSE(game.exists("new/tolvane"));
}

TEST_F(InstallPageTest, PageFertigNamesWhatWasNotInstalledInTheChosenLanguage)
{
    std::filesystem::remove(package.path() + "maps/coupe.tga");
    startShown();
    form().RadioButton2->setChecked(true);
    form().Edit1->setText(QString::fromStdString(game.path()));
    form().Button5->click();
    choose(88);
    form().Button8->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    EXPECT_EQ(form().Label13->text(), QStringLiteral("These files of the package were not installed:"));
    EXPECT_EQ(form().Label14->text(), QStringLiteral("maps/coupe.tga"));
    EXPECT_THAT(carListFile(), ElementsAre(CarListRow{"Coupe", {"Velmo Speedster (silver)", "88"}, 0}));
}

TEST_F(InstallPageTest, ABackupThatFailsStopsTheInstallAndItCanBeStartedAgain)
{
    std::filesystem::create_directories(game.path() + "install_backup/speedster00.4ds");
    startOnChoicePage();
    choose(88);
    form().RadioButton4->setChecked(true);
    dialogs->expect(BoxKind::Message);
    form().Button8->click();

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("Diese Datei konnte nicht gesichert werden. Die Installation wurde abgebrochen, bevor sie "
                             "\u00FCberschrieben wurde:\n") +
                  QString::fromStdString(game.path() + "models/speedster00.4ds"));
    EXPECT_EQ(form().shownPage(), QStringLiteral("Waehlen"));
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), GameFolder::stockContent("speedster00.4ds"));
    EXPECT_FALSE(game.exists("tolvane/cars/carlist.sav"));

    std::filesystem::remove(game.path() + "install_backup/speedster00.4ds");
    form().Button8->click();
    EXPECT_EQ(form().shownPage(), QStringLiteral("Fertig"));
    EXPECT_EQ(game.readFile("install_backup/speedster00.4ds"), GameFolder::stockContent("speedster00.4ds"));
    EXPECT_EQ(game.readFile("models/speedster00.4ds"), installed("models/coupe00.4ds"));
}

TEST_F(InstallPageTest, ACarListFileThatIsNoListViewFileIsReportedAndWrittenAnew)
{
    startOnChoicePage();
    game.writeFile("tolvane/cars/carlist.sav", "not a car list");
    choose(88);
    dialogs->expect(BoxKind::IoError);
    form().Button8->click();
    EXPECT_EQ(dialogs->shown().back().text, QStringLiteral("\"carlist.sav\" is not a ListView file!"));
    EXPECT_THAT(carListFile(), ElementsAre(CarListRow{"Coupe", {"Velmo Speedster (silber)", "88"}, 0}));
}

}  // namespace
