#pragma once
// The command that RunProgram gives, turned into a program and its arguments.
#include <string>
#include <string_view>
#include <vector>

namespace sfx {

// The words of a command line: split at blanks (spaces and tabs) outside double quotes, the
// quotes removed; "" gives an empty word. A backslash is never an escape.
std::vector<std::string> commandWords(std::string_view commandLine);

// The program path and arguments that the command asks for in the extraction folder (a host
// path without closing "/"). The first word names a program inside the folder (a "%%T" in it
// names the folder itself); in every further word each "%%T" becomes the folder. The folder goes
// in after the split, so its own blanks never split a word. Throws PackageError for a command
// without words and for a program path that is absolute or leads out of the folder.
std::vector<std::string> programArguments(std::string_view runProgram, const std::string& folder);

}  // namespace sfx
