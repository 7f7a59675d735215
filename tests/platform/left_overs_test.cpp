// Temporary entries named after processes, locked or not, and what a clean-up of their folder
// takes.
#include "platform/left_overs.h"

#include "platform/process.h"
#include "platform/unique_fd.h"
#include "tests/support/temp_folder.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using platform::UniqueFd;
using testing_support::TempFolder;

namespace {

// Only entries whose names start with this prefix are considered. The owner's pid follows it, as
// in ".tmp-1234-entry" built below.
constexpr std::string_view kPrefix = ".tmp-";

// The id of a process that has ended, as a process of another pid namespace looks from here.
pid_t endedProcess()
{
    // The child exits at once and is waited for, so its pid names no running process, at least
    // until the system hands it out again.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    platform::waitForExitCode(child);
    return child;
}

// One row per kind of entry. It gives whether the entry is a folder, whether its owner pid is a
// live process, whether the entry is held under flock, and whether the clean-up should remove it.
struct EntryCase {
    const char* name;
    bool folder;
    bool ownerRuns;
    bool locked;
    bool removed;
};

// Lets gtest print a row by its name instead of dumping its bytes.
void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeftOverEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(LeftOverEntry, IsRemovedOnlyWhenItsOwnerLooksEndedAndNobodyHoldsItLocked)
{
    const EntryCase& c = GetParam();
    TempFolder folder;
    // The test process's parent stands for a running owner, since it stays alive for the whole
    // test.
    const pid_t owner = c.ownerRuns ? ::getppid() : endedProcess();
    const std::string name = std::string(kPrefix) + std::to_string(owner) + "-entry";
    const std::string path = folder.path() + name;
    if (c.folder)
        fs::create_directory(path);
    else
        folder.writeFile(name, "half a car list");
    // Held as its owner holds it; the clean-up opens the entry anew, and flock keeps them apart.
    const UniqueFd held(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // A folder opened read-only also gives a descriptor that flock accepts, so files and folders
    // take the same steps here.
    ASSERT_TRUE(held);
    if (c.locked) {
        ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);
    }

    std::vector<std::string> removed;
    // The callback does the removal; the test records each name it is handed, relative to the
    // folder.
    platform::removeLeftOvers(folder.path(), kPrefix, [&](const std::string& entry, int) {
        removed.push_back(entry);
        fs::remove_all(folder.path() + entry);
    });
    // As the case names say, a locked entry is kept even when its owner looks ended, and a running
    // owner's entry is kept even unlocked.
    EXPECT_EQ(removed, c.removed ? std::vector<std::string>{name} : std::vector<std::string>{});
    EXPECT_EQ(fs::exists(path), !c.removed);
}

INSTANTIATE_TEST_SUITE_P(Entries, LeftOverEntry,
                         testing::Values(EntryCase{"FileOfAnEndedProcess", false, false, false, true},
                                         EntryCase{"FolderOfAnEndedProcess", true, false, false, true},
                                         EntryCase{"LockedFileOfAProcessThatLooksEnded", false, false, true, false},
                                         EntryCase{"LockedFolderOfAProcessThatLooksEnded", true, false, true, false},
                                         EntryCase{"FileOfARunningProcess", false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A change made to the entry's path after it was opened and before lockOwnEntry, and whether the
// path should still lead to the opened file afterwards.
struct NameChangeCase {
    const char* name;
    std::function<void(const TempFolder&, const std::string& name)> change;
    bool stillNamed;
};

void PrintTo(const NameChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class OwnEntry : public testing::TestWithParam<NameChangeCase> {};

// What a clean-up may have done between the making of an entry and its locking.
TEST_P(OwnEntry, IsKeptOnlyWhileItsPathStillNamesItOnceLocked)
{
    TempFolder folder;
    // The name begins the way this running process's own entries begin, as ownedNameStart gives
    // it.
    const std::string name = platform::ownedNameStart(kPrefix) + "entry";
    folder.writeFile(name, "");
    const UniqueFd entry(::open((folder.path() + name).c_str(), O_WRONLY | O_CLOEXEC));
    ASSERT_TRUE(entry);
    GetParam().change(folder, name);

    // True only while the path still leads to the descriptor's file. When the file was removed, or
    // removed and made again, the path names nothing or a different file.
    EXPECT_EQ(platform::lockOwnEntry(entry.get(), folder.path() + name), GetParam().stillNamed);
    // Opened anew, as a clean-up opens it, it cannot be locked.
    const UniqueFd again(::open(("/proc/self/fd/" + std::to_string(entry.get())).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(again);
    // LOCK_NB makes the refused attempt return at once instead of blocking the test.
    EXPECT_NE(::flock(again.get(), LOCK_EX | LOCK_NB), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, OwnEntry,
                         testing::Values(NameChangeCase{"Unchanged", [](const TempFolder&, const std::string&) {},
                                                        true},
                                         NameChangeCase{"Removed",
                                                        [](const TempFolder& folder, const std::string& name) {
                                                            fs::remove(folder.path() + name);
                                                        },
                                                        false},
                                         NameChangeCase{"RemovedAndMadeAgain",
                                                        [](const TempFolder& folder, const std::string& name) {
                                                            // The new file has the same name but is a different
                                                            // file, so a check by name alone would accept it.
                                                            fs::remove(folder.path() + name);
                                                            folder.writeFile(name, "");
                                                        },
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
