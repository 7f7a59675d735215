/*
 * Checks the three stages of setup.ini handling. splitAuthorLine splits the first line into car
 * name, modder name and mail address. parseSetupIni turns a list of lines into model, damage model
 * and maps names, and gives no result for fewer than three lines. readSetupIni reads the file from
 * a package folder, gives no result when the file is absent, and converts single bytes above 127
 * to UTF-8.
 */
#include "installer/core/setup_ini.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using installer::AuthorLine;
using installer::parseSetupIni;
using installer::splitAuthorLine;

// One row of the table below: the test name, the author line, and the three parts expected from
// it.
struct AuthorCase {
    const char* name;
    const char* line;
    AuthorLine expected;
};

class SplitAuthorLineTest : public testing::TestWithParam<AuthorCase> {};

TEST_P(SplitAuthorLineTest, DropsTheCharacterAfterEachOfTheFirstTwoCommas)
{
    // Each comma ends a part and also drops the one character after it, whether that character is
    // a blank or not, so "Coupe,Hans,mail" loses its H and its m.
    const AuthorLine split = splitAuthorLine(GetParam().line);
    EXPECT_EQ(split.carName, GetParam().expected.carName);
    EXPECT_EQ(split.modderName, GetParam().expected.modderName);
    EXPECT_EQ(split.mailAddress, GetParam().expected.mailAddress);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitAuthorLineTest,
    testing::Values(AuthorCase{"AsTheBuilderWritesIt", "Coupe, Hans, mail", {"Coupe", "Hans", "mail"}},
                    AuthorCase{"WithoutBlanks", "Coupe,Hans,mail", {"Coupe", "ans", "ail"}},
                    AuthorCase{"WithoutComma", "Coupe", {"", "", "upe"}},
                    AuthorCase{"CommaInTheCarName", "Coupe, 2 doors, Hans, mail", {"Coupe", "2 doors", "Hans, mail"}},
                    AuthorCase{"CommaFirst", ", Hans, mail", {"", "Hans", "mail"}},
                    AuthorCase{"CommaLast", "Coupe,", {"Coupe", "", ""}},
                    AuthorCase{"NothingTrimmed", " Coupe ,  Hans , mail ", {" Coupe ", " Hans ", "mail "}},
                    // The dropped character is one character, however many bytes it takes.
                    AuthorCase{"WideCharacterAfterComma", "Coupe,\u00E9Hans,\u00FCmail", {"Coupe", "Hans", "mail"}}),
    [](const testing::TestParamInfo<AuthorCase>& info) { return std::string(info.param.name); });

std::vector<std::string> linesWithMaps(int mapsFiles)
{
    std::vector<std::string> lines = {"Coupe, Hans, mail", "coupe00.4ds", "coupe_damage.4ds"};
    for (int i = 1; i <= mapsFiles; ++i)
        lines.push_back("map" + std::to_string(i) + ".bmp");
    return lines;
}

TEST(ParseSetupIni, ThreeLinesNameNoMapsFile)
{
    const auto ini = parseSetupIni(linesWithMaps(0));
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->modelFile, "coupe00.4ds");
    EXPECT_EQ(ini->damageModelFile, "coupe_damage.4ds");
    // The maps entries exist even when no line names them, and each of them stays empty.
    for (const std::string& name : ini->mapsFileNames)
        EXPECT_EQ(name, "");
}

TEST(ParseSetupIni, OneHundredAndThreeLinesFillEveryMapsEntryAndFurtherLinesAreIgnored)
{
    // For 100 and for 101 maps lines, lines keeps every line given, while the last maps entry is
    // map100.bmp in both runs. A 101st maps line therefore finds no entry.
    for (const int mapsFiles : {100, 101}) {
        const auto ini = parseSetupIni(linesWithMaps(mapsFiles));
        ASSERT_TRUE(ini);
        EXPECT_EQ(ini->lines.size(), 3u + mapsFiles);
        EXPECT_EQ(ini->mapsFileNames.front(), "map1.bmp");
        EXPECT_EQ(ini->mapsFileNames.back(), "map100.bmp");  // line 103
    }
}

TEST(ParseSetupIni, FewerThanThreeLinesDescribeNoPackage)
{
    // Two lines, or none, give no result at all rather than a package with empty fields.
    EXPECT_FALSE(parseSetupIni({"Coupe, Hans, mail", "coupe00.4ds"}));
    EXPECT_FALSE(parseSetupIni({}));
}

TEST(ParseSetupIni, AnEmptyFirstLineNamesNoAuthor)
{
    std::vector<std::string> lines = linesWithMaps(1);
    // An empty first line still parses, and only the author is absent.
    lines[0].clear();
    EXPECT_FALSE(parseSetupIni(lines)->author);
}

TEST(ParseSetupIni, ModelNamesThatReachOutsideTheModelsFolderAreRefused)
{
    // A parent step with backslashes, a forward slash and a drive letter each empty both model
    // names, while the package itself still parses.
    for (const char* name : {"..\\..\\evil.4ds", "sub/coupe.4ds", "C:coupe.4ds"}) {
        std::vector<std::string> lines = linesWithMaps(1);
        lines[1] = name;
        lines[2] = name;
        const auto ini = parseSetupIni(lines);
        ASSERT_TRUE(ini) << name;
        EXPECT_EQ(ini->modelFile, "") << name;
        EXPECT_EQ(ini->damageModelFile, "") << name;
    }
}

TEST(ReadSetupIni, ReadsTheLinesOfTheFileInThePackageFolder)
{
    testing_support::TempFolder package;
    // Without setup.ini in the folder there is no result.
    EXPECT_FALSE(installer::readSetupIni(package.path()));
    package.writeFile("setup.ini", "Coupe, M\xFCller, mail\r\ncoupe00.4ds\r\n\r\npaint.bmp\r\n");
    const auto ini = installer::readSetupIni(package.path());
    ASSERT_TRUE(ini);
    // The byte 0xFC in the file comes back as U+00FC in UTF-8.
    EXPECT_EQ(ini->author->modderName, "M\u00FCller");
    // The empty third line leaves the damage model empty, and line four still fills the first maps
    // entry.
    EXPECT_EQ(ini->damageModelFile, "");
    EXPECT_EQ(ini->mapsFileNames[0], "paint.bmp");
}

}  // namespace
