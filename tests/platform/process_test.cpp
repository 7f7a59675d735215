/*
 * Tests the two ways of starting a program: runCaptured runs an argument list without a shell and
 * returns a ProcessOutput with a started flag, an exit code and each output stream kept apart,
 * while runAndWait runs in a given working folder and returns the exit code, or nullopt when the
 * program cannot start. Both report a death by signal as 128 plus the signal's number, and the sh
 * -c scripts here produce each outcome.
 */
#include "platform/process.h"
#include "platform/unique_fd.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <string>

using platform::runAndWait;
using platform::runCaptured;

namespace {

TEST(RunCaptured, CapturesStandardOutputAndStandardErrorApart)
{
    const platform::ProcessOutput result = runCaptured({"sh", "-c", "echo out; echo err >&2; echo more"});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.standardOutput, "out\nmore\n");
    EXPECT_EQ(result.standardError, "err\n");
}

TEST(RunCaptured, PassesTheArgumentsWithoutAShell)
{
    // A shell would split "two words", expand $HOME and glob *, so the brackets show that each
    // argument arrived whole and unchanged.
    const platform::ProcessOutput result = runCaptured({"printf", "[%s]", "two words", "$HOME", "*"});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.standardOutput, "[two words][$HOME][*]");
}

// Each stream gets more than a pipe holds while the other waits: reading one to its end first
// would wait forever.
TEST(RunCaptured, DrainsLargeOutputOnBothStreams)
{
    // The script writes error, then output, then error, so neither stream can be read to its end
    // first; standardError gathers both of its runs, 2 × 1,500,000 = 3,000,000 bytes.
    const platform::ProcessOutput result =
        runCaptured({"sh", "-c",
                     "head -c 1500000 /dev/zero | tr '\\0' e >&2; head -c 1500000 /dev/zero | tr '\\0' o; "
                     "head -c 1500000 /dev/zero | tr '\\0' e >&2"});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.standardOutput, std::string(1'500'000, 'o'));
    EXPECT_EQ(result.standardError, std::string(3'000'000, 'e'));
}

TEST(RunCaptured, ReportsTheExitCodeOrTheSignal)
{
    EXPECT_EQ(runCaptured({"sh", "-c", "exit 0"}).exitCode, 0);
    EXPECT_EQ(runCaptured({"sh", "-c", "exit 7"}).exitCode, 7);
    // The shell kills itself and leaves no exit status, so the code is 128 + 15 = 143, as a shell
    // reports it.
    EXPECT_EQ(runCaptured({"sh", "-c", "kill -TERM $$"}).exitCode, 128 + 15);
}

TEST(RunAndWait, ReportsTheExitCodeOrTheSignal)
{
    EXPECT_EQ(runAndWait({"sh", "-c", "exit 0"}, "."), 0);
    EXPECT_EQ(runAndWait({"sh", "-c", "exit 7"}, "."), 7);
    EXPECT_EQ(runAndWait({"sh", "-c", "kill -KILL $$"}, "."), 128 + 9);
}

TEST(RunCaptured, KeepsTheLastBytesOfAStreamThatGoesOnAndOn)
{
    // Both streams go past kCapturedStreamLimit, so each is cut to exactly that size and keeps its
    // tail; the 1000 zero bytes before "end" show that the kept part runs unbroken to the end.
    const platform::ProcessOutput result = runCaptured(
        {"sh", "-c", "head -c 30000000 /dev/zero; printf end; head -c 20000000 /dev/zero >&2; printf END >&2"});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.standardOutput.size(), platform::kCapturedStreamLimit);
    EXPECT_TRUE(result.standardOutput.ends_with(std::string(1000, '\0') + "end"));
    EXPECT_EQ(result.standardError.size(), platform::kCapturedStreamLimit);
    EXPECT_TRUE(result.standardError.ends_with("END"));
}

TEST(RunCaptured, ReportsAProgramThatCannotStart)
{
    // A name that is not on the search path, a missing file, and an existing file that cannot be
    // executed all fail before any program runs, giving started false, -1 and empty output.
    for (const std::string program : {"tolvane-no-such-program", "/nonexistent/cmd", "/dev/null"}) {
        const platform::ProcessOutput result = runCaptured({program});
        EXPECT_FALSE(result.started) << program;
        EXPECT_EQ(result.exitCode, -1) << program;
        EXPECT_EQ(result.standardOutput, "") << program;
        EXPECT_EQ(result.standardError, "") << program;
    }
}

TEST(RunCaptured, GivesTheExitCodeAsAShellDoes)
{
    EXPECT_EQ(runCaptured({"sh", "-c", "exit 0"}).exitCode, 0);
    EXPECT_EQ(runCaptured({"sh", "-c", "exit 3"}).exitCode, 3);
    EXPECT_EQ(runCaptured({"sh", "-c", "kill -TERM $$"}).exitCode, 128 + SIGTERM);
    EXPECT_EQ(runCaptured({"tolvane-no-such-program"}).exitCode, -1);
}

// The handed-on descriptor reaches the program that the started shell starts in turn; one that
// closes on exec and is not handed on reaches neither, and here both still close on exec.
TEST(RunCaptured, HandsOnTheGivenDescriptorsAndNoOther)
{
    const testing_support::TempFolder folder;
    folder.writeFile("handed", "");
    folder.writeFile("kept", "");
    const platform::UniqueFd handed(::open((folder.path() + "handed").c_str(), O_RDONLY | O_CLOEXEC));
    const platform::UniqueFd kept(::open((folder.path() + "kept").c_str(), O_RDONLY | O_CLOEXEC));
    const int handedOn[] = {handed.get()};
    const platform::ProcessOutput result =
        runCaptured({"sh", "-c", "readlink /proc/self/fd/$0; readlink /proc/self/fd/$1 || echo closed",
                     std::to_string(handed.get()), std::to_string(kept.get())},
                    handedOn);
    EXPECT_EQ(result.standardOutput, folder.path() + "handed\nclosed\n");
    EXPECT_EQ(::fcntl(handed.get(), F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    EXPECT_EQ(::fcntl(kept.get(), F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
}

TEST(RunAndWait, RunsInTheWorkingFolderAndGivesTheExitCode)
{
    const testing_support::TempFolder folder;
    EXPECT_EQ(runAndWait({"sh", "-c", "pwd -P > here; exit 5"}, folder.path()), 5);
    // folder.path() ends in a separator that pwd does not print, so its last character is dropped
    // before the newline is added.
    EXPECT_EQ(folder.readFile("here"), folder.path().substr(0, folder.path().size() - 1) + "\n");
}

TEST(RunAndWait, ReportsAProgramThatCannotStart)
{
    const testing_support::TempFolder folder;
    for (const std::string program : {"tolvane-no-such-program", "/nonexistent/cmd", "/dev/null"})
        EXPECT_EQ(runAndWait({program}, folder.path()), std::nullopt) << program;
    EXPECT_EQ(runAndWait({"sh", "-c", "exit 0"}, folder.path() + "missing"), std::nullopt);
}

// An interrupt from the terminal reaches the whole foreground group: the program ends on it, and
// the waiting process outlives it to clean up after it.
TEST(RunAndWait, LeavesTheTerminalsInterruptToTheProgram)
{
    const testing_support::TempFolder folder;
    // The script interrupts its parent, which is the waiting test process, and then itself; the
    // test lives on through the first signal, and the shell's death gives 128 + SIGINT.
    EXPECT_EQ(runAndWait({"sh", "-c", "kill -INT $PPID; kill -INT $$; exit 0"}, folder.path()), 128 + SIGINT);
    struct sigaction afterwards;
    ::sigaction(SIGINT, nullptr, &afterwards);
    // Whatever runAndWait does with SIGINT while it waits is undone once it returns.
    EXPECT_EQ(afterwards.sa_handler, SIG_DFL);
}

}  // namespace
