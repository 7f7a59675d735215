/*
 * Turns text into a 32-bit int by hand: it skips leading spaces, reads a sign and a "$" or "0x"
 * prefix, and accumulates the digits in 64 bits.
 */
#include "platform/number.h"

#include "platform/ascii.h"
#include "platform/errors.h"

#include <cstdint>

namespace platform {

int toInt(const std::string& text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        throw ConvertError(text);

    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;

    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        i += 1;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits after it, such as "-" or "$", throws.
    if (i == text.size())
        throw ConvertError(text);

    // Hexadecimal text is a 32-bit pattern ("$FFFFFFFF" is -1), decimal text a signed value.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigitValue(text[i]);
        if (digit < 0 || digit >= base)
            throw ConvertError(text);
        magnitude = magnitude * base + digit;
        // Checking after every digit keeps the 64-bit magnitude far from overflow.
        if (magnitude > limit)
            throw ConvertError(text);
    }

    // For "-2147483648", the magnitude 2147483648 negated and cut to 32 bits is 0x80000000, the
    // lowest int; "-$1" gives 0xFFFFFFFF, which is -1.
    const auto bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
    return static_cast<std::int32_t>(bits);
}

}  // namespace platform
