#include "platform/folder_names.h"

#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "tests/support/foreign_times_mount.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;
using platform::hostPath;
using testing_support::ForeignTimes;
using testing_support::ForeignTimesMount;
using testing_support::TempFolder;

namespace {

// The times that a copy keeping its source's times gives a folder.
void setTimesBack(const std::string& folder)
{
    const timespec earlier = {1577836800, 0};  // 2020-01-01
    const timespec times[2] = {earlier, earlier};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0) << folder;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// So that the changes that follow fall into one stamp of a file system counting whole seconds.
void waitForTheNextSecond()
{
    const auto now = std::chrono::system_clock::now();
    std::this_thread::sleep_until(std::chrono::ceil<std::chrono::seconds>(now) + std::chrono::milliseconds(10));
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct ForeignFolderCase {
    std::string what;
    std::optional<ForeignTimes> mount;  // none: a folder of the local file system
    bool timesSetBack;                  // the changes set the folder's times back, as cp -p does
    bool namesReadAgainAfterTheStep;    // the names were read again once the stamp stood for the step
};

// A merge from elsewhere adds "NEWCAR.4DS" to a models folder and makes a maps folder's
// "PAINT.bmp" again as "Paint.BMP", after names in both were looked up; the swap that follows
// writes onto the new model and finds the new paint file.
TEST(FolderNames, FollowChangesOfFoldersWhoseTimesComeFromElsewhere)
{
    using ChangeTime = ForeignTimes::ChangeTime;
    const std::chrono::seconds behind(5);
    const std::vector<ForeignFolderCase> cases = {
        {"times set back on a local folder", std::nullopt, true, false},
        {"times set back where ctime follows mtime", ForeignTimes{.changeTime = ChangeTime::followsMtime}, true, false},
        {"times set back where ctime follows mtime, names read after the step",
         ForeignTimes{.changeTime = ChangeTime::followsMtime}, true, true},
        {"the file system's clock 5 s behind", ForeignTimes{.behind = behind}, false, false},
        {"the file system's clock 5 s behind, its ctime fixed",
         ForeignTimes{.behind = behind, .changeTime = ChangeTime::fixed}, false, false},
    };
    for (const ForeignFolderCase& c : cases) {
        std::optional<TempFolder> local;
        std::optional<ForeignTimesMount> mount;
        if (c.mount)
            mount.emplace(*c.mount);
        else
            local.emplace();
        const std::string root = mount ? mount->path() : local->path();
        const std::string models = root + "models/";
        const std::string maps = root + "maps/";
        const auto merged = [&](const std::function<void()>& change) {
            change();
            if (c.timesSetBack) {
                setTimesBack(models);
                setTimesBack(maps);
            }
        };

        if (!c.timesSetBack)
            waitForTheNextSecond();
        merged([&] {
            fs::create_directories(models);
            fs::create_directories(maps);
            writeFile(models + "STOCK.4DS", "stock car");
            writeFile(maps + "PAINT.bmp", "old paint");
        });
        ASSERT_EQ(hostPath(root + "MODELS\\stock.4ds"), models + "STOCK.4DS") << c.what;
        ASSERT_EQ(hostPath(root + "maps\\paint.bmp"), maps + "PAINT.bmp") << c.what;
        if (c.namesReadAgainAfterTheStep) {
            std::this_thread::sleep_for(platform::kFolderStampStep + std::chrono::milliseconds(100));
            ASSERT_EQ(hostPath(root + "models\\absent.4ds"), models + "absent.4ds") << c.what;
            ASSERT_EQ(hostPath(root + "maps\\absent.bmp"), maps + "absent.bmp") << c.what;
        }
        merged([&] {
            writeFile(models + "NEWCAR.4DS", "stock car");
            fs::remove(maps + "PAINT.bmp");
            writeFile(maps + "Paint.BMP", "new paint");
        });

        platform::replaceFileContents(root + "models\\newcar.4ds", "custom car");
        EXPECT_EQ(namesIn(models), (std::vector<std::string>{"NEWCAR.4DS", "STOCK.4DS"})) << c.what;
        EXPECT_EQ(platform::readFileContents(models + "NEWCAR.4DS"), "custom car") << c.what;
        EXPECT_EQ(hostPath(root + "maps\\paint.bmp"), maps + "Paint.BMP") << c.what;
    }
}

}  // namespace
