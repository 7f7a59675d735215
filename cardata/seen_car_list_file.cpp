/*
 * Keeps the stamp and bytes of the car list file as last read or written, so that an update can
 * tell whether another program has written it since. update takes a lock on the folder, reloads
 * the file if it changed, applies the caller's change, and writes the rows back. write skips the
 * disk when the bytes equal those seen.
 */
#include "cardata/seen_car_list_file.h"

#include "platform/atomic_write.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/paths.h"

namespace carlist {

bool SeenCarListFile::changedSinceSeen() const
{
    const std::optional<platform::FileStamp> stamp = platform::fileStamp(path_);
    // When either the file or the record is missing, it counts as changed exactly when only one of
    // them is missing: a file removed since it was seen, or one that appeared.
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
        // Dropping the record makes a file created later count as changed.
        seen_.reset();
        return loadCarList(path_);  // its message for a missing file
    }
    platform::StampedContents contents = platform::readStampedFile(path_);
    LoadResult result = parseCarList(contents.bytes, platform::fileNameOf(path_));
    // Rejected bytes are recorded as well, with intact set to false, so a later write goes through
    // Unknown and first keeps a damaged copy.
    seen_ = Version{contents.stamp, std::move(contents.bytes), result.rows.has_value()};
    return result;
}

void SeenCarListFile::write(const CarList& rows, bool stillSeen)
{
    std::string bytes = serializeCarList(rows);
    if (stillSeen && bytes == seen_->bytes) {
        platform::confirmReplaceable(path_);
        return;
    }
    const platform::FileStamp written = replaceCarListFile(
        path_, bytes, stillSeen && seen_->intact ? OverwrittenFile::Intact : OverwrittenFile::Unknown);
    seen_ = Version{written, std::move(bytes), true};
}

std::string SeenCarListFile::update(CarList& rows, const Change& change, RejectedFile whenRejected)
{
    const platform::FolderLock lock(path_.substr(0, path_.size() - platform::fileNameOf(path_).size()));
    const bool changed = changedSinceSeen();
    const bool readAgain = changed && platform::fileExists(path_);
    bool rowsReadAgain = false;
    std::string rejectedMessage;
    if (readAgain) {
        LoadResult loaded = load();
        rowsReadAgain = loaded.rows.has_value();
        if (rowsReadAgain)
            rows = std::move(*loaded.rows);
        rejectedMessage = std::move(loaded.errorMessage);
        // Under LeaveAsItIs, a rejected file returns before change and write run, so neither the
        // rows nor the file are altered.
        if (!rowsReadAgain && whenRejected == RejectedFile::LeaveAsItIs)
            return rejectedMessage;
    }
    change(rows, rowsReadAgain);
    // Nobody else writes while the lock is held: what was seen a moment ago still stands.
    write(rows, seen_ && (!changed || readAgain));
    return rejectedMessage;
}

}  // namespace carlist
