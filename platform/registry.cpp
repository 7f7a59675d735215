/*
 * Looks up one value in the text of a Wine system.reg. The first line must be the header; then the
 * lines are scanned for the key's section and for the named value's line, whose data is joined
 * across continuation lines and decoded by its type tag into raw bytes. readRegistryValueFrom
 * scans once for the key as given and, when that yields nothing, once more for its Wow6432Node
 * twin; readMachineValue feeds it the prefix's file. The helpers work on string_views of the file
 * text: each takes its input by view and returns what it decoded, or nullopt for text it cannot
 * parse.
 */
#include "platform/registry.h"

#include "platform/ascii.h"
#include "platform/atomic_write.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/line_reader.h"
#include "platform/paths.h"

#include <cstdint>
#include <string_view>

namespace platform {
namespace {

// The whole first line is compared with this, so a file with any other first line yields no value
// at all.
constexpr std::string_view fileHeader = "WINE REGISTRY Version 2";

// Reads escaped text up to the closing character, from the start of text, and leaves text
// behind that character. "\x" with up to four hexadecimal digits stands for that character,
// a backslash before any other character for the character itself. nullopt when the text
// never closes.
std::optional<std::string> readEscaped(std::string_view& text, char closing)
{
    // Example: with closing '"', the text a\"b"c gives a"b and leaves c behind.
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == closing) {
            text.remove_prefix(i + 1);
            return result;
        }
        // A backslash that is the last character is kept as a plain backslash; the loop then ends
        // without finding the closing character, so the result is nullopt anyway.
        if (c != '\\' || i + 1 == text.size()) {
            result += c;
            continue;
        }
        const char escaped = text[++i];
        if (escaped != 'x') {
            result += escaped;
            continue;
        }
        char32_t character = 0;
        int digits = 0;
        // At most four digits are taken, so in "\x12345" the digits 1234 form one character and
        // "5" is kept as plain text.
        for (; digits < 4 && i + 1 < text.size() && hexDigitValue(text[i + 1]) >= 0; ++digits)
            character = character * 16 + hexDigitValue(text[++i]);
        // A "\x" with no digit after it stands for the letter x itself, as any other escaped
        // letter does.
        if (digits == 0)
            result += 'x';
        else
            result += utf8Of(character >= 0xD800 && character <= 0xDFFF ? U'\uFFFD' : character);
    }
    return std::nullopt;
}

struct TaggedData {
    std::optional<std::uint32_t> type;  // the n of "tag(n):"
    std::string_view data;
};

// The data after a type tag such as "hex:" or "hex(7):"; nullopt for data of another type.
std::optional<TaggedData> taggedData(std::string_view data, std::string_view tag)
{
    if (!data.starts_with(tag))
        return std::nullopt;
    data.remove_prefix(tag.size());
    TaggedData tagged;
    if (data.starts_with('(')) {
        const std::size_t close = data.find(')');
        // The type takes one to eight hexadecimal digits inside the parentheses: close is 1 for
        // "()" and above 9 for more than eight digits, which would not fit the 32-bit type.
        if (close == std::string_view::npos || close == 1 || close > 9)
            return std::nullopt;
        std::uint32_t type = 0;
        for (const char digit : data.substr(1, close - 1)) {
            if (hexDigitValue(digit) < 0)
                return std::nullopt;
            type = type * 16 + static_cast<std::uint32_t>(hexDigitValue(digit));
        }
        tagged.type = type;
        data.remove_prefix(close + 1);
    }
    // The colon keeps a tag from matching a longer word: "dword:" matches the tag "dword",
    // "dwordx:" does not.
    if (!data.starts_with(':'))
        return std::nullopt;
    tagged.data = data.substr(1);
    return tagged;
}

// "43,3a,5c": one byte per item.
std::optional<std::string> bytesOfHexList(std::string_view list)
{
    std::string bytes;
    // A blank list is an empty value, while an empty item, as in "43,,3a" or after a closing
    // comma, rejects the whole list.
    if (trimBlanks(list).empty())
        return bytes;
    for (;;) {
        const std::size_t comma = list.find(',');
        const std::string_view item = trimBlanks(list.substr(0, comma));
        if (item.empty() || item.size() > 2)
            return std::nullopt;
        int value = 0;
        for (const char digit : item) {
            if (hexDigitValue(digit) < 0)
                return std::nullopt;
            value = value * 16 + hexDigitValue(digit);
        }
        // Example: "43,3a" gives the two bytes 0x43 and 0x3A.
        bytes += static_cast<char>(value);
        if (comma == std::string_view::npos)
            return bytes;
        list.remove_prefix(comma + 1);
    }
}

// "0000001a": the four bytes of a double word, lowest first.
std::optional<std::string> bytesOfDword(std::string_view digits)
{
    if (digits.size() != 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char digit : digits) {
        if (hexDigitValue(digit) < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(hexDigitValue(digit));
    }
    std::string bytes;
    // Example: "0000001a" is 26 and gives the bytes 1a 00 00 00.
    for (int i = 0; i < 4; ++i, value >>= 8)
        bytes += static_cast<char>(value & 0xFF);
    return bytes;
}

std::optional<std::string> bytesOfString(std::string_view quoted)
{
    if (!quoted.starts_with('"'))
        return std::nullopt;
    quoted.remove_prefix(1);
    const std::optional<std::string> text = readEscaped(quoted, '"');
    // The decoded text is UTF-8 and is stored as Windows-1252 bytes; what follows the closing
    // quote is not looked at.
    return text ? std::optional(utf8ToCp1252(*text)) : std::nullopt;
}

std::optional<RegistryValue> valueOf(RegistryType defaultType, const std::optional<std::uint32_t>& type,
                                     std::optional<std::string> bytes)
{
    if (!bytes)
        return std::nullopt;
    // A tagged type number replaces the default even when it is none of RegistryType's named
    // values.
    return RegistryValue{type ? static_cast<RegistryType>(*type) : defaultType, std::move(*bytes)};
}

std::optional<RegistryValue> valueOfData(std::string_view data)
{
    // The tags are tried in turn; untagged data is read as a quoted string, and data of any other
    // form fails in bytesOfString.
    if (const auto hex = taggedData(data, "hex"))
        return valueOf(RegistryType::Binary, hex->type, bytesOfHexList(hex->data));
    if (const auto dword = taggedData(data, "dword"))
        return valueOf(RegistryType::DoubleWord, dword->type, bytesOfDword(dword->data));
    if (const auto text = taggedData(data, "str"))
        return valueOf(RegistryType::String, text->type, bytesOfString(text->data));
    return valueOf(RegistryType::String, {}, bytesOfString(data));
}

struct ValueLine {
    std::string name;       // "" for the default value "@"
    std::string_view data;  // after the "="
};

std::optional<ValueLine> parseValueLine(std::string_view line)
{
    ValueLine value;
    // '@' names the default value, which keeps the empty name; a quoted name may hold escaped
    // quotes.
    if (line.starts_with('@')) {
        line.remove_prefix(1);
    } else if (line.starts_with('"')) {
        line.remove_prefix(1);
        std::optional<std::string> name = readEscaped(line, '"');
        if (!name)
            return std::nullopt;
        value.name = std::move(*name);
    } else {
        return std::nullopt;
    }
    // No blanks are allowed before the '='.
    if (!line.starts_with('='))
        return std::nullopt;
    value.data = line.substr(1);
    return value;
}

// Lines are "[escaped key name] time" and, below a key, its values "\"name\"=data", where
// hexadecimal data goes on over lines that end in "\" onto lines that start with blanks. The
// lines are read after the file's header line.
std::optional<RegistryValue> valueUnderKey(std::string_view systemReg, const std::string& key,
                                           const std::string& valueName)
{
    LineReader lines(systemReg);
    // Skips the header line that readRegistryValueFrom has already checked.
    lines.next();
    bool inKey = false;
    while (std::optional<std::string_view> line = lines.next()) {
        if (line->starts_with('[')) {
            // The first section header after the matching one ends the search, so a key whose name
            // appears in two sections is looked up only in the first of them.
            if (inKey)
                return std::nullopt;  // the key's values have ended
            line->remove_prefix(1);
            const std::optional<std::string> name = readEscaped(*line, ']');
            // What follows the closing ']' (the time) is not examined; a name that never closes
            // matches no key.
            inKey = name && equalsIgnoringCase(*name, key);
            continue;
        }
        if (!inKey)
            continue;
        const std::optional<ValueLine> value = parseValueLine(*line);
        // Lines that are not value lines are passed over, as are values of other names.
        if (!value || !equalsIgnoringCase(value->name, valueName))
            continue;
        std::string data(value->data);
        // Example: "hex:01,\" followed by "  02" joins to "hex:01,02". When the file ends first,
        // the backslash stays, and a hex list then fails on it.
        while (data.ends_with('\\')) {
            const std::optional<std::string_view> continued = lines.next();
            if (!continued)
                break;
            data.pop_back();
            data += trimBlanks(*continued);
        }
        return valueOfData(data);
    }
    return std::nullopt;
}

// 32-bit programs on a 64-bit system find "Software\X" under "Software\Wow6432Node\X".
std::optional<std::string> wow64TwinOf(const std::string& key)
{
    constexpr std::string_view software = "Software\\";
    // The prefix is compared without regard to case, so "SOFTWARE\X" gives
    // "Software\Wow6432Node\X".
    if (key.size() < software.size() || !equalsIgnoringCase(std::string_view(key).substr(0, software.size()), software))
        return std::nullopt;
    return "Software\\Wow6432Node\\" + key.substr(software.size());
}

}  // namespace

std::optional<RegistryValue> readRegistryValueFrom(const std::string& systemReg, const std::string& key,
                                                   const std::string& valueName)
{
    if (LineReader(systemReg).next() != fileHeader)
        return std::nullopt;
    // The twin is looked up whenever the first lookup yields nothing, also when the key holds the
    // value but its data cannot be decoded.
    if (std::optional<RegistryValue> value = valueUnderKey(systemReg, key, valueName))
        return value;
    const std::optional<std::string> twin = wow64TwinOf(key);
    return twin ? valueUnderKey(systemReg, *twin, valueName) : std::nullopt;
}

std::optional<RegistryValue> readMachineValue(const std::string& key, const std::string& valueName)
{
    try {
        // Only a file that cannot be opened counts as no value; any other exception propagates.
        return readRegistryValueFrom(readFileContents(winePrefix() + "/system.reg"), key, valueName);
    } catch (const FileOpenError&) {
        return std::nullopt;  // no prefix
    }
}

}  // namespace platform
