#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Replaces the whole content of a file: a temporary file in the same folder is written,
// flushed and renamed over the target, so a crash leaves the old file or the new one. What the
// user set up stays: a link is kept and the file it leads to is replaced, and the old file's
// permission bits are kept. Throws FileCreateError (naming the path as shown to a person, with
// "/") when the file cannot be written, and for a read-only file (one without any write
// permission bit), which Windows refuses to write over.
void replaceFileContents(const std::string& path, const std::string& bytes);

// Reads the whole file; throws FileOpenError (path shown with "/") when it cannot be read.
std::string readFileContents(const std::string& path);

// Reads the first length bytes of the file, or all of a shorter one; throws as readFileContents.
std::string readFileStart(const std::string& path, std::size_t length);

}  // namespace platform
