#pragma once
// The lines of a file one at a time, split as LineReader splits a text. The file is read in
// chunks, so a file of many lines costs no more memory than its longest line.
#include "platform/line_reader.h"
#include "platform/unique_fd.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FileLineReader {
public:
    // Throws FileOpenError when the path names no plain file that can be read.
    explicit FileLineReader(const std::string& path);

    // The next line's bytes, valid until the next call; nullopt after the last one. Throws
    // FileOpenError when the disk fails.
    std::optional<std::string_view> next();

    // The next line that is not empty, passing over a run of line breaks in one go.
    std::optional<std::string_view> nextNonEmpty();

private:
    void readMore();

    std::string path_;
    UniqueFd file_;
    std::string buffer_;        // the bytes read and not yet handed out as complete lines
    std::size_t complete_ = 0;  // the end of buffer_'s last complete line
    LineReader lines_{std::string_view()};
    bool atEnd_ = false;
};

}  // namespace platform
