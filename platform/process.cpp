#include "platform/process.h"

#include "platform/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <iterator>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {

struct Pipe {
    UniqueFd readEnd;
    UniqueFd writeEnd;

    // Both ends close on exec; the child gets the write end through dup2 only.
    bool open()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        readEnd = UniqueFd(ends[0]);
        writeEnd = UniqueFd(ends[1]);
        return true;
    }
};

// What the child's standard streams become.
class SpawnActions {
public:
    SpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    void openNull(int stream)
    {
        ::posix_spawn_file_actions_addopen(&actions_, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY,
                                           0);
    }
    void connect(int stream, const UniqueFd& descriptor)
    {
        ::posix_spawn_file_actions_adddup2(&actions_, descriptor.get(), stream);
    }
    // A dup2 onto itself clears the descriptor's close-on-exec flag in the child only.
    void handOn(int descriptor) { ::posix_spawn_file_actions_adddup2(&actions_, descriptor, descriptor); }
    void changeFolder(const std::string& folder) { ::posix_spawn_file_actions_addchdir_np(&actions_, folder.c_str()); }

    // The child's id, or nullopt when the program cannot be executed (missing, not
    // executable): posix_spawnp reports that itself.
    std::optional<pid_t> spawn(const std::vector<std::string>& argv, const posix_spawnattr_t* attributes = nullptr)
    {
        if (argv.empty())
            return std::nullopt;
        std::vector<char*> arguments;
        for (const std::string& argument : argv)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        pid_t child = 0;
        if (::posix_spawnp(&child, arguments[0], &actions_, attributes, arguments.data(), environ) != 0)
            return std::nullopt;
        return child;
    }

private:
    posix_spawn_file_actions_t actions_;
};

// The child's wait status.
int waitFor(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

constexpr int kTerminalSignals[] = {SIGINT, SIGQUIT};

// The terminal's interrupt and quit signals ignored for as long as it lives.
class TerminalSignalsIgnored {
public:
    TerminalSignalsIgnored()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        for (std::size_t i = 0; i < std::size(kTerminalSignals); ++i)
            ::sigaction(kTerminalSignals[i], &ignore, &previous_[i]);
    }
    ~TerminalSignalsIgnored()
    {
        for (std::size_t i = 0; i < std::size(kTerminalSignals); ++i)
            ::sigaction(kTerminalSignals[i], &previous_[i], nullptr);
    }
    TerminalSignalsIgnored(const TerminalSignalsIgnored&) = delete;
    TerminalSignalsIgnored& operator=(const TerminalSignalsIgnored&) = delete;

private:
    struct sigaction previous_[std::size(kTerminalSignals)];
};

// Start-up attributes that give a child no blocked signal, whatever this process blocks, and
// the default handling of the signals given, whatever this process does with them.
class ChildSignals {
public:
    explicit ChildSignals(const sigset_t& defaults)
    {
        ::posix_spawnattr_init(&attributes_);
        sigset_t none;
        ::sigemptyset(&none);
        ::posix_spawnattr_setsigmask(&attributes_, &none);
        ::posix_spawnattr_setsigdefault(&attributes_, &defaults);
        ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~ChildSignals() { ::posix_spawnattr_destroy(&attributes_); }
    ChildSignals(const ChildSignals&) = delete;
    ChildSignals& operator=(const ChildSignals&) = delete;

    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

std::optional<pid_t> spawnInFolder(const std::vector<std::string>& argv, const std::string& workingFolder,
                                   const sigset_t& defaultSignals)
{
    SpawnActions actions;
    actions.changeFolder(workingFolder);
    const ChildSignals childSignals(defaultSignals);
    return actions.spawn(argv, childSignals.get());
}

void keepLastBytes(std::string& text, std::size_t count)
{
    if (text.size() > count)
        text.erase(0, text.size() - count);
}

// Appends what was read to what is kept of a stream. The text may grow to twice the limit before
// its front goes, so that dropping the front costs little per byte read.
void keepTail(std::string& text, std::string_view read)
{
    text += read;
    if (text.size() > 2 * kCapturedStreamLimit)
        keepLastBytes(text, kCapturedStreamLimit);
}

// Reads both pipes as data comes, so that a child filling one of them never waits for us.
void drain(const UniqueFd& output, const UniqueFd& error, std::string& outputText, std::string& errorText)
{
    pollfd streams[2] = {{output.get(), POLLIN, 0}, {error.get(), POLLIN, 0}};
    std::string* texts[2] = {&outputText, &errorText};
    char buffer[1 << 16];
    while (streams[0].fd >= 0 || streams[1].fd >= 0) {
        if (::poll(streams, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        for (int i = 0; i < 2; ++i) {
            if (streams[i].fd < 0 || streams[i].revents == 0)
                continue;
            const ssize_t count = ::read(streams[i].fd, buffer, sizeof buffer);
            if (count > 0)
                keepTail(*texts[i], std::string_view(buffer, static_cast<std::size_t>(count)));
            else if (count == 0 || errno != EINTR)
                streams[i].fd = -1;  // poll leaves out a negative descriptor
        }
    }
}

}  // namespace

ProcessOutput runCaptured(const std::vector<std::string>& argv, std::span<const int> handedOn)
{
    ProcessOutput result;
    Pipe output, error;
    if (!output.open() || !error.open())
        return result;

    SpawnActions actions;
    actions.openNull(STDIN_FILENO);
    actions.connect(STDOUT_FILENO, output.writeEnd);
    actions.connect(STDERR_FILENO, error.writeEnd);
    for (const int descriptor : handedOn)
        actions.handOn(descriptor);
    const std::optional<pid_t> child = actions.spawn(argv);
    // Only the child may hold the write ends now, so the pipes end when it does.
    output.writeEnd.reset();
    error.writeEnd.reset();
    if (!child)
        return result;

    result.started = true;
    drain(output.readEnd, error.readEnd, result.standardOutput, result.standardError);
    for (std::string* text : {&result.standardOutput, &result.standardError})
        keepLastBytes(*text, kCapturedStreamLimit);
    result.exitCode = exitCodeOf(waitFor(*child));
    return result;
}

int exitCodeOf(int waitStatus)
{
    return WIFSIGNALED(waitStatus) ? 128 + WTERMSIG(waitStatus) : WEXITSTATUS(waitStatus);
}

std::optional<pid_t> startInFolder(const std::vector<std::string>& argv, const std::string& workingFolder)
{
    sigset_t none;
    ::sigemptyset(&none);
    return spawnInFolder(argv, workingFolder, none);
}

int waitForExitCode(pid_t child)
{
    return exitCodeOf(waitFor(child));
}

std::optional<int> runAndWait(const std::vector<std::string>& argv, const std::string& workingFolder)
{
    sigset_t terminalSignals;
    ::sigemptyset(&terminalSignals);
    for (const int signal : kTerminalSignals)
        ::sigaddset(&terminalSignals, signal);
    const TerminalSignalsIgnored ignored;
    const std::optional<pid_t> child = spawnInFolder(argv, workingFolder, terminalSignals);
    if (!child)
        return std::nullopt;
    return waitForExitCode(*child);
}

bool startDetached(const std::vector<std::string>& argv)
{
    SpawnActions actions;
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        actions.openNull(stream);
    const std::optional<pid_t> child = actions.spawn(argv);
    if (child)
        std::thread(waitFor, *child).detach();
    return child.has_value();
}

}  // namespace platform
