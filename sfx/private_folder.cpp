#include "sfx/private_folder.h"

#include "platform/left_overs.h"
#include "sfx/package_error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sfx {
namespace {

constexpr std::string_view kFolderPrefix = "7zS-";

std::string temporaryRoot()
{
    const char* temporary = std::getenv("TMPDIR");
    std::string root = temporary && *temporary ? temporary : "/tmp";
    if (!root.ends_with('/'))
        root += '/';
    return root;
}

// Only a folder of this user's: another user's could be changed under the removal.
void removeIfOwnFolder(const std::string& path, int folder)
{
    struct stat info;
    if (::fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

}  // namespace

PrivateFolder::PrivateFolder()
{
    const std::string root = temporaryRoot();
    platform::removeLeftOvers(root, kFolderPrefix,
                              [&](const std::string& name, int folder) { removeIfOwnFolder(root + name, folder); });
    std::string pattern = root + platform::ownedNameStart(kFolderPrefix) + "XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw PackageError("no temporary folder can be made in " + root.substr(0, root.size() - 1) + ": " +
                           std::strerror(errno));
    // The program runs in the folder and is named by this path, so it must not depend on the
    // current folder.
    path_ = std::filesystem::absolute(pattern).string();
    // Not closed on exec: the program keeps the folder locked even when this process is killed
    // while it runs. Where locking fails, a next run cannot lock the folder either and leaves it.
    lock_ = platform::UniqueFd(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
    if (lock_)
        ::flock(lock_.get(), LOCK_EX);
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
