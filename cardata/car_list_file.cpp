#include "cardata/car_list_file.h"

#include "platform/atomic_write.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace carlist {
namespace {

constexpr std::string_view kMagic = "LVF";

// Every count and length in the file is an unsigned 16-bit number.
constexpr std::size_t kFormatLimit = 0xFFFF;

// Raised inside the reader when the bytes end within a field.
struct EndOfBytes {};

// The sub-items a row keeps as texts: the stock car label and the ID.
constexpr std::size_t kTextSubItems = 2;

void appendLittleEndian(std::string& bytes, std::uint64_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A text as the file holds it: its length in 16 bits, then its bytes.
void appendStoredText(std::string& bytes, std::string_view text)
{
    appendLittleEndian(bytes, text.size(), 2);
    bytes += text;
}

// Little-endian fields over the bytes after the magic.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ == bytes_.size(); }

    std::uint16_t u16()
    {
        const std::string_view field = take(2);
        return static_cast<std::uint16_t>(byteAt(field, 0) | byteAt(field, 1) << 8);
    }

    std::int32_t i32()
    {
        const std::string_view field = take(4);
        return static_cast<std::int32_t>(byteAt(field, 0) | byteAt(field, 1) << 8 | byteAt(field, 2) << 16 |
                                         byteAt(field, 3) << 24);
    }

    // The bytes of a text with its length in front.
    std::string_view storedText() { return take(u16()); }

    std::size_t position() const { return position_; }
    // The bytes read since the position given.
    std::string_view readSince(std::size_t start) const { return bytes_.substr(start, position_ - start); }

private:
    static std::uint32_t byteAt(std::string_view field, std::size_t i) { return static_cast<unsigned char>(field[i]); }

    std::string_view take(std::size_t count)
    {
        if (bytes_.size() - position_ < count)
            throw EndOfBytes{};
        const std::string_view taken = bytes_.substr(position_, count);
        position_ += count;
        return taken;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};

// A text as the program holds it: taken up to its first zero byte, in UTF-8.
std::string decodedText(std::string_view stored)
{
    return platform::cp1252ToUtf8(std::string(stored.substr(0, stored.find('\0'))));
}

// Reads the rows after the magic into rows; with no rows to fill, only walks the fields, so that
// bytes that end too early are rejected before anything is allocated for them. Throws EndOfBytes.
void readRows(std::string_view bytes, CarList* rows)
{
    ByteReader in(bytes);
    if (in.atEnd())
        return;
    const std::uint16_t rowCount = in.u16();
    if (rows)
        rows->reserve(rowCount);
    for (std::uint16_t rowIndex = 0; rowIndex < rowCount; ++rowIndex) {
        const std::uint16_t subItemCount = in.u16();
        const std::int32_t imageIndex = in.i32();
        const std::string_view caption = in.storedText();
        CarListRow* row = rows ? &rows->emplace_back() : nullptr;
        if (row) {
            row->imageIndex = imageIndex;
            row->caption = decodedText(caption);
            row->subItems.reserve(std::min<std::size_t>(subItemCount, kTextSubItems));
        }
        for (std::uint16_t subItem = 0; subItem < std::min<std::size_t>(subItemCount, kTextSubItems); ++subItem) {
            const std::string_view stored = in.storedText();
            if (row)
                row->subItems.push_back(decodedText(stored));
        }
        const std::size_t furtherStart = in.position();
        for (std::size_t subItem = kTextSubItems; subItem < subItemCount; ++subItem)
            in.storedText();
        if (row && subItemCount > kTextSubItems)
            row->further = {subItemCount - kTextSubItems, std::string(in.readSince(furtherStart))};
    }
}

// whatIsTooLarge makes the message's start, only for a value over the limit: a list of many rows
// is written without a message made for each of its texts.
template <typename Description>
void checkLimit(std::size_t value, const Description& whatIsTooLarge)
{
    if (value > kFormatLimit)
        throw CarListTooLargeError(whatIsTooLarge() + " (a ListView file holds at most 65535).");
}

void writeText(std::string& out, const std::string& text, std::size_t rowNumber)
{
    const std::string stored = platform::utf8ToCp1252(text);
    checkLimit(stored.size(), [&] {
        return "A text in row " + std::to_string(rowNumber) + " of the car list is " + std::to_string(stored.size()) +
               " bytes long";
    });
    appendStoredText(out, stored);
}

// A file that the reader rejects is kept beside itself before it is written over. One that
// cannot be read cannot be kept either.
void keepIfDamaged(const std::string& path)
{
    if (!platform::fileExists(path))
        return;
    std::string bytes;
    try {
        bytes = platform::readFileContents(path);
    } catch (const platform::FileOpenError&) {
        return;
    }
    if (!parseCarList(bytes, platform::fileNameOf(path)).rows)
        platform::replaceFileContents(damagedCopyPath(path), bytes);
}

LoadResult rejected(std::string message)
{
    return {std::nullopt, std::move(message)};
}

}  // namespace

LoadResult loadCarList(const std::string& path)
{
    const std::string fileName = platform::fileNameOf(path);
    if (!platform::fileExists(path))
        return rejected("File \"" + fileName + "\" does not exist!");
    return parseCarList(platform::readFileContents(path), fileName);
}

LoadResult parseCarList(const std::string& bytes, const std::string& fileName)
{
    const std::string quotedName = "\"" + fileName + "\"";
    if (!std::string_view(bytes).starts_with(kMagic))
        return rejected(quotedName + " is not a ListView file!");

    const std::string_view rowBytes = std::string_view(bytes).substr(kMagic.size());
    try {
        readRows(rowBytes, nullptr);
    } catch (const EndOfBytes&) {
        return rejected(quotedName + " is not a complete ListView file!");
    }
    CarList rows;
    readRows(rowBytes, &rows);
    return {std::move(rows), {}};
}

std::string serializeCarList(const CarList& rows)
{
    checkLimit(rows.size(), [&] { return "The car list has " + std::to_string(rows.size()) + " rows"; });
    std::string out(kMagic);
    appendLittleEndian(out, rows.size(), 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CarListRow& row = rows[i];
        const std::size_t rowNumber = i + 1;
        const std::size_t subItemCount = row.subItems.size() + row.further.count;
        checkLimit(subItemCount, [&] {
            return "Row " + std::to_string(rowNumber) + " of the car list has " + std::to_string(subItemCount) +
                   " sub-items";
        });
        appendLittleEndian(out, subItemCount, 2);
        appendLittleEndian(out, static_cast<std::uint32_t>(row.imageIndex), 4);
        writeText(out, row.caption, rowNumber);
        for (const std::string& subItem : row.subItems)
            writeText(out, subItem, rowNumber);
        out += row.further.bytes;
    }
    return out;
}

void saveCarList(const std::string& path, const CarList& rows)
{
    replaceCarListFile(path, serializeCarList(rows), OverwrittenFile::Unknown);
}

std::string damagedCopyPath(const std::string& path)
{
    return path + ".damaged";
}

platform::FileStamp replaceCarListFile(const std::string& path, const std::string& bytes, OverwrittenFile overwritten)
{
    if (overwritten == OverwrittenFile::Unknown)
        keepIfDamaged(path);
    return platform::replaceFileContents(path, bytes);
}

const std::string& idOf(const CarListRow& row)
{
    if (row.subItems.size() < 2)
        throw platform::ListIndexError(1);
    return row.subItems[1];
}

}  // namespace carlist
