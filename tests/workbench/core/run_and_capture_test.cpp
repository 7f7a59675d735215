// Running the build command with its output captured.
#include "workbench/core/run_and_capture.h"

#include "platform/paths.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using testing::ElementsAre;
using workbench::RunAndCapture;

TEST(RunAndCapture, SplitsTheCommandLineAndCapturesBothStreamsLineByLine)
{
    std::vector<std::string> output, errors;
    // The quoted sh -c stays one argument. The exit code 3 still yields true, so the result
    // reports whether the program started, not how it ended.
    ASSERT_TRUE(RunAndCapture("sh -c \"printf 'one\\r\\ntwo\\n'; printf 'bad\\n' >&2; exit 3\"", output, errors));
    // The CR before the LF is dropped, and each stream lands in its own list.
    EXPECT_THAT(output, ElementsAre("one", "two"));
    EXPECT_THAT(errors, ElementsAre("bad"));
}

TEST(RunAndCapture, LeavesTheListsAloneWhenTheProgramCannotStart)
{
    std::vector<std::string> output = {"earlier"}, errors = {"earlier too"};
    // A program that cannot start, and a blank command line, both return false without clearing
    // the lists.
    EXPECT_FALSE(RunAndCapture("no-such-program-of-tolvane /c start x.bat", output, errors));
    EXPECT_FALSE(RunAndCapture("   ", output, errors));
    EXPECT_THAT(output, ElementsAre("earlier"));
    EXPECT_THAT(errors, ElementsAre("earlier too"));
}

// A program beside this test's own file, for as long as it lives.
class ProgramBesideExecutable {
public:
    // The process ID in the name keeps parallel runs of this test from sharing one link.
    explicit ProgramBesideExecutable(const std::string& target)
        : path_(platform::executableFolder() + "tolvane-probe-" + std::to_string(::getpid()))
    {
        // create_symlink throws if the path already exists.
        std::filesystem::create_symlink(target, path_);
    }
    ~ProgramBesideExecutable() { std::filesystem::remove(path_); }
    std::string name() const { return std::filesystem::path(path_).filename().string(); }

private:
    std::string path_;
};

TEST(RunAndCapture, TakesAProgramFromBesideItsOwnFileBeforePath)
{
    const ProgramBesideExecutable echo("/bin/echo");
    // A program of the same name on PATH loses.
    testing_support::TempFolder onPath;
    // A script with the same name, placed first on PATH, prints "from PATH" if it wins.
    onPath.writeFile(echo.name(), "#!/bin/sh\necho from PATH\n");
    std::filesystem::permissions(onPath.path() + echo.name(), std::filesystem::perms::owner_all);
    // PATH is changed only for this scope.
    const testing_support::ScopedVariable path("PATH", onPath.path() + ":" + std::getenv("PATH"));
    std::vector<std::string> output, errors;
    ASSERT_TRUE(RunAndCapture(echo.name() + " \"a  b\" c", output, errors));
    // /bin/echo answered. The two blanks in "a  b" survive because the quotes keep them in one
    // argument.
    EXPECT_THAT(output, ElementsAre("a  b c"));
    EXPECT_THAT(errors, ElementsAre());
}

}  // namespace
