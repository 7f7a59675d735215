#pragma once
// The words of a command line as the command interpreter splits them.
#include <string>
#include <vector>

namespace platform {

// Splits at blanks and tabs outside double quotes and removes the quotes; a backslash is never an
// escape. A quoted part joins the word around it, and a pair of quotes alone is an empty word.
std::vector<std::string> splitCommandWords(const std::string& line);

}  // namespace platform
