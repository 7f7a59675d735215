#pragma once
// Opening a file to read from, for the functions that read whole files, and telling a file that
// is not to be written over.
#include "platform/unique_fd.h"

#include <cstddef>
#include <string>
#include <sys/stat.h>

namespace platform {

// The plain file of a host path, open for reading, with its status in info; an empty descriptor
// when the name holds none. Never waits: a FIFO, a device or a folder gives no file at once.
UniqueFd openPlainFile(const std::string& hostName, struct stat& info);

// Reads up to size bytes of an open file into buffer: their number, 0 at its end. Throws
// FileOpenError naming path (as shown to a person) when the disk fails.
std::size_t readPlainFile(const UniqueFd& file, char* buffer, std::size_t size, const std::string& path);

// A file without any write permission bit, which Windows, seeing its read-only attribute, refuses
// to write over (also for the superuser, whom the permission bits would let write).
inline bool isReadOnly(const struct stat& info)
{
    return (info.st_mode & 0222) == 0;
}

}  // namespace platform
