#include "sfx/private_folder.h"

#include "sfx/package_error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace sfx {

PrivateFolder::PrivateFolder()
{
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp");
    if (!pattern.ends_with('/'))
        pattern += '/';
    pattern += "7zS-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw PackageError("no temporary folder can be made in " + pattern.substr(0, pattern.rfind('/')) + ": " +
                           std::strerror(errno));
    // The program runs in the folder and is named by this path, so it must not depend on the
    // current folder.
    path_ = std::filesystem::absolute(pattern).string();
}

PrivateFolder::~PrivateFolder()
{
    std::string ignored;
    remove(ignored);
}

bool PrivateFolder::remove(std::string& why)
{
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error)
        why = error.message();
    return !error;
}

}  // namespace sfx
