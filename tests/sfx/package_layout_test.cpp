#include "sfx/package_file.h"
#include "sfx/package_layout.h"
#include "tests/sfx/package_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using testing_support::PackageFixture;

namespace {

struct LayoutCase {
    const char* name;
    const char* before;  // what comes before the configuration's first marker
    const char* lines;   // the settings between the markers
    const char* after;   // what follows the end marker, before the archive
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

class PackageLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(PackageLayout, GivesTheConfigurationAndWhereTheArchiveStarts)
{
    PackageFixture fixture;
    fixture.addFile("newcar/setup.exe", "");
    const std::string archive = fixture.packTree();
    const std::string configuration = std::string(GetParam().before) + ";!@Install@!UTF-8!" + GetParam().lines +
                                      ";!@InstallEnd@!" + GetParam().after;
    const std::string package =
        fixture.join("car.exe", {PackageFixture::modulePath(), fixture.writeFile("config.txt", configuration), archive});

    const sfx::PackageLayout layout = sfx::readPackageLayout(sfx::PackageFile(package));

    EXPECT_EQ(layout.configuration, GetParam().lines);
    EXPECT_EQ(layout.archiveOffset, std::filesystem::file_size(package) - std::filesystem::file_size(archive));
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, PackageLayout,
    testing::Values(LayoutCase{"TheBuildsOwn", "", "\r\nRunProgram=\"newcar/setup.exe /T:%%T\"\r\n", "\r\n"},
                    LayoutCase{"ByteOrderMark", "\xEF\xBB\xBF", "\r\nRunProgram=\"setup.exe\"\r\n", "\r\n"},
                    LayoutCase{"BlankLinesAround", "\r\n\r\n", "\nRunProgram=\"setup.exe\"\n", " \t\n\n"},
                    LayoutCase{"NoLineBreakAtTheEnd", "", "\nRunProgram=\"setup.exe\"\n", ""},
                    LayoutCase{"MarkersInsideTheSettings", "", "\nTitle=\";!@Install@!UTF-8!\"\n", "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
