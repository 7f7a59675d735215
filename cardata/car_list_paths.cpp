/*
 * Builds the car list's paths relative to the game folder and makes its folders, accepting a
 * folder that appears between the existence check and the attempt to create it.
 */
#include "cardata/car_list_paths.h"

#include "platform/errors.h"
#include "platform/files.h"

namespace cardata {

std::string mapsListFile(const std::string& stockCarIndexText)
{
    // The caller puts the game folder in front: index text "7" gives "tolvane\cars\7.txt".
    return std::string(kCarListFolder) + "\\" + stockCarIndexText + ".txt";
}

void createFolderIfMissing(const std::string& path)
{
    if (platform::directoryExists(path))
        return;
    try {
        platform::createDirectory(path);
    } catch (const platform::InOutError&) {
        // The other program may have made it a moment ago.
        if (!platform::directoryExists(path))
            throw;
    }
}

void createCarListFolders(const std::string& gameFolder)
{
    createFolderIfMissing(gameFolder + kWorkingFolder);
    createFolderIfMissing(gameFolder + kCarListFolder);
}

}  // namespace cardata
