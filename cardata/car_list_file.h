#pragma once
// The car list file "tolvane\cars\carlist.sav": the ListView file format, magic "LVF".
// Both programs read and write it through these two functions.
#include "platform/errors.h"
#include "platform/file_stamp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace carlist {

// Sub-items that a file holds after a row's ID, which no program writes: kept as the file holds
// them (each a 16-bit length and its Windows-1252 bytes), so that a file of many sub-items costs
// no more memory than its own size.
struct FurtherSubItems {
    std::size_t count = 0;
    std::string bytes;

    bool operator==(const FurtherSubItems&) const = default;
};

// One row of the car list: caption = the new car's name, sub-item 0 = the stock car label,
// sub-item 1 = the stock car index as decimal text. Texts are UTF-8 in memory. The reader puts
// sub-items from the third on into further; the writer writes them after subItems.
struct CarListRow {
    std::string caption;
    std::vector<std::string> subItems;
    std::int32_t imageIndex = 0;
    FurtherSubItems further = {};

    bool operator==(const CarListRow&) const = default;
};

using CarList = std::vector<CarListRow>;

// A row's ID, the stock car index as text (sub-item 1); a row without one raises
// platform::ListIndexError, as reading a missing sub-item does.
const std::string& idOf(const CarListRow& row);

// The file's rows, or the English message of the box to show ("File "x" does not exist!",
// ""x" is not a ListView file!", ""x" is not a complete ListView file!").
struct LoadResult {
    std::optional<CarList> rows;
    std::string errorMessage;  // set exactly when rows holds no list
};

// A car list that the format cannot hold: a row count, a sub-item count or a text (in
// Windows-1252 bytes) beyond the format's 16 bits.
class CarListTooLargeError : public platform::Error {
public:
    using platform::Error::Error;
};

// Reads the car list file; the list the caller holds is its to keep when this fails.
// A file that cannot be opened throws platform::FileOpenError.
LoadResult loadCarList(const std::string& path);

// The same over the file's bytes; fileName names the file in the messages. The magic alone
// reads as an empty list, bytes after the last row are ignored, and a file that ends before
// its last announced row is rejected whole, before anything is allocated for its rows.
LoadResult parseCarList(const std::string& bytes, const std::string& fileName);

// Writes the rows, replacing the file atomically. An existing file that the reader rejects is
// kept first as the same name with ".damaged" added (replacing an earlier one), so that the
// rows it may still hold are not lost. Throws platform::FileCreateError when a file cannot be
// written, and CarListTooLargeError when a count or text does not fit the format's 16 bits
// (the file is then not touched).
void saveCarList(const std::string& path, const CarList& rows);

// Where the writer keeps a rejected file of the path before it writes over it.
std::string damagedCopyPath(const std::string& path);

// What the writer knows of the file it writes over.
enum class OverwrittenFile {
    Unknown,  // read first, to keep it when it is damaged
    Intact,   // the version that the caller read cleanly or wrote itself
};

// saveCarList's write of the bytes of serializeCarList; returns the stamp of the file written.
platform::FileStamp replaceCarListFile(const std::string& path, const std::string& bytes, OverwrittenFile overwritten);

// The file's bytes for the rows (the same checks as saveCarList).
std::string serializeCarList(const CarList& rows);

}  // namespace carlist
