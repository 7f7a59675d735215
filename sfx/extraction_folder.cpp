/*
 * Writes entries only below one opened root folder, using calls relative to folder descriptors.
 * openFolder walks from a duplicate of root_ one component at a time with O_NOFOLLOW, so a link
 * made by an earlier entry cannot redirect a later one. makeFolder, createFile and makeLink each
 * open the parent this way, then create the last component with calls that fail rather than
 * replace what exists. makeLink also reopens every folder that a ".." of its target steps out of.
 */
#include "sfx/extraction_folder.h"

#include "sfx/entry_path.h"
#include "sfx/package_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sfx {
namespace {

// O_NOFOLLOW with O_DIRECTORY makes opening a link or a file fail, and openFolder then tells these
// cases apart with fstatat.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::string quoted(const EntryPath& path)
{
    return "\"" + joinedPath(path) + "\"";
}

[[noreturn]] void refuseExisting(const EntryPath& path)
{
    throw PackageError("the entry " + quoted(path) + " would write over an earlier entry");
}

[[noreturn]] void failWrite(const EntryPath& path)
{
    throw PackageError("the entry " + quoted(path) + " cannot be written: " + std::strerror(errno));
}

}  // namespace

ExtractionFolder::ExtractionFolder(const std::string& folder) : root_(::open(folder.c_str(), kFolderFlags))
{
    if (!root_)
        throw PackageError("the extraction folder cannot be opened: " + std::string(std::strerror(errno)));
}

platform::UniqueFd ExtractionFolder::openFolder(const EntryPath& path, std::size_t count, Missing missing,
                                                const EntryPath& entry) const
{
    // The root is duplicated so that the loop can replace folder without closing root_; if dup
    // fails, the loop is skipped and the check after it reports the error.
    platform::UniqueFd folder(::dup(root_.get()));
    for (std::size_t i = 0; i < count && folder; ++i) {
        const char* name = path[i].c_str();
        platform::UniqueFd next(::openat(folder.get(), name, kFolderFlags));
        // EEXIST is accepted because the name can appear between the failed open and mkdirat; the
        // reopen still fails if it is not a real folder.
        if (!next && errno == ENOENT && missing == Missing::Create &&
            (::mkdirat(folder.get(), name, 0755) == 0 || errno == EEXIST))
            next = platform::UniqueFd(::openat(folder.get(), name, kFolderFlags));
        if (!next) {
            // errno is saved because quoted and fstatat may change it before failWrite reports it.
            const int error = errno;
            const std::string reached = quoted(EntryPath(path.begin(), path.begin() + std::ptrdiff_t(i) + 1));
            struct stat info;
            // AT_SYMLINK_NOFOLLOW looks at the name itself, so a link or file on the way is
            // refused by name, while a real folder that cannot be opened falls through to the
            // saved error.
            const bool exists = ::fstatat(folder.get(), name, &info, AT_SYMLINK_NOFOLLOW) == 0;
            if (exists && S_ISLNK(info.st_mode))
                throw PackageError("the entry " + quoted(entry) + " leads through the link " + reached);
            if (exists && !S_ISDIR(info.st_mode))
                throw PackageError("the entry " + quoted(entry) + " leads through the file " + reached);
            // With Missing::Refuse, a folder that a link target steps out of must already exist as
            // a real folder.
            if (!exists && missing == Missing::Refuse)
                throw PackageError("the entry " + quoted(entry) + " leads through " + reached +
                                   ", which is no folder of the package");
            errno = error;
            failWrite(entry);
        }
        folder = std::move(next);
    }
    if (!folder)
        failWrite(entry);
    return folder;
}

void ExtractionFolder::makeFolder(const EntryPath& path, mode_t mode)
{
    const platform::UniqueFd parent = openParent(path);
    // S_IRWXU is added so the owner can still create entries inside the folder whatever its stored
    // mode.
    if (::mkdirat(parent.get(), path.back().c_str(), mode | S_IRWXU) == 0)
        return;
    struct stat info;
    if (errno != EEXIST)
        failWrite(path);
    // An existing real folder is accepted, such as one made earlier on the way to a file; anything
    // else under that name is refused.
    if (::fstatat(parent.get(), path.back().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode))
        refuseExisting(path);
}

platform::UniqueFd ExtractionFolder::createFile(const EntryPath& path, mode_t mode)
{
    const platform::UniqueFd parent = openParent(path);
    platform::UniqueFd file(::openat(parent.get(), path.back().c_str(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode | S_IRUSR | S_IWUSR));
    if (!file && errno == EEXIST)
        refuseExisting(path);
    if (!file)
        failWrite(path);
    return file;
}

void ExtractionFolder::makeLink(const EntryPath& path, std::string_view target)
{
    // Every folder stepped out of is opened with Missing::Refuse, so a ".." through a link or a
    // missing folder throws before the link is made.
    for (const EntryPath& folder : linkDestination(path, target).foldersSteppedOutOf)
        openFolder(folder, folder.size(), Missing::Refuse, path);
    const platform::UniqueFd parent = openParent(path);
    if (::symlinkat(std::string(target).c_str(), parent.get(), path.back().c_str()) == 0)
        return;
    if (errno == EEXIST)
        refuseExisting(path);
    failWrite(path);
}

}  // namespace sfx
