/*
 * Drives the extraction. ArchiveStream yields the entries in archive order, and
 * entryPathComponents checks each name. ExtractionFolder then makes the folder, file or link, and
 * file data is streamed straight into the descriptor that createFile returns. Each entry is
 * checked only when it comes, so entries written before a refused one stay on disk.
 */
#include "sfx/extraction.h"

#include "sfx/archive_stream.h"
#include "sfx/entry_path.h"
#include "sfx/extraction_folder.h"
#include "sfx/package_error.h"
#include "sfx/stop_signals.h"

#include <archive_entry.h>

namespace sfx {
namespace {

const char* linkTargetOf(archive_entry* entry)
{
    // The UTF-8 form is tried first to match the UTF-8 entry names; the stored form is used when
    // libarchive returns no UTF-8 form.
    const char* target = archive_entry_symlink_utf8(entry);
    return target ? target : archive_entry_symlink(entry);
}

}  // namespace

void extractArchive(const PackageFile& file, std::uint64_t offset, const std::string& folder, const StopSignals& stops)
{
    ArchiveStream archive(file, offset);
    ExtractionFolder target(folder);
    while (archive_entry* entry = archive.nextEntry()) {
        stops.throwIfStopped();
        const char* name = entryPathname(entry);
        const EntryPath path = entryPathComponents(name);
        // Only the rwx bits are kept; setuid, setgid and sticky bits are masked off.
        const mode_t mode = archive_entry_perm(entry) & 0777;
        if (archive_entry_hardlink(entry))
            throw PackageError("the entry \"" + joinedPath(path) + "\" is a hard link, which a package cannot hold");
        switch (archive_entry_filetype(entry)) {
        case AE_IFDIR:
            target.makeFolder(path, mode);
            break;
        case AE_IFREG:
            // The descriptor from createFile is a temporary that closes at the end of this
            // statement, after copyDataTo has written the data.
            archive.copyDataTo(target.createFile(path, mode).get(), stops);
            break;
        case AE_IFLNK:
            if (const char* link = linkTargetOf(entry))
                target.makeLink(path, link);
            else
                throw PackageError("the link \"" + joinedPath(path) + "\" has no target");
            break;
        default:
            throw PackageError("the entry \"" + joinedPath(path) + "\" is neither a file, a folder nor a link");
        }
    }
}

}  // namespace sfx
