#include "cardata/seen_car_list_file.h"

#include "platform/atomic_write.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <functional>
#include <string_view>

namespace carlist {
namespace {

std::size_t hashOf(const std::string& bytes)
{
    return std::hash<std::string_view>{}(bytes);
}

}  // namespace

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
        return hashOf(platform::readFileContents(path_)) != seen_->contentHash;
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
    const platform::StampedContents contents = platform::readStampedFile(path_);
    LoadResult result = parseCarList(contents.bytes, platform::fileNameOf(path_));
    seen_ = Version{contents.stamp, hashOf(contents.bytes), result.rows.has_value()};
    return result;
}

void SeenCarListFile::save(const CarList& rows)
{
    const std::string bytes = serializeCarList(rows);
    const bool overwritesIntactFile = seen_ && seen_->intact && !changedSinceSeen();
    const platform::FileStamp written =
        replaceCarListFile(path_, bytes, overwritesIntactFile ? OverwrittenFile::Intact : OverwrittenFile::Unknown);
    seen_ = Version{written, hashOf(bytes), true};
}

}  // namespace carlist
