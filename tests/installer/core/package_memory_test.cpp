// The memory of reading a package's setup.ini and readme.txt when they hold many lines that the
// installer never shows: only what is kept counts, never the file's size.
#include "installer/core/readme.h"
#include "installer/core/setup_ini.h"
#include "tests/installer/core/package_fixture.h"
#include "tests/support/allocation_meter.h"
#include "tests/support/line_break_cases.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;
using testing_support::AllocationMeter;
using testing_support::LineBreakCase;

// 8 << 20 is 8388608 bytes of line breaks per block, so the reads below must peak under kFileSize
// / 16, which is 524288 bytes.
constexpr std::size_t kFileSize = 8 << 20;

class PackageMemoryTest : public testing::TestWithParam<LineBreakCase> {
protected:
    // This string is built with the fixture, before any meter starts, so its own 8 MiB are never
    // counted.
    const std::string lineBreaks = std::string(kFileSize, GetParam().lineBreak);
    const installer_testing::PackageFolder package;
};

TEST_P(PackageMemoryTest, SetupIniIsReadOnlyAsFarAsItsLinesNameSomething)
{
    package.writeFile("setup.ini", "Speedster GT, Hans, hans@example.org\r\nnew.4ds\r\n\r\npaint.bmp" + lineBreaks);
    // The meter starts only after the file is written, so only the allocations of the read itself
    // count.
    const AllocationMeter meter;
    const std::optional<installer::SetupIni> ini = installer::readSetupIni(package.path());
    EXPECT_LT(meter.peakBytes(), kFileSize / 16);
    ASSERT_TRUE(ini);
    // Only the first kSetupIniLinesRead lines are kept, however many line breaks follow them.
    EXPECT_EQ(ini->lines.size(), static_cast<std::size_t>(installer::kSetupIniLinesRead));
    EXPECT_EQ(ini->modelFile, "new.4ds");
    // The empty third line does not stop the read: line four still fills the first maps entry.
    EXPECT_EQ(ini->mapsFileNames[0], "paint.bmp");
}

TEST_P(PackageMemoryTest, TheReadmeTakesNoMemoryForTheLinesItDoesNotShow)
{
    package.writeFile("readme.txt", "[english]\r\n1=other language\r\n" + lineBreaks + "[deutsch]\r\n1=erste\r\n" +
                                        lineBreaks + "2=zweite\r\n[francais]\r\n" + lineBreaks);
    const AllocationMeter meter;
    // The line breaks inside the deutsch section are read past without being kept, and so are
    // those of the sections before and after it.
    const std::vector<std::string> lines = installer::readReadme(package.path() + "readme.txt", "deutsch");
    EXPECT_LT(meter.peakBytes(), kFileSize / 16);
    EXPECT_THAT(lines, ElementsAre("erste", "zweite"));
}

// Each case fills the blocks with its own bare line-break character and gives the test its name.
INSTANTIATE_TEST_SUITE_P(BareLineBreaks, PackageMemoryTest,
                         testing_support::bareLineBreakCases(), testing_support::lineBreakCaseName);

}  // namespace
