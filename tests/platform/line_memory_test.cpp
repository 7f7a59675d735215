// The memory of the readers that split files into lines, over files of bare line breaks.
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "tests/support/allocation_meter.h"
#include "tests/support/line_break_cases.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::AllocationMeter;
using testing_support::LineBreakCase;

// Eight mebibytes of line breaks. Memory taken per line, or a copy of the content, would show far
// above the limits checked below.
constexpr std::size_t kFileSize = 8 << 20;

class LineMemoryTest : public testing::TestWithParam<LineBreakCase> {
protected:
    // The content is one line-break character repeated, taken from the parameter, so the file
    // holds millions of empty lines before the real data.
    const std::string lineBreaks = std::string(kFileSize, GetParam().lineBreak);
};

TEST_P(LineMemoryTest, ReadingAnIniValueTakesNoMemoryForEachLine)
{
    const std::string settings = lineBreaks + "[language]\nlang=de\n";
    // The meter counts from its construction, so building the content above is left out of the
    // peak.
    const AllocationMeter meter;
    EXPECT_EQ(platform::readIniStringFrom(settings, "language", "lang"), "de");
    EXPECT_LT(meter.peakBytes(), 4096u);
}

TEST_P(LineMemoryTest, WritingAnIniValueTakesASmallMultipleOfTheFile)
{
    const testing_support::TempFolder folder;
    folder.writeFile("tolvane.ini", lineBreaks);
    const AllocationMeter meter;
    platform::writeIniString(folder.path() + "tolvane.ini", "language", "lang", "de");
    // Writing may hold the file and its rewritten form at once, so a peak up to four times the
    // file is allowed, still far below a cost per line.
    EXPECT_LT(meter.peakBytes(), 4 * kFileSize);
    EXPECT_EQ(platform::readIniString(folder.path() + "tolvane.ini", "language", "lang"), "de");
}

TEST_P(LineMemoryTest, ReadingARegistryValueTakesNoMemoryForEachLine)
{
    // Header, then the line breaks, then a section. Backslashes are doubled in the file text but
    // single in the key given to the reader.
    const std::string systemReg = "WINE REGISTRY Version 2\n" + lineBreaks +
                                  "[Software\\\\Game] 1\n\"idir\"=\"C:\\\\Games\\\\Mafia\"\n";
    const AllocationMeter meter;
    EXPECT_EQ(platform::readRegistryValueFrom(systemReg, "Software\\Game", "idir"),
              (platform::RegistryValue{platform::RegistryType::String, "C:\\Games\\Mafia"}));
    EXPECT_LT(meter.peakBytes(), 4096u);
}

INSTANTIATE_TEST_SUITE_P(BareLineBreaks, LineMemoryTest,
                         testing_support::bareLineBreakCases(), testing_support::lineBreakCaseName);

}  // namespace
