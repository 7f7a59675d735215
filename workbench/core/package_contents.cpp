/*
 * Lists a package's files in two ways so that a build can be checked: by walking the staging
 * folder on disk, and by reading the archive inside a built package. Both give PackageFiles keyed
 * by archive path, so two equal maps mean the archive holds exactly the staged files, each with
 * the same size.
 */
#include "workbench/core/package_contents.h"

#include "platform/paths.h"
#include "sfx/archive_listing.h"
#include "sfx/package_error.h"
#include "sfx/package_file.h"

#include <filesystem>
#include <system_error>

namespace workbench {

PackageFiles stagedPackageFiles(const std::string& gameFolder)
{
    namespace fs = std::filesystem;
    const fs::path staging = platform::hostPath(gameFolder + "tmpcreate");
    PackageFiles files;
    std::error_code error;
    // A missing or unreadable staging folder stops the walk and gives the files found so far,
    // possibly none.
    for (fs::recursive_directory_iterator entry(staging, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code unreadable;
        // Only regular files are listed; an entry whose type cannot be read is skipped.
        if (entry->is_regular_file(unreadable))
            files["newcar/" + entry->path().lexically_relative(staging).generic_string()] =
                entry->file_size(unreadable);
    }
    return files;
}

std::optional<PackageFiles> archivedPackageFiles(const std::string& package, std::uint64_t archiveOffset)
{
    try {
        // Only sfx::PackageError becomes nullopt; any other exception reaches the caller.
        return sfx::archivedFiles(sfx::PackageFile(platform::hostPath(package)), archiveOffset);
    } catch (const sfx::PackageError&) {
        return std::nullopt;
    }
}

}  // namespace workbench
