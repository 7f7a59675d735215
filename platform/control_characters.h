#pragma once
// Control characters: a line of a text file or a quoted word of a batch line cannot carry them
// (CR and LF end the line), and a box cannot show them as they are.
#include <string>

namespace platform {

// The ASCII controls U+0000..U+001F and U+007F.
constexpr bool isControlCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Whether the text holds a control character.
bool holdsControlCharacter(const std::string& text);

// The text as a box shows it: each control character as its code in angle brackets, a line
// feed as "<U+000A>", so that a name stays on one line and tells which characters it holds.
std::string withControlCharactersShown(const std::string& text);

}  // namespace platform
