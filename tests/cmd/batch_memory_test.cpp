// The memory a batch of bare line breaks takes: the batch is read line by line, so that its
// length costs nothing for each line.
#include "tests/cmd/cmd_fixture.h"
#include "tests/support/allocation_meter.h"
#include "tests/support/line_break_cases.h"

#include <gtest/gtest.h>

namespace {

using testing_support::LineBreakCase;

constexpr std::size_t kBatchBytes = 8 << 20;

class BatchMemory : public testing::TestWithParam<LineBreakCase> {};

TEST_P(BatchMemory, RunsTheCommandAfterTheLineBreaksInBoundedMemory)
{
    cmd_testing::WorkFolder work;
    work.place({{"setup.7z", "archive"}});
    work.folder().writeFile("createsetup.bat", std::string(kBatchBytes, GetParam().lineBreak) + "del \"setup.7z\"\r\n");
    const testing_support::AllocationMeter meter;
    const cmd_testing::Outcome outcome = work.runCommandLine({"start", "", "createsetup.bat"});
    EXPECT_LT(meter.peakBytes(), 1u << 20);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_FALSE(work.folder().exists("setup.7z"));
}

INSTANTIATE_TEST_SUITE_P(BareLineBreaks, BatchMemory,
                         testing_support::bareLineBreakCases(), testing_support::lineBreakCaseName);

}  // namespace
