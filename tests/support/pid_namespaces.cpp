#include "tests/support/pid_namespaces.h"

#include "platform/process.h"
#include "platform/unique_fd.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>
#include <vector>

namespace testing_support {
namespace {

// A child process that runs body and ends with its result, never returning into the caller.
pid_t forkRunning(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    return child;
}

// The exit code of a child that forkRunning started, -1 for one that could not be started.
int exitCodeOf(pid_t child)
{
    return child < 0 ? -1 : platform::waitForExitCode(child);
}

}  // namespace

bool pidNamespacesAllowed()
{
    return exitCodeOf(forkRunning([] { return ::unshare(CLONE_NEWPID) == 0 ? 0 : 1; })) == 0;
}

int failuresInPidNamespaces(int namespaces, int runs, const std::function<int()>& step)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return namespaces * runs;
    const platform::UniqueFd counts(ends[0]);
    platform::UniqueFd countsInput(ends[1]);
    // The first process of a namespace is its init: it starts the runs and reaps them, and
    // passes on how many failed.
    const auto runAll = [&] {
        int failures = 0;
        for (int run = 0; run < runs; ++run)
            failures += exitCodeOf(forkRunning(step)) != 0;
        return ::write(countsInput.get(), &failures, sizeof failures) == sizeof failures ? 0 : 1;
    };
    std::vector<pid_t> namespaceMakers;
    for (int i = 0; i < namespaces; ++i)
        namespaceMakers.push_back(
            forkRunning([&] { return ::unshare(CLONE_NEWPID) == 0 ? exitCodeOf(forkRunning(runAll)) : 1; }));
    countsInput.reset();

    int failures = 0;
    for (const pid_t maker : namespaceMakers)
        failures += exitCodeOf(maker) == 0 ? 0 : runs;  // a namespace that could not run counts whole
    for (int count; ::read(counts.get(), &count, sizeof count) == sizeof count;)
        failures += count;
    return failures;
}

int execWithoutOutput(const std::vector<std::string>& command)
{
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nothing < 0 || ::dup2(nothing, STDOUT_FILENO) < 0)
        return 127;
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    return 127;
}

}  // namespace testing_support
