#pragma once
// The maps list file of a stock car index: the names of the maps files installed for that
// stock car, one per line (Windows-1252, CR LF after every line; an empty list is an empty file).
#include <string>
#include <vector>

namespace cardata {

// A maps file name taken from a package or a maps list file names a file directly in the game's
// "maps" folder only when it is a bare file name: not empty and without "\", "/" or ":".
bool namesFileInMapsFolder(const std::string& name);

// Replaces the maps list file of the index; throws platform::FileCreateError when it cannot.
void writeMapsListFile(const std::string& gameFolder, const std::string& indexText,
                       const std::vector<std::string>& names);

// The file names, of the chosen maps files (full paths on this host), that the maps list file
// cannot hold as they are: with a character outside Windows-1252, with a line break or other
// control character, which would split or break its line, or with a "\" or ":", which the list
// would read as a path. In the order of the paths.
std::vector<std::string> unlistableMapsFileNames(const std::vector<std::string>& paths);

// The names the maps list file of the index holds; throws platform::FileOpenError when it
// cannot be read.
std::vector<std::string> readMapsListFile(const std::string& gameFolder, const std::string& indexText);

}  // namespace cardata
