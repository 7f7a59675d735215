// The built cmd program, started as the workbench starts it, on a batch shaped like the
// setup-package build batch.
#include "platform/files.h"
#include "platform/process.h"
#include "tests/cmd/cmd_fixture.h"
#include "tests/support/pid_namespaces.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;
using testing_support::TempFolder;

namespace {

const std::string module("MZ\0\x1A sfx", 7);
const std::string configuration = ";!@Install@!UTF-8!\r\nRunProgram=\"newcar/setup.exe /T:%%T\"\r\n;!@InstallEnd@!\r\n";
const std::string archive = "7z\xBC\xAF\x27\x1C archive";

// A game folder and a 7-Zip folder whose paths hold blanks, the staging folder filled, and the
// recording program standing in for 7z in the 7-Zip folder. It writes no archive, so the
// archive it would write is there already.
class BuildBatch : public testing::Test {
protected:
    BuildBatch()
    {
        root_.writeFile("game folder/tmpcreate/setup.ini", "Café Racer, modder, mail\r\n");
        root_.writeFile("game folder/tmpcreate/maps/paint.bmp", "paint");
        fs::create_directories(game_ + "tmpcreate/models");
        fs::create_directories(game_ + "tolvane/setupfiles");
        root_.writeFile("7-Zip folder/7zS.sfx", module);
        fs::permissions(sevenZip_ + "7zS.sfx", fs::perms::owner_all);
        root_.writeFile("7-Zip folder/config.txt", configuration);
        root_.writeFile("7-Zip folder/setup.7z", archive);
        EXPECT_TRUE(platform::copyFile(RECORDING_PROGRAM, sevenZip_ + "7z"));
        // The 19 lines, in Windows-1252: the car's name holds an "é".
        root_.writeFile("7-Zip folder/createsetup.bat",
                        "xcopy \"" + game_ + "tmpcreate\" \"" + sevenZip_ + "newcar\\\" /e\r\n\r\n"
                        "cd \"" + sevenZip_ + "\"\r\n\r\n"
                        "7z a -t7z setup.7z \"newcar\\*\" -r\r\n\r\n"
                        "copy /b 7zS.sfx + config.txt + setup.7z setup.exe\r\n\r\n"
                        "rmdir \"" + sevenZip_ + "newcar\" /q /s\r\n\r\n"
                        "rmdir \"" + game_ + "tmpcreate\" /q /s\r\n\r\n"
                        "del \"setup.7z\"\r\n\r\n"
                        "REN setup.exe \"Caf\xE9 Racer.exe\"\r\n\r\n"
                        "move \"Caf\xE9 Racer.exe\" \"" + game_ + "tolvane\\setupfiles\\\"\r\n\r\n"
                        "exit\r\n");
    }

    TempFolder root_;
    std::string game_ = root_.path() + "game folder/";
    std::string sevenZip_ = root_.path() + "7-Zip folder/";
};

struct Caller {
    std::string name;
    std::vector<std::string> arguments;  // cmd's arguments; "<batch>" stands for the batch's path
};

void PrintTo(const Caller& c, std::ostream* out)
{
    *out << c.name;
}

class BuildBatchStarted : public BuildBatch, public testing::WithParamInterface<Caller> {};

// "cmd /c start ..." in the forms a caller may hand it over; the workbench passes no input.
TEST_P(BuildBatchStarted, LeavesThePackageInTheOutputFolderAndNothingElse)
{
    std::vector<std::string> command = {CMD_PROGRAM, "/c"};
    for (std::string argument : GetParam().arguments) {
        if (const std::size_t at = argument.find("<batch>"); at != std::string::npos)
            argument.replace(at, 7, sevenZip_ + "createsetup.bat");
        command.push_back(argument);
    }
    const platform::ProcessOutput run = platform::runCaptured(command);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.standardError, "");
    EXPECT_EQ(run.standardOutput, "2 File(s) copied\n"
                                  "recording program ran with 5 arguments\n"
                                  "        1 file(s) copied.\n"
                                  "        1 file(s) moved.\n");

    const std::string package = "game folder/tolvane/setupfiles/Café Racer.exe";
    ASSERT_TRUE(root_.exists(package));
    EXPECT_TRUE(root_.readFile(package) == module + configuration + archive);
    EXPECT_NE(fs::status(root_.path() + package).permissions() & fs::perms::owner_exec, fs::perms::none);
    std::vector<std::string> left;
    for (const auto& [name, content] : root_.entries())
        left.push_back(name);
    EXPECT_EQ(left, (std::vector<std::string>{"7-Zip folder/", "7-Zip folder/7z", "7-Zip folder/7zS.sfx",
                                              "7-Zip folder/arguments.txt", "7-Zip folder/config.txt",
                                              "7-Zip folder/createsetup.bat", "game folder/", "game folder/tolvane/",
                                              "game folder/tolvane/setupfiles/", package}));

    // 7z ran in the 7-Zip folder on the copied tree, its empty folder included.
    std::istringstream record(root_.readFile("7-Zip folder/arguments.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(record, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "program " + fs::canonical(sevenZip_).string() + "/7z",
                         "folder " + fs::canonical(sevenZip_).string(),
                         "argument a", "argument -t7z", "argument setup.7z", "argument newcar/*", "argument -r",
                         "entry 7z", "entry 7zS.sfx", "entry config.txt", "entry createsetup.bat",
                         "entry newcar/", "entry newcar/maps/", "entry newcar/maps/paint.bmp", "entry newcar/models/",
                         "entry newcar/setup.ini", "entry setup.7z"}));
}

INSTANTIATE_TEST_SUITE_P(
    Callers, BuildBatchStarted,
    testing::Values(Caller{"OneWordPerArgument", {"start", "", "<batch>"}},
                    Caller{"TheLineAsOneArgument", {R"(START "" "<batch>")"}}, Caller{"TheBatchAlone", {"<batch>"}}),
    cmd_testing::caseName);

// Without the self-extractor module the join fails; the batch goes on to its end, and the
// failures of the join, the rename and the move are reported.
TEST_F(BuildBatch, ReportsEveryFailureAndEndsWithTheLastCommandsCode)
{
    fs::remove(sevenZip_ + "7zS.sfx");
    const platform::ProcessOutput run =
        platform::runCaptured({CMD_PROGRAM, "/c", "start", "", sevenZip_ + "createsetup.bat"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.standardError, "The system cannot find the file specified.\n"
                                 "The system cannot find the file specified.\n"
                                 "The system cannot find the file specified.\n");
    EXPECT_FALSE(root_.exists("game folder/tmpcreate"));
    EXPECT_FALSE(root_.exists("7-Zip folder/newcar"));
    EXPECT_FALSE(root_.exists("7-Zip folder/setup.7z"));
    EXPECT_TRUE(fs::is_empty(game_ + "tolvane/setupfiles"));
}

TEST(CmdProgram, ReportsACommandThatNamesNothingAsAFailure)
{
    const platform::ProcessOutput run = platform::runCaptured({CMD_PROGRAM, "/c", "tolvane-no-such-program", "a"});
    EXPECT_EQ(run.exitCode, 255);  // 9009 does not fit an exit code here
    EXPECT_EQ(run.standardError, "'tolvane-no-such-program' is not recognized as an internal or external command,\n"
                                 "operable program or batch file.\n");
}

// Each run's copy is the first of its process into the folder, which looks there for what killed
// copies left, while the other namespace's copies are under way.
TEST(CmdProgram, CopiesIntoOneFolderFromTwoPidNamespacesAtOnceWithoutAFailure)
{
    if (!testing_support::pidNamespacesAllowed())
        GTEST_SKIP() << "this process may not make pid namespaces (not root)";
    TempFolder root;
    root.writeFile("mod/paint.bmp", "paint");
    fs::create_directory(root.path() + "maps");
    const int failures = testing_support::failuresInPidNamespaces(2, 600, [&] {
        return testing_support::execWithoutOutput(
            {CMD_PROGRAM, "/c", "copy", "/b", root.path() + "mod/paint.bmp", root.path() + "maps/paint.bmp"});
    });
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(root.namesIn("maps"), std::vector<std::string>{"paint.bmp"});
}

TEST(CmdProgram, RunsOnlyWithC)
{
    const platform::ProcessOutput run = platform::runCaptured({CMD_PROGRAM, "start", "x.bat"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.standardError, "Usage: cmd /c <command line>\n");
}

}  // namespace
