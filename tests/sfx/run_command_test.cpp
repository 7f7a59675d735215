#include "sfx/run_command.h"
#include "tests/sfx/refusal.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using sfx::commandWords;
using sfx::programArguments;
using testing_support::refusalOf;
using Words = std::vector<std::string>;

namespace {

struct WordsCase {
    const char* name;
    const char* commandLine;
    Words words;
};

void PrintTo(const WordsCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandWords : public testing::TestWithParam<WordsCase> {};

TEST_P(CommandWords, AreSplitAtBlanksOutsideQuotes)
{
    EXPECT_EQ(commandWords(GetParam().commandLine), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CommandWords,
    testing::Values(WordsCase{"TheBuildsOwn", "newcar/setup.exe /T:%%T", {"newcar/setup.exe", "/T:%%T"}},
                    WordsCase{"RunsOfBlanksAndTabs", " \t a  \t b\t ", {"a", "b"}},
                    WordsCase{"QuotedBlanks", "\"new car/setup.exe\" \"/T:%%T\"", {"new car/setup.exe", "/T:%%T"}},
                    WordsCase{"QuotesInsideAWord", "a\"b c\"d e", {"ab cd", "e"}},
                    WordsCase{"EmptyQuotedWord", "a \"\" b", {"a", "", "b"}},
                    WordsCase{"BackslashIsNoEscape", R"(a\" b\" c)", {R"(a\ b\)", "c"}},
                    WordsCase{"UnclosedQuoteRunsToTheEnd", "a \"b c", {"a", "b c"}},
                    WordsCase{"Nothing", "  ", {}}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr const char* kFolder = "/nonexistent/temp files/7zS-1";

struct ArgumentsCase {
    const char* name;
    const char* runProgram;
    Words argv;
};

void PrintTo(const ArgumentsCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProgramArguments : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(ProgramArguments, PutTheFolderInAfterTheSplit)
{
    EXPECT_EQ(programArguments(GetParam().runProgram, kFolder), GetParam().argv);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ProgramArguments,
    testing::Values(
        ArgumentsCase{"TheBuildsOwn",
                      "newcar/setup.exe /T:%%T",
                      {"/nonexistent/temp files/7zS-1/newcar/setup.exe", "/T:/nonexistent/temp files/7zS-1"}},
        ArgumentsCase{"WindowsSeparatorsAndTheFolderInTheProgram",
                      R"(%%T\newcar\setup.exe)",
                      {"/nonexistent/temp files/7zS-1/newcar/setup.exe"}},
        ArgumentsCase{"EveryOccurrence",
                      "./setup.exe %%T%%T x%%Ty \"a b\"",
                      {"/nonexistent/temp files/7zS-1/setup.exe",
                       "/nonexistent/temp files/7zS-1/nonexistent/temp files/7zS-1",
                       "x/nonexistent/temp files/7zS-1y", "a b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramArguments, FindTheProgramInAnyLetterCase)
{
    const testing_support::TempFolder folder;
    folder.writeFile("NewCar/Setup.exe", "");
    const std::string root = folder.path().substr(0, folder.path().size() - 1);
    EXPECT_EQ(programArguments("newcar/setup.EXE", root)[0], root + "/NewCar/Setup.exe");
}

struct RefusalCase {
    const char* name;
    const char* runProgram;
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProgramRefused : public testing::TestWithParam<RefusalCase> {};

TEST_P(ProgramRefused, WhenItIsNotInsideThePackage)
{
    EXPECT_THAT(refusalOf([] { programArguments(GetParam().runProgram, kFolder); }),
                testing::HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ProgramRefused,
    testing::Values(RefusalCase{"Absolute", "/bin/sh -c x", "the program to run \"/bin/sh\" is absolute"},
                    RefusalCase{"OnADrive", R"(C:\setup.exe)", "is absolute"},
                    RefusalCase{"UpwardsFromTheFolder", "%%T/../setup.exe", "leads out of the extraction folder"},
                    RefusalCase{"UpwardsInside", "newcar/../../setup.exe", "leads out of the extraction folder"},
                    RefusalCase{"TheFolderItself", "%%T /T:%%T", "names no file"},
                    RefusalCase{"NoWords", " ", "an empty program"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
