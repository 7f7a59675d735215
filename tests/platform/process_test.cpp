#include "platform/process.h"

#include <gtest/gtest.h>

using platform::runCaptured;
using platform::runWaiting;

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
    const platform::ProcessOutput result = runCaptured({"printf", "[%s]", "two words", "$HOME", "*"});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.standardOutput, "[two words][$HOME][*]");
}

// Each stream gets more than a pipe holds while the other waits: reading one to its end first
// would wait forever.
TEST(RunCaptured, DrainsLargeOutputOnBothStreams)
{
    const platform::ProcessOutput result = runCaptured(
        {"sh", "-c", "head -c 1500000 /dev/zero | tr '\\0' e >&2; head -c 1500000 /dev/zero | tr '\\0' o; "
                     "head -c 1500000 /dev/zero | tr '\\0' e >&2"});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.standardOutput, std::string(1'500'000, 'o'));
    EXPECT_EQ(result.standardError, std::string(3'000'000, 'e'));
}

TEST(RunCaptured, ReportsTheExitCodeOrTheSignal)
{
    EXPECT_EQ(runCaptured({"sh", "-c", "exit 0"}).exitCode, 0);
    EXPECT_EQ(runCaptured({"sh", "-c", "exit 7"}).exitCode, 7);
    EXPECT_EQ(runCaptured({"sh", "-c", "kill -TERM $$"}).exitCode, 128 + 15);
}

TEST(RunWaiting, ReportsTheExitCodeOrTheSignal)
{
    EXPECT_EQ(runWaiting({"sh", "-c", "exit 0"}), 0);
    EXPECT_EQ(runWaiting({"sh", "-c", "exit 7"}), 7);
    EXPECT_EQ(runWaiting({"sh", "-c", "kill -KILL $$"}), 128 + 9);
}

TEST(RunWaiting, ReportsAProgramThatCannotStart)
{
    for (const std::string program : {"tolvane-no-such-program", "/nonexistent/cmd", "/dev/null"})
        EXPECT_EQ(runWaiting({program}), std::nullopt) << program;
}

TEST(RunCaptured, ReportsAProgramThatCannotStart)
{
    for (const std::string program : {"tolvane-no-such-program", "/nonexistent/cmd", "/dev/null"}) {
        const platform::ProcessOutput result = runCaptured({program});
        EXPECT_FALSE(result.started) << program;
        EXPECT_EQ(result.exitCode, -1) << program;
        EXPECT_EQ(result.standardOutput, "") << program;
        EXPECT_EQ(result.standardError, "") << program;
    }
}

}  // namespace
