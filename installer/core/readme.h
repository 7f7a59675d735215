#pragma once
// The package readme "readme.txt": an ini file with one section per language, whose keys "1",
// "2", ... hold one line each (an empty line stored as the single character 0xA0).
#include <string>
#include <vector>

namespace installer {

// Keys past this one are never read.
inline constexpr int kReadmeKeyCount = 100;

// The lines of one section: the values of keys "1" to "100" in key order, read with the
// private-profile rules; a missing key and a value of blanks only give no line.
std::vector<std::string> readmeLines(const std::string& readmeContent, const std::string& section);

// The same from the file, read only as far as the section goes. Throws platform::FileOpenError
// when it cannot be read.
std::vector<std::string> readReadme(const std::string& path, const std::string& section);

}  // namespace installer
