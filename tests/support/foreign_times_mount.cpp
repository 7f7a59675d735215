/*
 * Starts the foreign_times_fs program to serve a fresh source folder over a fresh mount-point
 * folder, then polls until the mount appears. The destructor lazily unmounts it with fusermount3
 * and reaps the server. Both temporary folders are members, so they exist before the server starts
 * and are removed only after the destructor's body has unmounted.
 */
#include "tests/support/foreign_times_mount.h"

#include "platform/process.h"

#include <csignal>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace testing_support {
namespace {

bool mountedOver(const std::string& mountPoint, const std::string& source)
{
    struct stat mounted, plain;
    // A different device number at the mount point than at the source shows that the mount is in
    // place.
    return ::stat(mountPoint.c_str(), &mounted) == 0 && ::stat(source.c_str(), &plain) == 0 &&
           mounted.st_dev != plain.st_dev;
}

}  // namespace

ForeignTimesMount::ForeignTimesMount(const ForeignTimes& times) : path_(mountPoint_.path())
{
    std::vector<std::string> arguments = {TOLVANE_FOREIGN_TIMES_FS, source_.path(), path_,
                                          "--behind=" + std::to_string(times.behind.count())};
    if (times.changeTime == ForeignTimes::ChangeTime::followsMtime)
        arguments.emplace_back("--ctime=follows-mtime");
    else if (times.changeTime == ForeignTimes::ChangeTime::fixed)
        arguments.emplace_back("--ctime=fixed");
    const std::optional<pid_t> server = platform::startInFolder(arguments, source_.path());
    if (!server)
        throw std::runtime_error("cannot start " + arguments.front());
    server_ = *server;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!mountedOver(path_, source_.path())) {
        int status = 0;
        // WNOHANG polls without blocking; a server that has already exited, for example without
        // /dev/fuse, is reaped here.
        const bool ended = ::waitpid(server_, &status, WNOHANG) == server_;
        if (ended || std::chrono::steady_clock::now() > deadline) {
            if (!ended) {
                ::kill(server_, SIGTERM);
                platform::waitForExitCode(server_);
            }
            throw std::runtime_error("cannot mount foreign_times_fs over " + path_ + " (needs /dev/fuse)");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

ForeignTimesMount::~ForeignTimesMount()
{
    // -z detaches the mount even while its files are busy; the server then ends, and
    // waitForExitCode reaps it.
    platform::runAndWait({"fusermount3", "-u", "-z", path_}, source_.path());
    platform::waitForExitCode(server_);
}

}  // namespace testing_support
