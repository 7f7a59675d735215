// Resolving a name in a folder of 5,000 files, side by side with a plain stat of the exact
// name: once in its exact case and once in another case. The times are reported as multiples
// of the plain stat after the table.
#include "bench/ratio_reporter.h"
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

BENCHMARK(plainStatOfTheExactName);
BENCHMARK(resolveTheExactCase);
BENCHMARK(resolveAnotherCase);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv, "plainStatOfTheExactName", {"resolveTheExactCase", "resolveAnotherCase"});
}
