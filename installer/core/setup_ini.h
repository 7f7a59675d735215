#pragma once
// The package description "setup.ini" as the installer reads it: line 1 the car's name, the
// modder's name and mail address joined by ", ", line 2 the model file, line 3 the damage model
// file or empty, then the maps file names, the first being the paint file.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace installer {

// setup.ini lines 4 to 103; further lines name nothing.
inline constexpr int kMapsFileCount = 100;
inline constexpr int kSetupIniLinesRead = 3 + kMapsFileCount;

struct AuthorLine {
    std::string carName;
    std::string modderName;
    std::string mailAddress;
};

// Splits line 1 at its first two commas, each time dropping the one character after the comma
// (the blank the builder writes), whatever it is; nothing is trimmed. Without a comma, the
// name before it is empty and the first character of the rest is dropped all the same.
AuthorLine splitAuthorLine(const std::string& line);

struct SetupIni {
    std::vector<std::string> lines;     // the lines of the file, at most kSetupIniLinesRead
    std::optional<AuthorLine> author;   // none for an empty line 1
    // Lines 2 and 3 as names inside the package's "models" folder; empty when the line is
    // empty or names something outside that folder.
    std::string modelFile;
    std::string damageModelFile;
    // Entry k holds line 4 + k; entries past the last line stay empty.
    std::array<std::string, kMapsFileCount> mapsFileNames;
};

// The description of the lines; none for fewer than three lines, which describe no package.
std::optional<SetupIni> parseSetupIni(std::vector<std::string> lines);

// Reads the package folder's setup.ini as far as its lines name something; none when the file is
// missing or describes no package.
// Throws platform::FileOpenError when the file exists but cannot be read.
std::optional<SetupIni> readSetupIni(const std::string& packageFolder);

}  // namespace installer
