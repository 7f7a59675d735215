#pragma once
#include <string>

namespace platform {

// Replaces the whole content of a file: a temporary file in the same folder is written,
// flushed and renamed over the target, so a crash leaves the old file or the new one.
// Throws FileCreateError (naming the path as shown to a person, with "/") when the file cannot
// be written.
void replaceFileContents(const std::string& path, const std::string& bytes);

// Reads the whole file; throws FileOpenError (path shown with "/") when it cannot be read.
std::string readFileContents(const std::string& path);

}  // namespace platform
