#pragma once
// The files of a package folder, the folder of the running installer (with its closing
// separator): the models in "models", the model variants in "cars" and the colour files in
// "color", each variant and colour file under the name that the modder gave it.
#include <string>
#include <vector>

namespace installer {

inline constexpr const char* kColourFolder = "color";
inline constexpr const char* kVariantFolder = "cars";

std::string packageModelPath(const std::string& packageFolder, const std::string& modelFile);
std::string packageVariantPath(const std::string& packageFolder, const std::string& variant);

// The names that a folder of the package offers: its plain files without the hidden ones,
// sorted without regard to case, less any name that could reach outside the folder.
std::vector<std::string> packageFileNames(const std::string& folder);

}  // namespace installer
