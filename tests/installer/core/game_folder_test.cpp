/*
 * Checks that gamePath joins a game folder and a backslash game-relative path with exactly one
 * separator: a missing closing separator is added as a backslash even after a host path, and an
 * empty folder leaves the relative path as it is.
 */
#include "installer/core/game_folder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct GamePathCase {
    const char* name;
    const char* folder;
    const char* expected;
};

// Lets gtest print a case by its name alone instead of its raw bytes.
void PrintTo(const GamePathCase& c, std::ostream* out)
{
    *out << c.name;
}

class GamePathTest : public testing::TestWithParam<GamePathCase> {};

TEST_P(GamePathTest, JoinsWithExactlyOneSeparator)
{
    EXPECT_EQ(installer::gamePath(GetParam().folder, "models\\car.4ds"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Folders, GamePathTest,
    testing::Values(GamePathCase{"DriveWithSeparator", "D:\\Mafia\\", "D:\\Mafia\\models\\car.4ds"},
                    GamePathCase{"DriveWithoutSeparator", "D:\\Mafia", "D:\\Mafia\\models\\car.4ds"},
                    GamePathCase{"HostWithSeparator", "/games/mafia/", "/games/mafia/models\\car.4ds"},
                    GamePathCase{"HostWithoutSeparator", "/games/mafia", "/games/mafia\\models\\car.4ds"},
                    GamePathCase{"Empty", "", "models\\car.4ds"}),
    [](const testing::TestParamInfo<GamePathCase>& info) { return std::string(info.param.name); });

}  // namespace
