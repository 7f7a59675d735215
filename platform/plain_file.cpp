#include "platform/plain_file.h"

#include "platform/errors.h"
#include "platform/paths.h"

#include <cerrno>
#include <fcntl.h>

namespace platform {

UniqueFd openPlainFile(const std::string& hostName, struct stat& info)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    UniqueFd file(hostName.empty() ? -1 : ::open(hostName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file && (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)))
        file.reset();
    return file;
}

std::size_t readPlainFile(const UniqueFd& file, char* buffer, std::size_t size, const std::string& path)
{
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            throw FileOpenError(displayPath(path));  // the disk failed
    }
}

}  // namespace platform
