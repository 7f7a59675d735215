// The lines of setup.ini, readme.txt, config.txt and createsetup.bat.
#include "workbench/core/setup_package_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using workbench::ReadmeLines;
using workbench::SetupPackageInputs;

using Lines = std::vector<std::string>;

// With default inputs the first line still joins three empty fields (car name, modder name, mail
// address) with ", ", giving ", , ". The two empty lines after it are where the model and damage
// model file names go, as the next test shows.
TEST(SetupIniLines, NothingEnteredGivesTheTwoSeparatorsAndTwoEmptyLines)
{
    EXPECT_THAT(workbench::setupIniLines({}), ElementsAre(", , ", "", ""));
}

TEST(SetupIniLines, NamesTheCarTheModelsAndTheMapsFilesInListOrder)
{
    // Only the file name after the last separator reaches setup.ini, whether the separator is "/"
    // or "\\". So the comma and blank in the model's folder never appear.
    const SetupPackageInputs inputs{
        .model = "/mods/Lancia, Aprilia/aprilia00.4ds",
        .damageModel = "C:\\mods\\aprilia_wreck.4ds",
        .mapsFiles = {{"paint.bmp", "/mods/p.bmp"}, {"wheel.tga", "/mods/wheel.tga"}, {"paint.bmp", "/other/paint.bmp"}},
        .carName = " Lancia Aprilia, 1937",
        .modderName = "Velmo",
        .mailAddress = "velmo@example.org",
    };
    // The car name keeps its leading blank and its comma unchanged. Maps files are listed by their
    // first member in input order, and the duplicate "paint.bmp" is written twice.
    EXPECT_THAT(workbench::setupIniLines(inputs),
                ElementsAre(" Lancia Aprilia, 1937, Velmo, velmo@example.org", "aprilia00.4ds", "aprilia_wreck.4ds",
                            "paint.bmp", "wheel.tga", "paint.bmp"));
}

// One row of the readme table: readme holds the four sections in the order German, English, Czech,
// French (the order readmeTxtLines writes them), and written is the expected result of
// readmeIsWritten.
struct ReadmeCase {
    const char* name;
    ReadmeLines readme;
    bool written;
};

// Lets gtest show the case's name instead of the raw bytes of the struct when a case fails.
void PrintTo(const ReadmeCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadmeIsWritten : public testing::TestWithParam<ReadmeCase> {};

// In these cases a German or English section with any line counts as written, even a single empty
// line. A Czech or French section whose first line is empty does not count, even when text
// follows. Four empty sections give false.
TEST_P(ReadmeIsWritten, FollowsTheFirstLinesOfTheFourReadmes)
{
    EXPECT_EQ(workbench::readmeIsWritten(GetParam().readme), GetParam().written);
}

// The name generator turns each case's name into the test's name, so a failure reads as, for
// example, Readmes/ReadmeIsWritten.CzechEmptyFirstLine.
INSTANTIATE_TEST_SUITE_P(
    Readmes, ReadmeIsWritten,
    testing::Values(ReadmeCase{"AllEmpty", {}, false},
                    ReadmeCase{"GermanEmptyFirstLine", {Lines{"", "Text"}, {}, {}, {}}, true},
                    ReadmeCase{"EnglishOneEmptyLine", {Lines{}, Lines{""}, {}, {}}, true},
                    ReadmeCase{"CzechText", {Lines{}, {}, Lines{"Text"}, {}}, true},
                    ReadmeCase{"CzechEmptyFirstLine", {Lines{}, {}, Lines{"", "Text"}, {}}, false},
                    ReadmeCase{"FrenchText", {Lines{}, {}, {}, Lines{"Texte"}}, true},
                    ReadmeCase{"FrenchEmptyFirstLine", {Lines{}, {}, {}, Lines{"", "Texte"}}, false}),
    [](const testing::TestParamInfo<ReadmeCase>& info) { return std::string(info.param.name); });

// The German section shows the numbering from 1 as "n=text". Its empty second line is written as
// "2=" followed by a U+00A0 no-break space.
TEST(ReadmeTxtLines, HoldsTheFourSectionsWithNumberedEntriesAndNoBreakSpacesForEmptyLines)
{
    const ReadmeLines readme = {Lines{"Ein schöner Wagen,", "", "viel Spaß!"}, Lines{""}, Lines{}, Lines{"Voiture"}};
    // Each section gets its header and a blank line after it, except the last. The empty Czech
    // section yields only "[cesky]" and that blank.
    EXPECT_THAT(workbench::readmeTxtLines(readme),
                ElementsAre("[deutsch]", "1=Ein schöner Wagen,", "2=\u00A0", "3=viel Spaß!", "", "[english]",
                            "1=\u00A0", "", "[cesky]", "", "[francais]", "1=Voiture"));
}

TEST(SfxConfigLines, RunTheInstallerWithTheExtractionFolder)
{
    EXPECT_THAT(workbench::sfxConfigLines(),
                ElementsAre(";!@Install@!UTF-8!", "RunProgram=\"newcar/setup.exe /T:%%T\"", ";!@InstallEnd@!"));
}

struct ConfigCase {
    const char* name;
    Lines lines;
    bool matches;
};

void PrintTo(const ConfigCase& c, std::ostream* out)
{
    *out << c.name;
}

class SfxConfigMatches : public testing::TestWithParam<ConfigCase> {};

// Only the first three lines are compared, case-sensitively. More lines are ignored; fewer than
// three, or none, never match.
TEST_P(SfxConfigMatches, ComparesTheFirstThreeLinesExactly)
{
    EXPECT_EQ(workbench::sfxConfigMatches(GetParam().lines), GetParam().matches);
}

// The same three lines that sfxConfigLines returns, so the table can change one line at a time.
const Lines kConfig = {";!@Install@!UTF-8!", "RunProgram=\"newcar/setup.exe /T:%%T\"", ";!@InstallEnd@!"};

INSTANTIATE_TEST_SUITE_P(
    Configs, SfxConfigMatches,
    testing::Values(ConfigCase{"TheThreeLines", kConfig, true},
                    ConfigCase{"FurtherLinesAreNotLookedAt", {kConfig[0], kConfig[1], kConfig[2], "Title=\"x\""}, true},
                    ConfigCase{"SecondLineOtherCase", {kConfig[0], "runprogram=\"newcar/setup.exe /T:%%T\"", kConfig[2]},
                               false},
                    ConfigCase{"OtherProgram", {kConfig[0], "RunProgram=\"setup.exe\"", kConfig[2]}, false},
                    ConfigCase{"TwoLines", {kConfig[0], kConfig[1]}, false},
                    ConfigCase{"Empty", {}, false}),
    [](const testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.name); });

// Ten commands are separated by nine empty lines, giving nineteen. Each folder is pasted as given
// directly before "tmpcreate" or "newcar", so it must already end with a separator. Every folder
// and the car name sit inside double quotes.
TEST(BuildBatchLines, AreTheNineteenLinesWithTheFoldersAndTheCarNameQuoted)
{
    // Both folders hold blanks; the quotes in the expected lines keep each one a single argument.
    const std::string game = "/home/modder/Mafia Game/";
    const std::string sevenZip = "/opt/7-Zip Folder/";
    EXPECT_THAT(workbench::buildBatchLines(game, sevenZip, "Lancia Aprilia 1937"),
                ElementsAre("xcopy \"/home/modder/Mafia Game/tmpcreate\" \"/opt/7-Zip Folder/newcar\\\" /e", "",
                            "cd \"/opt/7-Zip Folder/\"", "",
                            "7z a -t7z setup.7z \"newcar\\*\" -r", "",
                            "copy /b 7zS.sfx + config.txt + setup.7z setup.exe", "",
                            "rmdir \"/opt/7-Zip Folder/newcar\" /q /s", "",
                            "rmdir \"/home/modder/Mafia Game/tmpcreate\" /q /s", "",
                            "del \"setup.7z\"", "",
                            "REN setup.exe \"Lancia Aprilia 1937.exe\"", "",
                            "move \"Lancia Aprilia 1937.exe\" \"/home/modder/Mafia Game/tolvane\\setupfiles\\\"", "",
                            "exit"));
}

}  // namespace
