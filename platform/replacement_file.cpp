#include "platform/replacement_file.h"

#include "platform/folder_names.h"
#include "platform/left_overs.h"
#include "platform/unique_fd.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <tuple>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kTemporaryPrefix = ".tmp-";

// ".tmp-<process id>-<random digits>": the process that writes it, and a name no other writer
// is likely to pick; O_EXCL settles the rare clash.
std::string temporaryName()
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char digits[] = "0123456789abcdef";
    std::string name = ownedNameStart(kTemporaryPrefix);
    for (std::uint64_t bits = generator(), i = 0; i < 12; ++i, bits >>= 4)
        name += digits[bits & 0xF];
    return name;
}

// What tells a folder from any other, also from one made later in its place with its inode
// number: device and inode, with the birth time or, where the file system keeps none, the
// inode's generation number.
enum class Told { ByBirth, ByGeneration };
using FolderIdentity = std::tuple<dev_t, ino_t, Told, std::int64_t, std::uint32_t>;

std::optional<FolderIdentity> identityByGeneration(const char* folder)
{
    const UniqueFd opened(::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info;
    int generation = 0;
    if (!opened || ::fstat(opened.get(), &info) != 0 || ::ioctl(opened.get(), FS_IOC_GETVERSION, &generation) != 0)
        return std::nullopt;
    return FolderIdentity(info.st_dev, info.st_ino, Told::ByGeneration, 0, static_cast<std::uint32_t>(generation));
}

std::optional<FolderIdentity> folderIdentity(const std::string& folder)
{
    const char* path = folder.empty() ? "." : folder.c_str();
    struct statx info;
    if (::statx(AT_FDCWD, path, 0, STATX_INO | STATX_BTIME, &info) != 0)
        return std::nullopt;
    if ((info.stx_mask & STATX_BTIME) == 0)
        return identityByGeneration(path);
    return FolderIdentity(::makedev(info.stx_dev_major, info.stx_dev_minor), info.stx_ino, Told::ByBirth,
                          info.stx_btime.tv_sec, info.stx_btime.tv_nsec);
}

// Writes killed in another process leave their files behind; one look per folder and process
// finds them, as this process's own writes leave none. A folder whose identity cannot be told is
// looked into at each write.
void removeLeftOversOnce(const std::string& folder)
{
    static std::mutex mutex;
    static std::set<FolderIdentity> cleaned;
    const auto identity = folderIdentity(folder);
    const std::lock_guard lock(mutex);
    if (!identity || cleaned.insert(*identity).second)
        removeLeftOvers(folder, kTemporaryPrefix, [&](const std::string& name, int) { ::unlink((folder + name).c_str()); });
}

// The temporary file at path, locked before any clean-up can see it: made unnamed and linked in
// once locked. -1 with errno EEXIST for a name already taken.
int createLinkedLocked(const std::string& folder, const std::string& path, mode_t mode)
{
    UniqueFd file(::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!file)
        return -1;
    ::flock(file.get(), LOCK_EX);  // where it fails, no clean-up can lock the file either
    const std::string unnamed = "/proc/self/fd/" + std::to_string(file.get());
    return ::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0 ? file.release() : -1;
}

// The temporary file at path made under its name, locked: kept only when the name still names
// it once locked, as a clean-up may have taken it before. -1 with errno EEXIST for a name
// already taken or taken away.
int createNamedLocked(const std::string& path, mode_t mode)
{
    UniqueFd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file)
        return -1;
    if (lockOwnEntry(file.get(), path))
        return file.release();
    errno = EEXIST;
    return -1;
}

// The temporary file at path, locked, made unnamed where the file system (and /proc) can, under
// its name where not. -1 with errno EEXIST when another name is to be tried.
int createLocked(const std::string& folder, const std::string& path, mode_t mode)
{
    const int linked = createLinkedLocked(folder, path, mode);
    return linked >= 0 || errno == EEXIST ? linked : createNamedLocked(path, mode);
}

std::string folderOf(const std::string& hostPath)
{
    const std::size_t slash = hostPath.rfind('/');
    return slash == std::string::npos ? std::string() : hostPath.substr(0, slash + 1);
}

std::string nameOf(const std::string& hostPath)
{
    return hostPath.substr(folderOf(hostPath).size());
}

}  // namespace

ReplacementFile::ReplacementFile(std::string target, mode_t mode) : target_(std::move(target))
{
    if (target_.empty())
        return;  // a path that names nothing
    const std::string folder = folderOf(target_);
    removeLeftOversOnce(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporaryName();
        OwnNameChange creation(folder);
        descriptor_ = createLocked(folder, folder + name, mode);
        if (descriptor_ >= 0) {
            creation.made(name);
            temporary_ = folder + name;
            return;
        }
        if (errno != EEXIST)
            return;
    }
}

ReplacementFile::~ReplacementFile()
{
    // Removed before it is closed: a live file's name is never seen without its lock.
    if (!temporary_.empty()) {
        OwnNameChange removal(folderOf(temporary_));
        if (::unlink(temporary_.c_str()) == 0)
            removal.removed(nameOf(temporary_));
    }
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool ReplacementFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReplacementFile::commit(Flush flush)
{
    if (!ok() || (flush == Flush::ToDisk && ::fsync(descriptor_) != 0))
        return false;
    // Closing reports what could not be written; a second descriptor keeps the file locked
    // meanwhile, until the rename has taken it out of the clean-ups' sight.
    const int lockHolder = ::fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
    if (lockHolder < 0 || ::close(std::exchange(descriptor_, lockHolder)) != 0)
        return false;
    OwnNameChange renaming(folderOf(target_));
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return false;
    renaming.renamed(nameOf(temporary_), nameOf(target_));
    temporary_.clear();
    ::close(std::exchange(descriptor_, -1));
    return true;
}

}  // namespace platform
