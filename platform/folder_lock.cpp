/*
 * Opens the folder read-only and takes flock on that descriptor; the lock lasts as long as the
 * descriptor, and a failed open or lock leaves nothing held.
 */
#include "platform/folder_lock.h"

#include "platform/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace platform {

FolderLock::FolderLock(const std::string& folder) : FolderLock(folder, LOCK_EX) {}

FolderLock::FolderLock(const std::string& folder, int operation)
    : folder_(::open(hostPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    // A signal may interrupt flock while it waits, so the call is retried; a folder that would not
    // open counts as success with nothing held.
    int locked;
    do
        locked = folder_ ? ::flock(folder_.get(), operation) : 0;
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // EWOULDBLOCK comes from ifFree's non-blocking try when another process holds the lock.
        heldElsewhere_ = errno == EWOULDBLOCK;
        folder_.reset();
    }
}

FolderLock FolderLock::ifFree(const std::string& folder)
{
    return FolderLock(folder, LOCK_EX | LOCK_NB);
}

bool FolderLock::isOn(const std::string& folder) const
{
    struct stat locked, named;
    // Device and inode are compared, so a folder renamed or replaced since locking no longer
    // matches its old name.
    return folder_ && ::fstat(folder_.get(), &locked) == 0 && ::stat(hostPath(folder).c_str(), &named) == 0 &&
           locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

}  // namespace platform
