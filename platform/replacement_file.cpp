#include "platform/replacement_file.h"

#include "platform/folder_names.h"
#include "platform/left_overs.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <tuple>
#include <sys/file.h>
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
// number: device, inode and birth time (where the file system keeps one).
using FolderIdentity = std::tuple<dev_t, ino_t, std::int64_t, std::uint32_t>;

std::optional<FolderIdentity> folderIdentity(const std::string& folder)
{
    struct statx info;
    if (::statx(AT_FDCWD, folder.empty() ? "." : folder.c_str(), 0, STATX_INO | STATX_BTIME, &info) != 0)
        return std::nullopt;
    const bool born = (info.stx_mask & STATX_BTIME) != 0;
    return std::tuple(::makedev(info.stx_dev_major, info.stx_dev_minor), info.stx_ino, born ? info.stx_btime.tv_sec : 0,
                      born ? info.stx_btime.tv_nsec : 0);
}

// Writes killed in another process leave their files behind; one look per folder and process
// finds them, as this process's own writes leave none.
void removeLeftOversOnce(const std::string& folder)
{
    static std::mutex mutex;
    static std::set<FolderIdentity> cleaned;
    const auto identity = folderIdentity(folder);
    const std::lock_guard lock(mutex);
    if (identity && cleaned.insert(*identity).second)
        removeLeftOvers(folder, kTemporaryPrefix, [&](const std::string& name, int) { ::unlink((folder + name).c_str()); });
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
        descriptor_ = ::open((folder + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor_ >= 0) {
            ::flock(descriptor_, LOCK_EX);  // held until the file is closed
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
    if (descriptor_ >= 0)
        ::close(descriptor_);
    if (temporary_.empty())
        return;
    OwnNameChange removal(folderOf(temporary_));
    if (::unlink(temporary_.c_str()) == 0)
        removal.removed(nameOf(temporary_));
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
    const int descriptor = std::exchange(descriptor_, -1);
    if (::close(descriptor) != 0)
        return false;
    OwnNameChange renaming(folderOf(target_));
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return false;
    renaming.renamed(nameOf(temporary_), nameOf(target_));
    temporary_.clear();
    return true;
}

}  // namespace platform
