/*
 * Checks gameFolderOfValue, which turns an optional registry value into a game folder: only a
 * Binary value yields text, cut at its first NUL, while an absent, empty or NUL-first value, or a
 * value of another type, yields no folder.
 */
#include "installer/core/game_folder_proposal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using installer::gameFolderOfValue;
using platform::RegistryType;
using platform::RegistryValue;

struct ValueCase {
    const char* name;
    std::optional<RegistryValue> value;
    std::optional<std::string> folder;
};

class GameFolderOfValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(GameFolderOfValueTest, IsTheBinaryTextUpToItsFirstNul)
{
    EXPECT_EQ(gameFolderOfValue(GetParam().value), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GameFolderOfValueTest,
    testing::Values(
        ValueCase{"NoValue", std::nullopt, std::nullopt},
        ValueCase{"NoBytes", RegistryValue{RegistryType::Binary, ""}, std::nullopt},
        ValueCase{"WithoutNul", RegistryValue{RegistryType::Binary, "C:\\Games\\Mafia\\"}, "C:\\Games\\Mafia\\"},
        ValueCase{"ClosingNul", RegistryValue{RegistryType::Binary, std::string("C:\\Games\\Mafia\\\0", 16)}, "C:\\Games\\Mafia\\"},
        ValueCase{"NulInTheMiddle", RegistryValue{RegistryType::Binary, std::string("C:\\Games\0\\Mafia\\", 16)}, "C:\\Games"},
        ValueCase{"NulFirst", RegistryValue{RegistryType::Binary, std::string("\0C:\\", 4)}, std::nullopt},
        ValueCase{"SingleByteCharacters", RegistryValue{RegistryType::Binary, "D:\\Spiele\\M\xE4rz\\"}, "D:\\Spiele\\M\u00E4rz\\"},
        ValueCase{"AString", RegistryValue{RegistryType::String, "C:\\Games\\Mafia\\"}, std::nullopt},
        ValueCase{"ADoubleWord", RegistryValue{RegistryType::DoubleWord, "C:\\\0"}, std::nullopt}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

}  // namespace
