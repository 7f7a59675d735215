#include "platform/ini_file.h"

#include "platform/ascii.h"
#include "platform/atomic_write.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/line_reader.h"

#include <algorithm>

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

// A section or key name as the file holds it (Windows-1252) against one given in UTF-8.
bool isNamed(std::string_view stored, const std::string& name)
{
    return equalsIgnoringCase(cp1252ToUtf8(std::string(stored)), name);
}

// Where a key stands among the lines of a file's bytes, for writing it; the lines are numbered
// from 0.
struct KeyPlace {
    std::optional<std::size_t> section;  // the first section of that name
    std::optional<std::size_t> key;      // the first line of that key within it
    std::size_t lastFilled = 0;          // its last line that is not blank (its header when none)
};

KeyPlace locate(std::string_view content, const std::string& section, const std::string& key)
{
    KeyPlace place;
    LineReader lines(content);
    for (std::size_t i = 0; const std::optional<std::string_view> text = lines.next(); ++i) {
        const IniLine line = parseLine(*text);
        if (!place.section) {
            if (line.kind == IniLine::Kind::Section && isNamed(line.name, section))
                place.section = place.lastFilled = i;
            continue;
        }
        if (line.kind == IniLine::Kind::Section)
            break;
        if (!trimBlanks(*text).empty())
            place.lastFilled = i;
        if (!place.key && line.kind == IniLine::Kind::Key && isNamed(line.name, key))
            place.key = i;
    }
    return place;
}

// The stored value as the profile functions return it: blanks trimmed, one pair of enclosing
// quotes dropped, cut at the longest length they hand out (one character a byte in the file).
std::string valueOf(std::string_view stored)
{
    std::string_view value = trimBlanks(stored);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return cp1252ToUtf8(std::string(value.substr(0, maximumValueLength)));
}

}  // namespace

bool IniSectionReader::IgnoringCase::operator()(std::string_view a, std::string_view b) const
{
    return compareIgnoringCase(a, b) < 0;
}

IniSectionReader::IniSectionReader(std::string section, const std::vector<std::string>& keys)
    : section_(std::move(section)), values_(keys.size()), found_(keys.size()), missing_(keys.size())
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keyIndex_.emplace(keys[i], i);
        longestKey_ = std::max(longestKey_, keys[i].size());
    }
}

bool IniSectionReader::take(std::string_view text)
{
    const IniLine line = parseLine(text);
    if (!inSection_) {
        inSection_ = line.kind == IniLine::Kind::Section && isNamed(line.name, section_);
        return true;
    }
    if (line.kind == IniLine::Kind::Section)
        return false;
    // A stored name is no shorter in UTF-8, so a longer one matches no key.
    if (line.kind != IniLine::Kind::Key || line.name.size() > longestKey_)
        return true;
    const auto key = keyIndex_.find(cp1252ToUtf8(std::string(line.name)));
    if (key != keyIndex_.end() && !found_[key->second]) {
        found_[key->second] = true;
        values_[key->second] = valueOf(line.value);
        --missing_;
    }
    return missing_ > 0;
}

std::string readIniStringFrom(const std::string& content, const std::string& section, const std::string& key)
{
    IniSectionReader reader(section, {key});
    LineReader lines(content);
    reader.takeAll(lines);
    return reader.values().front();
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
    // The file's lines are copied as bytes, each ended by CR LF, with the key's line set in.
    const std::string content = fileExists(path) ? readFileContents(path) : std::string();
    const KeyPlace place = locate(content, section, key);
    const std::string keyLine = utf8ToCp1252(key + "=" + value) + "\r\n";
    std::string written;
    written.reserve(2 * content.size() + keyLine.size() + section.size() + 4);  // each line break may become CR LF
    LineReader lines(content);
    for (std::size_t i = 0; const std::optional<std::string_view> line = lines.next(); ++i) {
        if (i == place.key) {
            written += std::string(parseLine(*line).name) + "=" + utf8ToCp1252(value) + "\r\n";
            continue;
        }
        written += *line;
        written += "\r\n";
        if (place.section && !place.key && i == place.lastFilled)
            written += keyLine;
    }
    if (!place.section)
        written += utf8ToCp1252("[" + section + "]") + "\r\n" + keyLine;
    replaceFileContents(path, written);
}

}  // namespace platform
