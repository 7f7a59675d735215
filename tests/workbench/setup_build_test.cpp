// ">> erstellen": the build as the window runs it, with a stand-in command interpreter that
// plays the batch's outcome.
#include "tests/support/qt_printers.h"
#include "tests/support/recording_opener.h"
#include "tests/workbench/builder_fixture.h"
#include "tests/workbench/expected_build_files.h"
#include "tests/workbench/stand_in_cmd.h"
#include "platform/control_characters.h"
#include "platform/folder_lock.h"
#include "ui/readme_memo.h"
#include "workbench/core/setup_package_build.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>
#include <ostream>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing_support::BoxKind;
using testing_support::BuilderTest;
using testing_support::StandInCmd;
using testing_support::TempFolder;
using texts::TextSlot;

// Fixture for the build tests. It owns a second temporary folder, sevenZip, that plays the 7-Zip
// folder with kModule written as its 7zS.sfx. Each test hands StandInCmd the shell lines that
// decide what the batch leaves behind, and then presses SpeedButton16.
class SetupBuildTest : public BuilderTest {
protected:
    // The window on the last builder page in German, with the 7-Zip folder saved as given, started
    // in the game folder or in another one laid out as the run command lays one out.
    void startOnLastPage(const std::string& sevenZipFolder, const std::string& gameFolder = {})
    {
        // An empty gameFolder keeps the fixture's own game folder. Any other value gets a fresh
        // layout: a tolvane subfolder plus a tolvane.exe link to the same program, so the window
        // starts from that folder instead.
        const std::string folder = gameFolder.empty() ? game.path() : gameFolder;
        if (!gameFolder.empty()) {
            fs::create_directories(folder + "tolvane");
            // fs::read_symlink throws unless game.programPath() is itself a symbolic link. The new
            // link therefore points at the same executable the fixture's game folder runs.
            fs::create_symlink(fs::read_symlink(game.programPath()), folder + "tolvane.exe");
        }
        // An empty sevenZipFolder gives a bare "path=" line, which is how RefusedBuildTest gets a
        // window without a saved 7-Zip folder. German is chosen so the messages can be compared
        // with the German literals below.
        const std::string settings = "[7zip]\r\npath=" + sevenZipFolder + "\r\n[language]\r\nlang=de\r\n";
        // Binary mode keeps the \r\n pairs exactly as written; in text mode on Windows each \n
        // would be widened again.
        std::ofstream(folder + "tolvane/tolvane.ini", std::ios::binary) << settings;
        startFrom(folder + "tolvane.exe");
        form->show();
        // These clicks walk the builder pages in order up to the last one, where SpeedButton16
        // builds. Each test presses SpeedButton16 itself, after it has set up the boxes it
        // expects.
        form->SpeedButton3->click();
        form->SpeedButton9->click();
        form->SpeedButton11->click();
        form->SpeedButton12->click();
        form->SpeedButton15->click();
    }

    // Every package made by packageLines therefore begins with kModule's text.
    // RefusedBuildTest::SetUp builds on this, and WithoutTheSelfExtractorModule removes the file
    // again afterwards.
    void SetUp() override { sevenZip.writeFile("7zS.sfx", kModule); }

    // This is the same place PackageBuildTest::buildPackage returns: setupfiles under the game's
    // working folder, with the car name plus ".exe".
    std::string packagePath(const std::string& carName) const
    {
        return game.path() + "tolvane/setupfiles/" + carName + ".exe";
    }

    // A shell function "pack" that packs the staging folder as the batch does, in the 7-Zip
    // folder, after it ran the shell lines given to it there on the staging folder's copy "newcar".
    std::string packFunction() const
    {
        // The steps run in order: enter the 7-Zip folder, copy the staging folder tmpcreate there
        // as newcar, eval the caller's lines to alter that copy, archive newcar recursively into
        // setup.7z, then delete newcar and the staging folder. Because every step is joined with
        // &&, the first failing one ends the function with a non-zero status and the later steps
        // never run.
        return "pack() { cd '" + sevenZip.path() + "' && cp -r '" + game.path() +
               "tmpcreate' newcar && eval \"$1\" && 7z a -t7z setup.7z 'newcar/*' -r > /dev/null && rm -r newcar '" +
               game.path() + "tmpcreate'; }\n";
    }

    // Shell lines that leave the package of the car as the batch would: the 7-Zip folder's module
    // and configuration joined with a 7z archive of the staged tree.
    std::string packageLines(const std::string& carName) const
    {
        // ":" is the shell's no-op, so the staged tree is archived unchanged. The package is then
        // module, config.txt and archive concatenated in that order. Removing setup.7z leaves only
        // the batch's own files in the 7-Zip folder.
        return packFunction() + "pack : && cat 7zS.sfx config.txt setup.7z > '" + packagePath(carName) +
               "' && rm setup.7z";
    }

    // Contents of 7zS.sfx in these tests. The AnotherModule case shows that a package whose head
    // differs from this text does not count as built.
    static inline const std::string kModule = "MZ self-extractor module";
    // Appended after the module and configuration to make a file that only begins like a package.
    // APackageLeftByAnEarlierBuildDoesNotPassForThisOne uses it to show that such a head alone is
    // not accepted.
    static inline const std::string kArchiveStart = "7z\xBC\xAF\x27\x1C";

    TempFolder sevenZip;
};

TEST_F(SetupBuildTest, ABuiltPackageIsReportedAndThePagesStartOver)
{
    // The moved line goes to standard output and "noise" to standard error. Only the first reaches
    // Memo6, as the check of Memo6's text shows.
    const StandInCmd cmd(packageLines("Lancia Aprilia 1937") + "\necho '        1 file(s) moved.'\necho 'noise' >&2");
    testing_support::RecordingOpener opener;
    // The trailing separator is cut off so the test can see the window add one back. The batch
    // path in the arguments then ends in "\createsetup.bat" after the cut folder.
    const std::string withoutSeparator = sevenZip.path().substr(0, sevenZip.path().size() - 1);
    startOnLastPage(withoutSeparator);
    fillEveryInput();
    // Answering yes to the information box is what makes the window hand the setupfiles folder to
    // the opener.
    dialogs->expectQuestion(BoxKind::AskInformation, true);
    form->SpeedButton16->click();

    // The saved folder gets its closing separator.
    EXPECT_THAT(cmd.arguments(), ElementsAre("/c", "start", withoutSeparator + "\\createsetup.bat"));
    // The batch and config.txt stay in the 7-Zip folder after success. packageLines removes only
    // setup.7z, newcar and the staging folder.
    EXPECT_TRUE(sevenZip.exists("createsetup.bat"));
    EXPECT_TRUE(sevenZip.exists("config.txt"));
    EXPECT_EQ(dialogs->shown().back().text,
              QStringLiteral("Die Datei wurde erstellt.\nSie befindet sich im Ordner /tolvane/setupfiles/.\n"
                             "Soll der Ordner geöffnet werden?"));
    // The opener gets the folder without a closing separator, unlike the paths elsewhere in these
    // tests.
    EXPECT_EQ(opener.given(), game.path() + "tolvane/setupfiles");
    // Memo6 starts out with its own name as text. The batch's standard output line is appended
    // after a line break, and nothing from standard error is added.
    EXPECT_EQ(form->Memo6->toPlainText(), QStringLiteral("Memo6\n        1 file(s) moved."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // From here on, every input collected over the pages has to be cleared; this is what "the
    // pages start over" means in the test name.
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
    // All eight buttons in this list are expected disabled once their lists and fields are empty
    // again.
    for (QPushButton* clear : {form->Button33, form->Button40, form->Button43, form->Button46, form->Button49,
                               form->Button52, form->Button60, form->Button62})
        EXPECT_FALSE(clear->isEnabled());
    EXPECT_TRUE(form->Image4->pixmap().isNull());
    // Panel3 showing and Panel7 hidden is the state of the pages before the walk in
    // startOnLastPage.
    EXPECT_TRUE(form->Panel3->isVisible());
    EXPECT_FALSE(form->Panel7->isVisible());
    EXPECT_FALSE(form->GroupBox10->isVisible());
    // The heights are checked as exact pixel values, so any change to that layout needs these
    // numbers changed with it.
    EXPECT_EQ(form->GroupBox9->height(), 369);
    EXPECT_EQ(form->Memo1->height(), 337);
}

// This test skips the page walk. The window is started with start(), sevenZipFolder_ is set
// directly and only Edit18 is filled. The working folder is removed beforehand, so the build
// itself has to create tolvane/setupfiles.
TEST_F(SetupBuildTest, NoOpensNothingAndTheWorkingFolderIsMadeOnAFreshGameFolder)
{
    const StandInCmd cmd(packageLines("Car"));
    testing_support::RecordingOpener opener;
    game.removeWorkingFolder();
    start();
    // sevenZip.path() already ends in a separator, so the batch path below is that path plus
    // "createsetup.bat" with no separator added.
    form->sevenZipFolder_ = sevenZip.path();
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expectQuestion(BoxKind::AskInformation, false);
    form->SpeedButton16->click();

    EXPECT_TRUE(fs::is_directory(game.path() + "tolvane/setupfiles"));
    EXPECT_THAT(cmd.arguments(), ElementsAre("/c", "start", sevenZip.path() + "createsetup.bat"));
    // Answering no to the information box hands nothing to the opener.
    EXPECT_THAT(opener.allGiven(), testing::IsEmpty());
}

TEST_F(SetupBuildTest, AFailedBatchIsReportedWithItsLastLinesAndTheInputsStay)
{
    const StandInCmd cmd(
        "for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do echo \"line $i\"; done\n"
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
    // On failure nothing is reset. The car name, the three maps files, the picture and the last
    // page all stay as they were.
    EXPECT_EQ(form->Edit18->text(), QStringLiteral("Lancia Aprilia 1937"));
    EXPECT_EQ(form->packageMapsFiles_.size(), 3);
    EXPECT_FALSE(form->Image4->pixmap().isNull());
    EXPECT_TRUE(form->Panel7->isVisible());
    EXPECT_TRUE(game.exists("tmpcreate/setup.ini"));  // the staging folder stays for a look
}

TEST_F(SetupBuildTest, APackageLeftByAnEarlierBuildDoesNotPassForThisOne)
{
    // This batch writes no package, so the file written just below is the only Car.exe there is.
    const StandInCmd cmd("echo 'nothing moved'");
    // The leftover file has the head of a package: module, the expected configuration and
    // kArchiveStart. The window must still report the build as failed, because this run's batch
    // did not produce it.
    game.writeFile("tolvane/setupfiles/Car.exe", kModule + testing_support::kExpectedSfxConfig + kArchiveStart);
    startOnLastPage(sevenZip.path());
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expect(BoxKind::Error);
    form->SpeedButton16->click();
    EXPECT_EQ(form->Edit18->text(), QStringLiteral("Car"));
}

TEST_F(SetupBuildTest, APackageThatTheBatchWritesAgainCountsAsBuilt)
{
    // This is the counterpart of the previous test. The same leftover is overwritten by
    // packageLines, and the build then counts as done, so Edit18 is cleared.
    const StandInCmd cmd(packageLines("Car"));
    game.writeFile("tolvane/setupfiles/Car.exe", kModule + testing_support::kExpectedSfxConfig + kArchiveStart);
    startOnLastPage(sevenZip.path());
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expectQuestion(BoxKind::AskInformation, false);
    form->SpeedButton16->click();
    EXPECT_TRUE(form->Edit18->text().isEmpty());
}

TEST_F(SetupBuildTest, ACommandThatCannotStartIsReportedAndLeavesTheOutputMemoAlone)
{
    TempFolder noPrograms;
    // With PATH naming an empty folder, no cmd can be found, so the command cannot start at all.
    const testing_support::ScopedVariable path("PATH", noPrograms.path());
    startOnLastPage(sevenZip.path());
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expect(BoxKind::Error);
    form->SpeedButton16->click();

    // The box uses the usual failure heading followed by one line naming the command. Memo6 keeps
    // only its initial text because no output ever arrived.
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
    // The working folder is replaced by a plain file after the window has started, so the step
    // that makes setupfiles fails.
    fs::remove_all(game.path() + "tolvane");
    game.writeFile("tolvane", "a file where the working folder belongs");
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expect(BoxKind::Error);
    form->SpeedButton16->click();

    // The box shows only this error text. The checks below show that staging and config.txt were
    // already written before that step, while the batch was never started.
    EXPECT_EQ(dialogs->shown().back().text, QStringLiteral("I/O error 183"));
    EXPECT_FALSE(cmd.started());
    EXPECT_TRUE(game.exists("tmpcreate/setup.ini"));
    EXPECT_TRUE(sevenZip.exists("config.txt"));
    EXPECT_EQ(form->Edit18->text(), QStringLiteral("Car"));
}

TEST_F(SetupBuildTest, TheReadmeTakesTheMemosLinesAsTheInstallersMemoWrapsThem)
{
    // The batch exits with 0 but writes no package, so the build still ends in an error box. This
    // shows that the exit status alone does not count as success.
    const StandInCmd cmd("exit 0");
    startOnLastPage(sevenZip.path());
    const QString paragraph = QStringLiteral(
        "Der Lancia Aprilia war eine Limousine der oberen Mittelklasse, die von 1937 bis 1949 gebaut wurde.");
    // The trailing line break adds no line of its own: the [deutsch] section holds exactly the
    // lines ui::readmeMemoLines makes from the paragraph.
    form->Memo2->setPlainText(paragraph + QStringLiteral("\n"));
    form->Memo3->setPlainText(QStringLiteral("\n"));
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expect(BoxKind::Error);
    form->SpeedButton16->click();

    const QStringList lines = ui::readmeMemoLines(paragraph);
    // At least two lines are required, so the paragraph really is wrapped and the numbering goes
    // past 1.
    ASSERT_GE(lines.size(), 2);
    std::string expected = "[deutsch]\r\n";
    for (int line = 0; line < lines.size(); ++line)
        expected += std::to_string(line + 1) + "=" + lines[line].toStdString() + "\r\n";
    // Memo4 and Memo5 are empty, so [cesky] and [francais] keep only their headings. The sections
    // are separated by blank lines, and the file has CRLF line ends.
    expected += "\r\n[english]\r\n1=\xA0\r\n\r\n[cesky]\r\n\r\n[francais]\r\n";
    EXPECT_EQ(game.readFile("tmpcreate/readme.txt"), expected);
    // The test checks that Memo2 is 249 wide, the width the expected wrapping is paired with in
    // this test.
    EXPECT_EQ(form->Memo2->width(), 249);
}

class RefusedCarNameTest : public SetupBuildTest, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedCarNameTest, IsToldBeforeAnythingIsStaged)
{
    // The package name given to packageLines does not matter, because the batch must never run.
    const StandInCmd cmd(packageLines("x"));
    startOnLastPage(sevenZip.path());
    fillEveryInput();
    form->Edit18->setText(QString::fromUtf8(GetParam()));
    dialogs->expect(BoxKind::Message);
    form->SpeedButton16->click();

    // A refused name gets a plain message box instead of an error box. The checks after it show
    // nothing was staged or written, and every input stays.
    EXPECT_EQ(dialogs->shown().back().text, form->slot(TextSlot::InvalidCarNameMessage));
    EXPECT_FALSE(game.exists("tmpcreate"));
    EXPECT_FALSE(sevenZip.exists("config.txt"));
    EXPECT_FALSE(sevenZip.exists("createsetup.bat"));
    EXPECT_FALSE(cmd.started());
    EXPECT_EQ(form->Edit18->text(), QString::fromUtf8(GetParam()));
    EXPECT_EQ(form->packageMapsFiles_.size(), 3);
}

// Each name is refused: empty, the two dot names, names with either path separator or a drive
// prefix, wildcards, quotes, angle brackets, a pipe, and a tab.
INSTANTIATE_TEST_SUITE_P(Names, RefusedCarNameTest,
                         testing::Values("", ".", "..", "..\\models\\car", "sub/car", "C:car", "car*", "car?",
                                         "my \"car\"", "<car>", "car|del", "car\texit"));

// Files that the batch can leave under the package's name when it fails part way: none is this
// build's package.
struct NotAPackageCase {
    const char* name;
    // packFunction is defined before these lines, so a case can call pack with its own alteration
    // of the staged copy.
    std::string shellLines;  // run with G, Z and P set to the game folder, the 7-Zip folder and the package
};

// Prints a case by its name alone, so gtest's output stays readable.
void PrintTo(const NotAPackageCase& c, std::ostream* out)
{
    *out << c.name;
}

class NotAPackageTest : public SetupBuildTest, public testing::WithParamInterface<NotAPackageCase> {};

TEST_P(NotAPackageTest, IsReportedAsAFailedBuild)
{
    // These two files exist only so that the first two cases have a foreign file to move onto the
    // package's path.
    game.writeFile("Setup.exe", "the game's own setup program");
    sevenZip.writeFile("Uninstall.exe", "7-Zip's uninstaller");
    const StandInCmd cmd("G='" + game.path() + "'\nZ='" + sevenZip.path() + "'\nP='" + packagePath("Car") + "'\n" +
                         packFunction() + GetParam().shellLines);
    startOnLastPage(sevenZip.path());
    form->Edit18->setText(QStringLiteral("Car"));
    dialogs->expect(BoxKind::Error);
    form->SpeedButton16->click();

    // The package path exists after every case, so the failure report cannot come from a missing
    // file.
    ASSERT_TRUE(game.exists("tolvane/setupfiles/Car.exe"));
    EXPECT_TRUE(dialogs->shown().back().text.startsWith(form->slot(TextSlot::PackageFailedMessage)));
    EXPECT_EQ(form->Edit18->text(), QStringLiteral("Car"));
}

// Each case breaks one part of the package. The first two move foreign files onto the package
// path. The next three change the head: archive dropped, another module, another configuration.
// The last four pack an archive that lacks a staged file, holds a shorter file, holds an extra
// file, or is cut to its first 32 bytes. Every case must be reported as failed.
INSTANTIATE_TEST_SUITE_P(
    Files, NotAPackageTest,
    testing::Values(
        NotAPackageCase{"TheGamesSetupProgram", "mv \"${G}Setup.exe\" \"$P\""},
        NotAPackageCase{"SevenZipsOwnFile", "mv \"${Z}Uninstall.exe\" \"$P\""},
        NotAPackageCase{"ModuleAndConfigurationWithoutArchive", "cat \"${Z}7zS.sfx\" \"${Z}config.txt\" > \"$P\""},
        NotAPackageCase{
            "AnotherModule",
            "{ printf 'MZ another module'; cat \"${Z}config.txt\"; printf '7z\\274\\257\\047\\034'; } > \"$P\""},
        NotAPackageCase{
            "AnotherConfiguration",
            "{ cat \"${Z}7zS.sfx\"; printf ';!@Install@!UTF-8!\\r\\n'; printf '7z\\274\\257\\047\\034'; } > \"$P\""},
        NotAPackageCase{"ArchiveWithoutAStagedFile",
                        "pack 'rm newcar/setup.ini' && cat 7zS.sfx config.txt setup.7z > \"$P\""},
        NotAPackageCase{"ArchiveWithAShorterFile",
                        "pack 'printf x > newcar/setup.ini' && cat 7zS.sfx config.txt setup.7z > \"$P\""},
        NotAPackageCase{"ArchiveWithAnotherCarsFile",
                        "pack 'echo paint > newcar/other_car.bmp' && cat 7zS.sfx config.txt setup.7z > \"$P\""},
        NotAPackageCase{"ArchiveCutShort",
                        "pack : && cat 7zS.sfx config.txt > \"$P\" && head -c 32 setup.7z >> \"$P\""}),
    [](const testing::TestParamInfo<NotAPackageCase>& info) { return std::string(info.param.name); });

// A build refused before it starts: nothing staged, no 7-Zip file written anywhere, no batch run,
// no file of the game or of 7-Zip moved, and the pages as they were.
class RefusedBuildTest : public SetupBuildTest {
protected:
    void SetUp() override
    {
        // The base SetUp writes the module, so a refusal here is never caused by a missing 7zS.sfx
        // unless a test removes it.
        SetupBuildTest::SetUp();
        game.writeFile("Setup.exe", "the game's own setup program");
        sevenZip.writeFile("Uninstall.exe", "7-Zip's uninstaller");
    }

    // Presses ">> erstellen" on the filled pages; the message shown.
    QString refusedBuild(const StandInCmd& cmd)
    {
        // Snapshots of both folders and of the current folder are taken before the press.
        // Comparing them afterwards proves that the refusal wrote, moved and deleted nothing.
        const std::map<std::string, std::string> gameBefore = game.entries();
        const std::map<std::string, std::string> sevenZipBefore = sevenZip.entries();
        const std::vector<bool> inCurrentFolderBefore = writtenInCurrentFolder();
        const QString carName = form->Edit18->text();
        const std::size_t mapsFiles = form->packageMapsFiles_.size();
        dialogs->expect(BoxKind::Message);
        form->SpeedButton16->click();

        EXPECT_FALSE(cmd.started());
        EXPECT_EQ(game.entries(), gameBefore);
        EXPECT_EQ(sevenZip.entries(), sevenZipBefore);
        EXPECT_EQ(writtenInCurrentFolder(), inCurrentFolderBefore);
        EXPECT_EQ(form->Edit18->text(), carName);
        EXPECT_EQ(form->packageMapsFiles_.size(), mapsFiles);
        EXPECT_TRUE(form->Panel7->isVisible());
        return dialogs->shown().back().text;
    }

    // Whether the files that a build without a 7-Zip folder would write lie in the current folder.
    static std::vector<bool> writtenInCurrentFolder()
    {
        // Without a 7-Zip folder, a relative path for these two files would resolve in the current
        // folder, so their presence there is compared before and after.
        return {fs::exists("config.txt"), fs::exists("createsetup.bat")};
    }
};

TEST_F(RefusedBuildTest, WithoutASavedSevenZipFolder)
{
    const StandInCmd cmd(packageLines("Lancia Aprilia 1937"));
    startOnLastPage("");
    fillEveryInput();
    EXPECT_EQ(refusedBuild(cmd),
              QStringLiteral("Es ist kein 7-zip-Verzeichnis eingestellt. Bitte trage auf der Seite "
                             "Einstellungen das Verzeichnis mit 7zS.sfx ein, speichere es und starte "
                             "das Programm neu."));
}

// Edit21 and Button69 save a 7-Zip folder in the settings after the start. The build still
// refuses, because it goes by the folder read when the window started.
TEST_F(RefusedBuildTest, WithASevenZipFolderSavedOnlySinceTheStart)
{
    const StandInCmd cmd(packageLines("Lancia Aprilia 1937"));
    startOnLastPage("");
    form->Edit21->setText(QString::fromStdString(sevenZip.path()));
    form->Button69->click();
    fillEveryInput();
    EXPECT_EQ(refusedBuild(cmd), form->slot(TextSlot::NoSevenZipFolderMessage));
}

TEST_F(RefusedBuildTest, WithASevenZipFolderThatIsGone)
{
    const StandInCmd cmd(packageLines("Lancia Aprilia 1937"));
    startOnLastPage(sevenZip.path() + "gone");
    fillEveryInput();
    // The folder is named with a closing separator added, as in "…gone/", even though the settings
    // held it without one.
    EXPECT_EQ(refusedBuild(cmd), form->slot(TextSlot::SevenZipFolderMissingMessage) + u'\n' +
                                     QString::fromStdString(sevenZip.path() + "gone/"));
}

TEST_F(RefusedBuildTest, WithoutTheSelfExtractorModule)
{
    const StandInCmd cmd(packageLines("Lancia Aprilia 1937"));
    fs::remove(sevenZip.path() + "7zS.sfx");
    startOnLastPage(sevenZip.path());
    fillEveryInput();
    // Here the message names the 7-Zip folder itself, not the missing 7zS.sfx path.
    EXPECT_EQ(refusedBuild(cmd),
              form->slot(TextSlot::NoSelfExtractorMessage) + u'\n' + QString::fromStdString(sevenZip.path()));
}

TEST_F(RefusedBuildTest, WhenTheSevenZipFolderHoldsAFileOfThePackagesNameInAnyCase)
{
    // Uninstall.exe, written in RefusedBuildTest::SetUp, clashes with "uninstall" even though the
    // case differs. The message shows the name in the case it was entered.
    const StandInCmd cmd(packageLines("uninstall"));
    startOnLastPage(sevenZip.path());
    fillEveryInput();
    form->Edit18->setText(QStringLiteral("uninstall"));
    EXPECT_EQ(refusedBuild(cmd), form->slot(TextSlot::PackageNameTakenMessage) + u'\n' +
                                     QString::fromStdString(sevenZip.path() + "uninstall.exe"));
}

TEST_F(RefusedBuildTest, WhenTheGameFolderHasACharacterTheBatchCannotHold)
{
    const StandInCmd cmd(packageLines("Lancia Aprilia 1937"));
    // The letter ř is outside Windows-1252, so a batch in that encoding cannot hold a path to this
    // game folder.
    startOnLastPage(sevenZip.path(), game.path() + "hra-\u0159/");
    fillEveryInput();
    EXPECT_EQ(refusedBuild(cmd), form->slot(TextSlot::UnstorableCharacterMessage) + u'\n' +
                                     form->slot(TextSlot::GameFolderName) + QStringLiteral(": \u0159\n") +
                                     QString::fromStdString(game.path() + "hra-\u0159/"));
}

TEST_F(RefusedBuildTest, WhenTheSevenZipFolderHasACharacterTheBatchCannotHold)
{
    const StandInCmd cmd(packageLines("Lancia Aprilia 1937"));
    const std::string otherSevenZip = sevenZip.path() + "7-Zip \u0159/";
    fs::create_directory(otherSevenZip);
    fs::copy_file(sevenZip.path() + "7zS.sfx", otherSevenZip + "7zS.sfx");
    startOnLastPage(sevenZip.path());
    // The settings file cannot hold the name either, so the folder is set as the start reads it.
    form->sevenZipFolder_ = otherSevenZip;
    fillEveryInput();
    EXPECT_EQ(refusedBuild(cmd), form->slot(TextSlot::UnstorableCharacterMessage) + u'\n' +
                                     form->slot(TextSlot::SevenZipFolderTitle) + QStringLiteral(": \u0159\n") +
                                     QString::fromStdString(otherSevenZip));
}

// Folders that the batch's quoted words cannot carry, as the start and the settings give them.
struct BreakingFolderCase {
    const char* name;
    // The folder name is appended with a closing separator.
    const char* gameFolder;      // in the game folder, where the window starts; none for the game folder itself
    const char* sevenZipFolder;  // in the 7-Zip folder, named by the settings; none for the 7-Zip folder itself
    TextSlot field;
    // Control characters are shown in the <U+XXXX> form that platform::withControlCharactersShown
    // produces.
    const char* character;  // as the box shows it
};

void PrintTo(const BreakingFolderCase& c, std::ostream* out)
{
    *out << c.name;
}

class BreakingFolderTest : public RefusedBuildTest, public testing::WithParamInterface<BreakingFolderCase> {};

TEST_P(BreakingFolderTest, IsNamedWithTheCharacterBeforeAnythingIsWritten)
{
    // What the batch's lines would reach instead: the folders beside, and a batch of someone
    // else's in the 7-Zip folder without the quote.
    game.writeFile("neighbour/saved.txt", "a folder beside the game folder");
    sevenZip.writeFile("zqx/createsetup.bat", "someone else's batch");
    // A null name means the fixture's own folder is used; otherwise a subfolder of that name with
    // a closing separator is used.
    const std::string gameFolder = GetParam().gameFolder ? game.path() + GetParam().gameFolder + "/" : game.path();
    const std::string sevenZipFolder =
        GetParam().sevenZipFolder ? sevenZip.path() + GetParam().sevenZipFolder + "/" : sevenZip.path();
    // The module's relative path is cut from the full folder. For "zq\"x", sevenZipFolder ends in
    // "zq\"x/", so the file written is "zq\"x/7zS.sfx".
    sevenZip.writeFile(sevenZipFolder.substr(sevenZip.path().size()) + "7zS.sfx", kModule);
    const StandInCmd cmd(packageLines("Lancia Aprilia 1937"));
    startOnLastPage(sevenZipFolder, GetParam().gameFolder ? gameFolder : std::string());
    fillEveryInput();
    // The message names the game folder when a case gives one, and the 7-Zip folder otherwise. No
    // case sets both.
    const std::string folder = GetParam().gameFolder ? gameFolder : sevenZipFolder;
    EXPECT_EQ(refusedBuild(cmd), form->slot(TextSlot::BreakingCharacterMessage) + u'\n' + form->slot(GetParam().field) +
                                     QStringLiteral(": ") + QString::fromUtf8(GetParam().character) + u'\n' +
                                     QString::fromStdString(platform::withControlCharactersShown(folder)));
}

// A quote or a control character in either folder's name is enough to refuse the build. In the
// first case the whole folder name is a quote, a blank and a quote.
INSTANTIATE_TEST_SUITE_P(
    Folders, BreakingFolderTest,
    testing::Values(
        BreakingFolderCase{"GameFolderOfQuoteBlankQuote", "\" \"", nullptr, TextSlot::GameFolderName, "\""},
        BreakingFolderCase{"GameFolderWithALineBreak", "Mafia\n1.2", nullptr, TextSlot::GameFolderName, "<U+000A>"},
        BreakingFolderCase{"SevenZipFolderWithAQuote", nullptr, "zq\"x", TextSlot::SevenZipFolderTitle, "\""},
        BreakingFolderCase{"SevenZipFolderWithATab", nullptr, "7\tZip", TextSlot::SevenZipFolderTitle, "<U+0009>"}),
    [](const testing::TestParamInfo<BreakingFolderCase>& info) { return std::string(info.param.name); });

// A folder that another build, whose batch still runs, holds; what that batch works on stays.
class BusyFolderBuildTest : public RefusedBuildTest, public testing::WithParamInterface<bool> {};

TEST_P(BusyFolderBuildTest, IsRefusedNamingTheFolder)
{
    const StandInCmd cmd(packageLines("Lancia Aprilia 1937"));
    // Both folders hold another build's leftovers. The before-and-after snapshots in refusedBuild
    // show that the refused build leaves them untouched.
    sevenZip.writeFile("newcar/setup.ini", "Other Car, , \r\n");
    game.writeFile("tmpcreate/setup.ini", "Other Car, , \r\n");
    startOnLastPage(sevenZip.path());
    fillEveryInput();
    // true locks the game folder, false locks the 7-Zip folder; the message must name whichever
    // one is locked.
    const std::string busy = GetParam() ? game.path() : sevenZip.path();
    const platform::FolderLock otherBuild = platform::FolderLock::ifFree(busy);
    // A non-negative descriptor is required before going on, so the refusal is tested only while
    // this lock is held. otherBuild lives until the test body ends.
    ASSERT_GE(otherBuild.descriptor(), 0);
    EXPECT_EQ(refusedBuild(cmd), form->slot(TextSlot::BuildRunningMessage) + u'\n' + QString::fromStdString(busy));
}

INSTANTIATE_TEST_SUITE_P(Folders, BusyFolderBuildTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "GameFolder" : "SevenZipFolder");
});

// An input that goes into the package's files, entered with a character outside Windows-1252.
enum class EnteredInput {
    Model,
    DamageModel,
    ModelVariantName,
    MapsFile,
    ColourName,
    CzechReadme,
    CarName,
    ModderName,
    MailAddress
};

// message is either kUnstorable, for a character outside Windows-1252, or kBreaking, for a quote
// or a control character.
struct CharacterCase {
    const char* name;
    EnteredInput input;
    const char* text;
    TextSlot message;
    TextSlot field;
    const char* character;  // the first that the field cannot carry, as the box shows it
    const char* shown;      // the text that holds it, as the box shows it
};

void PrintTo(const CharacterCase& c, std::ostream* out)
{
    *out << c.name;
}

class CharacterTest : public RefusedBuildTest, public testing::WithParamInterface<CharacterCase> {
protected:
    // File inputs go through their choose buttons with a pickable file of that name. Names go into
    // row 0 of their list through the naming button, and text inputs are set directly.
    void enter(EnteredInput input, const QString& text)
    {
        const std::string fileName = text.toStdString();
        switch (input) {
        case EnteredInput::Model:
            return chooseWith(form->Button31, {pickable(fileName)});
        case EnteredInput::DamageModel:
            return chooseWith(form->Button32, {pickable(fileName)});
        case EnteredInput::ModelVariantName:
            return nameRow(form->ListBox4, 0, form->Button51, text);
        case EnteredInput::MapsFile:
            return chooseWith(form->Button45, {pickable(fileName)});
        case EnteredInput::ColourName:
            return nameRow(form->ListBox8, 0, form->Button58, text);
        case EnteredInput::CzechReadme:
            return form->Memo4->setPlainText(text);
        case EnteredInput::CarName:
            return form->Edit18->setText(text);
        case EnteredInput::ModderName:
            return form->Edit19->setText(text);
        case EnteredInput::MailAddress:
            return form->Edit20->setText(text);
        }
    }
};

TEST_P(CharacterTest, IsNamedWithItsFieldAndTextBeforeAnythingIsStaged)
{
    const StandInCmd cmd(packageLines("Lancia Aprilia 1937"));
    startOnLastPage(sevenZip.path());
    fillEveryInput();
    // Only one input is replaced after fillEveryInput, so it is the single cause of the refusal.
    enter(GetParam().input, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(refusedBuild(cmd), form->slot(GetParam().message) + u'\n' + form->slot(GetParam().field) +
                                     QStringLiteral(": ") + QString::fromUtf8(GetParam().character) + u'\n' +
                                     QString::fromUtf8(GetParam().shown));
}

constexpr TextSlot kUnstorable = TextSlot::UnstorableCharacterMessage;
constexpr TextSlot kBreaking = TextSlot::BreakingCharacterMessage;
// Only the first character that cannot be stored is reported. In "černá" the á fits Windows-1252,
// so č is named. For the readme, only the line holding the character is shown, here "Řidič ě ů"
// out of two lines. In the CrLf case, CR comes first and is named, while both characters are
// shown.
INSTANTIATE_TEST_SUITE_P(
    Fields, CharacterTest,
    testing::Values(CharacterCase{"Model", EnteredInput::Model, "v\u016Fz.4ds", kUnstorable,
                                  TextSlot::PackageModelTitle, "\u016F", "v\u016Fz.4ds"},
                    CharacterCase{"DamageModel", EnteredInput::DamageModel, "vrak_\u0159.4ds", kUnstorable,
                                  TextSlot::PackageDamageModelTitle, "\u0159", "vrak_\u0159.4ds"},
                    CharacterCase{"ModelVariant", EnteredInput::ModelVariantName, "\u0160koda Tatra \u0159",
                                  kUnstorable, TextSlot::ModelVariantsTitle, "\u0159", "\u0160koda Tatra \u0159"},
                    CharacterCase{"MapsFile", EnteredInput::MapsFile, "v\u016Fz_paint.bmp", kUnstorable,
                                  TextSlot::PackageMapsFilesTitle, "\u016F", "v\u016Fz_paint.bmp"},
                    CharacterCase{"Colour", EnteredInput::ColourName, "\u010Dern\u00E1", kUnstorable,
                                  TextSlot::ColourFilesTitle, "\u010D", "\u010Dern\u00E1"},
                    CharacterCase{"Readme", EnteredInput::CzechReadme,
                                  "Kr\u00E1sn\u00E9 auto.\n\u0158idi\u010D \u011B \u016F", kUnstorable,
                                  TextSlot::ReadmeCzechTitle, "\u0158", "\u0158idi\u010D \u011B \u016F"},
                    CharacterCase{"CarName", EnteredInput::CarName, "Tatra \u010Dern\u00E1", kUnstorable,
                                  TextSlot::CarNameTitle, "\u010D", "Tatra \u010Dern\u00E1"},
                    CharacterCase{"ModderName", EnteredInput::ModderName, "Ji\u0159\u00ED", kUnstorable,
                                  TextSlot::ModderNameTitle, "\u0159", "Ji\u0159\u00ED"},
                    CharacterCase{"MailAddress", EnteredInput::MailAddress, "\u011B@example.org", kUnstorable,
                                  TextSlot::MailAddressTitle, "\u011B", "\u011B@example.org"},
                    CharacterCase{"ModelWithAQuote", EnteredInput::Model, "\"popular\".4ds", kBreaking,
                                  TextSlot::PackageModelTitle, "\"", "\"popular\".4ds"},
                    CharacterCase{"DamageModelWithACarriageReturn", EnteredInput::DamageModel, "wreck\r.4ds", kBreaking,
                                  TextSlot::PackageDamageModelTitle, "<U+000D>", "wreck<U+000D>.4ds"},
                    CharacterCase{"ModelVariantWithALineFeed", EnteredInput::ModelVariantName, "Cabrio\nplain.4ds",
                                  kBreaking, TextSlot::ModelVariantsTitle, "<U+000A>", "Cabrio<U+000A>plain.4ds"},
                    CharacterCase{"MapsFileWithALineFeed", EnteredInput::MapsFile, "a.bmp\nb.bmp", kBreaking,
                                  TextSlot::PackageMapsFilesTitle, "<U+000A>", "a.bmp<U+000A>b.bmp"},
                    CharacterCase{"ColourWithQuotes", EnteredInput::ColourName, "\"green\"", kBreaking,
                                  TextSlot::ColourFilesTitle, "\"", "\"green\""},
                    // Pasted from another program: setup.ini's first line would be split in two.
                    CharacterCase{"ModderNameWithCrLf", EnteredInput::ModderName, "Hans\r\nplain.4ds", kBreaking,
                                  TextSlot::ModderNameTitle, "<U+000D>", "Hans<U+000D><U+000A>plain.4ds"},
                    CharacterCase{"MailAddressWithATab", EnteredInput::MailAddress, "h@example.org\t", kBreaking,
                                  TextSlot::MailAddressTitle, "<U+0009>", "h@example.org<U+0009>"}),
    [](const testing::TestParamInfo<CharacterCase>& info) { return std::string(info.param.name); });

}  // namespace
