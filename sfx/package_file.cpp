/*
 * Opens the package once and reads it at any offset with pread, so callers share no file position.
 * The size is taken at open and bounds every read. readAt wraps readInto and turns read errors
 * into PackageError.
 */
#include "sfx/package_file.h"

#include "sfx/package_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sfx {

PackageFile::PackageFile(const std::string& path) : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
{
    struct stat info;
    if (!descriptor_ || ::fstat(descriptor_.get(), &info) != 0)
        throw PackageError("it cannot be read: " + std::string(std::strerror(errno)));
    size_ = static_cast<std::uint64_t>(info.st_size);
}

std::string PackageFile::readAt(std::uint64_t offset, std::size_t length) const
{
    // The string is sized to what lies before the recorded end: 100 bytes at offset 90 of a
    // 120-byte file gives 30, and an offset at or past the end gives an empty string.
    std::string bytes(offset < size_ ? std::min<std::uint64_t>(length, size_ - offset) : 0, '\0');
    const long count = readInto(offset, bytes.data(), bytes.size());
    if (count < 0)
        throw PackageError("it cannot be read: " + std::string(std::strerror(errno)));
    bytes.resize(static_cast<std::size_t>(count));
    return bytes;
}

long PackageFile::readInto(std::uint64_t offset, char* buffer, std::size_t length) const noexcept
{
    std::size_t done = 0;
    // The loop is needed because pread may return fewer bytes than asked.
    while (done < length && offset + done < size_) {
        const ssize_t count = ::pread(descriptor_.get(), buffer + done, length - done, static_cast<off_t>(offset + done));
        // A read interrupted by a signal is retried, not reported.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return -1;
        if (count == 0)
            break;  // the file shrank while it was read
        done += static_cast<std::size_t>(count);
    }
    return static_cast<long>(done);
}

}  // namespace sfx
