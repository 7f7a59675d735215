/*
 * Reads and writes the per-stock-car maps list file through line-based text helpers, and screens
 * the file names of chosen maps files before they go into a list.
 */
#include "cardata/maps_list_file.h"

#include "platform/codepage.h"
#include "platform/control_characters.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "cardata/car_list_paths.h"

namespace cardata {

bool namesFileInMapsFolder(const std::string& name)
{
    return platform::isBareFileName(name);
}

void writeMapsListFile(const std::string& gameFolder, const std::string& indexText,
                       const std::vector<std::string>& names)
{
    platform::saveLines(gameFolder + mapsListFile(indexText), names);
}

std::vector<std::string> unlistableMapsFileNames(const std::vector<std::string>& paths)
{
    std::vector<std::string> names;
    for (const std::string& path : paths) {
        // The name the file has here: a "\" is part of a name on this host.
        const std::string name = path.substr(path.rfind('/') + 1);
        // No "/" can remain after the cut, so only "\" and ":" are searched here, together with
        // control characters and characters outside Windows-1252.
        if (name.find_first_of("\\:") != std::string::npos || platform::holdsControlCharacter(name) ||
            platform::firstCharacterOutsideCp1252(name))
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> readMapsListFile(const std::string& gameFolder, const std::string& indexText)
{
    return platform::loadLines(gameFolder + mapsListFile(indexText));
}

}  // namespace cardata
