/*
 * Checks replaceFileContents, isReplaceable, confirmReplaceable, readFileContents and
 * readFileStart against real files in a TempFolder, with paths given in backslash form and, in
 * places, in a letter case other than the one on disk. A replacement goes through a
 * ReplacementFile, which is a temporary beside the target whose name starts with ".tmp-". The
 * tests count those temporaries to show three things: a finished write leaves none, one left by a
 * process killed mid-write is removed by the next write into that folder, and one still under way
 * is spared. A failed write must throw FileCreateError with a numeric cause and a message using
 * forward slashes, and must leave the folder as it was. Tests that need a small mounted disk, an
 * ext4 image or pid namespaces skip themselves when the process may not create them.
 */
#include "platform/atomic_write.h"

#include "platform/errors.h"
#include "platform/process.h"
#include "platform/replacement_file.h"
#include "tests/support/fifo.h"
#include "tests/support/pid_namespaces.h"
#include "tests/support/small_disk.h"
#include "tests/support/temp_folder.h"

#include <csignal>
#include <filesystem>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace platform;
using testing_support::TempFolder;

namespace {

TEST(ReplaceFileContents, ReplacesTheWholeFileAndLeavesNothingBeside)
{
    TempFolder game;
    // The old content (10,000 bytes) is far longer than the new content (5 bytes), so any old tail
    // left behind would show in the read.
    game.writeFile("cars/carlist.sav", std::string(10'000, 'x'));
    // The new bytes include a NUL and a 0xFF byte, so the write must not stop at NUL or translate
    // bytes.
    const std::string bytes("LVF\0\xFF", 5);
    replaceFileContents(game.path() + "cars\\carlist.sav", bytes);
    EXPECT_EQ(game.readFile("cars/carlist.sav"), bytes);
    // Exactly one entry in "cars" means no temporary was left beside the replaced file.
    EXPECT_EQ(std::distance(fs::directory_iterator(game.path() + "cars"), fs::directory_iterator()), 1);
}

TEST(ReplaceFileContents, ThrowsFileCreateErrorNamingThePathWithSlashesAndLeavesNothing)
{
    TempFolder game;
    // The second case needs tolvane/cars to exist as a folder, and these two folders are the only
    // entries the count below allows.
    fs::create_directories(game.path() + "tolvane/cars");
    struct Case {
        std::string path;
        std::string shown;
        int cause;
    };
    const std::vector<Case> cases = {
        {"tolvane\\setupfiles\\setup.ini", "tolvane/setupfiles/setup.ini", 3},  // no such folder
        {"tolvane\\cars", "tolvane/cars", kErrorAccessDenied},                   // a folder
    };
    for (const Case& c : cases) {
        try {
            replaceFileContents(game.path() + c.path, "LVF");
            ADD_FAILURE() << c.path << " was written";
        } catch (const FileCreateError& error) {
            // The message names the path with forward slashes, although the call used backslashes.
            EXPECT_EQ(error.what(), "Cannot create file \"" + game.path() + c.shown + "\"");
            EXPECT_EQ(error.code(), c.cause) << c.path;
        }
        // The recursive count of 2 is tolvane and tolvane/cars alone, so the failed call left
        // neither a target nor a temporary.
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(game.path()), fs::recursive_directory_iterator()), 2)
            << c.path;
    }
}

TEST(ReplaceFileContents, ReplacesTheFileThatALinkLeadsToAndKeepsTheLink)
{
    TempFolder game;
    game.writeFile("shared/carlist.sav", "old");
    fs::create_directory(game.path() + "cars");
    // The link is relative, so from cars/ it resolves to shared/carlist.sav.
    fs::create_symlink("../shared/carlist.sav", game.path() + "cars/carlist.sav");
    replaceFileContents(game.path() + "cars\\carlist.sav", "LVF");
    // The link is still a link afterwards: the new bytes went to the file it leads to, and nothing
    // was renamed over the link itself.
    EXPECT_TRUE(fs::is_symlink(game.path() + "cars/carlist.sav"));
    EXPECT_EQ(game.readFile("shared/carlist.sav"), "LVF");
}

TEST(ReplaceFileContents, KeepsThePermissionBitsOfTheOldFile)
{
    TempFolder game;
    // There are two modes: one with owner read and write only, and one that adds the owner execute
    // bit and read bits for group and others.
    for (const fs::perms bits : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
        // Each round rewrites the old content before changing the mode, so each round starts from
        // the same file.
        game.writeFile("tolvane.ini", "old");
        fs::permissions(game.path() + "tolvane.ini", bits);
        replaceFileContents(game.path() + "tolvane.ini", "new");
        EXPECT_EQ(fs::status(game.path() + "tolvane.ini").permissions(), bits);
        EXPECT_EQ(game.readFile("tolvane.ini"), "new");
    }
}

TEST(ReplaceFileContents, RefusesAReadOnlyFileAndLeavesIt)
{
    TempFolder game;
    game.writeFile("carlist.sav", "old");
    // The owner keeps read but loses write; the folder itself stays writable, so the refusal must
    // come from the file's own mode.
    fs::permissions(game.path() + "carlist.sav", fs::perms::owner_read | fs::perms::group_read);
    try {
        replaceFileContents(game.path() + "carlist.sav", "new");
        ADD_FAILURE() << "a read-only file was written over";
    } catch (const FileCreateError& error) {
        EXPECT_EQ(error.what(), "Cannot create file \"" + game.path() + "carlist.sav\"");
        EXPECT_EQ(error.code(), kErrorAccessDenied);
    }
    // The refused write left the old bytes in place.
    EXPECT_EQ(game.readFile("carlist.sav"), "old");
}

TEST(IsReplaceable, TellsWhereAWriteWouldFailAndLeavesNoFileBehind)
{
    TempFolder game;
    game.writeFile("cars/carlist.sav", "LVF");
    game.writeFile("cars/1.txt", "paint.bmp\r\n");
    fs::permissions(game.path() + "cars/1.txt", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(game.path() + "cars/5.txt");
    // The link's target is relative, so it points to cars/carlist.sav.
    fs::create_symlink("carlist.sav", game.path() + "cars/linked.sav");
    struct Case {
        const char* path;
        bool replaceable;
    };
    const Case cases[] = {
        {"cars\\carlist.sav", true},       // a file
        {"CARS\\CarList.sav", true},       // the same under other cases
        {"cars\\linked.sav", true},        // a link to it
        {"cars\\88.txt", true},            // a new file
        {"cars\\1.txt", false},            // read-only
        {"cars\\5.txt", false},            // a folder in its place
        {"setupfiles\\setup.exe", false},  // no such folder
    };
    // The snapshot is compared at the end, so probing must neither create a file nor leave a
    // temporary.
    const auto before = game.entries();
    for (const Case& c : cases) {
        EXPECT_EQ(isReplaceable(game.path() + c.path), c.replaceable) << c.path;
        if (!c.replaceable) {
            // Only the rows that are not replaceable are checked against confirmReplaceable, each
            // of which must throw.
            EXPECT_THROW(confirmReplaceable(game.path() + c.path), FileCreateError) << c.path;
        }
    }
    EXPECT_EQ(game.entries(), before);
}

TEST(IsReplaceable, IsNotOnADiskMountedReadOnlyAndIsOnAFullOneWhoseWriteThenFails)
{
    TempFolder game;
    // A 64 KiB disk is mounted at cars, small enough for fill to use up its room.
    const testing_support::SmallDisk cars(game.path() + "cars", 64 * 1024);
    // A non-empty reason means the disk could not be mounted, so the test skips and shows that
    // reason.
    if (!cars.whyNotMounted().empty())
        GTEST_SKIP() << cars.whyNotMounted();
    game.writeFile("cars/carlist.sav", "LVF");
    const std::string carList = game.path() + "cars\\carlist.sav";

    // The cause of a write that failed.
    const auto causeOfWriting = [&] {
        try {
            // 8192 bytes cannot fit on the filled 64 KiB disk.
            replaceFileContents(carList, std::string(8192, 'x'));
        } catch (const FileCreateError& error) {
            return error.code();
        }
        return 0;
    };

    cars.fill();
    EXPECT_TRUE(isReplaceable(carList));  // the room for the bytes is not known before they are written
    EXPECT_EQ(causeOfWriting(), kErrorDiskFull);

    cars.makeRoom();
    // Room is made first, so the failure that follows comes from the read-only mount and not from
    // a full disk.
    cars.makeReadOnly();
    EXPECT_FALSE(isReplaceable(carList));
    EXPECT_EQ(causeOfWriting(), kErrorAccessDenied);
    // The original three bytes outlast both failed writes.
    EXPECT_EQ(game.readFile("cars/carlist.sav"), "LVF");
}

// What a write killed in another process leaves beside target.
void leaveAKilledWrite(const std::string& target)
{
    // The child process writes half a file and then dies by SIGKILL, so no destructor or cleanup
    // runs and its temporary stays on disk.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    // Only the child takes this branch, and SIGKILL ends it there, so it never returns into the
    // test.
    if (writer == 0) {
        ReplacementFile halfWritten(target);
        halfWritten.write("half a car list");
        ::kill(::getpid(), SIGKILL);
    }
    ::waitpid(writer, nullptr, 0);
}

// Lists the names in folder, without entering sub-folders, that begin with ".tmp-", the prefix of
// a replacement under way or abandoned.
std::vector<std::string> temporariesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".tmp-"))
            names.push_back(entry.path().filename().string());
    return names;
}

TEST(ReplaceFileContents, RemovesWhatAKilledWriteLeftInTheFolderButNotAWriteUnderWay)
{
    TempFolder game;
    const std::string target = game.path() + "carlist.sav";
    leaveAKilledWrite(target);
    // The killed child must have left exactly one temporary behind before the next write can be
    // shown to remove it.
    ASSERT_EQ(temporariesIn(game.path()).size(), 1u);

    // An uncommitted replacement for another file in the same folder is held open while the next
    // write runs.
    ReplacementFile underWay(game.path() + "tolvane.ini");
    // This write must remove the temporary of the killed process but spare the one that underWay
    // still owns.
    replaceFileContents(target, "LVF");
    EXPECT_EQ(temporariesIn(game.path()).size(), 1u);  // the one under way
    // Committing the write under way succeeds, and after it no temporary remains.
    EXPECT_TRUE(underWay.commit());
    EXPECT_TRUE(temporariesIn(game.path()).empty());
    EXPECT_EQ(game.readFile("carlist.sav"), "LVF");
}

// Writes into the folder "cars" of parent, removes it, makes it again and leaves a killed write
// in it: the next write removes what was left. Tells whether the folder made again got the
// inode number of the one before.
bool removesWhatAKilledWriteLeftInAFolderMadeAgain(const std::string& parent)
{
    // The trailing slash lets file names be appended directly.
    const std::string cars = parent + "cars/";
    fs::create_directory(cars);
    // A first write into the folder, made before the folder is removed and made again.
    replaceFileContents(cars + "carlist.sav", "LVF");
    struct stat before, after;
    ::stat(cars.c_str(), &before);
    fs::remove_all(cars);
    fs::create_directory(cars);  // a new folder, which may well get the old one's inode number
    ::stat(cars.c_str(), &after);
    // The killed write's temporary lands in the folder that was made again.
    leaveAKilledWrite(cars + "carlist.sav");
    EXPECT_EQ(temporariesIn(cars).size(), 1u);

    replaceFileContents(cars + "carlist.sav", "LVF again");
    EXPECT_TRUE(temporariesIn(cars).empty());
    // The result is true only when the new folder reused the old one's inode number.
    return before.st_ino == after.st_ino;
}

TEST(ReplaceFileContents, RemovesWhatAKilledWriteLeftInAFolderMadeAgainWhereOneWas)
{
    TempFolder game;
    // The result is ignored here; the check still runs, but shows something about inode reuse only
    // when the number happened to be reused.
    removesWhatAKilledWriteLeftInAFolderMadeAgain(game.path());
}

// An ext4 file system with 128-byte inodes, which keep no birth time, mounted only in a mount
// namespace of this process's own while it lives.
class SmallInodeExt4 {
public:
    // Builds a 16 << 20 = 16 MiB image file, unshares a mount namespace, and makes "/" private
    // recursively so the coming mount is not seen outside this process. It then formats the image
    // with 128-byte inodes and loop-mounts it at path_. The chain stops at the first step that
    // fails, leaving mounted_ false.
    SmallInodeExt4()
    {
        const std::string image = disk_.path() + "ext4.img";
        fs::create_directory(path_);
        disk_.writeFile("ext4.img", "");
        fs::resize_file(image, 16 << 20);
        mounted_ = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   platform::runCaptured({"mkfs.ext4", "-q", "-I", "128", image}).exitCode == 0 &&
                   platform::runCaptured({"mount", "-o", "loop", image, path_}).exitCode == 0;
    }
    // Detaches lazily, so the mount goes even if something inside it is still open, and only when
    // the mount succeeded.
    ~SmallInodeExt4()
    {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
    }
    // A copy would detach the same mount a second time when destroyed.
    SmallInodeExt4(const SmallInodeExt4&) = delete;
    SmallInodeExt4& operator=(const SmallInodeExt4&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& path() const { return path_; }

private:
    // disk_ is declared before path_, so it is built first and path_'s initializer can use
    // disk_.path().
    TempFolder disk_;
    std::string path_ = disk_.path() + "mounted/";
    bool mounted_ = false;
};

TEST(ReplaceFileContents, RemovesWhatAKilledWriteLeftInAFolderMadeAgainWithItsInodeNumberWithoutBirthTimes)
{
    const SmallInodeExt4 disk;
    if (!disk.mounted())
        GTEST_SKIP() << "this process may not make and mount an ext4 file system";
    struct statx info;
    // Asks for the birth time of the mounted folder; a cleared STATX_BTIME bit in stx_mask shows
    // the file system did not supply one.
    ASSERT_EQ(::statx(AT_FDCWD, disk.path().c_str(), 0, STATX_BTIME, &info), 0);
    ASSERT_EQ(info.stx_mask & STATX_BTIME, 0u) << "the file system keeps birth times";
    // The test is only meaningful when the new folder reused the inode number, so a fresh number
    // fails it.
    EXPECT_TRUE(removesWhatAKilledWriteLeftInAFolderMadeAgain(disk.path()))
        << "the folder made again got another inode number, which shows nothing";
}

// Each write is the first of its process into the folder, which looks there for what killed
// writes left, while the other namespace's writes are under way.
TEST(ReplaceFileContents, NeverFailsNorLeavesAFileBesideWritesFromAnotherPidNamespace)
{
    if (!testing_support::pidNamespacesAllowed())
        GTEST_SKIP() << "this process may not make pid namespaces (not root)";
    TempFolder game;
    const std::string target = game.path() + "carlist.sav";
    // The lambda returns 1 for a write that threw FileCreateError and 0 for one that succeeded;
    // the count of such failures must come out as zero.
    const int failures = testing_support::failuresInPidNamespaces(2, 1500, [&] {
        try {
            replaceFileContents(target, "LVF");
            return 0;
        } catch (const FileCreateError&) {
            return 1;
        }
    });
    EXPECT_EQ(failures, 0);
    // No temporary from either namespace is left behind.
    EXPECT_TRUE(temporariesIn(game.path()).empty());
    EXPECT_EQ(game.readFile("carlist.sav"), "LVF");
}

TEST(ReadFileContents, ReadsEveryByte)
{
    TempFolder game;
    // The bytes hold a NUL, a CR LF and two high bytes, so reading must not stop at NUL or
    // translate line ends.
    const std::string bytes("\0\r\n\x80\xFF", 5);
    game.writeFile("tables/vehicles.bin", bytes);
    // The path differs in case from the name on disk.
    EXPECT_EQ(readFileContents(game.path() + "TABLES\\Vehicles.bin"), bytes);
}

TEST(ReadFileStart, ReadsAsMuchOfTheFileAsAskedAndNoMore)
{
    TempFolder game;
    // The file is 100,000 + 4 = 100,004 bytes long.
    const std::string bytes = std::string(100000, 'x') + "tail";  // more than one read's worth
    game.writeFile("setupfiles/Car.exe", bytes);
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{3}, std::size_t{100002}, bytes.size(), bytes.size() + 1})
        EXPECT_EQ(platform::readFileStart(game.path() + "setupfiles\\car.exe", length), bytes.substr(0, length))
            << length;
    EXPECT_THROW(platform::readFileStart(game.path() + "setupfiles\\missing.exe", 4), FileOpenError);
}

TEST(ReadFileContents, ThrowsFileOpenErrorForAMissingFileOrAFolder)
{
    TempFolder game;
    fs::create_directory(game.path() + "cars");
    struct Case {
        std::string path;
        std::string shown;
    };
    // The second case names a folder, which must be refused just as a missing file is.
    for (const Case& c : {Case{"cars\\missing.sav", "cars/missing.sav"}, Case{"cars", "cars"}}) {
        try {
            readFileContents(game.path() + c.path);
            ADD_FAILURE() << c.path << " was read";
        } catch (const FileOpenError& error) {
            EXPECT_EQ(error.what(), "Cannot open file \"" + game.path() + c.shown + "\"");
        }
    }
}

TEST(ReadFileContents, ThrowsFileOpenErrorForAFifoAtOnce)
{
    TempFolder game;
    const testing_support::Fifo fifo(game.path() + "carlist.sav");
    // endsAtOnce holds when the read returns without waiting for a writer to open the FIFO, and
    // the read must throw FileOpenError.
    EXPECT_TRUE(fifo.endsAtOnce([&] { EXPECT_THROW(readFileContents(fifo.path()), FileOpenError); }));
}

}  // namespace
