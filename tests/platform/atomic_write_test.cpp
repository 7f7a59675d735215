#include "platform/atomic_write.h"

#include "platform/errors.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace platform;
using testing_support::TempFolder;

namespace {

TEST(ReplaceFileContents, ReplacesTheWholeFileAndLeavesNothingBeside)
{
    TempFolder game;
    game.writeFile("cars/carlist.sav", std::string(10'000, 'x'));
    const std::string bytes("LVF\0\xFF", 5);
    replaceFileContents(game.path() + "cars\\carlist.sav", bytes);
    EXPECT_EQ(game.readFile("cars/carlist.sav"), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(game.path() + "cars"), fs::directory_iterator()), 1);
}

TEST(ReplaceFileContents, ThrowsFileCreateErrorNamingThePathWithSlashesAndLeavesNothing)
{
    TempFolder game;
    fs::create_directories(game.path() + "tolvane/cars");
    struct Case {
        std::string path;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"tolvane\\setupfiles\\setup.ini", "tolvane/setupfiles/setup.ini"},  // no such folder
        {"tolvane\\cars", "tolvane/cars"},                                      // a folder
    };
    for (const Case& c : cases) {
        try {
            replaceFileContents(game.path() + c.path, "LVF");
            ADD_FAILURE() << c.path << " was written";
        } catch (const FileCreateError& error) {
            EXPECT_EQ(error.what(), "Cannot create file \"" + game.path() + c.shown + "\"");
        }
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(game.path()), fs::recursive_directory_iterator()), 2)
            << c.path;
    }
}

TEST(ReadFileContents, ReadsEveryByte)
{
    TempFolder game;
    const std::string bytes("\0\r\n\x80\xFF", 5);
    game.writeFile("tables/vehicles.bin", bytes);
    EXPECT_EQ(readFileContents(game.path() + "TABLES\\Vehicles.bin"), bytes);
}

TEST(ReadFileContents, ThrowsFileOpenErrorForAMissingFileOrAFolder)
{
    TempFolder game;
    fs::create_directory(game.path() + "cars");
    struct Case {
        std::string path;
        std::string shown;
    };
    for (const Case& c : {Case{"cars\\missing.sav", "cars/missing.sav"}, Case{"cars", "cars"}}) {
        try {
            readFileContents(game.path() + c.path);
            ADD_FAILURE() << c.path << " was read";
        } catch (const FileOpenError& error) {
            EXPECT_EQ(error.what(), "Cannot open file \"" + game.path() + c.shown + "\"");
        }
    }
}

}  // namespace
