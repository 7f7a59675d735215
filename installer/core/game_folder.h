#pragma once
// The installer's game folder is the text of its folder field, which the player may type
// without a closing separator; every game path is built here so that it always gets one.
#include <string>

namespace installer {

// The game folder joined with a path relative to it ("models\\x.4ds"); a separator is put
// between the two when the folder text does not end in "\\" or "/".
std::string gamePath(const std::string& gameFolder, const std::string& relativePath);

}  // namespace installer
