// ">> erstellen": the build as the window runs it, with a stand-in command interpreter that
// plays the batch's outcome.
#include "tests/support/qt_printers.h"
#include "tests/support/recording_opener.h"
#include "tests/workbench/builder_fixture.h"
#include "tests/workbench/stand_in_cmd.h"
#include "ui/readme_memo.h"
#include "workbench/core/setup_package_build.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <ostream>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing_support::BoxKind;
using testing_support::BuilderTest;
using testing_support::StandInCmd;
using testing_support::TempFolder;
using texts::TextSlot;

class SetupBuildTest : public BuilderTest {
protected:
    // The window on the last builder page in German, with the 7-Zip folder saved as given.
    void startOnLastPage(const std::string& sevenZipFolder)
    {
        game.writeFile("tolvane/tolvane.ini", "[7zip]\r\npath=" + sevenZipFolder + "\r\n[language]\r\nlang=de\r\n");
        start();
        form->show();
        form->SpeedButton3->click();
        form->SpeedButton9->click();
        form->SpeedButton11->click();
        form->SpeedButton12->click();
        form->SpeedButton15->click();
    }

    // Shell lines that leave the package of the car as the batch's last command would.
    std::string packageLines(const std::string& carName) const
    {
        return "printf 'joined package' > '" + game.path() + "tolvane/setupfiles/" + carName + ".exe'";
    }

    TempFolder sevenZip;
};

TEST_F(SetupBuildTest, ABuiltPackageIsReportedAndThePagesStartOver)
{
    const StandInCmd cmd(packageLines("Lancia Aprilia 1937") + "\necho '        1 file(s) moved.'\necho 'noise' >&2");
    testing_support::RecordingOpener opener;
    const std::string withoutSeparator = sevenZip.path().substr(0, sevenZip.path().size() - 1);
    startOnLastPage(withoutSeparator);
    fillEveryInput();
    dialogs->expectQuestion(BoxKind::AskInformation, true);
    form->SpeedButton16->click();

    // The saved folder gets its closing separator.
    EXPECT_THAT(cmd.arguments(), ElementsAre("/c", "start", withoutSeparator + "\\createsetup.bat"));
    EXPECT_TRUE(sevenZip.exists("createsetup.bat"));
    EXPECT_TRUE(sevenZip.exists("config.txt"));
    EXPECT_EQ(dialogs->shown().back().text,
              QStringLiteral("Die Datei wurde erstellt.\nSie befindet sich im Ordner /tolvane/setupfiles/.\n"
                             "Soll der Ordner geöffnet werden?"));
    EXPECT_EQ(opener.given(), game.path() + "tolvane/setupfiles");
    EXPECT_EQ(form->Memo6->toPlainText(), QStringLiteral("Memo6\n        1 file(s) moved."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    EXPECT_TRUE(form->packageModelPath_.empty());
    EXPECT_TRUE(form->packageDamageModelPath_.empty());
    EXPECT_TRUE(form->modelVariants_.empty() && form->packageMapsFiles_.empty() && form->colourFiles_.empty());
    EXPECT_THAT(form->packageSoundPaths_, testing::Each(testing::IsEmpty()));
    EXPECT_TRUE(form->packageTablesPath_.empty() && form->setupPicturePath_.empty());
    for (QLineEdit* edit : {form->Edit9, form->Edit10, form->Edit11, form->Edit12, form->Edit13, form->Edit14,
                            form->Edit15, form->Edit16, form->Edit17, form->Edit18, form->Edit19, form->Edit20})
        EXPECT_TRUE(edit->text().isEmpty());
    for (QListWidget* list : {form->ListBox4, form->ListBox6, form->ListBox8})
        EXPECT_EQ(list->count(), 0);
    for (QPlainTextEdit* memo : {form->Memo2, form->Memo3, form->Memo4, form->Memo5})
        EXPECT_TRUE(memo->toPlainText().isEmpty());
    for (QPushButton* clear : {form->Button33, form->Button40, form->Button43, form->Button46, form->Button49,
                               form->Button52, form->Button60, form->Button62})
        EXPECT_FALSE(clear->isEnabled());
    EXPECT_TRUE(form->Image4->pixmap().isNull());
    EXPECT_TRUE(form->Panel3->isVisible());
    EXPECT_FALSE(form->Panel7->isVisible());
    EXPECT_FALSE(form->GroupBox10->isVisible());
    EXPECT_EQ(form->GroupBox9->height(), 369);
    EXPECT_EQ(form->Memo1->height(), 337);
}

TEST_F(SetupBuildTest, NoOpensNothingAndTheWorkingFolderIsMadeOnAFreshGameFolder)
{
    const StandInCmd cmd(packageLines("Car"));
    testing_support::RecordingOpener opener;
    game.removeWorkingFolder();
    start();
    form->sevenZipFolder_ = sevenZip.path();
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expectQuestion(BoxKind::AskInformation, false);
    form->SpeedButton16->click();

    EXPECT_TRUE(fs::is_directory(game.path() + "tolvane/setupfiles"));
    EXPECT_THAT(cmd.arguments(), ElementsAre("/c", "start", sevenZip.path() + "createsetup.bat"));
    EXPECT_THAT(opener.allGiven(), testing::IsEmpty());
}

TEST_F(SetupBuildTest, AFailedBatchIsReportedWithItsLastLinesAndTheInputsStay)
{
    const StandInCmd cmd("for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do echo \"line $i\"; done\n"
                         "echo 'The system cannot find the file 7zS.sfx.' >&2\nexit 1");
    startOnLastPage(sevenZip.path());
    fillEveryInput();
    dialogs->expect(BoxKind::Error);
    form->SpeedButton16->click();

    QString expected = QStringLiteral("Die Setup-Datei wurde nicht erstellt. Die letzten Ausgaben der Erstellung:");
    for (int line = 5; line <= 15; ++line)
        expected += QStringLiteral("\nline %1").arg(line);
    expected += QStringLiteral("\nThe system cannot find the file 7zS.sfx.");
    EXPECT_EQ(dialogs->shown().back().text, expected);
    EXPECT_EQ(form->Edit18->text(), QStringLiteral("Lancia Aprilia 1937"));
    EXPECT_EQ(form->packageMapsFiles_.size(), 3);
    EXPECT_FALSE(form->Image4->pixmap().isNull());
    EXPECT_TRUE(form->Panel7->isVisible());
    EXPECT_TRUE(game.exists("tmpcreate/setup.ini"));  // the staging folder stays for a look
}

TEST_F(SetupBuildTest, APackageLeftByAnEarlierBuildDoesNotPassForThisOne)
{
    const StandInCmd cmd("echo 'nothing moved'");
    game.writeFile("tolvane/setupfiles/Car.exe", "an earlier package");
    startOnLastPage(sevenZip.path());
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expect(BoxKind::Error);
    form->SpeedButton16->click();
    EXPECT_EQ(form->Edit18->text(), QStringLiteral("Car"));
}

TEST_F(SetupBuildTest, APackageThatTheBatchWritesAgainCountsAsBuilt)
{
    const StandInCmd cmd(packageLines("Car"));
    game.writeFile("tolvane/setupfiles/Car.exe", "joined package");
    startOnLastPage(sevenZip.path());
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expectQuestion(BoxKind::AskInformation, false);
    form->SpeedButton16->click();
    EXPECT_TRUE(form->Edit18->text().isEmpty());
}

TEST_F(SetupBuildTest, ACommandThatCannotStartIsReportedAndLeavesTheOutputMemoAlone)
{
    TempFolder noPrograms;
    const testing_support::ScopedVariable path("PATH", noPrograms.path());
    startOnLastPage(sevenZip.path());
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expect(BoxKind::Error);
    form->SpeedButton16->click();

    EXPECT_EQ(dialogs->shown().back().text,
              QStringLiteral("Die Setup-Datei wurde nicht erstellt. Die letzten Ausgaben der Erstellung:\n"
                             "Der Befehl konnte nicht gestartet werden: cmd /c start ") +
                  QString::fromStdString(sevenZip.path()) + QStringLiteral("createsetup.bat"));
    EXPECT_EQ(form->Memo6->toPlainText(), QStringLiteral("Memo6"));
    EXPECT_EQ(form->Edit18->text(), QStringLiteral("Car"));
}

TEST_F(SetupBuildTest, AFolderThatCannotBeMadeEndsTheBuildBeforeTheBatch)
{
    const StandInCmd cmd(packageLines("Car"));
    startOnLastPage(sevenZip.path());
    fs::remove_all(game.path() + "tolvane");
    game.writeFile("tolvane", "a file where the working folder belongs");
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expect(BoxKind::Error);
    form->SpeedButton16->click();

    EXPECT_EQ(dialogs->shown().back().text, QStringLiteral("I/O error 183"));
    EXPECT_FALSE(cmd.started());
    EXPECT_TRUE(game.exists("tmpcreate/setup.ini"));
    EXPECT_TRUE(sevenZip.exists("config.txt"));
    EXPECT_EQ(form->Edit18->text(), QStringLiteral("Car"));
}

TEST_F(SetupBuildTest, TheReadmeTakesTheMemosLinesAsTheInstallersMemoWrapsThem)
{
    const StandInCmd cmd("exit 0");
    startOnLastPage(sevenZip.path());
    const QString paragraph = QStringLiteral(
        "Der Lancia Aprilia war eine Limousine der oberen Mittelklasse, die von 1937 bis 1949 gebaut wurde.");
    form->Memo2->setPlainText(paragraph + QStringLiteral("\n"));
    form->Memo3->setPlainText(QStringLiteral("\n"));
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expect(BoxKind::Error);
    form->SpeedButton16->click();

    const QStringList lines = ui::readmeMemoLines(paragraph);
    ASSERT_GE(lines.size(), 2);
    std::string expected = "[deutsch]\r\n";
    for (int line = 0; line < lines.size(); ++line)
        expected += std::to_string(line + 1) + "=" + lines[line].toStdString() + "\r\n";
    expected += "\r\n[english]\r\n1=\xA0\r\n\r\n[cesky]\r\n\r\n[francais]\r\n";
    EXPECT_EQ(game.readFile("tmpcreate/readme.txt"), expected);
    EXPECT_EQ(form->Memo2->width(), 249);
}

class RefusedCarNameTest : public SetupBuildTest, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedCarNameTest, IsToldBeforeAnythingIsStaged)
{
    const StandInCmd cmd(packageLines("x"));
    startOnLastPage(sevenZip.path());
    fillEveryInput();
    form->Edit18->setText(QString::fromUtf8(GetParam()));
    dialogs->expect(BoxKind::Message);
    form->SpeedButton16->click();

    EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::InvalidCarNameMessage));
    EXPECT_FALSE(game.exists("tmpcreate"));
    EXPECT_FALSE(sevenZip.exists("config.txt"));
    EXPECT_FALSE(sevenZip.exists("createsetup.bat"));
    EXPECT_FALSE(cmd.started());
    EXPECT_EQ(form->Edit18->text(), QString::fromUtf8(GetParam()));
    EXPECT_EQ(form->packageMapsFiles_.size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedCarNameTest,
                         testing::Values("", ".", "..", "..\\models\\car", "sub/car", "C:car", "car*", "car?",
                                         "my \"car\"", "<car>", "car|del", "car\texit"));

}  // namespace
