#include "platform/plain_file.h"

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

}  // namespace platform
