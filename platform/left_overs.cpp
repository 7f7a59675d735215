#include "platform/left_overs.h"

#include "platform/unique_fd.h"

#include <cerrno>
#include <charconv>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The process that made an entry, from its name; 0 for any other name.
pid_t ownerOf(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return 0;
    name.remove_prefix(prefix.size());
    pid_t owner = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), owner);
    return error == std::errc() && end != name.data() && end != name.data() + name.size() && *end == '-' ? owner : 0;
}

// Whether name in folder (a descriptor, or AT_FDCWD) is entry itself, not a link to it.
bool namesEntry(int folder, const char* name, int entry)
{
    struct stat named, opened;
    return ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(entry, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// The entry, locked, when its owner has ended, nobody holds it and its name still names it once
// locked (another clean-up may have taken it before); no descriptor otherwise.
UniqueFd lockedLeftOver(int folder, const char* name, std::string_view prefix)
{
    const pid_t owner = ownerOf(name, prefix);
    if (owner <= 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH)
        return UniqueFd();
    // Non-blocking, so that a FIFO of that name does not wait for a writer.
    UniqueFd entry(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (entry && (::flock(entry.get(), LOCK_EX | LOCK_NB) != 0 || !namesEntry(folder, name, entry.get())))
        entry.reset();
    return entry;
}

}  // namespace

std::string ownedNameStart(std::string_view prefix)
{
    return std::string(prefix) + std::to_string(::getpid()) + "-";
}

bool lockOwnEntry(int entry, const std::string& path)
{
    // Where the file system cannot lock, no clean-up can lock the entry either, and none takes it.
    while (::flock(entry, LOCK_EX) != 0 && errno == EINTR) {
    }
    return namesEntry(AT_FDCWD, path.c_str(), entry);
}

void removeLeftOvers(const std::string& folder, std::string_view prefix,
                     const std::function<void(const std::string& name, int entry)>& remove)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!directory)
        return;
    const int descriptor = ::dirfd(directory.get());
    while (const dirent* entry = ::readdir(directory.get())) {
        if (const UniqueFd leftOver = lockedLeftOver(descriptor, entry->d_name, prefix))
            remove(entry->d_name, leftOver.get());
    }
}

}  // namespace platform
