#pragma once
// The words of a command line, split as the command interpreter splits a batch line.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cmd {

struct Word {
    std::string text;     // the quotes removed
    bool quoted = false;  // a double quote stood in it: never a switch, "+" or window title rule
    bool operator==(const Word&) const = default;
};

// Splits at blanks (spaces and tabs) outside double quotes and removes the quotes; a quote may
// open and close inside a word, an unclosed quote runs to the end. A backslash is a plain
// character, never an escape: "newcar\" ends a quoted word with a backslash.
std::vector<Word> splitWords(std::string_view line);

// The command line that cmd's own arguments stand for. Each argument is a word: one that is
// empty or holds a blank is put in quotes, unless it holds a double quote already, and is then
// the command line text as the caller wrote it.
std::string commandLineOf(std::span<const std::string> arguments);

}  // namespace cmd
