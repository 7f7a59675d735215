#pragma once
// Text files with the semantics of a string list's load and save.
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Writes every line in Windows-1252, each ended by CR LF, the last one too (an empty list
// gives an empty file), replacing the file atomically. Throws FileCreateError.
void saveLines(const std::string& path, const std::vector<std::string>& lines);

// Reads the lines of a Windows-1252 file, split at CR, LF or CR LF. Throws FileOpenError.
std::vector<std::string> loadLines(const std::string& path);

// The same for the first count lines; the rest of the file is not read.
std::vector<std::string> loadFirstLines(const std::string& path, std::size_t count);

// The lines of a text as loadLines splits them: at CR, LF or CR LF; a closing line break
// gives no empty last line.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace platform
