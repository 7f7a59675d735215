/*
 * Checks the conversions between UTF-8 and Windows-1252 in both directions, for single characters
 * and mixed text, and checks that all 256 bytes survive a round trip. Anything UTF-8 can hold but
 * Windows-1252 cannot, and each malformed UTF-8 sequence, becomes '?'. asStoredInCp1252 returns
 * UTF-8 showing a text as it would come back after being stored, and firstCharacterOutsideCp1252
 * returns the first character that cannot be held, or nullopt.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using platform::cp1252ToUtf8;
using platform::utf8ToCp1252;

namespace {

struct TextCase {
    std::string utf8;
    std::string cp1252;
};

TEST(Codepage, ConvertsWesternCharactersBothWays)
{
    const std::vector<TextCase> cases = {
        {"\u00FC", "\xFC"},  // ü
        {"\u00DF", "\xDF"},  // ß
        {"\u00E9", "\xE9"},  // é
        {"\u20AC", "\x80"},  // €
        {"\u201Eok\u201C", "\x84ok\x93"},
        {"Z\u00FCrich", "Z\xFCrich"},
        {"\u00A0", "\xA0"},
        {"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},  // left undefined by Windows-1252
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    }
}

TEST(Codepage, EveryByteSurvivesARoundTrip)
{
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    // All 256 byte values converted to UTF-8 and back must be unchanged.
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(everyByte)), everyByte);
}

TEST(Codepage, WritesAQuestionMarkForWhatItCannotHold)
{
    const std::vector<TextCase> cases = {
        {"\u0101", "?"},                 // ā
        {"\u65E5\u672C", "??"},          // 日本
        {"\U0001F600!", "?!"},           // an emoji
        {"\u0080", "?"},                 // a C1 control Windows-1252 defines otherwise
        {"a\xFF" "b", "a?b"},            // never a UTF-8 byte
        {"\xE2\x82" "x", "?x"},          // € cut short
        {"x\xE2\x82", "x?"},
        {"\xC3", "?"},
        {"\xC0\xAF", "??"},              // overlong "/"
        {"\xED\xA0\x80", "???"},         // a surrogate
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(Codepage, ATextAsStoredShowsAQuestionMarkForWhatWindows1252CannotHold)
{
    // Š and € have Windows-1252 bytes and are kept, while ţ and 日 become '?'; the result stays
    // UTF-8.
    EXPECT_EQ(platform::asStoredInCp1252("\u0160koda \u20ac \u0163 \u65E5"), "\u0160koda \u20ac ? ?");
    EXPECT_EQ(platform::asStoredInCp1252("Gr\u00fcn"), "Gr\u00fcn");
}

struct FirstOutsideCase {
    std::string text;
    std::optional<std::string> character;
};

TEST(Codepage, NamesTheFirstCharacterWindows1252CannotHold)
{
    const std::vector<FirstOutsideCase> cases = {
        {"\u0160koda \u20AC caf\u00E9 \u0178", std::nullopt},  // Š € é Ÿ
        {"", std::nullopt},
        {"Tatra \u010Dern\u00E1", "\u010D"},     // č
        {"v\u016Fz.4ds", "\u016F"},              // ů
        {"\u0159\u010D\u011B\u016F", "\u0159"},  // the first of several
        {"hra-\U0001F600", "\U0001F600"},
        {std::string("a\xE2\x82") + "b", "\xE2\x82"},  // € cut short
        {"\u0080", "\u0080"},
    };
    for (const FirstOutsideCase& c : cases)
        EXPECT_EQ(platform::firstCharacterOutsideCp1252(c.text), c.character) << c.text;
}

}  // namespace
