#pragma once
// Initialisation files with the private-profile semantics, one value per call.
#include <string>

namespace platform {

// The value of key in section: the text after the first "=", blanks at both ends removed and
// one pair of enclosing double or single quotes dropped, at most 2047 characters. Section and
// key are matched without regard to case. A missing file, section or key gives "".
std::string readIniString(const std::string& path, const std::string& section, const std::string& key);

// Sets key in section: keeps every other line and its order, adds the section or the key where
// missing, creates the file. Throws FileCreateError when the file cannot be written (for
// instance when its folder is missing).
void writeIniString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value);

// The same reading rules over a file's content, for tests and fuzzing.
std::string readIniStringFrom(const std::string& content, const std::string& section, const std::string& key);

}  // namespace platform
