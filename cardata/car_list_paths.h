#pragma once
// The places of the car list in the game folder, which both programs read and write, and the
// making of its folders.
#include <string>

namespace cardata {

inline constexpr const char* kWorkingFolder = "tolvane";
inline constexpr const char* kCarListFolder = "tolvane\\cars";
inline constexpr const char* kCarListFile = "tolvane\\cars\\carlist.sav";

// The maps list file of a stock car index, relative to the game folder.
std::string mapsListFile(const std::string& stockCarIndexText);

// Creates the folder when it is missing; throws the input/output error when it cannot.
void createFolderIfMissing(const std::string& path);

// Creates the working folder and the car list folder in the game folder where missing.
void createCarListFolders(const std::string& gameFolder);

}  // namespace cardata
