#pragma once
// The 7z archive inside the package, read by libarchive straight from the package file: its
// offsets count from where the archive starts, and only the parts it needs are read.
#include <cstdint>
#include <vector>

struct archive;
struct archive_entry;

namespace sfx {

class PackageFile;
class StopSignals;

// An entry's name: in UTF-8 where libarchive can give it so, else as the archive stores it.
// Throws PackageError for an entry without one.
const char* entryPathname(archive_entry* entry);

class ArchiveStream {
public:
    // Opens the archive that starts at offset in the file; throws PackageError when its headers
    // cannot be read.
    ArchiveStream(const PackageFile& file, std::uint64_t offset);
    ~ArchiveStream();
    ArchiveStream(const ArchiveStream&) = delete;
    ArchiveStream& operator=(const ArchiveStream&) = delete;

    // The next entry, valid until the next call; nullptr after the last one.
    archive_entry* nextEntry();
    // Writes the current entry's data to the descriptor at the offsets the archive gives; throws
    // Stopped before a block once a stop signal came.
    void copyDataTo(int descriptor, const StopSignals& stops);

    // Callbacks of libarchive.
    long read(const void** block);
    std::int64_t seek(std::int64_t offset, int whence);
    std::int64_t skip(std::int64_t request);

private:
    [[noreturn]] void fail() const;

    const PackageFile& file_;
    std::uint64_t offset_;
    std::uint64_t size_;
    std::uint64_t position_ = 0;  // from the archive's start
    std::vector<char> buffer_;
    archive* archive_;
};

}  // namespace sfx
