#include "workbench/core/build_folders.h"

#include "platform/ascii.h"
#include "platform/paths.h"

#include <filesystem>
#include <system_error>

namespace workbench {
namespace {

namespace fs = std::filesystem;

// What the batch makes in the 7-Zip folder and removes itself at its end.
constexpr const char* kBatchWork[] = {"setup.7z", "setup.exe", "newcar"};

bool isBatchWork(const std::string& name)
{
    for (const char* work : kBatchWork) {
        if (platform::equalsIgnoringCase(name, work))
            return true;
    }
    return false;
}

// Removes the batch's work that an unfinished build left; the first entry that stays, if any.
std::optional<std::string> removeBatchLeftOvers(const std::string& sevenZipFolder)
{
    std::error_code error;
    for (fs::directory_iterator entry(platform::hostPath(sevenZipFolder), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code removal;
        if (isBatchWork(name) && (fs::remove_all(entry->path(), removal), removal))
            return sevenZipFolder + name;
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
    if (std::optional<std::string> stays = removeBatchLeftOvers(sevenZipFolder))
        return {.obstacle = BuildObstacle{BuildObstacle::Reason::LeftOverStays, *stays}};
    return folders;
}

}  // namespace workbench
