// A setup package built end to end by the real 7z, our cmd and our self-extractor, from a game
// folder laid out as the run command lays one out, and then run as a player runs it. The program
// lies beside cmd and 7zS.sfx, as the workbench does.
#include "platform/codepage.h"
#include "platform/folder_lock.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "tests/support/scoped_environment.h"
#include "tests/workbench/expected_build_files.h"
#include "tests/workbench/package_build_fixture.h"
#include "ui/readme_memo.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <signal.h>
#include <sstream>
#include <thread>
#include <utility>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::BoxKind;
using testing_support::TempFolder;
using texts::TextSlot;

// Every temporary folder of this program, the self-extractor's too, lies in a folder whose path
// holds blanks, so that the game folder and the 7-Zip folder do as well.
class TemporaryFolderWithBlanks : public testing::Environment {
public:
    void SetUp() override
    {
        outer_ = std::make_unique<TempFolder>();
        fs::create_directory(folder());
        tmpdir_.emplace("TMPDIR", folder());
    }
    void TearDown() override
    {
        tmpdir_.reset();
        outer_.reset();
    }
    static std::string folder() { return outer_->path() + "temporary files of tolvane"; }

private:
    static inline std::unique_ptr<TempFolder> outer_;
    std::optional<testing_support::ScopedVariable> tmpdir_;
};

const testing::Environment* const kTemporaryFolder = testing::AddGlobalTestEnvironment(new TemporaryFolderWithBlanks);

// Every entry below a folder down to the given depth, relative, folders with a closing "/".
std::set<std::string> treeOf(const std::string& folder, int depth = 100)
{
    std::set<std::string> entries;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        entries.insert(entry->path().lexically_relative(folder).string() + (entry->is_directory() ? "/" : ""));
        if (entry.depth() + 1 >= depth)
            entry.disable_recursion_pending();
    }
    return entries;
}

// The package tree that fillEveryInput() gives, as the installer finds it beside itself.
const std::string kWholeTree =
    ".\n./cars\n./cars/Lancia Aprilia Cabrio\n./color\n./color/green\n./maps\n./maps/aprilia_glass.tga\n"
    "./maps/aprilia_paint.bmp\n./maps/aprilia_wheel.tga\n./models\n./models/aprilia00.4ds\n"
    "./models/aprilia_wreck.4ds\n./readme.txt\n./setup.bmp\n./setup.exe\n./setup.ini\n./sounds\n"
    "./sounds/0.wav\n./sounds/1.wav\n./sounds/horn.wav\n./sounds/off.wav\n./sounds/on.wav\n./tables\n"
    "./tables/vehicles.bin\n";

// What the 7-Zip folder holds between builds.
const std::set<std::string> kSevenZipFolderBetweenBuilds = {"7zS.sfx", "config.txt", "createsetup.bat"};

// Whether the condition came true within a few seconds.
bool cameTrue(const std::function<bool()>& condition)
{
    for (int tries = 0; tries < 1000; ++tries) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Whether a process that is not this one's child has ended: it is gone or a zombie, which holds
// no descriptor any more.
bool hasEnded(pid_t process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const std::size_t state = line.rfind(')') + 2;
    return state >= line.size() || line[state] == 'Z';
}

class SetupPackageEndToEndTest : public testing_support::PackageBuildTest {
protected:
    void SetUp() override
    {
        PackageBuildTest::SetUp();
        ASSERT_NE(game.path().find(' '), std::string::npos);
        // The installer in the working folder is a stand-in that writes down what it was given
        // and the package tree it found beside itself.
        game.writeFile("tolvane/installer.exe",
                       "#!/bin/sh\n"
                       "record='" +
                           record.path() +
                           "'\n"
                           "printf '%s\\n' \"$@\" > \"$record/arguments\"\n"
                           "cd \"$(dirname \"$0\")\" && pwd > \"$record/folder\"\n"
                           "find . | sort > \"$record/tree\"\n"
                           "cp setup.ini readme.txt \"$record/\"\n");
        fs::permissions(game.path() + "tolvane/installer.exe", fs::perms::owner_all);
    }

    // The readme that fillEveryInput() gives, in the lines of the installer's readme memo.
    std::string readmeAsTheMemosWrapIt() const
    {
        std::string readme;
        const std::pair<const char*, QPlainTextEdit*> sections[] = {
            {"deutsch", form->Memo2}, {"english", form->Memo3}, {"cesky", form->Memo4}, {"francais", form->Memo5}};
        for (const auto& [name, memo] : sections) {
            readme += std::string(readme.empty() ? "" : "\r\n") + "[" + name + "]\r\n";
            int key = 0;
            for (const QString& line : ui::readmeMemoLines(memo->toPlainText()))
                readme += std::to_string(++key) + "=" + (line.isEmpty() ? "\u00A0" : line.toStdString()) + "\r\n";
        }
        return readme;
    }

    // Runs the package as a player does; the tree that the installer found beside itself.
    std::string installedTree(const std::string& package) const
    {
        const platform::ProcessOutput run = platform::runCaptured({package});
        EXPECT_TRUE(run.started);
        EXPECT_EQ(run.exitCode, 0) << run.standardError;
        return record.exists("tree") ? record.readFile("tree") : "";
    }

    TempFolder record;
};

TEST_F(SetupPackageEndToEndTest, TheBuiltPackageExtractsItsTreeAndRunsTheInstallerThere)
{
    start();
    fillEveryInput();
    const std::string readme = readmeAsTheMemosWrapIt();  // the pages start over after the build
    const std::string package = buildPackage();

    // The package, and nothing left of its making.
    EXPECT_EQ(package, game.path() + "tolvane/setupfiles/Lancia Aprilia 1937.exe");
    ASSERT_TRUE(fs::is_regular_file(package));
    EXPECT_FALSE(game.exists("tmpcreate"));
    EXPECT_EQ(treeOf(sevenZip.path()), kSevenZipFolderBetweenBuilds);
    EXPECT_EQ(sevenZip.readFile("config.txt"), testing_support::kExpectedSfxConfig);
    EXPECT_EQ(sevenZip.readFile("createsetup.bat"),
              testing_support::expectedBuildBatch(game.path(), sevenZip.path(), "Lancia Aprilia 1937"));

    // The player runs it.
    const std::set<std::string> temporaryBefore = treeOf(TemporaryFolderWithBlanks::folder(), 1);
    const platform::ProcessOutput run = platform::runCaptured({package});
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    const std::string folder = record.readFile("folder");  // newcar in the extraction folder
    const std::string extracted = fs::path(folder.substr(0, folder.size() - 1)).parent_path().string();
    EXPECT_EQ(record.readFile("arguments"), "/T:" + extracted + "\n");
    EXPECT_EQ(record.readFile("tree"), kWholeTree);
    EXPECT_EQ(record.readFile("setup.ini"),
              "Lancia Aprilia 1937, Velmo, velmo@example.org\r\naprilia00.4ds\r\naprilia_wreck.4ds\r\n"
              "aprilia_paint.bmp\r\naprilia_wheel.tga\r\naprilia_glass.tga\r\n");
    EXPECT_EQ(record.readFile("readme.txt"), platform::utf8ToCp1252(readme));
    EXPECT_FALSE(fs::exists(extracted));
    EXPECT_EQ(treeOf(TemporaryFolderWithBlanks::folder(), 1), temporaryBefore);
}

TEST_F(SetupPackageEndToEndTest, AColourAndAVariantNamedWithALeadingDotGoIntoThePackage)
{
    start();
    fillEveryInput();
    nameRow(form->ListBox4, 0, form->Button51, QStringLiteral(".Avant"));
    nameRow(form->ListBox8, 0, form->Button58, QStringLiteral(".green"));
    const platform::ProcessOutput run = platform::runCaptured({buildPackage()});
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    const std::string tree = record.readFile("tree");
    EXPECT_NE(tree.find("./cars/.Avant\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("./color/.green\n"), std::string::npos) << tree;
}

// The 7-Zip folder of a build that cannot make the package, as the modder would meet it: the
// build is refused before the batch could move a file of the game or of 7-Zip.
struct UnfitSevenZipFolderCase {
    const char* name;
    const char* carName;
    const char* removed;  // from the 7-Zip folder
    QString message;
};

void PrintTo(const UnfitSevenZipFolderCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnfitSevenZipFolderTest : public SetupPackageEndToEndTest,
                                public testing::WithParamInterface<UnfitSevenZipFolderCase> {};

TEST_P(UnfitSevenZipFolderTest, RefusesTheBuildAndMovesNothing)
{
    game.writeFile("Setup.exe", "the game's own setup program");
    sevenZip.writeFile("Uninstall.exe", "7-Zip's uninstaller");
    if (*GetParam().removed)
        fs::remove(sevenZip.path() + GetParam().removed);
    start();
    fillEveryInput();
    form->Edit18->setText(QString::fromUtf8(GetParam().carName));
    const std::map<std::string, std::string> gameBefore = game.entries();
    const std::map<std::string, std::string> sevenZipBefore = sevenZip.entries();
    dialogs->expect(BoxKind::Message);
    form->SpeedButton16->click();

    EXPECT_TRUE(dialogs->shown().back().text.startsWith(GetParam().message))
        << dialogs->shown().back().text.toStdString();
    EXPECT_EQ(game.entries(), gameBefore);
    EXPECT_EQ(sevenZip.entries(), sevenZipBefore);
    EXPECT_EQ(form->Edit18->text(), QString::fromUtf8(GetParam().carName));
    EXPECT_EQ(form->packageMapsFiles_.size(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnfitSevenZipFolderTest,
    testing::Values(UnfitSevenZipFolderCase{"WithoutTheSelfExtractorModule", "Lancia Aprilia 1937", "7zS.sfx",
                                            QStringLiteral("The file 7zS.sfx is missing in the 7-zip directory.")},
                    UnfitSevenZipFolderCase{"HoldingAFileOfThePackagesName", "Uninstall", "",
                                            QStringLiteral("The 7-zip directory already holds a file with the name "
                                                           "of the setup file.")}),
    [](const testing::TestParamInfo<UnfitSevenZipFolderCase>& info) { return std::string(info.param.name); });

// What a build that did not finish leaves of the batch's work in the 7-Zip folder, or of its
// staging folder in the game folder.
struct BatchLeftOverCase {
    const char* name;
    bool inGameFolder;
    const char* path;  // below the folder
    std::string content;
};

void PrintTo(const BatchLeftOverCase& c, std::ostream* out)
{
    *out << c.name;
}

class BatchLeftOverEndToEndTest : public SetupPackageEndToEndTest,
                                  public testing::WithParamInterface<BatchLeftOverCase> {};

TEST_P(BatchLeftOverEndToEndTest, GivesWayToAWholePackage)
{
    (GetParam().inGameFolder ? static_cast<TempFolder&>(game) : sevenZip)
        .writeFile(GetParam().path, GetParam().content);
    start();
    fillEveryInput();
    const std::string package = buildPackage();

    EXPECT_EQ(treeOf(sevenZip.path()), kSevenZipFolderBetweenBuilds);
    EXPECT_EQ(installedTree(package), kWholeTree);
}

INSTANTIATE_TEST_SUITE_P(
    LeftOvers, BatchLeftOverEndToEndTest,
    testing::Values(BatchLeftOverCase{"PartialArchive", false, "setup.7z",
                                      std::string("7z\xBC\xAF\x27\x1C", 6) + std::string(26, '\0')},
                    BatchLeftOverCase{"AnotherCarsTree", false, "newcar/maps/other_car.bmp", "another car's paint"},
                    BatchLeftOverCase{"JoinedProgram", false, "setup.exe", "7zS.sfx, config.txt and half an archive"},
                    BatchLeftOverCase{"AnotherCarsStagingFolder", true, "tmpcreate/models/other00.4ds",
                                      "another car's model"}),
    [](const testing::TestParamInfo<BatchLeftOverCase>& info) { return std::string(info.param.name); });

// A first build whose workbench was killed (kill -9) while its batch packed: the packer, a
// stand-in for 7z, writes the start of an archive and waits for the test's word.
class InterruptedBuildTest : public SetupPackageEndToEndTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        SetupPackageEndToEndTest::SetUp();
        packer.writeFile("bin/7z",
                         "#!/bin/sh\nprintf '7z\\274\\257\\047\\034' > setup.7z\nhead -c 26 /dev/zero >> setup.7z\n"
                         "echo $PPID $$ > '" +
                             packer.path() +
                             "started'\n"
                             "while [ ! -e '" +
                             packer.path() + "go' ]; do sleep 0.05; done\nexit 2\n");
        fs::permissions(packer.path() + "bin/7z", fs::perms::owner_all);
        std::optional<pid_t> firstWorkbench;
        {
            const testing_support::ScopedVariable path("PATH", packer.path() + "bin:" + std::getenv("PATH"));
            firstWorkbench = platform::startInFolder(
                {platform::executableFolder() + "background_build", game.path(), sevenZip.path(), "First Car"}, ".");
        }
        ASSERT_TRUE(firstWorkbench);
        ASSERT_TRUE(cameTrue([this] { return packer.exists("started"); }));
        ::kill(*firstWorkbench, SIGKILL);
        platform::waitForExitCode(*firstWorkbench);
    }

    // Kills the batch and its packer, or lets the packer end so that the batch goes on.
    void endTheFirstBatch(bool killed) const
    {
        if (!killed)
            return packer.writeFile("go", "");
        std::istringstream started(packer.readFile("started"));
        pid_t batch = 0, packing = 0;
        started >> batch >> packing;
        ::kill(batch, SIGKILL);
        EXPECT_TRUE(cameTrue([batch] { return hasEnded(batch); }));
        // The packer that the batch started holds the folders on its own.
        EXPECT_TRUE(platform::FolderLock::ifFree(game.path()).heldElsewhere());
        ::kill(packing, SIGKILL);
    }

    TempFolder packer;
};

TEST_P(InterruptedBuildTest, HoldsOffASecondBuildUntilItsBatchHasEndedAndTheNextBuildIsWhole)
{
    start();
    fillEveryInput();
    dialogs->expect(BoxKind::Message);
    form->SpeedButton16->click();
    EXPECT_EQ(dialogs->shown().back().text,
              form->slot(TextSlot::BuildRunningMessage) + u'\n' + QString::fromStdString(game.path()));
    EXPECT_EQ(game.readFile("tmpcreate/setup.ini"), "First Car, , \r\n\r\n\r\n");
    EXPECT_EQ(sevenZip.readFile("newcar/setup.ini"), "First Car, , \r\n\r\n\r\n");

    endTheFirstBatch(GetParam());
    ASSERT_TRUE(cameTrue([this] {
        return !platform::FolderLock::ifFree(game.path()).heldElsewhere() &&
               !platform::FolderLock::ifFree(sevenZip.path()).heldElsewhere();
    }));
    const std::string package = buildPackage();
    EXPECT_EQ(treeOf(sevenZip.path()), kSevenZipFolderBetweenBuilds);
    EXPECT_EQ(installedTree(package), kWholeTree);
}

INSTANTIATE_TEST_SUITE_P(FirstBatches, InterruptedBuildTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "KilledHalfWay" : "GoingOnToItsEnd");
                         });

}  // namespace
