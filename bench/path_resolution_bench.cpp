// Resolving a name in a folder of 5,000 files, side by side with a plain stat of the exact
// name: once in its exact case and once in another case. And a swap onto 20 stock cars whose
// model files are named in upper case beside 5,000 other files, side by side with /bin/cp
// started once for each target file. The times are reported as multiples of the plain stat and
// of cp after the table.
#include "bench/ratio_reporter.h"
#include "bench/swap_fixture.h"
#include "platform/paths.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr int fileCount = 5000;

// A fresh "models" folder of fileCount files, removed at the end of the run.
class ModelsFolder {
public:
    ModelsFolder()
    {
        fs::create_directory(folder_.path() + "models");
        for (int i = 0; i < fileCount; ++i)
            std::ofstream(folder_.path() + "models/car" + std::to_string(10000 + i) + ".4ds");
    }

    const std::string& root() const { return folder_.path(); }

private:
    testing_support::TempFolder folder_;
};

const ModelsFolder& modelsFolder()
{
    static const ModelsFolder folder;
    return folder;
}

void plainStatOfTheExactName(benchmark::State& state)
{
    const std::string path = modelsFolder().root() + "models/car12500.4ds";
    struct stat info;
    for (auto _ : state)
        benchmark::DoNotOptimize(::stat(path.c_str(), &info));
}

void resolveTheExactCase(benchmark::State& state)
{
    const std::string path = modelsFolder().root() + "models\\car12500.4ds";
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::hostPath(path));
}

void resolveAnotherCase(benchmark::State& state)
{
    const std::string path = modelsFolder().root() + "models\\CAR12500.4DS";
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::hostPath(path));
}

const bench::SwapFixture& upperCaseSwap()
{
    static const bench::SwapFixture swap({.stockModelsInUpperCase = true, .otherFileCount = fileCount});
    return swap;
}

void cpOntoUpperCaseModels(benchmark::State& state)
{
    bench::runCpOncePerTargetFile(state, upperCaseSwap());
}

void swapOntoUpperCaseModels(benchmark::State& state)
{
    bench::runSwapCopyRoutine(state, upperCaseSwap());
}

BENCHMARK(plainStatOfTheExactName);
BENCHMARK(resolveTheExactCase);
BENCHMARK(resolveAnotherCase);
// The copies run in the kernel, and cp in processes of its own: only the real time tells.
BENCHMARK(cpOntoUpperCaseModels)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(swapOntoUpperCaseModels)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv,
                                {{"resolveTheExactCase", "plainStatOfTheExactName"},
                                 {"resolveAnotherCase", "plainStatOfTheExactName"},
                                 {"swapOntoUpperCaseModels", "cpOntoUpperCaseModels"}});
}
