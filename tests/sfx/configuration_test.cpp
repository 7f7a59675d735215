/*
 * Table-driven tests of runProgramOf, which reads the quoted RunProgram value from the text of an
 * installer configuration or refuses it with a message. refusalOf captures that message so each
 * case can match it by substring, and PrintTo and the name generator label each case by its name.
 */
#include "sfx/configuration.h"
#include "tests/sfx/refusal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using sfx::runProgramOf;
using testing_support::refusalOf;

namespace {

struct ReadCase {
    const char* name;
    const char* configuration;
    const char* runProgram;
};

// Names the case in gtest output instead of printing its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class RunProgramRead : public testing::TestWithParam<ReadCase> {};

TEST_P(RunProgramRead, GivesTheValue)
{
    EXPECT_EQ(runProgramOf(GetParam().configuration), GetParam().runProgram);
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, RunProgramRead,
    testing::Values(ReadCase{"TheBuildsOwn", "\r\nRunProgram=\"newcar/setup.exe /T:%%T\"\r\n", "newcar/setup.exe /T:%%T"},
                    ReadCase{"AmongOtherSettingsAndComments",
                             "\nTitle=\"Blue Car\"\n; a comment\n\nRunProgram=\"setup.exe\"\nBeginPrompt=\"Go?\"\n",
                             "setup.exe"},
                    ReadCase{"KeyInAnyCaseWithBlanks", "\n \trunprogram =  \"setup.exe\"\t \n", "setup.exe"},
                    ReadCase{"EscapedQuotesAndBackslashes", R"(RunProgram="\"new car\\setup.exe\" /T:%%T")",
                             R"("new car\setup.exe" /T:%%T)"},
                    ReadCase{"LoneBackslashKept", R"(RunProgram="newcar\setup.exe")", R"(newcar\setup.exe)"},
                    ReadCase{"EmptyValue", "RunProgram=\"\"", ""},
                    ReadCase{"FirstOneWins", "RunProgram=\"first.exe\"\rRunProgram=\"second.exe\"", "first.exe"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    const char* configuration;
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class RunProgramRefused : public testing::TestWithParam<RefusalCase> {};

TEST_P(RunProgramRefused, SaysWhy)
{
    EXPECT_THAT(refusalOf([] { runProgramOf(GetParam().configuration); }), testing::HasSubstr(GetParam().message));
}

// Only key = one quoted string with nothing after it is accepted; an escaped final quote leaves
// the string open, and a broken line after a valid RunProgram is still refused, so every line is
// checked, not only those up to the first match.
INSTANTIATE_TEST_SUITE_P(
    Configurations, RunProgramRefused,
    testing::Values(RefusalCase{"Empty", "\r\n", "names no program to run"},
                    RefusalCase{"OnlyOtherSettings", "Title=\"Blue Car\"\n", "names no program to run"},
                    RefusalCase{"UnquotedValue", "RunProgram=setup.exe", "\"RunProgram=setup.exe\" is not of the form"},
                    RefusalCase{"UnclosedQuote", "RunProgram=\"setup.exe", "is not of the form"},
                    RefusalCase{"EscapedClosingQuote", R"(RunProgram="setup.exe\")", "is not of the form"},
                    RefusalCase{"TextAfterTheValue", "RunProgram=\"setup.exe\" /T", "is not of the form"},
                    RefusalCase{"NoEqualsSign", "RunProgram", "is not of the form"},
                    RefusalCase{"NoKey", "=\"setup.exe\"", "is not of the form"},
                    RefusalCase{"BrokenLineAfterTheProgram", "RunProgram=\"setup.exe\"\nTitle", "is not of the form"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
