#pragma once
// An exclusive lock on a folder that cooperating processes take around a read-modify-write of a
// file in it. The lock lies on the folder itself (flock), so it needs no lock file that a user
// would see, and the system drops it when its holder ends, also when it is killed.
#include "platform/unique_fd.h"

#include <string>

namespace platform {

class FolderLock {
public:
    // Waits until the lock on folder (a program path) is free and takes it. A folder that does
    // not exist or cannot be opened is not locked: there is no file in it to change.
    explicit FolderLock(const std::string& folder);

private:
    UniqueFd folder_;
};

}  // namespace platform
