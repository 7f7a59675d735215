// Both programs change one car list file at once, as separate processes: no row is lost or
// doubled, the file is one the reader takes at every moment, and a writer that is killed leaves
// the file free for the others.
#include "cardata/car_list_file.h"
#include "cardata/stock_car_catalogue.h"
#include "platform/process.h"
#include "tests/support/game_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <map>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using testing::Each;
using testing::Eq;
using testing_support::GameFolder;

constexpr const char* kCarListFile = "tolvane/cars/carlist.sav";

class CarListSharingTest : public testing::Test {
protected:
    pid_t startWriter(const std::vector<std::string>& arguments) const
    {
        std::vector<std::string> argv{TOLVANE_CAR_LIST_WRITER};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const std::optional<pid_t> writer = platform::startInFolder(argv, game.path());
        EXPECT_TRUE(writer.has_value());
        return writer.value_or(-1);
    }

    // Waits for the writers' ends, reading the file over and over meanwhile: each version read
    // must be one the reader takes. The writers' exit codes.
    std::vector<int> waitReadingTheFile(const std::vector<pid_t>& writers) const
    {
        std::vector<int> exitCodes;
        for (pid_t writer : writers) {
            int status = 0;
            while (::waitpid(writer, &status, WNOHANG) == 0) {
                if (!game.exists(kCarListFile))
                    continue;
                const carlist::LoadResult loaded = carlist::parseCarList(game.readFile(kCarListFile), "carlist.sav");
                EXPECT_TRUE(loaded.rows.has_value()) << loaded.errorMessage;
                if (!loaded.rows)
                    break;
            }
            exitCodes.push_back(platform::exitCodeOf(status));
        }
        return exitCodes;
    }

    // Every car's name with the number of rows that carry it.
    std::map<std::string, int> rowsByName() const
    {
        const carlist::LoadResult loaded = carlist::parseCarList(game.readFile(kCarListFile), "carlist.sav");
        std::map<std::string, int> names;
        for (const carlist::CarListRow& row : loaded.rows.value_or(carlist::CarList{}))
            ++names[row.caption];
        return names;
    }

    // What the install writer records: one row for each car row of the catalogue.
    static std::map<std::string, int> installedRows()
    {
        std::map<std::string, int> rows;
        for (int index = 0; index < stockcars::kRowCount; ++index)
            if (!stockcars::catalogueRow(index).modelFile1.empty())
                rows["installed-" + std::to_string(index)] = 1;
        return rows;
    }

    // Waits until the file appears; false after ten seconds.
    bool appears(const std::string& relativePath) const
    {
        for (int tries = 0; tries < 1000 && !game.exists(relativePath); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return game.exists(relativePath);
    }

    bool carListFolderLocked() const
    {
        const int folder = ::open((game.path() + "tolvane/cars").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool locked = ::flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(folder);
        return locked;
    }

    GameFolder game;
};

TEST_F(CarListSharingTest, InstallsAndWorkbenchChangesAtOnceKeepEveryRowOnce)
{
    const std::vector<int> exitCodes =
        waitReadingTheFile({startWriter({"install", game.path(), "installed-", "0", "207"}),
                            startWriter({"workbench", game.path(), "first", "150"}),
                            startWriter({"workbench", game.path(), "second", "150"})});
    ASSERT_THAT(exitCodes, Each(Eq(0)));

    std::map<std::string, int> expected = installedRows();
    for (const char* workbench : {"first", "second"})
        for (int number = 0; number < 150; ++number)
            if (number % 3 != 2)  // every third row is removed again
                expected[std::string(workbench) + "-" + std::to_string(number)] = 1;
    EXPECT_EQ(rowsByName(), expected);
}

TEST_F(CarListSharingTest, AWriterKilledWhileHoldingTheLockLeavesItFree)
{
    const pid_t holder = startWriter({"hold", game.path(), game.path() + "locked"});
    ASSERT_TRUE(appears("locked"));
    EXPECT_TRUE(carListFolderLocked());
    ::kill(holder, SIGKILL);
    EXPECT_EQ(platform::waitForExitCode(holder), 128 + SIGKILL);

    EXPECT_EQ(waitReadingTheFile({startWriter({"install", game.path(), "installed-", "0", "207"})}),
              std::vector<int>{0});
    EXPECT_EQ(rowsByName(), installedRows());
}

TEST_F(CarListSharingTest, AWriterKilledHalfWayLeavesAWholeFileThatTheOthersGoOnWith)
{
    const pid_t workbench = startWriter({"workbench", game.path(), "killed", "100000"});
    ASSERT_TRUE(appears(kCarListFile));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(workbench, SIGKILL);
    EXPECT_EQ(platform::waitForExitCode(workbench), 128 + SIGKILL);

    EXPECT_EQ(waitReadingTheFile({startWriter({"install", game.path(), "installed-", "0", "207"})}),
              std::vector<int>{0});
    std::map<std::string, int> rows = rowsByName();
    std::erase_if(rows, [](const auto& row) { return row.first.starts_with("killed-") && row.second == 1; });
    EXPECT_EQ(rows, installedRows());
}

}  // namespace
