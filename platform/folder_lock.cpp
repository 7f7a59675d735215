#include "platform/folder_lock.h"

#include "platform/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace platform {

FolderLock::FolderLock(const std::string& folder)
    : folder_(::open(hostPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    int locked;
    do
        locked = folder_ ? ::flock(folder_.get(), LOCK_EX) : 0;
    while (locked != 0 && errno == EINTR);
    if (locked != 0)
        folder_.reset();
}

}  // namespace platform
