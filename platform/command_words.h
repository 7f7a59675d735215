#pragma once
// The words of a command line as the command interpreter splits a batch line.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Word {
    std::string text;     // the quotes removed
    bool quoted = false;  // a double quote stood in it: never a switch, "+" or window title rule
    bool operator==(const Word&) const = default;
};

// Splits at blanks (spaces and tabs) outside double quotes and removes the quotes; a quote may
// open and close inside a word, an unclosed quote runs to the end. A backslash is a plain
// character, never an escape: "newcar\" ends a quoted word with a backslash.
std::vector<Word> splitWords(std::string_view line);

}  // namespace platform
