/*
 * Checks that withControlCharactersShown writes each ASCII control character as <U+XXXX> with four
 * hex digits and leaves all other text as it is, and that holdsControlCharacter agrees with it.
 */
#include "platform/control_characters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ShownCase {
    const char* name;
    std::string text;
    std::string shown;
};

void PrintTo(const ShownCase& c, std::ostream* out)
{
    *out << c.name;
}

class ControlCharactersShown : public testing::TestWithParam<ShownCase> {};

TEST_P(ControlCharactersShown, AsTheirCodesAndNothingElseChanges)
{
    EXPECT_EQ(platform::withControlCharactersShown(GetParam().text), GetParam().shown);
    // holdsControlCharacter must be true exactly when showing the controls changed the text, so
    // one table tests both functions.
    EXPECT_EQ(platform::holdsControlCharacter(GetParam().text), GetParam().text != GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ControlCharactersShown,
    testing::Values(ShownCase{"LineFeed", "a.bmp\nb.bmp", "a.bmp<U+000A>b.bmp"},
                    ShownCase{"CarriageReturnAndLineFeed", "Hans\r\nplain.4ds", "Hans<U+000D><U+000A>plain.4ds"},
                    ShownCase{"TabAndEscape", "\tgr\x1B", "<U+0009>gr<U+001B>"},
                    ShownCase{"Delete", "x\x7F", "x<U+007F>"}, ShownCase{"Nul", std::string("a\0b", 3), "a<U+0000>b"},
                    ShownCase{"PrintableAndWestern", "\" & % ^ ! ( ) ' ; = \u00E9\u20AC \u0159",
                              "\" & % ^ ! ( ) ' ; = \u00E9\u20AC \u0159"},
                    // Only the ASCII controls: Windows-1252 cannot hold a C1 control, or holds it as a byte that
                    // ends no line.
                    ShownCase{"NoBreakSpaceAndC1", "\u00A0\u0085", "\u00A0\u0085"}),
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

}  // namespace
