#pragma once
// A build's hold on the game folder and the 7-Zip folder, where its batch stages, packs and joins
// the package: no other build may work there meanwhile, and what an earlier build that did not
// finish left of the batch's own work is gone before the batch runs.
#include "platform/folder_lock.h"

#include <optional>
#include <string>
#include <vector>

namespace workbench {

// Why a build cannot start on its folders.
struct BuildObstacle {
    enum class Reason {
        FolderInUse,    // another build holds the folder
        LeftOverStays,  // a leftover of an earlier build cannot be removed
    };
    Reason reason;
    std::string path;  // the folder or the leftover
};

struct BuildFolders {
    std::vector<platform::FolderLock> locks = {};
    std::optional<BuildObstacle> obstacle = {};

    // The locked descriptors, which the batch and what it starts inherit, so that the folders stay
    // locked until the last of them ends, also when this program is ended first.
    std::vector<int> lockDescriptors() const;
};

// Locks the game folder and the 7-Zip folder (one lock when they are the same folder) without
// waiting, then removes "setup.7z", "setup.exe" and "newcar" from the 7-Zip folder and the staging
// folder "tmpcreate" from the game folder, in any letter case, so that nothing of another car goes
// into the package. When a folder is held by another build or a leftover stays, obstacle says which
// and nothing is locked.
BuildFolders takeBuildFolders(const std::string& gameFolder, const std::string& sevenZipFolder);

}  // namespace workbench
