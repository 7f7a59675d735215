// The built cmd running a hostile batch of 100 MB of bare line breaks, side by side with one plain
// read of the same file by "cat". Both run as child processes: each one's real time and peak
// resident memory (the most of any iteration) are reported, and after the table as multiples of
// the plain read's. The batch is written into this benchmark's build folder and removed at the
// end of the run. The program lies beside cmd.
#include "bench/ratio_reporter.h"
#include "platform/paths.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kBatchBytes = 100u << 20;

class HostileBatch {
public:
    HostileBatch() { std::ofstream(path_, std::ios::binary) << std::string(kBatchBytes, '\n') << "exit\r\n"; }
    ~HostileBatch() { std::filesystem::remove(path_); }

    const std::string& path() const { return path_; }

private:
    std::string path_ = TOLVANE_BENCH_DATA_FOLDER "/bare_line_breaks.bat";
};

const HostileBatch& batch()
{
    static const HostileBatch file;
    return file;
}

// Runs the program with its standard streams on /dev/null, waits for it and gives its peak
// resident memory in KiB; -1 when it could not start or did not end with 0. The child is forked,
// not spawned: a spawned child shares this program's memory until it starts the program, and its
// peak would start from this program's own.
long runMeasured(const std::vector<std::string>& argv)
{
    std::vector<char*> arguments;
    for (const std::string& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int nothing = ::open("/dev/null", O_RDWR);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::dup2(nothing, stream);
        ::execvp(arguments[0], arguments.data());
        ::_exit(127);
    }
    int status;
    rusage usage;
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void measure(benchmark::State& state, const std::vector<std::string>& argv)
{
    long peakKiB = 0;
    for (auto _ : state) {
        const long peak = runMeasured(argv);
        if (peak < 0)
            state.SkipWithError("the program failed");
        peakKiB = std::max(peakKiB, peak);
    }
    state.counters["peak_KiB"] = static_cast<double>(peakKiB);
}

void plainRead(benchmark::State& state)
{
    measure(state, {"cat", batch().path()});
}

void cmdBatch(benchmark::State& state)
{
    measure(state, {platform::executableFolder() + "cmd", "/c", batch().path()});
}

// Both work in processes of their own: only the real time tells.
BENCHMARK(plainRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(cmdBatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv, "plainRead", {"cmdBatch"});
}
