#include "cardata/seen_car_list_file.h"

#include "platform/atomic_write.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace carlist {

bool SeenCarListFile::changedSinceSeen() const
{
    const std::optional<platform::FileStamp> stamp = platform::fileStamp(path_);
    if (!stamp || !seen_)
        return stamp.has_value() != seen_.has_value();
    if (*stamp != seen_->stamp)
        return true;
    // A program that writes the file in place, within one tick of the file system's clock,
    // leaves the same stamp behind.
    try {
        return platform::readFileContents(path_) != seen_->bytes;
    } catch (const platform::FileOpenError&) {
        return true;
    }
}

LoadResult SeenCarListFile::load()
{
    if (!platform::fileExists(path_)) {
        seen_.reset();
        return loadCarList(path_);  // its message for a missing file
    }
    platform::StampedContents contents = platform::readStampedFile(path_);
    LoadResult result = parseCarList(contents.bytes, platform::fileNameOf(path_));
    seen_ = Version{contents.stamp, std::move(contents.bytes), result.rows.has_value()};
    return result;
}

void SeenCarListFile::save(const CarList& rows)
{
    std::string bytes = serializeCarList(rows);
    const bool stillSeen = seen_ && !changedSinceSeen();
    if (stillSeen && bytes == seen_->bytes) {
        platform::confirmReplaceable(path_);
        return;
    }
    const platform::FileStamp written = replaceCarListFile(
        path_, bytes, stillSeen && seen_->intact ? OverwrittenFile::Intact : OverwrittenFile::Unknown);
    seen_ = Version{written, std::move(bytes), true};
}

}  // namespace carlist
