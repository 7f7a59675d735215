#include "platform/file_line_reader.h"

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/plain_file.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {
namespace {

constexpr std::size_t kPieceBytes = 1 << 16;

}  // namespace

FileLineReader::FileLineReader(const std::string& path) : shownPath_(displayPath(path))
{
    struct stat info;
    file_ = openPlainFile(hostPath(path), info);
    if (!file_)
        throw FileOpenError(shownPath_);
}

std::optional<std::string_view> FileLineReader::next()
{
    line_.clear();
    for (;;) {
        if (at_ == buffer_.size() && !refill()) {
            if (line_.empty())
                return std::nullopt;
            return line_;
        }
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (buffer_[at_] == '\n' && ++at_ == buffer_.size())
                continue;
        }
        const std::size_t end = buffer_.find_first_of("\r\n", at_);
        if (end == std::string::npos) {
            line_.append(buffer_, at_);
            at_ = buffer_.size();
            continue;
        }
        skipLineFeed_ = buffer_[end] == '\r';
        const std::string_view piece = std::string_view(buffer_).substr(at_, end - at_);
        at_ = end + 1;
        if (line_.empty())
            return piece;
        line_ += piece;
        return line_;
    }
}

std::optional<std::string_view> FileLineReader::nextNonEmpty()
{
    // Every CR and LF after a line's end ends an empty line, a LF after a CR included.
    for (;;) {
        if (at_ == buffer_.size() && !refill())
            return std::nullopt;
        while (at_ < buffer_.size() && (buffer_[at_] == '\r' || buffer_[at_] == '\n'))
            ++at_;
        if (at_ < buffer_.size())
            break;
    }
    skipLineFeed_ = false;
    return next();
}

bool FileLineReader::refill()
{
    buffer_.resize(kPieceBytes);
    at_ = 0;
    for (;;) {
        const ssize_t count = ::read(file_.get(), buffer_.data(), buffer_.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw FileOpenError(shownPath_);  // the disk failed
        buffer_.resize(static_cast<std::size_t>(count));
        return count > 0;
    }
}

}  // namespace platform
