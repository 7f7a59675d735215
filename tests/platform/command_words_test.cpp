/*
 * Checks splitCommandWords on named lines covering blanks, quotes, backslashes before quotes,
 * unclosed quotes and blank lines. PrintTo and the name lambda make gtest show each case by its
 * name.
 */
#include "platform/command_words.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::splitCommandWords;

struct WordsCase {
    const char* name;
    std::string line;
    std::vector<std::string> words;
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const WordsCase& c, std::ostream* out)
{
    *out << c.name;
}

class SplitCommandWords : public testing::TestWithParam<WordsCase> {};

TEST_P(SplitCommandWords, GivesTheWordsTheInterpreterSees)
{
    EXPECT_EQ(splitCommandWords(GetParam().line), GetParam().words);
}

// Each case name becomes the test's suffix through the lambda at the end.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitCommandWords,
    testing::Values(
        WordsCase{"BlanksSeparate", "cmd /c  start\tx.bat", {"cmd", "/c", "start", "x.bat"}},
        WordsCase{"QuotesKeepBlanksAndGo", "cd \"/games/my mafia/\"", {"cd", "/games/my mafia/"}},
        // The build batch's first line: the closing backslash ends the word, it escapes nothing.
        WordsCase{"BackslashBeforeAQuoteIsNoEscape", "xcopy \"a b\\tmp\" \"c\\newcar\\\" /e",
                  {"xcopy", "a b\\tmp", "c\\newcar\\", "/e"}},
        WordsCase{"AQuotedPartJoinsItsWord", "REN setup.exe x\"y z\".exe", {"REN", "setup.exe", "xy z.exe"}},
        WordsCase{"EmptyQuotesAreAnEmptyWord", "start \"\" \"a b.bat\"", {"start", "", "a b.bat"}},
        WordsCase{"AnUnclosedQuoteRunsToTheEnd", "del \"a b", {"del", "a b"}},
        WordsCase{"BlankLineHasNoWords", "  \t ", {}}),
    [](const testing::TestParamInfo<WordsCase>& info) { return std::string(info.param.name); });

}  // namespace
