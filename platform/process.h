#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

struct ProcessOutput {
    bool started = false;
    int exitCode = -1;  // as exitCodeOf gives it; -1 when the program did not start
    std::string standardOutput;
    std::string standardError;
};

// A program's exit code from its wait status, as a shell gives it: 128 + the signal's number
// when a signal ended the program.
int exitCodeOf(int waitStatus);

// The most bytes of each stream that runCaptured keeps: the last ones the program wrote.
inline constexpr std::size_t kCapturedStreamLimit = 4 << 20;

// Starts a program with standard output and standard error on two pipes and no standard
// input, drains both, waits for it to end; of each stream it keeps the last
// kCapturedStreamLimit bytes, so that a program that prints without end cannot exhaust memory.
// No shell stands between: argv[0] is the program (searched on PATH when it holds no "/"). The
// descriptors given are handed on to the program under their own numbers, also those that close
// on exec here, so that what it starts in turn can inherit them as well.
ProcessOutput runCaptured(const std::vector<std::string>& argv, std::span<const int> handedOn = {});

// Starts a program in workingFolder (a host path) with the standard streams of this process and
// no signal blocked; a signal that this process catches has its default handling there, one that
// it ignores stays ignored. The child's id, or nullopt when it could not be started.
std::optional<pid_t> startInFolder(const std::vector<std::string>& argv, const std::string& workingFolder);

// Waits for a child to end; its exit code as exitCodeOf gives it.
int waitForExitCode(pid_t child);

// Starts a program as startInFolder does and waits for it to end; its exit code, or nullopt when
// it could not be started. As system() does, this process ignores the terminal's interrupt and
// quit signals while it waits, so that it outlives the program that they end; the program itself
// gets them as usual.
std::optional<int> runAndWait(const std::vector<std::string>& argv, const std::string& workingFolder);

// Starts a program with its standard streams on /dev/null and does not wait for it; its end is
// reaped on the side, so that no zombie stays behind. False when it could not be started.
bool startDetached(const std::vector<std::string>& argv);

}  // namespace platform
