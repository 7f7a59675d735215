#include "platform/files.h"

#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/plain_file.h"
#include "platform/replacement_file.h"
#include "platform/unique_fd.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool statOf(const std::string& path, struct stat& info)
{
    return ::stat(hostPath(path).c_str(), &info) == 0;
}

bool copyByReading(int source, ReplacementFile& target)
{
    std::string buffer(1 << 20, '\0');
    for (;;) {
        const ssize_t count = ::read(source, buffer.data(), buffer.size());
        if (count == 0)
            return true;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 || !target.write(std::string_view(buffer.data(), static_cast<std::size_t>(count))))
            return false;
    }
}

// Lets the kernel copy (or share the blocks, where the file system can); reads and writes
// where it cannot copy between these two files. Both files' offsets move with what is copied.
bool copyContents(int source, ReplacementFile& target)
{
    for (;;) {
        const ssize_t count = ::copy_file_range(source, nullptr, target.descriptor(), nullptr, 1 << 30, 0);
        if (count > 0)
            continue;
        if (count == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)
            return copyByReading(source, target);
        return false;
    }
}

bool isSameHostFile(const std::string& first, const std::string& second)
{
    struct stat firstInfo, secondInfo;
    return ::stat(first.c_str(), &firstInfo) == 0 && ::stat(second.c_str(), &secondInfo) == 0 &&
           firstInfo.st_dev == secondInfo.st_dev && firstInfo.st_ino == secondInfo.st_ino;
}

// joinFiles() on host paths.
bool joinHostFiles(const std::vector<std::string>& sources, const std::string& to)
{
    struct stat info;
    const bool replacing = !to.empty() && ::stat(to.c_str(), &info) == 0;
    if (sources.empty() || to.empty() || (replacing && (!S_ISREG(info.st_mode) || isReadOnly(info))))
        return false;  // a folder is not overwritten, nor a read-only file
    std::vector<UniqueFd> inputs;
    struct stat firstSource = {};
    for (const std::string& source : sources) {
        inputs.push_back(openPlainFile(source, info));
        if (!inputs.back())
            return false;
        if (inputs.size() == 1)
            firstSource = info;
    }

    ReplacementFile joined(to, firstSource.st_mode & 0777);
    if (!joined.ok())
        return false;
    for (const UniqueFd& input : inputs) {
        if (!copyContents(input.get(), joined))
            return false;
    }
    // A copy keeps its source's modification time, as the Windows copy does; a join is new.
    const timespec times[2] = {{0, UTIME_OMIT}, firstSource.st_mtim};
    if (inputs.size() == 1 && ::futimens(joined.descriptor(), times) != 0)
        return false;
    // Game files and packages are written as cp writes them, without waiting for the disk;
    // the rename still keeps an interrupted copy from leaving half a file.
    return joined.commit(ReplacementFile::Flush::Skip);
}

// The names in a folder of one kind (a directory entry type and the matching stat mode), sorted
// without regard to case; a link counts as what it leads to. Names with a leading "." are what
// this host hides; "." and ".." are never listed.
std::vector<std::string> entriesOfKind(const std::string& folder, unsigned char entryType, mode_t modeType,
                                       bool withHidden)
{
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(hostPath(folder).c_str()), ::closedir);
    if (!directory)
        return names;
    while (const dirent* entry = ::readdir(directory.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || (!withHidden && name.starts_with('.')))
            continue;
        struct stat info;
        const bool ofKind =
            entry->d_type == entryType ||
            ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
             ::fstatat(::dirfd(directory.get()), entry->d_name, &info, 0) == 0 && (info.st_mode & S_IFMT) == modeType);
        if (ofKind)
            names.emplace_back(entry->d_name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = compareIgnoringCase(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

}  // namespace

bool copyFile(const std::string& source, const std::string& target)
{
    const std::string from = hostPath(source);
    const std::string to = hostPath(target);
    // The source itself, under any name, is not copied over.
    return !isSameHostFile(from, to) && joinHostFiles({from}, to);
}

bool joinFiles(const std::vector<std::string>& sources, const std::string& target)
{
    std::vector<std::string> from;
    for (const std::string& source : sources)
        from.push_back(hostPath(source));
    return joinHostFiles(from, hostPath(target));
}

bool isSameFile(const std::string& first, const std::string& second)
{
    return isSameHostFile(hostPath(first), hostPath(second));
}

bool haveSameContents(const std::string& first, const std::string& second)
{
    struct stat firstInfo, secondInfo;
    const UniqueFd firstFile = openPlainFile(hostPath(first), firstInfo);
    const UniqueFd secondFile = openPlainFile(hostPath(second), secondInfo);
    if (!firstFile || !secondFile || firstInfo.st_size != secondInfo.st_size)
        return false;
    // A read may return fewer bytes than asked: each chunk is read to its full length or the end.
    constexpr std::size_t kChunk = 1 << 16;
    const auto readChunk = [](const UniqueFd& file, char* chunk, const std::string& path) {
        std::size_t count = 0;
        while (count < kChunk) {
            const std::size_t more = readPlainFile(file, chunk + count, kChunk - count, path);
            if (more == 0)
                break;
            count += more;
        }
        return count;
    };
    const auto firstChunk = std::make_unique<char[]>(kChunk);
    const auto secondChunk = std::make_unique<char[]>(kChunk);
    for (;;) {
        const std::size_t count = readChunk(firstFile, firstChunk.get(), first);
        // Lengths that differ now tell of a file written meanwhile.
        if (readChunk(secondFile, secondChunk.get(), second) != count ||
            std::memcmp(firstChunk.get(), secondChunk.get(), count) != 0)
            return false;
        if (count == 0)
            return true;
    }
}

bool deleteFile(const std::string& path)
{
    struct stat info;
    const std::string file = hostPath(path);
    return ::lstat(file.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && ::unlink(file.c_str()) == 0;
}

bool fileExists(const std::string& path)
{
    struct stat info;
    return statOf(path, info) && S_ISREG(info.st_mode);
}

bool directoryExists(const std::string& path)
{
    struct stat info;
    return statOf(path, info) && S_ISDIR(info.st_mode);
}

void createDirectory(const std::string& path)
{
    if (::mkdir(hostPath(path).c_str(), 0777) != 0)
        throw InOutError(windowsErrorCodeFor(errno));
}

std::int64_t fileSizeByName(const std::string& path)
{
    struct stat info;
    return statOf(path, info) && S_ISREG(info.st_mode) ? info.st_size : 0;
}

std::optional<FileStamp> fileStamp(const std::string& path)
{
    struct stat info;
    if (!statOf(path, info) || !S_ISREG(info.st_mode))
        return std::nullopt;
    return stampOf(info);
}

std::vector<std::string> listFiles(const std::string& folder)
{
    // Windows lists a file with a leading "." like any other.
    return entriesOfKind(folder, DT_REG, S_IFREG, true);
}

std::vector<std::string> listFolders(const std::string& folder)
{
    return entriesOfKind(folder, DT_DIR, S_IFDIR, false);
}

}  // namespace platform
