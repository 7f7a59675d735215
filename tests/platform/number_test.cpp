/*
 * Checks toInt against texts it must accept and texts it must refuse. It accepts decimal with an
 * optional sign and leading spaces, and hexadecimal after "$" or "0x". Every refusal is a
 * ConvertError that quotes the text.
 */
#include "platform/number.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

using platform::toInt;

namespace {

TEST(ToInt, ReadsDecimalAndHexadecimalText)
{
    struct Case {
        std::string text;
        int value;
    };
    // Hexadecimal text is read as 32 bits, so "$FFFFFFFF" wraps to -1. Decimal text past the int
    // range is refused instead.
    const std::vector<Case> cases = {
        {"0", 0},
        {"207", 207},
        {"  42", 42},
        {"+5", 5},
        {"-17", -17},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$1F", 31},
        {"0x1f", 31},
        {"0X10", 16},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toInt(c.text), c.value) << c.text;
}

TEST(ToInt, ThrowsConvertErrorWithTheTextForAnythingElse)
{
    // Trailing spaces, leading tabs, a sign with nothing or a space after it, and prefixes without
    // digits are all refused.
    for (const std::string text : {"", " ", "\t5", "abc", "12 ", "1.5", "12a", "+", "- 1", "$", "0x", "$G",
                                   "2147483648", "-2147483649", "$100000000", "99999999999999999999"}) {
        try {
            toInt(text);
            ADD_FAILURE() << "'" << text << "' was read";
        } catch (const platform::ConvertError& error) {
            EXPECT_EQ(error.what(), "'" + text + "' is not a valid integer value");
        }
    }
}

}  // namespace
