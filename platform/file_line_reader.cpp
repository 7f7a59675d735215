#include "platform/file_line_reader.h"

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/plain_file.h"

namespace platform {
namespace {

constexpr std::size_t kChunkSize = 1 << 16;

// The end of the last complete line of the bytes, 0 when none is complete; no line break lies
// before from. A CR at the very end completes nothing yet: an LF may follow it.
std::size_t completeLinesEnd(std::string_view bytes, std::size_t from)
{
    const std::string_view tail = bytes.substr(from);
    std::size_t lastBreak = tail.find_last_of("\r\n");
    if (lastBreak != std::string_view::npos && lastBreak + 1 == tail.size() && tail[lastBreak] == '\r')
        lastBreak = lastBreak == 0 ? std::string_view::npos : tail.find_last_of("\r\n", lastBreak - 1);
    return lastBreak == std::string_view::npos ? 0 : from + lastBreak + 1;
}

}  // namespace

FileLineReader::FileLineReader(const std::string& path) : path_(path)
{
    struct stat info;
    file_ = openPlainFile(hostPath(path), info);
    if (!file_)
        throw FileOpenError(displayPath(path));
}

std::optional<std::string_view> FileLineReader::next()
{
    for (;;) {
        if (const std::optional<std::string_view> line = lines_.next())
            return line;
        if (atEnd_)
            return std::nullopt;
        readMore();
    }
}

std::optional<std::string_view> FileLineReader::nextNonEmpty()
{
    for (;;) {
        lines_.skipLineBreaks();
        if (const std::optional<std::string_view> line = lines_.next())
            return line;
        if (atEnd_)
            return std::nullopt;
        readMore();
    }
}

void FileLineReader::readMore()
{
    buffer_.erase(0, complete_);
    complete_ = 0;
    while (complete_ == 0 && !atEnd_) {
        // What is left holds no line break, but for a CR at its end.
        const std::size_t from = buffer_.empty() ? 0 : buffer_.size() - 1;
        const std::size_t held = buffer_.size();
        buffer_.resize(held + kChunkSize);
        const std::size_t count = readPlainFile(file_, buffer_.data() + held, kChunkSize, path_);
        buffer_.resize(held + count);
        atEnd_ = count == 0;
        complete_ = atEnd_ ? buffer_.size() : completeLinesEnd(buffer_, from);
    }
    lines_ = LineReader(std::string_view(buffer_).substr(0, complete_));
}

}  // namespace platform
