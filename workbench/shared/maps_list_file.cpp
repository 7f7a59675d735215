/*
 * Tells whether a name is a bare file name, and reads or saves a maps list as lines at gameFolder
 * followed by the name mapsListFile gives for indexText, with no separator added here.
 */
#include "workbench/shared/maps_list_file.h"

#include "platform/paths.h"
#include "platform/text_file.h"
#include "workbench/shared/car_list_paths.h"

namespace workbench {

bool namesFileInMapsFolder(const std::string& name)
{
    return platform::isBareFileName(name);
}

void writeMapsListFile(const std::string& gameFolder, const std::string& indexText,
                       const std::vector<std::string>& names)
{
    platform::saveLines(gameFolder + mapsListFile(indexText), names);
}

std::vector<std::string> readMapsListFile(const std::string& gameFolder, const std::string& indexText)
{
    return platform::loadLines(gameFolder + mapsListFile(indexText));
}

}  // namespace workbench
