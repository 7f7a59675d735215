// An outside program: where it is found, how its arguments reach it, its exit code.
#include "cmd/outside_program.h"

#include "platform/files.h"
#include "tests/cmd/cmd_fixture.h"
#include "tests/support/scoped_environment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;
using cmd_testing::Outcome;
using cmd_testing::WorkFolder;
using testing_support::ScopedVariable;
using testing_support::TempFolder;

namespace {

// The lines of the record that the recording program wrote into folder.
std::vector<std::string> recordIn(const TempFolder& folder, const std::string& relativeFolder = "")
{
    // relativeFolder, when given, needs a closing '/'. The "entry" lines are dropped, so only the
    // program, folder and argument lines are left to compare.
    std::istringstream record(folder.readFile(relativeFolder + "arguments.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(record, line);) {
        if (!line.starts_with("entry "))
            lines.push_back(line);
    }
    return lines;
}

void placeRecordingProgram(const std::string& path)
{
    fs::create_directories(fs::path(path).parent_path());
    // ASSERT_TRUE in a void helper returns only from the helper, so a failed copy ends
    // placeRecordingProgram but not the test that called it.
    ASSERT_TRUE(platform::copyFile(RECORDING_PROGRAM, path));
}

// A work folder, and the recording program as "7z" in the one folder on PATH.
class OutsideProgram : public testing::Test {
protected:
    // searchPath_ is built from onPath_, which works because onPath_ is declared first and so is
    // constructed first; PATH then names only that temp folder's "bin".
    OutsideProgram() : searchPath_("PATH", onPath_.path() + "bin")
    {
        placeRecordingProgram(onPath_.path() + "bin/7z");
    }

    TempFolder onPath_;
    ScopedVariable searchPath_;
    WorkFolder work_;
    // work_ is declared above, so it exists by the time this initializer runs.
    std::string workPath_ = work_.withWorkFolder("{work}");
};

TEST_F(OutsideProgram, RunsInTheCurrentFolderWithSlashesForBackslashes)
{
    // Quotes are removed, the double blank inside them is kept, and every backslash turns into a
    // slash. Six arguments reach the program.
    const Outcome outcome = work_.runLines({R"(7z a -t7z setup.7z "newcar\*" -r "a  b\c")"});
    EXPECT_EQ(outcome.exitCode, 6);  // the recording program exits with its number of arguments
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(recordIn(work_.folder()),
              (std::vector<std::string>{"program " + fs::canonical(onPath_.path()).string() + "/bin/7z",
                                        "folder " + workPath_, "argument a", "argument -t7z", "argument setup.7z",
                                        "argument newcar/*", "argument -r", "argument a  b/c"}));
}

TEST_F(OutsideProgram, TakesTheCurrentFolderBeforePathInAnyCase)
{
    // A "7Z" in the current folder answers to "7z" and is taken before the one in the PATH folder.
    placeRecordingProgram(work_.folder().path() + "7Z");
    work_.runLines({"7z"});
    EXPECT_EQ(recordIn(work_.folder())[0], "program " + workPath_ + "/7Z");
}

TEST_F(OutsideProgram, PassesOverAFileThatIsNoProgram)
{
    // A "7z" file with text in it and a folder named "7z.exe" are both passed over, so the PATH
    // folder's program runs.
    work_.place({{"7z", "not a program"}, {"7z.exe/", ""}});
    work_.runLines({"7z"});
    EXPECT_EQ(recordIn(work_.folder())[0], "program " + fs::canonical(onPath_.path()).string() + "/bin/7z");
}

TEST_F(OutsideProgram, RunsANameWithAFolderPartFromThereOnly)
{
    placeRecordingProgram(work_.folder().path() + "Tools/7z");
    // A name with a folder part matches "Tools" regardless of case and is looked for only below
    // the current folder.
    work_.runLines({R"(tools\7z x)"});
    EXPECT_EQ(recordIn(work_.folder())[0], "program " + workPath_ + "/Tools/7z");

    EXPECT_EQ(work_.runLines({R"(w:\TOOLS\7z)"}).exitCode, 0);
    EXPECT_TRUE(recordIn(work_.folder())[0].ends_with("/dosdevices/w:/Tools/7z"));

    // No "other" folder holds a 7z, and the PATH folder is not tried for a name with a folder
    // part.
    EXPECT_EQ(work_.runLines({R"(other\7z)"}).exitCode, cmd::notRecognizedExitCode);
}

TEST_F(OutsideProgram, ReportsAProgramFileThatCannotRun)
{
    work_.place({{"7z", "MZ, a program of another system"}});
    // The file is made executable, so the failure comes from running it. The message shows it was
    // reached, and no record shows the recording program never ran.
    fs::permissions(work_.folder().path() + "7z", fs::perms::owner_all);
    const Outcome outcome = work_.runLines({"7z a setup.7z"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors, "The system cannot execute the specified program.\n");
    EXPECT_FALSE(work_.folder().exists("arguments.txt"));
}

TEST_F(OutsideProgram, ReportsANameThatNamesNoProgram)
{
    const Outcome outcome = work_.runLines({"7za a setup.7z"});
    EXPECT_EQ(outcome.exitCode, cmd::notRecognizedExitCode);
    EXPECT_EQ(outcome.errors, "'7za' is not recognized as an internal or external command,\n"
                              "operable program or batch file.\n");
}

}  // namespace
