#include "platform/atomic_write.h"

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/plain_file.h"
#include "platform/replacement_file.h"
#include "platform/unique_fd.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The file that a replacement writes: for a link, the file it leads to, so that the link stays.
std::string replacedFile(const std::string& hostName)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(hostName, error))
        return hostName;
    const std::filesystem::path target = std::filesystem::weakly_canonical(hostName, error);
    return error ? hostName : target.string();
}

// The file that a replacement of path writes, with the status of the file it replaces, if any.
struct Replaced {
    std::string target;
    struct stat old;
    bool replacing;
};

// nullopt where no file can be written in its place: over a read-only file, or over a folder.
std::optional<Replaced> replacedWritable(const std::string& path)
{
    Replaced replaced{.target = replacedFile(hostPath(path)), .old = {}, .replacing = false};
    if (::stat(replaced.target.c_str(), &replaced.old) != 0)
        return replaced;
    replaced.replacing = S_ISREG(replaced.old.st_mode);
    if (S_ISDIR(replaced.old.st_mode) || (replaced.replacing && isReadOnly(replaced.old)))
        return std::nullopt;
    return replaced;
}

}  // namespace

FileStamp replaceFileContents(const std::string& path, const std::string& bytes)
{
    const std::optional<Replaced> writable = replacedWritable(path);
    if (!writable)
        throw FileCreateError(displayPath(path), kErrorAccessDenied);
    const auto& [target, old, replacing] = *writable;
    ReplacementFile file(target);
    // The new file keeps the permission bits that the user gave the old one.
    const bool permissionsKept = !replacing || (file.ok() && ::fchmod(file.descriptor(), old.st_mode & 07777) == 0);
    // Taken once the last byte is written: renaming the file changes neither its inode nor its
    // time of last write.
    struct stat written;
    if (!file.ok() || !permissionsKept || !file.write(bytes) || ::fstat(file.descriptor(), &written) != 0 ||
        !file.commit())
        throw FileCreateError(displayPath(path), windowsErrorCodeFor(errno));  // of the step that failed
    return stampOf(written);
}

bool isReplaceable(const std::string& path)
{
    const std::optional<Replaced> writable = replacedWritable(path);
    // The temporary file of a write can be made beside it.
    return writable && ReplacementFile(writable->target).ok();
}

void confirmReplaceable(const std::string& path)
{
    if (!isReplaceable(path))
        throw FileCreateError(displayPath(path), kErrorAccessDenied);
}

namespace {

// The first length bytes of the file, or all of a shorter one, with the stamp of the file read.
StampedContents readStampedStart(const std::string& path, std::size_t length)
{
    struct stat info;
    const UniqueFd file = openPlainFile(hostPath(path), info);
    if (!file)
        throw FileOpenError(displayPath(path));
    StampedContents contents{.bytes = {}, .stamp = stampOf(info)};
    std::string& bytes = contents.bytes;
    bytes.reserve(std::min(length, static_cast<std::size_t>(info.st_size)));
    char buffer[1 << 16];
    while (bytes.size() < length) {
        const std::size_t count = readPlainFile(file, buffer, std::min(sizeof buffer, length - bytes.size()), path);
        if (count == 0)
            break;
        bytes.append(buffer, count);
    }
    return contents;
}

}  // namespace

StampedContents readStampedFile(const std::string& path)
{
    return readStampedStart(path, std::string::npos);
}

std::string readFileContents(const std::string& path)
{
    return readStampedFile(path).bytes;
}

std::string readFileStart(const std::string& path, std::size_t length)
{
    return readStampedStart(path, length).bytes;
}

}  // namespace platform
