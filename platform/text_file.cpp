#include "platform/text_file.h"

#include "platform/atomic_write.h"
#include "platform/codepage.h"

#include <algorithm>

namespace platform {

void saveLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += utf8ToCp1252(line) + "\r\n";
    replaceFileContents(path, bytes);
}

std::vector<std::string> loadLines(const std::string& path)
{
    return splitLines(cp1252ToUtf8(readFileContents(path)));
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace platform
