#include "cardata/game_file_backup.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace cardata {

BackupError::BackupError(const std::string& file) : Error("Cannot back up file \"" + file + "\""), file_(file) {}

void backUpGameFile(const std::string& file, const std::string& backup)
{
    if (platform::fileExists(file) && !platform::copyFile(file, backup))
        throw BackupError(platform::displayPath(file));
}

}  // namespace cardata
