#pragma once
// An exclusive lock on a folder that cooperating processes take around a read-modify-write of a
// file in it, or around a job on the folder's files. The lock lies on the folder itself (flock),
// so it needs no lock file that a user would see, and the system drops it when the last holder of
// its descriptor ends, also when it is killed.
#include "platform/unique_fd.h"

#include <string>

namespace platform {

class FolderLock {
public:
    // Waits until the lock on folder (a program path) is free and takes it. A folder that does
    // not exist or cannot be opened is not locked: there is no file in it to change.
    explicit FolderLock(const std::string& folder);

    // Takes the lock only when it is free now. When another holds it, the result holds none and
    // heldElsewhere() tells so; a folder that cannot be opened or locked is not locked either.
    static FolderLock ifFree(const std::string& folder);

    bool heldElsewhere() const { return heldElsewhere_; }
    // The locked folder's descriptor (it closes on exec), or -1 when nothing is locked. Every
    // process that inherits it holds the lock with this one.
    int descriptor() const { return folder_.get(); }
    // Whether the locked folder is the one that folder names.
    bool isOn(const std::string& folder) const;

private:
    FolderLock(const std::string& folder, int operation);

    UniqueFd folder_;
    bool heldElsewhere_ = false;
};

}  // namespace platform
