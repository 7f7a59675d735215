#include "platform/ini_file.h"

#include "platform/ascii.h"
#include "platform/atomic_write.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_file.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// The longest value the profile functions hand out.
constexpr std::size_t maximumValueLength = 2047;

struct IniLine {
    enum class Kind { Section, Key, Other };
    Kind kind = Kind::Other;
    std::string_view name;   // section or key, blanks trimmed
    std::string_view value;  // of a key: everything after the first "="
};

IniLine parseLine(std::string_view line)
{
    const std::string_view text = trimBlanks(line);
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close != std::string_view::npos)
            return {IniLine::Kind::Section, trimBlanks(text.substr(1, close - 1)), {}};
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {};
    return {IniLine::Kind::Key, trimBlanks(text.substr(0, equals)), text.substr(equals + 1)};
}

// Where a key stands among the lines of a file.
struct KeyPlace {
    std::optional<std::size_t> section;  // the first section of that name
    std::optional<std::size_t> key;      // the first line of that key within it
    std::size_t lastFilled = 0;          // its last line that is not blank (its header when none)
};

KeyPlace locate(const std::vector<std::string>& lines, const std::string& section, const std::string& key)
{
    KeyPlace place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const IniLine line = parseLine(lines[i]);
        if (!place.section) {
            if (line.kind == IniLine::Kind::Section && equalsIgnoringCase(line.name, section))
                place.section = place.lastFilled = i;
            continue;
        }
        if (line.kind == IniLine::Kind::Section)
            break;
        if (!trimBlanks(lines[i]).empty())
            place.lastFilled = i;
        if (!place.key && line.kind == IniLine::Kind::Key && equalsIgnoringCase(line.name, key))
            place.key = i;
    }
    return place;
}

// The stored value as the profile functions return it: blanks trimmed, one pair of enclosing
// quotes dropped, cut at the longest length they hand out.
std::string valueOf(std::string_view stored)
{
    std::string_view value = trimBlanks(stored);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(value[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == maximumValueLength)
            return std::string(value.substr(0, i));
    }
    return std::string(value);
}

}  // namespace

std::string readIniStringFrom(const std::string& content, const std::string& section, const std::string& key)
{
    const std::vector<std::string> lines = splitLines(cp1252ToUtf8(content));
    const KeyPlace place = locate(lines, section, key);
    return place.key ? valueOf(parseLine(lines[*place.key]).value) : std::string();
}

std::string readIniString(const std::string& path, const std::string& section, const std::string& key)
{
    try {
        return readIniStringFrom(readFileContents(path), section, key);
    } catch (const FileOpenError&) {
        return {};  // no file, no value
    }
}

void writeIniString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value)
{
    std::vector<std::string> lines = fileExists(path) ? loadLines(path) : std::vector<std::string>();
    const KeyPlace place = locate(lines, section, key);
    if (!place.section) {
        lines.push_back("[" + section + "]");
        lines.push_back(key + "=" + value);
    } else if (place.key) {
        lines[*place.key] = std::string(parseLine(lines[*place.key]).name) + "=" + value;
    } else {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.lastFilled + 1), key + "=" + value);
    }
    saveLines(path, lines);
}

}  // namespace platform
