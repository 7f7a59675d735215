// Setup packages stopped by a signal or killed outright while they run, as a player's desktop or
// terminal stops them.
#include "platform/unique_fd.h"
#include "sfx/self_extractor.h"
#include "tests/sfx/package_fixture.h"
#include "tests/support/fifo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <thread>

namespace fs = std::filesystem;
using testing_support::PackageFixture;
using RunningPackage = PackageFixture::RunningPackage;

namespace {

// Whether the condition comes true within a time that only a hung run exceeds.
bool becomesTrue(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<fs::path> entriesOf(const std::string& folder)
{
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        entries.push_back(entry.path());
    return entries;
}

bool isReady(const PackageFixture& fixture)
{
    return fs::exists(fixture.record() + "ready");
}

struct StopSignalCase {
    int number;
    const char* name;
};

void PrintTo(const StopSignalCase& c, std::ostream* out)
{
    *out << "SIG" << c.name;
}

const StopSignalCase kStopSignals[] = {{SIGHUP, "HUP"}, {SIGINT, "INT"}, {SIGQUIT, "QUIT"}, {SIGTERM, "TERM"}};

const auto kSignalName = [](const auto& info) { return std::string(info.param.name); };

// Zeros that pack small but take the extraction most of a second to write.
constexpr std::uintmax_t kLargeModelSize = std::uintmax_t(128) << 20;
constexpr const char* kLargeModel = "newcar/models/large.4ds";

std::string packageWithLargeModel(const PackageFixture& fixture)
{
    fixture.addRecordingInstaller();
    fixture.addFile(kLargeModel, "");
    fs::resize_file(fixture.stage() + kLargeModel, kLargeModelSize);
    // The fastest packing: zeros pack small at any level.
    return fixture.buildPackage("car.exe", fixture.pack("setup.7z", {"newcar/*", "-r", "-mx1"}));
}

// The large model in the extraction folder once its writing has begun.
std::optional<fs::path> largeModelBeingWritten(const PackageFixture& fixture)
{
    std::error_code error;
    for (const fs::directory_entry& folder : fs::directory_iterator(fixture.temporaryFolders(), error)) {
        const fs::path model = folder.path() / kLargeModel;
        const std::uintmax_t size = fs::file_size(model, error);
        if (!error && size > 0)
            return model;
    }
    return std::nullopt;
}

class StopSignalDuringTheExtraction : public testing::TestWithParam<StopSignalCase> {};

TEST_P(StopSignalDuringTheExtraction, RemovesTheFolderRunsNothingAndFails)
{
    PackageFixture fixture;
    RunningPackage run = fixture.start(packageWithLargeModel(fixture));
    std::optional<fs::path> model;
    ASSERT_TRUE(becomesTrue([&] { return (model = largeModelBeingWritten(fixture)).has_value(); }));
    run.pause();
    ASSERT_LT(fs::file_size(*model), kLargeModelSize) << "the extraction ended before the test could stop it";

    run.signal(GetParam().number);
    run.resume();

    EXPECT_EQ(run.wait(), sfx::kStoppedExitCodeBase + GetParam().number);
    EXPECT_FALSE(fixture.installerRan());
    EXPECT_TRUE(fs::is_empty(fixture.temporaryFolders()));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalDuringTheExtraction, testing::ValuesIn(kStopSignals), kSignalName);

// An installer that says it is ready, then waits until a stop signal comes, records its name and
// ends with exit code 9. It waits in short steps, as a shell runs a trap only between commands.
std::string installerWaitingForAStop(const PackageFixture& fixture)
{
    const std::string record = "'" + fixture.record() + "'";
    return "for signal in HUP INT QUIT TERM; do\n"
           "  trap \"echo $signal > " + record + "/signal; exit 9\" $signal\n"
           "done\n"
           ": > " + record + "/ready\n"
           "while :; do sleep 0.05; done\n";
}

class StopSignalDuringTheProgram : public testing::TestWithParam<StopSignalCase> {};

TEST_P(StopSignalDuringTheProgram, IsPassedOnAndTheFolderIsRemovedOnceTheProgramHasEnded)
{
    PackageFixture fixture;
    fixture.addRecordingInstaller(installerWaitingForAStop(fixture));
    RunningPackage run = fixture.start(fixture.buildPackage("car.exe", fixture.packTree()));
    ASSERT_TRUE(becomesTrue([&] { return isReady(fixture); }));

    run.signal(GetParam().number);

    EXPECT_EQ(run.wait(), 9);
    EXPECT_EQ(testing_support::bytesOf(fixture.record() + "signal"), GetParam().name + std::string("\n"));
    EXPECT_TRUE(fs::is_empty(fixture.temporaryFolders()));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalDuringTheProgram, testing::ValuesIn(kStopSignals), kSignalName);

// Waits until nobody holds the folder locked any more.
void waitUntilUnlocked(const fs::path& folder)
{
    const platform::UniqueFd descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(descriptor);
    ASSERT_EQ(::flock(descriptor.get(), LOCK_EX), 0);
}

TEST(FolderOfAKilledRun, IsRemovedByTheNextRunOnceNoRunOrProgramHoldsIt)
{
    PackageFixture killed;
    const testing_support::Fifo go(killed.record() + "go");
    killed.addRecordingInstaller("touch '" + killed.record() + "ready'\nread line < '" + go.path() + "'\n");
    RunningPackage run = killed.start(killed.buildPackage("car.exe", killed.packTree()));
    ASSERT_TRUE(becomesTrue([&] { return isReady(killed); }));
    const std::vector<fs::path> left = entriesOf(killed.temporaryFolders());
    ASSERT_EQ(left.size(), 1u);

    PackageFixture next;
    next.addRecordingInstaller();
    const std::string nextPackage = next.buildPackage("car.exe", next.packTree());
    const auto runNext = [&] { EXPECT_EQ(next.run(nextPackage, killed.temporaryFolders()).exitCode, 0); };

    runNext();
    EXPECT_EQ(entriesOf(killed.temporaryFolders()), left) << "removed while its run went on";

    run.signal(SIGKILL);
    EXPECT_EQ(run.wait(), 128 + SIGKILL);
    runNext();
    EXPECT_EQ(entriesOf(killed.temporaryFolders()), left) << "removed while its program still ran there";

    ::close(::open(go.path().c_str(), O_WRONLY | O_CLOEXEC));  // lets the program end
    waitUntilUnlocked(left.front());
    runNext();
    EXPECT_TRUE(fs::is_empty(killed.temporaryFolders()));
}

}  // namespace
