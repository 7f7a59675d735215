/*
 * Checks how cmd::splitWords cuts one line into words, and how cmd::commandLineOf joins cmd's
 * arguments back into a line that splitWords splits the same way for each form a caller may use. A
 * Word built with true is one that held quotes; the empty quoted title shows that such a word
 * counts even when it is empty. Each case carries a name that caseName turns into the test's name.
 */
#include "cmd/words.h"

#include "tests/cmd/cmd_fixture.h"

#include <gtest/gtest.h>

using cmd::Word;

namespace {

struct SplitCase {
    std::string name;
    std::string line;
    std::vector<Word> words;
};

void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.name;
}

class SplitWords : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitWords, SplitsAsTheBatchNeeds)
{
    // Compares every word, both its text and its quote flag, so a quoted and an unquoted word with
    // the same text differ.
    EXPECT_EQ(cmd::splitWords(GetParam().line), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitWords,
    testing::Values(
        SplitCase{"BlanksAndTabsSeparate", "del  a\tb ", {{"del"}, {"a"}, {"b"}}},
        SplitCase{"QuotesKeepBlanksAndGo", R"(REN setup.exe "My  Car.exe")",
                  {{"REN"}, {"setup.exe"}, {"My  Car.exe", true}}},
        SplitCase{"ABackslashBeforeAQuoteIsNoEscape", R"(xcopy "C:\G\tmpcreate" "C:\7z\newcar\" /e)",
                  {{"xcopy"}, {R"(C:\G\tmpcreate)", true}, {R"(C:\7z\newcar\)", true}, {"/e"}}},
        SplitCase{"QuotesOpenAndCloseInsideAWord", R"(a"b c"d e)", {{"ab cd", true}, {"e"}}},
        SplitCase{"AnEmptyQuotedWordIsAWord", R"(start "" x.bat)", {{"start"}, {"", true}, {"x.bat"}}},
        SplitCase{"AnUnclosedQuoteRunsToTheEnd", R"(del "a b)", {{"del"}, {"a b", true}}},
        SplitCase{"ABlankLineHasNoWords", " \t ", {}},
        SplitCase{"PlusSignsAreWords", "copy /b 7zS.sfx + config.txt + setup.7z setup.exe",
                  {{"copy"}, {"/b"}, {"7zS.sfx"}, {"+"}, {"config.txt"}, {"+"}, {"setup.7z"}, {"setup.exe"}}},
        SplitCase{"NoVariablesRedirectionsOrSeparators", R"(REN a "100% & <b>|c^.exe")",
                  {{"REN"}, {"a"}, {"100% & <b>|c^.exe", true}}}),
    cmd_testing::caseName);

struct CommandLineCase {
    std::string name;
    std::vector<std::string> arguments;
    std::vector<Word> words;
};

void PrintTo(const CommandLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineOf : public testing::TestWithParam<CommandLineCase> {};

// However a caller hands over "start "" "<folder with blanks>createsetup.bat"", the words are
// the same; a blank inside an argument without quotes stays inside its word.
TEST_P(CommandLineOf, GivesTheWordsOfCmdsArguments)
{
    // The arguments go through commandLineOf first, so what is checked is whether splitting the
    // joined line gives back the caller's words.
    EXPECT_EQ(cmd::splitWords(cmd::commandLineOf(GetParam().arguments)), GetParam().words);
}

// The path holds a blank, so in every form it comes back as one quoted word, as does the empty
// title.
const std::vector<Word> startWithTitle = {{"start"}, {"", true}, {"/7-Zip folder/createsetup.bat", true}};

INSTANTIATE_TEST_SUITE_P(
    Callers, CommandLineOf,
    testing::Values(
        CommandLineCase{"OneWordPerArgument", {"start", "", "/7-Zip folder/createsetup.bat"}, startWithTitle},
        CommandLineCase{"TheLineAsOneArgument", {R"(start "" "/7-Zip folder/createsetup.bat")"}, startWithTitle},
        CommandLineCase{"TheLineSplitAtBlanks", {"start", R"("")", R"("/7-Zip)", R"(folder/createsetup.bat")"},
                        startWithTitle},
        CommandLineCase{"PlainWordsStayUnquoted", {"start", "/7z/createsetup.bat"},
                        {{"start"}, {"/7z/createsetup.bat"}}},
        CommandLineCase{"NoArguments", {}, {}}),
    cmd_testing::caseName);

}  // namespace
