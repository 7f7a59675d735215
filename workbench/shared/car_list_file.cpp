/*
 * Reads and writes the car list as a binary ListView file, little-endian throughout. The layout is
 * the three bytes of kMagic and a u16 row count, then for each row a u16 sub-item count, an i32
 * image index, a length-prefixed caption and that many length-prefixed sub-items. ByteReader walks
 * the bytes after the magic and throws EndOfBytes when a field runs past the end, and parseCarList
 * turns that into a rejection message. serializeCarList checks every count and text length against
 * the 16-bit limit while ByteWriter builds the bytes, and throws CarListTooLargeError on the first
 * that is too big. Texts are held as UTF-8 and stored in code page 1252.
 */
#include "workbench/shared/car_list_file.h"

#include "platform/atomic_write.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace carlist {
namespace {

// parseCarList only checks that the bytes start with these three; input holding exactly the magic
// and nothing else loads as an empty list.
constexpr std::string_view kMagic = "LVF";

// Every count and length in the file is an unsigned 16-bit number.
constexpr std::size_t kFormatLimit = 0xFFFF;

// Raised inside the reader when the bytes end within a field.
struct EndOfBytes {};

// Little-endian fields over the bytes after the magic.
class ByteReader {
public:
    // Only a view is kept, so the bytes must outlive the reader; in parseCarList they are the
    // caller's string.
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    // position_ never passes bytes_.size(), because take refuses to advance beyond it, so equality
    // is the end test.
    bool atEnd() const { return position_ == bytes_.size(); }

    // Two bytes, low one first: stored 0x34 0x12 reads as 0x1234.
    std::uint16_t u16()
    {
        const std::string_view field = take(2);
        // Both bytes are already unsigned 32-bit values, so the shift and OR cannot go negative;
        // the cast keeps the low 16 bits.
        return static_cast<std::uint16_t>(byteAt(field, 0) | byteAt(field, 1) << 8);
    }

    // Four bytes, low one first, built as an unsigned 32-bit value and then converted: stored FF
    // FF FF FF gives 0xFFFFFFFF, which C++20 conversion turns into -1.
    std::int32_t i32()
    {
        const std::string_view field = take(4);
        // byteAt yields uint32_t, so shifting the top byte by 24 stays within unsigned arithmetic.
        return static_cast<std::int32_t>(byteAt(field, 0) | byteAt(field, 1) << 8 | byteAt(field, 2) << 16 |
                                         byteAt(field, 3) << 24);
    }

    // A text with its length in front, taken up to its first zero byte.
    std::string text()
    {
        // The u16 length is read before take runs, so a text costs 2 + length bytes; a length of 0
        // gives an empty text.
        const std::string_view stored = take(u16());
        // Everything from the first zero byte on is dropped; with no zero byte, find gives npos
        // and substr keeps the whole field.
        return platform::cp1252ToUtf8(std::string(stored.substr(0, stored.find('\0'))));
    }

private:
    // Going through unsigned char keeps bytes of 0x80 and above from sign-extending into the high
    // bits before they are ORed.
    static std::uint32_t byteAt(std::string_view field, std::size_t i)
    {
        return static_cast<unsigned char>(field[i]);
    }

    // Either returns exactly count bytes and advances, or throws and leaves position_ unchanged.
    std::string_view take(std::size_t count)
    {
        // Written as remaining < count rather than position_ + count > size, so a huge count
        // cannot wrap the sum; the subtraction itself never wraps since position_ <= size.
        if (bytes_.size() - position_ < count)
            throw EndOfBytes{};
        const std::string_view taken = bytes_.substr(position_, count);
        position_ += count;
        return taken;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};

class ByteWriter {
public:
    // Only the low two bytes of value are written, so callers run checkLimit on it first.
    void u16(std::size_t value) { appendLittleEndian(value, 2); }
    // The unsigned cast keeps the two's-complement bit pattern: -1 is written as FF FF FF FF,
    // which ByteReader::i32 reads back as -1.
    void i32(std::int32_t value) { appendLittleEndian(static_cast<std::uint32_t>(value), 4); }
    void raw(std::string_view bytes) { bytes_ += bytes; }

    // Callable only on an rvalue, as std::move(out).takeBytes(), and moves the buffer out instead
    // of copying it.
    std::string takeBytes() && { return std::move(bytes_); }

private:
    // Byte i holds bits 8i to 8i+7, lowest first: 0x1234 with byteCount 2 appends 0x34 then 0x12.
    void appendLittleEndian(std::uint64_t value, int byteCount)
    {
        for (int i = 0; i < byteCount; ++i)
            bytes_ += static_cast<char>(value >> (8 * i) & 0xFF);
    }

    std::string bytes_;
};

// An example message is "The car list has 70000 rows (a ListView file holds at most 65535)."; a
// value of exactly 65535 passes.
void checkLimit(std::size_t value, const std::string& whatIsTooLarge)
{
    if (value > kFormatLimit)
        throw CarListTooLargeError(whatIsTooLarge + " (a ListView file holds at most 65535).");
}

// rowNumber is used only in the error message.
void writeText(ByteWriter& out, const std::string& text, std::size_t rowNumber)
{
    // The length is checked and stored for the converted bytes, because those are what the file
    // holds; their count can differ from the UTF-8 size.
    const std::string stored = platform::utf8ToCp1252(text);
    checkLimit(stored.size(), "A text in row " + std::to_string(rowNumber) + " of the car list is " +
                                  std::to_string(stored.size()) + " bytes long");
    // The length goes before the bytes, in the order ByteReader::text reads them.
    out.u16(stored.size());
    out.raw(stored);
}

// No list, only a message, which tells the caller the load failed.
LoadResult rejected(std::string message)
{
    return {std::nullopt, std::move(message)};
}

}  // namespace

// A missing file is reported as a rejection with the bare file name, not thrown; parseCarList also
// uses only the name in its messages.
LoadResult loadCarList(const std::string& path)
{
    const std::string fileName = platform::fileNameOf(path);
    if (!platform::fileExists(path))
        return rejected("File \"" + fileName + "\" does not exist!");
    return parseCarList(platform::readFileContents(path), fileName);
}

// Returns a list with an empty message on success, or no list with a message naming the file when
// the magic is wrong or the bytes end inside a field.
LoadResult parseCarList(const std::string& bytes, const std::string& fileName)
{
    const std::string quotedName = "\"" + fileName + "\"";
    if (!std::string_view(bytes).starts_with(kMagic))
        return rejected(quotedName + " is not a ListView file!");

    ByteReader in(std::string_view(bytes).substr(kMagic.size()));
    // Only the magic and nothing after it counts as an empty list rather than an incomplete file;
    // one stray byte after the magic fails in u16 and is rejected.
    if (in.atEnd())
        return {CarList{}, {}};
    try {
        // The loops compare sizes against the counts, so a count of 0 reads nothing. Bytes left
        // after the last row are not looked at.
        const std::uint16_t rowCount = in.u16();
        CarList rows;
        while (rows.size() < rowCount) {
            CarListRow row;
            const std::uint16_t subItemCount = in.u16();
            // Fields are read in the order serializeCarList writes them: sub-item count, image
            // index, caption, sub-items.
            row.imageIndex = in.i32();
            row.caption = in.text();
            while (row.subItems.size() < subItemCount)
                row.subItems.push_back(in.text());
            rows.push_back(std::move(row));
        }
        return {std::move(rows), {}};
    } catch (const EndOfBytes&) {
        return rejected(quotedName + " is not a complete ListView file!");
    }
}

// Throws CarListTooLargeError on the first count or text beyond 65535, so a caller never gets
// bytes for a list that cannot be stored.
std::string serializeCarList(const CarList& rows)
{
    // The row count is checked before anything is written, because u16 would keep only its low two
    // bytes.
    checkLimit(rows.size(), "The car list has " + std::to_string(rows.size()) + " rows");
    ByteWriter out;
    out.raw(kMagic);
    out.u16(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CarListRow& row = rows[i];
        // Rows are numbered from 1 in messages: the first row, at index 0, is reported as row 1.
        const std::size_t rowNumber = i + 1;
        // The sub-item count is checked before its field is written, as with the row count.
        checkLimit(row.subItems.size(), "Row " + std::to_string(rowNumber) + " of the car list has " +
                                            std::to_string(row.subItems.size()) + " sub-items");
        out.u16(row.subItems.size());
        out.i32(row.imageIndex);
        writeText(out, row.caption, rowNumber);
        for (const std::string& subItem : row.subItems)
            writeText(out, subItem, rowNumber);
    }
    return std::move(out).takeBytes();
}

void saveCarList(const std::string& path, const CarList& rows)
{
    // Serialization runs first, so a list that is too large throws before replaceFileContents is
    // called and the file is not touched.
    platform::replaceFileContents(path, serializeCarList(rows));
}

// The id is the second sub-item, at index 1. A row with fewer than two throws ListIndexError(1).
// The returned reference lives only as long as the row.
const std::string& idOf(const CarListRow& row)
{
    if (row.subItems.size() < 2)
        throw platform::ListIndexError(1);
    return row.subItems[1];
}

}  // namespace carlist
