// The installer's reading of a package's setup.ini and readme.txt, each 100 MB of lines it never
// uses, side by side with one plain read of a file of that size. Each reader's time is reported as
// a multiple of the plain read's after the table, and its peak memory, in the table, as a multiple
// of the file's size. The files are made in the build folder and removed at the end of the run.
#include "bench/ratio_reporter.h"
#include "installer/core/readme.h"
#include "installer/core/setup_ini.h"
#include "platform/atomic_write.h"
#include "tests/support/allocation_meter.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kFileBytes = 100u << 20;

// A package folder holding a setup.ini of its three lines and then bare line breaks, and a
// readme.txt whose section holds one line and then key lines that no reader asks for, so that
// each of the keys 1 to 100 but the first is looked for up to the end of the file.
class PackageFixture {
public:
    PackageFixture() : folder_(TOLVANE_BENCH_DATA_FOLDER "/package_reading/")
    {
        fs::create_directories(folder_);
        write("setup.ini", "Coupe, Hans, hans@example.org\r\ncoupe00.4ds\r\n\r\n", "\r\n");
        write("readme.txt", "[deutsch]\r\n1=Ein offener Roadster.\r\n", "x=y\r\n");
    }

    ~PackageFixture()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    const std::string& folder() const { return folder_; }

private:
    // The head, then the filler repeated up to the file size.
    void write(const std::string& name, const std::string& head, const std::string& filler) const
    {
        std::string bytes = head;
        bytes.reserve(kFileBytes);
        while (bytes.size() + filler.size() <= kFileBytes)
            bytes += filler;
        std::ofstream(folder_ + name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }

    std::string folder_;
};

const PackageFixture& fixture()
{
    static const PackageFixture package;
    return package;
}

// Runs the read once per iteration and puts its peak memory over the file's size into the table.
template <class Read>
void measure(benchmark::State& state, Read read)
{
    fixture();  // the files are made before the clock runs
    std::size_t peakBytes = 0;
    for (auto _ : state) {
        const testing_support::AllocationMeter meter;
        benchmark::DoNotOptimize(read());
        peakBytes = std::max(peakBytes, meter.peakBytes());
    }
    state.counters["peak/file"] = static_cast<double>(peakBytes) / kFileBytes;
}

void plainReadOfTheFile(benchmark::State& state)
{
    measure(state, [] { return platform::readFileContents(fixture().folder() + "readme.txt"); });
}

void readSetupIni(benchmark::State& state)
{
    measure(state, [] { return installer::readSetupIni(fixture().folder()); });
}

void readReadme(benchmark::State& state)
{
    measure(state, [] { return installer::readReadme(fixture().folder() + "readme.txt", "deutsch"); });
}

BENCHMARK(plainReadOfTheFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(readSetupIni)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(readReadme)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv, "plainReadOfTheFile", {"readSetupIni", "readReadme"});
}
