#include "platform/atomic_write.h"

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/replacement_file.h"
#include "platform/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

void replaceFileContents(const std::string& path, const std::string& bytes)
{
    ReplacementFile file(hostPath(path));
    if (!file.ok() || !file.write(bytes) || !file.commit())
        throw FileCreateError(displayPath(path));
}

std::string readFileContents(const std::string& path)
{
    const UniqueFd file(::open(hostPath(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (!file)
        throw FileOpenError(displayPath(path));
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw FileOpenError(displayPath(path));  // a folder, or the disk failed
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace platform
