// Whether the car list can record a car onto given stock cars, asked before anything is copied.
#include "cardata/recording_check.h"

#include "tests/support/small_disk.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using cardata::firstUnwritableRecordingFile;
using testing_support::TempFolder;

namespace fs = std::filesystem;

void makeReadOnly(const TempFolder& game, const std::string& file)
{
    game.writeFile(file, "copied from a CD");
    // Leaves only read permission for everyone, so the owner can no longer write the file.
    fs::permissions(game.path() + file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// Every entry of the game folder but the car list folders, which the question makes.
std::map<std::string, std::string> withoutCarListFolders(const TempFolder& game)
{
    // The two car list folders are left out because the check may make them; every other entry
    // must be the same before and after.
    std::map<std::string, std::string> entries = game.entries();
    entries.erase("tolvane/");
    entries.erase("tolvane/cars/");
    return entries;
}

struct UnwritableCase {
    const char* name;
    std::function<void(const TempFolder&)> prepare;  // the game folder's car list as found
    std::vector<int> stockCars;
    const char* named;  // the file told, "" for none
};

void PrintTo(const UnwritableCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnwritableRecordingFileTest : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableRecordingFileTest, IsTheFirstFileThatTheRecordingCouldNotWrite)
{
    TempFolder game;
    GetParam().prepare(game);
    const std::string named = GetParam().named;
    // game.path() ends with a separator, as every path joined to it here shows, so the expected
    // answer is the file's full host path.
    const std::optional<std::string> expected = named.empty() ? std::nullopt : std::optional(game.path() + named);
    const auto before = withoutCarListFolders(game);

    // nullopt means every file that the recording would write can be written.
    EXPECT_EQ(firstUnwritableRecordingFile(game.path(), GetParam().stockCars), expected);

    // In NoWorkingFolderYet no tolvane folder exists before the call, so the check itself makes
    // it.
    EXPECT_TRUE(fs::is_directory(game.path() + "tolvane"));
    EXPECT_EQ(withoutCarListFolders(game), before);  // no file was written
}

// ReadOnlyMapsListOfTheSecondStockCar shows that the missing 1.txt counts as writable and that
// 88.txt is checked as well; stock car 5 is not asked for and row 0 is never recorded, so their
// read-only lists do not matter; a plain file at tolvane/cars leaves nowhere to make carlist.sav,
// and a folder named 1.txt cannot be written as a file.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableRecordingFileTest,
    testing::Values(UnwritableCase{"NoWorkingFolderYet", [](const TempFolder&) {}, {1, 88}, ""},
                    UnwritableCase{"ReadOnlyCarList",
                                   [](const TempFolder& game) { makeReadOnly(game, "tolvane/cars/carlist.sav"); },
                                   {88},
                                   "tolvane/cars/carlist.sav"},
                    UnwritableCase{"ReadOnlyMapsListOfTheSecondStockCar",
                                   [](const TempFolder& game) { makeReadOnly(game, "tolvane/cars/88.txt"); },
                                   {1, 88},
                                   "tolvane/cars/88.txt"},
                    UnwritableCase{
                        "FolderInPlaceOfAMapsList",
                        [](const TempFolder& game) { fs::create_directories(game.path() + "tolvane/cars/1.txt"); },
                        {1},
                        "tolvane/cars/1.txt"},
                    UnwritableCase{"MapsListOfAStockCarNotRecorded",
                                   [](const TempFolder& game) { makeReadOnly(game, "tolvane/cars/5.txt"); },
                                   {1},
                                   ""},
                    UnwritableCase{"MapsListOfAHeaderRow",  // a header row is never recorded
                                   [](const TempFolder& game) { makeReadOnly(game, "tolvane/cars/0.txt"); },
                                   {0, 1},
                                   ""},
                    UnwritableCase{"FileWhereTheCarListFolderBelongs",
                                   [](const TempFolder& game) { game.writeFile("tolvane/cars", "a file"); },
                                   {1},
                                   "tolvane/cars/carlist.sav"}),
    [](const testing::TestParamInfo<UnwritableCase>& info) { return std::string(info.param.name); });

TEST(UnwritableRecordingFile, IsTheCarListFileWhenItsFolderIsOnADiskMountedReadOnly)
{
    TempFolder game;
    const testing_support::SmallDisk cars(game.path() + "tolvane/cars", 64 * 1024);
    // When the disk cannot be mounted, the reason is reported and the test skipped rather than
    // failed.
    if (!cars.whyNotMounted().empty())
        GTEST_SKIP() << cars.whyNotMounted();
    // With the whole disk read-only, the folder's permission bits may still allow writing, yet the
    // check must find that carlist.sav cannot be written.
    cars.makeReadOnly();
    EXPECT_EQ(firstUnwritableRecordingFile(game.path(), {1}), game.path() + "tolvane/cars/carlist.sav");
}

}  // namespace
