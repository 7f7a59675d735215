/*
 * Converts between lists of UTF-8 lines and Windows-1252 text. Saving encodes each line and writes
 * the whole text in one replacement; loading reads lines through a file line reader and decodes
 * each; splitting runs an in-memory text through the same line splitting, without any conversion.
 */
#include "platform/text_file.h"

#include "platform/atomic_write.h"
#include "platform/codepage.h"
#include "platform/file_line_reader.h"
#include "platform/line_reader.h"

#include <limits>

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
    return loadFirstLines(path, std::numeric_limits<std::size_t>::max());
}

std::vector<std::string> loadFirstLines(const std::string& path, std::size_t count)
{
    std::vector<std::string> lines;
    FileLineReader reader(path);
    // The count is checked before each read, so a count of 0 reads no line, and reading stops as
    // soon as count lines are kept.
    for (std::optional<std::string_view> line; lines.size() < count && (line = reader.next());)
        lines.push_back(cp1252ToUtf8(std::string(*line)));
    return lines;
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    LineReader reader(text);
    while (const std::optional<std::string_view> line = reader.next())
        lines.emplace_back(*line);
    return lines;
}

}  // namespace platform
