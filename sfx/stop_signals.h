#pragma once
// The signals that ask a program to stop (hang-up, interrupt, quit, terminate), caught so that a
// stopped package still removes what it extracted.
#include <signal.h>
#include <optional>
#include <string>
#include <vector>

namespace sfx {

// Thrown where the work stops for a stop signal.
struct Stopped {
    int signal;
};

// While it lives, a stop signal no longer ends this process at once: the first one is kept, so
// that the work stops at its next step and unwinds, and while a program runs under runProgram
// each one is passed on to that program. A signal that this process was started ignoring stays
// ignored (nohup, a background job). One object at a time.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Throws Stopped once a stop signal came.
    void throwIfStopped() const;

    // Starts the program in workingFolder (a host path) and waits for it to end; its exit code, or
    // nullopt when it could not be started. Throws Stopped, and starts nothing, when a stop
    // signal came before.
    std::optional<int> runProgram(const std::vector<std::string>& argv, const std::string& workingFolder) const;

private:
    struct Caught {
        int signal;
        struct sigaction previous;
    };
    std::vector<Caught> caught_;
    sigset_t signals_;  // those in caught_
};

}  // namespace sfx
