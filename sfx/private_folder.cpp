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
    // A run in another pid namespace takes the id in the name for one that ended, and may take
    // the folder between its making and its locking: a folder taken so is made anew.
    for (int attempt = 0; attempt < 100 && !lock_; ++attempt) {
        std::string pattern = root + platform::ownedNameStart(kFolderPrefix) + "XXXXXX";
        if (!::mkdtemp(pattern.data()))
            break;
        // The program runs in the folder and is named by this path, so it must not depend on the
        // current folder.
        path_ = std::filesystem::absolute(pattern).string();
        // Not closed on exec: the program keeps the folder locked even when this process is
        // killed while it runs.
        platform::UniqueFd folder(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
        if (folder && platform::lockOwnEntry(folder.get(), path_))
            lock_ = std::move(folder);
        else if (errno != ENOENT)
            break;  // not taken, but cannot be opened; a next run removes it
    }
    if (!lock_)
        throw PackageError("no temporary folder can be made in " + root.substr(0, root.size() - 1) + ": " +
                           std::strerror(errno));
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
