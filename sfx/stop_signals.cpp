#include "sfx/stop_signals.h"

#include "platform/process.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <sys/wait.h>

namespace sfx {
namespace {

constexpr int kStopSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

volatile std::sig_atomic_t firstStopSignal = 0;
std::atomic<pid_t> runningProgram{0};
static_assert(std::atomic<pid_t>::is_always_lock_free, "read in a signal handler");

void onStopSignal(int signal, siginfo_t* info, void*)
{
    const int savedErrno = errno;
    if (firstStopSignal == 0)
        firstStopSignal = signal;
    // What the terminal sends reaches its whole foreground group, the program included already.
    const pid_t program = runningProgram.load();
    if (program > 0 && info->si_code != SI_KERNEL)
        ::kill(program, signal);
    errno = savedErrno;
}

// The signals blocked for as long as it lives; what comes meanwhile is handled when it ends.
class SignalsBlocked {
public:
    explicit SignalsBlocked(const sigset_t& signals) { ::pthread_sigmask(SIG_BLOCK, &signals, &previous_); }
    ~SignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

// Waits for the program to end without reaping it, so that its id cannot pass to another
// process while a signal may still be passed on to it.
void waitUntilEnded(pid_t program)
{
    siginfo_t ended;
    while (::waitid(P_PID, static_cast<id_t>(program), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
}

}  // namespace

StopSignals::StopSignals()
{
    firstStopSignal = 0;
    ::sigemptyset(&signals_);
    struct sigaction handler = {};
    handler.sa_sigaction = onStopSignal;
    handler.sa_flags = SA_SIGINFO | SA_RESTART;
    ::sigemptyset(&handler.sa_mask);
    for (const int signal : kStopSignals)
        ::sigaddset(&handler.sa_mask, signal);
    for (const int signal : kStopSignals) {
        struct sigaction current;
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        caught_.push_back({signal, current});
        ::sigaction(signal, &handler, nullptr);
        ::sigaddset(&signals_, signal);
    }
}

StopSignals::~StopSignals()
{
    for (const Caught& caught : caught_)
        ::sigaction(caught.signal, &caught.previous, nullptr);
}

void StopSignals::throwIfStopped() const
{
    if (const int signal = firstStopSignal)
        throw Stopped{signal};
}

std::optional<int> StopSignals::runProgram(const std::vector<std::string>& argv, const std::string& workingFolder) const
{
    std::optional<pid_t> program;
    {
        // Between the last look and the start, a stop signal waits until the program can get it.
        const SignalsBlocked blocked(signals_);
        throwIfStopped();
        program = platform::startInFolder(argv, workingFolder);
        if (!program)
            return std::nullopt;
        runningProgram = *program;
    }
    waitUntilEnded(*program);
    runningProgram = 0;
    return platform::waitForExitCode(*program);
}

}  // namespace sfx
