#include "workbench/core/build_folders.h"

#include "platform/ascii.h"
#include "platform/paths.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>

namespace workbench {
namespace {

namespace fs = std::filesystem;

// What the batch makes and removes itself at its end: the staging folder's copy, the archive and
// the joined program in the 7-Zip folder, and the staging folder in the game folder.
constexpr std::string_view kSevenZipFolderWork[] = {"setup.7z", "setup.exe", "newcar"};
constexpr std::string_view kGameFolderWork[] = {"tmpcreate"};

// Removes the batch's work that an unfinished build left in the folder, in any letter case; the
// first entry that stays, if any.
std::optional<std::string> removeBatchLeftOvers(const std::string& folder, std::span<const std::string_view> work)
{
    const auto isWork = [&work](const std::string& name) {
        return std::any_of(work.begin(), work.end(),
                           [&name](std::string_view entry) { return platform::equalsIgnoringCase(name, entry); });
    };
    std::error_code error;
    for (fs::directory_iterator entry(platform::hostPath(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code removal;
        if (isWork(name) && (fs::remove_all(entry->path(), removal), removal))
            return folder + name;
    }
    return std::nullopt;
}

}  // namespace

std::vector<int> BuildFolders::lockDescriptors() const
{
    std::vector<int> descriptors;
    for (const platform::FolderLock& lock : locks) {
        if (lock.descriptor() >= 0)
            descriptors.push_back(lock.descriptor());
    }
    return descriptors;
}

BuildFolders takeBuildFolders(const std::string& gameFolder, const std::string& sevenZipFolder)
{
    BuildFolders folders;
    for (const std::string& folder : {gameFolder, sevenZipFolder}) {
        if (!folders.locks.empty() && folders.locks.front().isOn(folder))
            continue;  // a second lock of its own on the same folder would fail
        platform::FolderLock lock = platform::FolderLock::ifFree(folder);
        if (lock.heldElsewhere())
            return {.obstacle = BuildObstacle{BuildObstacle::Reason::FolderInUse, folder}};
        folders.locks.push_back(std::move(lock));
    }
    std::optional<std::string> stays = removeBatchLeftOvers(sevenZipFolder, kSevenZipFolderWork);
    if (!stays)
        stays = removeBatchLeftOvers(gameFolder, kGameFolderWork);
    if (stays)
        return {.obstacle = BuildObstacle{BuildObstacle::Reason::LeftOverStays, *stays}};
    return folders;
}

}  // namespace workbench
