#pragma once
#include "platform/file_stamp.h"

#include <cstddef>
#include <string>

namespace platform {

// Replaces the whole content of a file: a temporary file in the same folder is written,
// flushed and renamed over the target, so a crash leaves the old file or the new one. What the
// user set up stays: a link is kept and the file it leads to is replaced, and the old file's
// permission bits are kept. Returns the stamp of the file written. Throws FileCreateError
// (naming the path as shown to a person, with "/") when the file cannot be written, and for a
// read-only file (one without any write permission bit), which Windows refuses to write over.
FileStamp replaceFileContents(const std::string& path, const std::string& bytes);

// Whether replaceFileContents could write the file now: it is neither read-only nor a folder, and
// a file can be made in its folder. Whether the disk has room for the bytes is not known before
// they are written. No file is left behind.
bool isReplaceable(const std::string& path);

// For a file that already holds the bytes to be written: throws FileCreateError where
// isReplaceable says no, and leaves the file as it is.
void confirmReplaceable(const std::string& path);

struct StampedContents {
    std::string bytes;
    FileStamp stamp;  // of the file the bytes were read from
};

// Reads the whole file; throws FileOpenError (path shown with "/") when it cannot be read.
StampedContents readStampedFile(const std::string& path);
std::string readFileContents(const std::string& path);

// Reads the first length bytes of the file, or all of a shorter one; throws as readFileContents.
std::string readFileStart(const std::string& path, std::size_t length);

}  // namespace platform
