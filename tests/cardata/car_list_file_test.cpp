/*
 * Checks the car list file format: the exact bytes written for known rows, which byte strings the
 * parser accepts or refuses and with which message, the conversion of text to Windows-1252 and its
 * length limits, the refusal of lists too large to store without touching the file, and keeping a
 * rejected file as ".damaged" before it is written over.
 */
#include "cardata/car_list_file.h"

#include "tests/support/car_list_printer.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carlist {
namespace {

using namespace std::string_literals;

// "LVF" and a row count of zero in two bytes.
const std::string kEmptyListFile = "LVF\x00\x00"s;

// "LVF", one row: 2 sub-items, image index 0, "Speedster", "Bolt Ace Coupe (blau)", "1".
const std::string kOneRowFile =
    "LVF\x01\x00"
    "\x02\x00\x00\x00\x00\x00"
    "\x09\x00Speedster"
    "\x15\x00"
    "Bolt Ace Coupe (blau)"
    "\x01\x00"
    "1"s;
// Caption, sub-items and image index, the values that kOneRowFile encodes.
const CarListRow kOneRow{"Speedster", {"Bolt Ace Coupe (blau)", "1"}, 0};

TEST(SerializeCarList, WritesTheListViewFormat)
{
    EXPECT_EQ(serializeCarList({}), kEmptyListFile);
    EXPECT_EQ(serializeCarList({kOneRow}), kOneRowFile);
}

TEST(ParseCarList, ReadsOrRejectsTheBytes)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<CarList> rows;
        std::string errorMessage;
    };
    // The messages quote the name passed to parseCarList, not a path.
    const std::string notListView = "\"carlist.sav\" is not a ListView file!";
    const std::string incomplete = "\"carlist.sav\" is not a complete ListView file!";
    // The magic alone counts as an empty list, while half a row count is incomplete; bytes after
    // the announced rows are ignored, and a row count above the rows present is refused rather
    // than cut down. In "zero byte ends a text" the caption's length says 3 but its third byte is
    // zero, so the caption reads as "ab".
    const std::vector<Case> cases{
        {"empty list", kEmptyListFile, CarList{}, ""},
        {"one row", kOneRowFile, CarList{kOneRow}, ""},
        {"the magic alone", "LVF", CarList{}, ""},
        {"bytes after the last row", kOneRowFile + "junk", CarList{kOneRow}, ""},
        {"zero byte ends a text",
         "LVF\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x03\x00"
         "ab\x00"s,
         CarList{{"ab", {}, -1}}, ""},
        {"empty caption",
         "LVF\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00"
         "7"s,
         CarList{{"", {"7"}, 0}}, ""},
        {"lower-case magic", "lvf\x00\x00"s, std::nullopt, notListView},
        {"shorter than the magic", "LV", std::nullopt, notListView},
        {"empty file", "", std::nullopt, notListView},
        {"half a row count", "LVF\x01", std::nullopt, incomplete},
        {"last text cut short", kOneRowFile.substr(0, kOneRowFile.size() - 1), std::nullopt, incomplete},
        {"announced row missing", "LVF\x02\x00"s + kOneRowFile.substr(5), std::nullopt, incomplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadResult result = parseCarList(c.bytes, "carlist.sav");
        EXPECT_EQ(result.rows, c.rows);
        EXPECT_EQ(result.errorMessage, c.errorMessage);
    }
}

TEST(LoadCarList, MissingFileNamesTheFileWithoutItsFolder)
{
    const testing_support::TempFolder folder;
    // The folders in this path are separated by backslashes, and only "carlist.sav", the part
    // after the last one, appears in the message.
    const LoadResult result = loadCarList(folder.path() + "tolvane\\cars\\carlist.sav");
    EXPECT_FALSE(result.rows);
    EXPECT_EQ(result.errorMessage, "File \"carlist.sav\" does not exist!");
}

TEST(SaveCarList, StoresTextAsWindows1252AndReadsItBack)
{
    const testing_support::TempFolder folder;
    const std::string path = folder.path() + "carlist.sav";
    // "Grüner Blitz" takes 13 bytes in UTF-8 but 12 in Windows-1252, and 12 is the length written;
    // a trailing blank and negative or larger image indexes are written as given.
    const CarList rows{{"Grüner Blitz", {"Schubert Extra Six Tudor (weiß) ", "142"}, 0},
                       {"Café", {"Bolt Ace Coupe (bleu)", "1", "extra"}, -2},
                       {"", {}, 7}};
    saveCarList(path, rows);

    const std::string expected =
        "LVF\x03\x00"
        "\x02\x00\x00\x00\x00\x00"
        "\x0C\x00Gr\xFCner Blitz"
        "\x20\x00Schubert Extra Six Tudor (wei\xDF) "
        "\x03\x00"
        "142"
        "\x03\x00\xFE\xFF\xFF\xFF"
        "\x04\x00"
        "Caf\xE9"
        "\x15\x00"
        "Bolt Ace Coupe (bleu)"
        "\x01\x00"
        "1"
        "\x05\x00"
        "extra"
        "\x00\x00\x07\x00\x00\x00\x00\x00"s;
    EXPECT_EQ(folder.readFile("carlist.sav"), expected);
    // A sub-item after the ID is read back as the file holds it.
    CarList readBack = rows;
    // The third sub-item comes back not in subItems but in further, as a count of 1 and its bytes
    // with their length; saving that again gives the same file.
    readBack[1].subItems.pop_back();
    readBack[1].further = {1, "\x05\x00"s + "extra"};
    EXPECT_EQ(loadCarList(path).rows, readBack);
    saveCarList(path, readBack);
    EXPECT_EQ(folder.readFile("carlist.sav"), expected);
}

TEST(SaveCarList, TextLengthCountsWindows1252Bytes)
{
    const testing_support::TempFolder folder;
    const std::string path = folder.path() + "carlist.sav";
    std::string longestCaption;
    // 65535 "é" take 131070 bytes in UTF-8 but 65535 in Windows-1252, one below the 65536 bytes
    // that the next test refuses.
    for (int i = 0; i < 65535; ++i)
        longestCaption += "é";
    const CarList rows{{longestCaption, {}, 0}};
    saveCarList(path, rows);
    // Header with row count 5, sub-item count 2, image index 4, caption length 2, caption 65535.
    EXPECT_EQ(folder.readFile("carlist.sav").size(), 5u + 2 + 4 + 2 + 65535);
    EXPECT_EQ(loadCarList(path).rows, rows);
}

TEST(SaveCarList, RefusesWhatTheFormatCannotHoldAndLeavesTheFileAlone)
{
    struct Case {
        const char* what;
        CarList rows;
    };
    const std::vector<Case> cases{
        {"text of 65536 bytes", {{std::string(65536, 'a'), {}, 0}}},
        {"65536 sub-items", {{"car", std::vector<std::string>(65536), 0}}},
        {"65536 rows", CarList(65536)},
    };
    // One file serves every case, so each refused save is checked to have left it byte for byte.
    const testing_support::TempFolder folder;
    const std::string path = folder.path() + "carlist.sav";
    folder.writeFile("carlist.sav", kOneRowFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(saveCarList(path, c.rows), CarListTooLargeError);
        EXPECT_EQ(folder.readFile("carlist.sav"), kOneRowFile);
    }
}

struct DamagedCase {
    const char* name;
    std::string bytes;
};

// gtest prints a parameter through PrintTo; naming the case keeps the raw bytes out of the output.
void PrintTo(const DamagedCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedFileTest : public testing::TestWithParam<DamagedCase> {};

// The file the reader rejects is copied to ".damaged", replacing an earlier copy there, before the
// new list is written.
TEST_P(DamagedFileTest, IsKeptBesideItselfBeforeItIsWrittenOver)
{
    const testing_support::TempFolder folder;
    folder.writeFile("carlist.sav.damaged", "an earlier damaged file");
    folder.writeFile("carlist.sav", GetParam().bytes);
    saveCarList(folder.path() + "carlist.sav", {kOneRow});
    EXPECT_EQ(folder.readFile("carlist.sav.damaged"), GetParam().bytes);
    EXPECT_EQ(folder.readFile("carlist.sav"), kOneRowFile);
}

INSTANTIATE_TEST_SUITE_P(Rejected, DamagedFileTest,
                         testing::Values(DamagedCase{"LastByteMissing", kOneRowFile.substr(0, kOneRowFile.size() - 1)},
                                         DamagedCase{"NoListViewFile", "lvf\x01\x00"s}),
                         [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(SaveCarList, WritesOverAFileTheReaderAcceptsWithoutKeepingIt)
{
    const testing_support::TempFolder folder;
    folder.writeFile("carlist.sav", kEmptyListFile);
    // A file that the reader accepts is written over, and no copy of it is kept.
    saveCarList(folder.path() + "carlist.sav", {kOneRow});
    EXPECT_EQ(folder.readFile("carlist.sav"), kOneRowFile);
    EXPECT_FALSE(folder.exists("carlist.sav.damaged"));
}

}  // namespace
}  // namespace carlist
