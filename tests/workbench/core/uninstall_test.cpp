// Which files an uninstall deletes from the game folder.
#include "workbench/core/uninstall.h"

#include "platform/errors.h"
#include "tests/support/game_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::GameFolder;
using workbench::uninstallCar;

TEST(UninstallTest, FileSizeByNameIsZeroForAMissingFileAndForAFolder)
{
    GameFolder game;
    game.writeFile("models/fordtco00.4ds", "12345");
    // The file is found even with a backslash separator and a file name in another case; "12345"
    // is 5 bytes.
    EXPECT_EQ(workbench::GetFileSizeByName(game.path() + "models\\FORDTCO00.4ds"), 5);
    // A missing file gives 0 and no error.
    EXPECT_EQ(workbench::GetFileSizeByName(game.path() + "models\\fordtco01.4ds"), 0);
    // A folder gives 0 too, not the size of what is inside it.
    EXPECT_EQ(workbench::GetFileSizeByName(game.path() + "models"), 0);
}

// Stock car 1 has the model files fordtco00.4ds and fordtco10.4ds, stock car 2 fordtco01.4ds
// and fordtco11.4ds.
struct UninstallCase {
    // Shown by SCOPED_TRACE, so a failure names the case.
    const char* what;
    // Files written into the game folder before the uninstall.
    std::vector<std::pair<std::string, std::string>> files;  // relative path, content
    std::string id;
    // Passed to uninstallCar as the IDs of the other rows; their maps list files name maps files
    // that must stay.
    std::vector<std::string> otherRowIds;
    // Paths, relative to the game folder, that must be gone after the uninstall.
    std::vector<std::string> deleted;
    // Paths that must still exist.
    std::vector<std::string> kept;
};

TEST(UninstallTest, DeletesTheCarsFilesAndKeepsWhatOthersStillNeed)
{
    // In order: a model no other stock car carries takes its maps files along; another car's model
    // file 1 of the same 7-byte size keeps them; a missing model file 1 counts as size 0 and keeps
    // them; a name in row 40's list keeps its file despite the case; names with .., subfolders,
    // drive prefixes or blank lines are skipped; ID 300 names no stock car, so the models stay;
    // and a car with no list loses only its model files.
    const std::vector<UninstallCase> cases = {
        {"maps files of a model no other stock car carries go",
         {{"models/fordtco00.4ds", "new car"}, {"models/fordtco10.4ds", "new car, far"}, {"maps/paint.bmp", "p"},
          {"maps/wheel.tga", "w"}, {"maps/other.bmp", "o"}, {"tolvane/cars/1.txt", "paint.bmp\r\nWHEEL.tga\r\n"}},
         "1",
         {},
         {"models/fordtco00.4ds", "models/fordtco10.4ds", "maps/paint.bmp", "maps/wheel.tga", "tolvane/cars/1.txt"},
         {"maps/other.bmp"}},
        {"another stock car's model file 1 of the same size keeps the maps files",
         {{"models/fordtco00.4ds", "new car"}, {"models/fordtco01.4ds", "new car"}, {"maps/paint.bmp", "p"},
          {"tolvane/cars/1.txt", "paint.bmp\r\n"}},
         "1",
         {},
         {"models/fordtco00.4ds", "tolvane/cars/1.txt"},
         {"maps/paint.bmp", "models/fordtco01.4ds"}},
        {"a missing model file 1 has the size of every header row: the maps files stay",
         {{"models/fordtco10.4ds", "new car"}, {"maps/paint.bmp", "p"}, {"tolvane/cars/1.txt", "paint.bmp\r\n"}},
         "1",
         {},
         {"models/fordtco10.4ds", "tolvane/cars/1.txt"},
         {"maps/paint.bmp"}},
        {"a maps file that another row's maps list file names stays",
         {{"models/fordtco00.4ds", "new car"}, {"maps/paint.bmp", "p"}, {"maps/wheel.tga", "w"},
          {"tolvane/cars/1.txt", "paint.bmp\r\nwheel.tga\r\n"}, {"tolvane/cars/40.txt", "PAINT.BMP\r\n"}},
         "1",
         {"40", "1", "77"},  // 77 has no maps list file; a second row of 1 shares the file that goes
         {"maps/wheel.tga", "tolvane/cars/1.txt"},
         {"maps/paint.bmp", "tolvane/cars/40.txt"}},
        {"a name that leaves the maps folder names no maps file",
         {{"models/fordtco00.4ds", "new car"}, {"victim.txt", "v"}, {"maps/sub/x.bmp", "x"},
          {"tolvane/cars/1.txt", "..\\victim.txt\r\nsub/x.bmp\r\nC:x.bmp\r\n\r\n"}},
         "1",
         {},
         {"tolvane/cars/1.txt"},
         {"victim.txt", "maps/sub/x.bmp", "maps"}},
        {"an ID that names no stock car loses only its maps list file",
         {{"models/fordtco00.4ds", "new car"}, {"maps/paint.bmp", "p"}, {"tolvane/cars/300.txt", "paint.bmp\r\n"}},
         "300",
         {},
         {"tolvane/cars/300.txt"},
         {"maps/paint.bmp", "models/fordtco00.4ds"}},
        {"a car without maps list file loses its model files only",
         {{"models/fordtco00.4ds", "new car"}, {"models/fordtco10.4ds", "new car, far"}, {"maps/paint.bmp", "p"}},
         "1",
         {},
         {"models/fordtco00.4ds", "models/fordtco10.4ds"},
         {"maps/paint.bmp"}},
    };
    for (const UninstallCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game folder for each case, so no case sees files left by another.
        GameFolder game;
        for (const auto& [path, content] : c.files)
            game.writeFile(path, content);
        // The case's ID is uninstalled, given the IDs of the other rows.
        uninstallCar(game.path(), c.id, c.otherRowIds);
        for (const std::string& path : c.deleted)
            EXPECT_FALSE(game.exists(path)) << path;
        for (const std::string& path : c.kept)
            EXPECT_TRUE(game.exists(path)) << path;
    }
}

TEST(UninstallTest, AnIdThatIsNoNumberDeletesNothing)
{
    GameFolder game;
    game.writeFile("maps/paint.bmp", "p");
    game.writeFile("tolvane/cars/abc.txt", "paint.bmp\r\n");
    // The ID is not a number, so ConvertError is thrown.
    EXPECT_THROW(uninstallCar(game.path(), "abc", {}), platform::ConvertError);
    // The throw comes before anything is deleted: the maps file and the list file both stay.
    EXPECT_TRUE(game.exists("maps/paint.bmp"));
    EXPECT_TRUE(game.exists("tolvane/cars/abc.txt"));
}

}  // namespace
