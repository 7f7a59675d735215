// The maps list files in the car list folder.
#include "cardata/maps_list_file.h"

#include "platform/errors.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using cardata::readMapsListFile;
using cardata::unlistableMapsFileNames;
using cardata::writeMapsListFile;
using testing_support::TempFolder;

struct WriteCase {
    std::vector<std::string> names;
    std::string bytes;
};

TEST(MapsListFile, WritesOneWindows1252LinePerNameEachEndedByCrLf)
{
    // The empty list writes an empty file, each case writes over an older list wholly, and the
    // UTF-8 name is written with its single Windows-1252 byte and read back as UTF-8.
    const std::vector<WriteCase> cases = {
        {{}, ""},
        {{"paint.bmp"}, "paint.bmp\r\n"},
        {{"paint.bmp",
          "r\xC3\xA4"
          "der.tga"},
         "paint.bmp\r\nr\xE4"
         "der.tga\r\n"},
    };
    for (const WriteCase& each : cases) {
        TempFolder game;
        game.writeFile("tolvane/cars/88.txt", "an older list\r\n");
        // The list is the ID with ".txt" in tolvane/cars under the game folder.
        writeMapsListFile(game.path(), "88", each.names);
        EXPECT_EQ(game.readFile("tolvane/cars/88.txt"), each.bytes) << each.names.size() << " names";
        EXPECT_EQ(readMapsListFile(game.path(), "88"), each.names);
    }
}

TEST(MapsListFile, OnlyABareFileNameNamesAFileInTheMapsFolder)
{
    for (const char* name : {"paint.bmp", "no extension",
                             "r\xC3\xA4"
                             "der.tga"})
        EXPECT_TRUE(cardata::namesFileInMapsFolder(name)) << name;
    // Refused: an empty name, a folder part before either slash, a drive prefix and a trailing
    // slash.
    for (const char* name : {"", "..\\paint.bmp", "../paint.bmp", "sub\\paint.bmp", "C:paint.bmp", "paint.bmp/"})
        EXPECT_FALSE(cardata::namesFileInMapsFolder(name)) << name;
}

TEST(MapsListFile, AMissingFileCannotBeRead)
{
    TempFolder game;
    // Reading a missing list throws rather than giving an empty list.
    EXPECT_THROW(readMapsListFile(game.path(), "7"), platform::FileOpenError);
}

TEST(MapsListFile, AMissingCarListFolderCannotBeWritten)
{
    TempFolder game;
    // The write does not make tolvane/cars, so without it the file cannot be created.
    EXPECT_THROW(writeMapsListFile(game.path(), "7", {"a.bmp"}), platform::FileCreateError);
}

TEST(MapsListFile, NamesOnlyTheFilesWhoseNamesTheListCannotHoldAsTheyAre)
{
    // Only each path's last part is checked, not its folders, so the folder with ţ and the folder
    // with a line break go unreported.
    const std::vector<std::string> paths = {
        "/mods/paint.bmp",
        "/mods/gr\u00fcn \u20ac.bmp",  // Windows-1252 holds ü and €
        "/mods/\u0163.bmp",            // ţ: no Windows-1252 character
        "/mods/back\\slash.bmp",       // a name that the list would read as a folder and a file
        "/mods/drive:colon.tga",
        "/mods/\u0163 folder/wheel.tga",  // the folder's name is not listed
        "/mods/a.bmp\nb.bmp",             // two lines of the list
        "/mods/a.bmp\rb.bmp",
        "/mods/tab\t.bmp",
        "/mods/line\nbreak/wheel.tga",
        "/mods/& % ^ ! ( ) ' ; = \".bmp",  // a line holds these
    };
    // The result holds the bare names in the order of the paths; a name is refused for a character
    // outside Windows-1252, a backslash, a colon, a line feed, a carriage return or a tab, while
    // blanks and symbols such as & % ^ pass.
    EXPECT_EQ(unlistableMapsFileNames(paths),
              (std::vector<std::string>{"\u0163.bmp", "back\\slash.bmp", "drive:colon.tga", "a.bmp\nb.bmp",
                                        "a.bmp\rb.bmp", "tab\t.bmp"}));
}

}  // namespace
