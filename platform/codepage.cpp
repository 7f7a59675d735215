/*
 * Converts text between Windows-1252 bytes and UTF-8. One 32-entry table covers bytes 0x80..0x9F,
 * and every other byte is the character of its own number. Decoding checks each UTF-8 sequence
 * strictly, and encoding maps each decoded character back through the table. A character with no
 * byte, or an invalid sequence, becomes "?".
 */
#include "platform/codepage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace platform {
namespace {

// The characters of bytes 0x80..0x9F; every other byte is the character of its own number.
// The five bytes Windows leaves undefined keep their C1 control.
constexpr std::array<char32_t, 32> highControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// For example, 0x80 gives table entry 0, U+20AC, while 0xE9 stays U+00E9.
char32_t characterOf(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? highControlRange[byte - 0x80] : byte;
}

// This inverts characterOf by searching the table. For example, U+2026 is found at index 5, giving
// byte 0x85, and U+0081 gives 0x81, so the undefined bytes survive a round trip.
std::optional<char> byteOf(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (std::size_t i = 0; i < highControlRange.size(); ++i) {
        if (highControlRange[i] == character)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

struct Decoded {
    std::optional<char32_t> character;  // none for an invalid sequence
    std::size_t length;                 // bytes taken, at least 1
};

// One UTF-8 sequence at the start of text. An invalid one takes its longest valid beginning,
// so that it turns into a single replacement.
Decoded decodeUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1};

    std::size_t continuations = 0;
    // Only the first continuation byte gets the narrowed bounds; they reset to 0x80..0xBF after
    // it.
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    char32_t character = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        character = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong forms
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        character = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing above U+10FFFF
    } else {
        // Continuation bytes 0x80..0xBF, overlong leads 0xC0 and 0xC1, and leads 0xF5..0xFF are
        // each one invalid byte.
        return {std::nullopt, 1};
    }

    for (std::size_t i = 1; i <= continuations; ++i) {
        // A sequence cut off at the end takes the bytes it has. For example, E2 82 at the end is
        // one invalid sequence of length 2.
        if (i >= text.size())
            return {std::nullopt, i};
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < low || byte > high)
            return {std::nullopt, i};
        // Trace of E2 82 AC: the lead gives 2, then (2 << 6) | 0x02 = 0x82, then (0x82 << 6) |
        // 0x2C = 0x20AC.
        character = (character << 6) | (byte & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return {character, continuations + 1};
}

}  // namespace

// For example, U+00E9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
std::string utf8Of(char32_t character)
{
    std::string bytes;
    if (character < 0x80) {
        bytes += static_cast<char>(character);
    } else if (character < 0x800) {
        bytes += static_cast<char>(0xC0 | (character >> 6));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        bytes += static_cast<char>(0xE0 | (character >> 12));
        bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (character >> 18));
        bytes += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (character & 0x3F));
    }
    return bytes;
}

std::string cp1252ToUtf8(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) < 0x80)
            text += byte;
        else
            text += utf8Of(characterOf(static_cast<unsigned char>(byte)));
    }
    return text;
}

std::string utf8ToCp1252(const std::string& text)
{
    // ASCII, what most names are, is the same in both.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return text;
    std::string bytes;
    bytes.reserve(text.size());
    // Each step takes at least one byte, so the loop always ends.
    for (std::string_view rest = text; !rest.empty();) {
        const Decoded decoded = decodeUtf8(rest);
        const std::optional<char> byte = decoded.character ? byteOf(*decoded.character) : std::nullopt;
        bytes += byte.value_or('?');
        rest.remove_prefix(decoded.length);
    }
    return bytes;
}

std::optional<std::string> firstCharacterOutsideCp1252(const std::string& text)
{
    for (std::string_view rest = text; !rest.empty();) {
        const Decoded decoded = decodeUtf8(rest);
        // The returned bytes are the whole sequence that failed, which may be an invalid fragment.
        if (!decoded.character || !byteOf(*decoded.character))
            return std::string(rest.substr(0, decoded.length));
        rest.remove_prefix(decoded.length);
    }
    return std::nullopt;
}

// For example, "€ ✓" comes back as "€ ?", because U+2713 has no Windows-1252 byte.
std::string asStoredInCp1252(const std::string& text)
{
    return cp1252ToUtf8(utf8ToCp1252(text));
}

}  // namespace platform
