/*
 * Notes, keyed by host path, the game files that this run covered with a car's files, and copies a
 * game file to its backup only when it still holds the game's own content.
 */
#include "cardata/game_file_backup.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace cardata {

BackupError::BackupError(const std::string& file) : Error("Cannot back up file \"" + file + "\""), file_(file) {}

void ReplacedGameFiles::add(const std::string& gameFile)
{
    hostPaths_.insert(platform::hostPath(gameFile));
}

bool ReplacedGameFiles::contains(const std::string& gameFile) const
{
    return hostPaths_.contains(platform::hostPath(gameFile));
}

BackupOutcome ReplacedGameFiles::backUp(const std::string& gameFile, const std::string& backup,
                                        const std::string& incoming) const
{
    if (!platform::fileExists(gameFile))
        return BackupOutcome::NothingToKeep;
    // A car's own file is never copied, so an earlier backup of the stock file survives. The
    // outcome only tells whether such a backup exists.
    if (contains(gameFile) || (!incoming.empty() && platform::haveSameContents(gameFile, incoming)))
        return platform::fileExists(backup) ? BackupOutcome::CarsOwn : BackupOutcome::CarsOwnUnkept;
    if (!platform::copyFile(gameFile, backup))
        throw BackupError(platform::displayPath(gameFile));
    return BackupOutcome::Kept;
}

}  // namespace cardata
