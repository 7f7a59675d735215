// A build's hold on its folders: what an unfinished build left of the batch's work goes, and
// another build's folders are not touched.
#include "workbench/core/build_folders.h"

#include "tests/support/game_folder.h"
#include "tests/support/small_disk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_support::GameFolder;
using testing_support::TempFolder;
using workbench::BuildObstacle;
using workbench::takeBuildFolders;

// SetUp gives the 7-Zip folder four files that every build must leave in place, and puts a stray
// file in the game's tmpcreate staging folder.
class BuildFoldersTest : public testing::Test {
protected:
    void SetUp() override
    {
        sevenZip.writeFile("7zS.sfx", "module");
        sevenZip.writeFile("config.txt", "configuration");
        sevenZip.writeFile("createsetup.bat", "the last batch");
        sevenZip.writeFile("setup.7z.txt", "a note of the modder's");
        // The staging folder is expected gone after a successful take, and untouched when the take
        // meets an obstacle.
        game.writeFile("tmpcreate/maps/left_over.bmp", "from an earlier build");
    }

    // What the 7-Zip folder holds besides the batch's work.
    static inline const std::map<std::string, std::string> kSevenZipFiles = {
        {"7zS.sfx", "module"},
        {"config.txt", "configuration"},
        {"createsetup.bat", "the last batch"},
        {"setup.7z.txt", "a note of the modder's"}};

    GameFolder game;
    TempFolder sevenZip;
};

// What a build that did not finish leaves in the 7-Zip folder.
struct LeftOverCase {
    const char* name;
    const char* path;  // below the 7-Zip folder
    std::string content;
};

void PrintTo(const LeftOverCase& c, std::ostream* out)
{
    *out << c.name;
}

class BatchLeftOverTest : public BuildFoldersTest, public testing::WithParamInterface<LeftOverCase> {};

TEST_P(BatchLeftOverTest, IsRemovedWithTheStagingFolder)
{
    sevenZip.writeFile(GetParam().path, GetParam().content);
    // Both paths name folders, and the returned value holds the locks for as long as it lives.
    const workbench::BuildFolders folders = takeBuildFolders(game.path(), sevenZip.path());

    EXPECT_FALSE(folders.obstacle);
    // Only the four SetUp files may remain. ArchiveInOtherCase and TreeInOtherCase show that
    // left-overs are matched regardless of letter case.
    EXPECT_EQ(sevenZip.entries(), kSevenZipFiles);
    EXPECT_FALSE(game.exists("tmpcreate"));
    // One lock per folder; compare with ASevenZipFolderThatIsTheGameFolderIsLockedOnce.
    EXPECT_EQ(folders.lockDescriptors().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    LeftOvers, BatchLeftOverTest,
    testing::Values(LeftOverCase{"PartialArchive", "setup.7z",
                                 std::string("7z\xBC\xAF\x27\x1C", 6) + std::string(26, '\0')},
                    LeftOverCase{"AnotherCarsTree", "newcar/maps/other_car.bmp", "another car's paint"},
                    LeftOverCase{"JoinedProgram", "setup.exe", "7zS.sfx, config.txt and half an archive"},
                    LeftOverCase{"ArchiveInOtherCase", "SETUP.7Z", "7z"},
                    LeftOverCase{"TreeInOtherCase", "NewCar/setup.ini", "Other Car, , "}),
    [](const testing::TestParamInfo<LeftOverCase>& info) { return std::string(info.param.name); });

// The folder of a build whose batch still runs.
struct BusyFolderCase {
    const char* name;
    bool gameFolder;  // else the 7-Zip folder
};

void PrintTo(const BusyFolderCase& c, std::ostream* out)
{
    *out << c.name;
}

class BusyFolderTest : public BuildFoldersTest, public testing::WithParamInterface<BusyFolderCase> {};

TEST_P(BusyFolderTest, IsNamedAndNothingInTheFoldersIsTouched)
{
    // A tree of the running build's that must survive a take that fails.
    sevenZip.writeFile("newcar/setup.ini", "the running build's car");
    const std::string busy = GetParam().gameFolder ? game.path() : sevenZip.path();
    // The test holds this lock itself, standing in for the build whose batch still runs; a
    // negative descriptor would mean it did not get the lock.
    const platform::FolderLock otherBuild = platform::FolderLock::ifFree(busy);
    ASSERT_GE(otherBuild.descriptor(), 0);
    const std::map<std::string, std::string> sevenZipBefore = sevenZip.entries();

    const workbench::BuildFolders folders = takeBuildFolders(game.path(), sevenZip.path());

    ASSERT_TRUE(folders.obstacle);
    EXPECT_EQ(folders.obstacle->reason, BuildObstacle::Reason::FolderInUse);
    EXPECT_EQ(folders.obstacle->path, busy);
    // Nothing is removed once a folder is busy; the check happens before any clean-up.
    EXPECT_EQ(sevenZip.entries(), sevenZipBefore);
    EXPECT_EQ(game.readFile("tmpcreate/maps/left_over.bmp"), "from an earlier build");
    EXPECT_TRUE(folders.lockDescriptors().empty());
    // The other folder is not kept locked either.
    const std::string other = GetParam().gameFolder ? sevenZip.path() : game.path();
    // After the failure the other folder is free too, so a failed take releases any lock it
    // already got.
    EXPECT_FALSE(platform::FolderLock::ifFree(other).heldElsewhere());
}

INSTANTIATE_TEST_SUITE_P(Folders, BusyFolderTest,
                         testing::Values(BusyFolderCase{"GameFolder", true}, BusyFolderCase{"SevenZipFolder", false}),
                         [](const testing::TestParamInfo<BusyFolderCase>& info) {
                             return std::string(info.param.name);
                         });

// While the first take is alive, the second one fails and reports the game folder.
TEST_F(BuildFoldersTest, TheFoldersStayLockedForAnotherBuildWhileTheyAreHeld)
{
    const workbench::BuildFolders folders = takeBuildFolders(game.path(), sevenZip.path());
    ASSERT_FALSE(folders.obstacle);
    const workbench::BuildFolders second = takeBuildFolders(game.path(), sevenZip.path());
    ASSERT_TRUE(second.obstacle);
    EXPECT_EQ(second.obstacle->path, game.path());
}

TEST_F(BuildFoldersTest, ASevenZipFolderThatIsTheGameFolderIsLockedOnce)
{
    // The trailing "./" makes the path differ as text but not as a folder, so a single lock shows
    // the two paths are compared as folders.
    const workbench::BuildFolders folders = takeBuildFolders(game.path(), game.path() + "./");
    EXPECT_FALSE(folders.obstacle);
    EXPECT_EQ(folders.lockDescriptors().size(), 1u);
}

TEST_F(BuildFoldersTest, ALeftOverOnAWriteProtectedDiskIsNamed)
{
    const std::string sevenZipDisk = sevenZip.path() + "on disk/";
    // A 64 KiB disk mounted below the 7-Zip folder. Where mounting isn't possible, the test is
    // skipped with the reason.
    const testing_support::SmallDisk disk(sevenZipDisk, 64 * 1024);
    if (!disk.whyNotMounted().empty())
        GTEST_SKIP() << disk.whyNotMounted();
    sevenZip.writeFile("on disk/setup.7z", "7z");
    // Made read-only after setup.7z is written, so the left-over cannot be removed.
    disk.makeReadOnly();

    const workbench::BuildFolders folders = takeBuildFolders(game.path(), sevenZipDisk);
    ASSERT_TRUE(folders.obstacle);
    EXPECT_EQ(folders.obstacle->reason, BuildObstacle::Reason::LeftOverStays);
    EXPECT_EQ(folders.obstacle->path, sevenZipDisk + "setup.7z");
    // The locks are released when the take fails here too.
    EXPECT_TRUE(folders.lockDescriptors().empty());
}

}  // namespace
