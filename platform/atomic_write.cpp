#include "platform/atomic_write.h"

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/plain_file.h"
#include "platform/replacement_file.h"
#include "platform/unique_fd.h"

#include <cerrno>
#include <filesystem>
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

}  // namespace

void replaceFileContents(const std::string& path, const std::string& bytes)
{
    const std::string target = replacedFile(hostPath(path));
    struct stat old;
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacing && isReadOnly(old))
        throw FileCreateError(displayPath(path));
    ReplacementFile file(target);
    // The new file keeps the permission bits that the user gave the old one.
    const bool permissionsKept = !replacing || (file.ok() && ::fchmod(file.descriptor(), old.st_mode & 07777) == 0);
    if (!file.ok() || !permissionsKept || !file.write(bytes) || !file.commit())
        throw FileCreateError(displayPath(path));
}

std::string readFileContents(const std::string& path)
{
    struct stat info;
    const UniqueFd file = openPlainFile(hostPath(path), info);
    if (!file)
        throw FileOpenError(displayPath(path));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw FileOpenError(displayPath(path));  // the disk failed
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace platform
