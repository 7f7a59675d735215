/*
 * Lists the regular files of an archive by walking its entry headers through ArchiveStream,
 * without reading their data. Directories and other entry types are skipped, and a later entry
 * with the same joined path replaces the size of an earlier one.
 */
#include "sfx/archive_listing.h"

#include "sfx/archive_stream.h"
#include "sfx/entry_path.h"

#include <archive_entry.h>

namespace sfx {

std::map<std::string, std::uint64_t> archivedFiles(const PackageFile& file, std::uint64_t offset)
{
    std::map<std::string, std::uint64_t> files;
    ArchiveStream archive(file, offset);
    while (archive_entry* entry = archive.nextEntry()) {
        if (archive_entry_filetype(entry) != AE_IFREG)
            continue;
        const char* name = entryPathname(entry);
        // An unset or negative size is recorded as 0.
        const la_int64_t size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
        files[joinedPath(entryPathComponents(name))] = static_cast<std::uint64_t>(size < 0 ? 0 : size);
    }
    return files;
}

}  // namespace sfx
