#pragma once
// The lines of a text one at a time, split as a string list's load splits them: at CR, LF or
// CR LF; a closing line break gives no empty last line. The lines are views into the text, so a
// text of many short lines costs no memory for each.
#include <algorithm>
#include <optional>
#include <string_view>

namespace platform {

class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    // The next line, or nullopt after the last one.
    std::optional<std::string_view> next()
    {
        if (rest_.empty())
            return std::nullopt;
        const std::size_t end = std::min(rest_.find_first_of("\r\n"), rest_.size());
        const std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(std::min(end + (rest_.substr(end).starts_with("\r\n") ? 2 : 1), rest_.size()));
        return line;
    }

    // Passes over the line breaks that come next: the empty lines before the next line.
    void skipLineBreaks() { rest_.remove_prefix(std::min(rest_.find_first_not_of("\r\n"), rest_.size())); }

private:
    std::string_view rest_;
};

}  // namespace platform
