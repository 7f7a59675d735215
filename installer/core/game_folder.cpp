/*
 * Joins the typed game folder and a relative path, adding a backslash only where one is needed.
 */
#include "installer/core/game_folder.h"

namespace installer {

std::string gamePath(const std::string& gameFolder, const std::string& relativePath)
{
    // An empty folder gives the relative path alone.
    if (gameFolder.empty() || gameFolder.back() == '\\' || gameFolder.back() == '/') {
        return gameFolder + relativePath;
    }
    return gameFolder + '\\' + relativePath;
}

}  // namespace installer
