#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ProcessOutput {
    bool started = false;
    int exitCode = -1;  // see runWaiting; -1 when the program did not start
    std::string standardOutput;
    std::string standardError;
};

// Starts a program with standard output and standard error on two pipes and no standard
// input, drains both, waits for it to end. No shell stands between: argv[0] is the program
// (searched on PATH when it holds no "/").
ProcessOutput runCaptured(const std::vector<std::string>& argv);

// Starts a program that shares this process's standard streams and waits for it to end. Its
// exit code (128 + the signal's number when a signal ended it), or nullopt when it could not
// be started. No shell stands between; argv[0] is searched on PATH when it holds no "/".
std::optional<int> runWaiting(const std::vector<std::string>& argv);

// Starts a program with its standard streams on /dev/null and does not wait for it; its end is
// reaped on the side, so that no zombie stays behind. False when it could not be started.
bool startDetached(const std::vector<std::string>& argv);

}  // namespace platform
