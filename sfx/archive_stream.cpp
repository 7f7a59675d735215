/*
 * Reads a 7-Zip archive that starts at an offset inside a package file through libarchive.
 * libarchive calls back into read, seek and skip, which share position_, counted from the
 * archive's start. nextEntry and copyDataTo step through entries and their data, turning every
 * libarchive failure into a PackageError that carries libarchive's reason. Data blocks are written
 * with pwrite at their own offsets within the entry.
 */
#include "sfx/archive_stream.h"

#include "sfx/package_error.h"
#include "sfx/package_file.h"
#include "sfx/stop_signals.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace sfx {
namespace {

// Each read callback fills this buffer with up to 1 MiB of the package.
constexpr std::size_t kBlockSize = 1 << 20;

ArchiveStream& streamOf(void* client)
{
    return *static_cast<ArchiveStream*>(client);
}

// These plain functions forward libarchive's callbacks to the stream registered as callback data
// in the constructor.
la_ssize_t readBlock(archive*, void* client, const void** block)
{
    return streamOf(client).read(block);
}

la_int64_t seekTo(archive*, void* client, la_int64_t offset, int whence)
{
    return streamOf(client).seek(offset, whence);
}

la_int64_t skipAhead(archive*, void* client, la_int64_t request)
{
    return streamOf(client).skip(request);
}

// The refusal of an archive that libarchive cannot read, with its reason where it gives one.
std::string damageOf(archive* reader)
{
    // libarchive may have no reason to give, in which case only the general refusal remains.
    const char* reason = archive_error_string(reader);
    return "its archive is damaged or truncated" + (reason ? " (" + std::string(reason) + ")" : std::string());
}

// Retries after EINTR and treats a write of 0 bytes as failure, so the loop cannot spin forever.
// pwrite leaves the descriptor's own offset unchanged.
bool writeAll(int descriptor, const char* bytes, std::size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t count = ::pwrite(descriptor, bytes, size, offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes += count;
        size -= static_cast<std::size_t>(count);
        offset += count;
    }
    return true;
}

}  // namespace

const char* entryPathname(archive_entry* entry)
{
    const char* name = archive_entry_pathname_utf8(entry);
    if (!name)
        name = archive_entry_pathname(entry);
    if (!name)
        throw PackageError("an entry of its archive has no name");
    return name;
}

ArchiveStream::ArchiveStream(const PackageFile& file, std::uint64_t offset)
    : file_(file), offset_(offset), size_(file.size() - offset), buffer_(kBlockSize), archive_(archive_read_new())
{
    if (!archive_)
        throw PackageError("its archive cannot be read: out of memory");
    archive_read_support_format_7zip(archive_);
    archive_read_set_callback_data(archive_, this);
    archive_read_set_read_callback(archive_, readBlock);
    archive_read_set_seek_callback(archive_, seekTo);
    archive_read_set_skip_callback(archive_, skipAhead);
    // The destructor does not run when the constructor throws, so the reader is freed here, after
    // its reason has been copied out.
    if (archive_read_open1(archive_) != ARCHIVE_OK) {
        const std::string reason = damageOf(archive_);
        archive_read_free(archive_);
        throw PackageError(reason);
    }
}

ArchiveStream::~ArchiveStream()
{
    archive_read_free(archive_);
}

void ArchiveStream::fail() const
{
    throw PackageError(damageOf(archive_));
}

archive_entry* ArchiveStream::nextEntry()
{
    archive_entry* entry = nullptr;
    // Any status other than ARCHIVE_OK or ARCHIVE_EOF, warnings included, throws.
    const int status = archive_read_next_header(archive_, &entry);
    if (status == ARCHIVE_EOF)
        return nullptr;
    if (status != ARCHIVE_OK)
        fail();
    return entry;
}

void ArchiveStream::copyDataTo(int descriptor, const StopSignals& stops)
{
    for (;;) {
        // The stop check comes before each block, so a stop request ends extraction between
        // blocks.
        stops.throwIfStopped();
        const void* block = nullptr;
        std::size_t size = 0;
        la_int64_t offset = 0;
        const int status = archive_read_data_block(archive_, &block, &size, &offset);
        if (status == ARCHIVE_EOF)
            return;
        if (status != ARCHIVE_OK)
            fail();
        if (!writeAll(descriptor, static_cast<const char*>(block), size, static_cast<off_t>(offset)))
            throw PackageError("its files cannot be written: " + std::string(std::strerror(errno)));
    }
}

long ArchiveStream::read(const void** block)
{
    *block = buffer_.data();
    // A count of 0 past the end tells libarchive that the archive has ended.
    const long count = file_.readInto(offset_ + position_, buffer_.data(), buffer_.size());
    if (count < 0) {
        archive_set_error(archive_, errno, "the package cannot be read: %s", std::strerror(errno));
        return ARCHIVE_FATAL;
    }
    position_ += static_cast<std::uint64_t>(count);
    return count;
}

std::int64_t ArchiveStream::seek(std::int64_t offset, int whence)
{
    // SEEK_END is measured from the end of the archive's part of the file, size_. A sum that
    // overflows or falls below 0 is refused; a target beyond the end is allowed.
    const std::int64_t base = whence == SEEK_SET   ? 0
                              : whence == SEEK_CUR ? std::int64_t(position_)
                                                   : std::int64_t(size_);
    std::int64_t target = 0;
    if (__builtin_add_overflow(base, offset, &target) || target < 0)
        return ARCHIVE_FATAL;
    position_ = static_cast<std::uint64_t>(target);
    return target;
}

std::int64_t ArchiveStream::skip(std::int64_t request)
{
    // Example: with size_ 100 and position_ 90, a request for 50 skips 10. A request of 0 or less
    // skips nothing.
    const std::uint64_t left = position_ < size_ ? size_ - position_ : 0;
    const std::uint64_t skipped = request > 0 ? std::min<std::uint64_t>(std::uint64_t(request), left) : 0;
    position_ += skipped;
    return std::int64_t(skipped);
}

}  // namespace sfx
