#pragma once
// The folder that a package is extracted into, written only below itself: every folder on the
// way to an entry is opened without following a link, and nothing that exists is written over
// except a folder, so no entry reaches the outside through a link or changes an earlier entry.
#include "platform/unique_fd.h"

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace sfx {

using EntryPath = std::vector<std::string>;  // components, as entryPathComponents gives them

class ExtractionFolder {
public:
    // Opens the folder (a host path); throws PackageError when it cannot.
    explicit ExtractionFolder(const std::string& folder);

    // Each operation makes the missing folders on the way and throws PackageError, naming the
    // entry, when one on the way is a link or a file, or the entry exists already.
    void makeFolder(const EntryPath& path, mode_t mode);
    platform::UniqueFd createFile(const EntryPath& path, mode_t mode);
    // Also refuses a target that leads out of the folder, by its names or through a link.
    void makeLink(const EntryPath& path, std::string_view target);

private:
    enum class Missing { Create, Refuse };

    // The folder named by the first count components of path, on the way to entry (named in
    // the errors).
    platform::UniqueFd openFolder(const EntryPath& path, std::size_t count, Missing missing, const EntryPath& entry) const;
    platform::UniqueFd openParent(const EntryPath& path) const
    {
        return openFolder(path, path.size() - 1, Missing::Create, path);
    }

    platform::UniqueFd root_;
};

}  // namespace sfx
