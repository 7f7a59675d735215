/*
 * Finds ASCII control characters and rewrites each one as its code in angle brackets, leaving
 * every other byte as it is.
 */
#include "platform/control_characters.h"

#include <algorithm>
#include <cstdio>

namespace platform {

bool holdsControlCharacter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

std::string withControlCharactersShown(const std::string& text)
{
    std::string shown;
    for (const char c : text) {
        if (!isControlCharacter(c)) {
            shown += c;
            continue;
        }
        // The buffer fits eight characters plus the terminator. A tab, for example, becomes
        // <U+0009>.
        char code[sizeof "<U+0000>"];
        std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(static_cast<unsigned char>(c)));
        shown += code;
    }
    return shown;
}

}  // namespace platform
