#pragma once
// Initialisation files with the private-profile semantics, one value per call. The files are
// Windows-1252; names and values are UTF-8 here.
#include <string>

namespace platform {

// The value of key in section: the text after the first "=", blanks (spaces and tabs) at both
// ends removed and one pair of enclosing double or single quotes dropped, at most 2047
// characters. Section ("[name]") and key are matched without regard to ASCII case, blanks around
// them ignored; the first matching section and key win. A missing file, section or key gives "".
std::string readIniString(const std::string& path, const std::string& section, const std::string& key);

// Sets key in section: keeps every other line and its order, replaces the value of the first
// matching key, or adds the key after the last non-blank line of the section, or the section at
// the end of the file; creates the file. Every line ends in CR LF. Throws FileCreateError when
// the file cannot be written (for instance when its folder is missing), FileOpenError when an
// existing file cannot be read.
void writeIniString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value);

// The same reading rules over a file's content, for tests and fuzzing.
std::string readIniStringFrom(const std::string& content, const std::string& section, const std::string& key);

}  // namespace platform
