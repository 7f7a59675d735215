#pragma once
// The lines of a file read one at a time, split as LineReader splits them, so that a file of any
// length costs one buffer and the longest line in memory.
#include "platform/unique_fd.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FileLineReader {
public:
    // Opens the plain file that a path names (through hostPath); throws FileOpenError (path
    // shown with "/") when there is none.
    explicit FileLineReader(const std::string& path);

    // The next line's bytes, valid until the next call; nullopt after the last one. Throws
    // FileOpenError when the disk fails.
    std::optional<std::string_view> next();

    // The next line that is not empty, passing over a run of line breaks in one go.
    std::optional<std::string_view> nextNonEmpty();

private:
    // Reads the next piece of the file into the buffer; false at its end.
    bool refill();

    std::string shownPath_;
    UniqueFd file_;
    std::string buffer_;
    std::size_t at_ = 0;         // the first byte of the buffer not taken yet
    std::string line_;           // a line that runs over the end of the buffer
    bool skipLineFeed_ = false;  // the last line ended at a CR, which a LF may follow
};

}  // namespace platform
