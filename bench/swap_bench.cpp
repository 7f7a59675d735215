// A swap of a 50 MB model and eleven 2 MB maps files onto 20 stock cars through the swap's copy
// routine, side by side with /bin/cp started once for each target file of the same swap. The
// swap's time is reported as a multiple of cp's after the table.
#include "bench/copy_reference.h"
#include "bench/random_file.h"
#include "bench/ratio_reporter.h"
#include "tests/support/temp_folder.h"
#include "cardata/stock_car_catalogue.h"
#include "workbench/core/swap_copy.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kStockCarCount = 20;
constexpr int kMapsFileCount = 11;
constexpr std::size_t kModelBytes = 50u << 20;
constexpr std::size_t kMapsFileBytes = 2u << 20;

// A game folder with "models" and "maps", the chosen files beside it, and the swap onto the
// first 20 car rows of the catalogue; removed at the end of the run.
class SwapFixture {
public:
    SwapFixture() : root_(folder_.path()), game_(root_ + "game/")
    {
        fs::create_directories(game_ + "models");
        fs::create_directories(game_ + "maps");
        fs::create_directories(root_ + "chosen");

        std::mt19937_64 random(42);
        sources_.model = root_ + "chosen/new.4ds";
        bench::writeRandomFile(sources_.model, kModelBytes, random);
        for (int i = 0; i < kMapsFileCount; ++i) {
            sources_.mapsFiles.push_back(root_ + "chosen/paint" + std::to_string(i) + ".bmp");
            bench::writeRandomFile(sources_.mapsFiles.back(), kMapsFileBytes, random);
        }
        for (int index = 0; static_cast<int>(targets_.stockCars.size()) < kStockCarCount; ++index)
            if (!stockcars::isHeaderRow(index))
                targets_.stockCars.push_back(stockcars::catalogueRow(index));

        // The same copies as cp commands.
        for (const std::string& mapsFile : sources_.mapsFiles)
            cpCopies_.push_back({mapsFile, game_ + "maps/" + fs::path(mapsFile).filename().string()});
        for (const stockcars::StockCarEntry& car : targets_.stockCars)
            for (const std::string* model : {&car.modelFile1, &car.modelFile2})
                cpCopies_.push_back({sources_.model, game_ + "models/" + *model});
    }

    const std::string& game() const { return game_; }
    const workbench::SwapSources& sources() const { return sources_; }
    const workbench::SwapTargets& targets() const { return targets_; }
    const bench::FileCopies& cpCopies() const { return cpCopies_; }

private:
    testing_support::TempFolder folder_;  // removed at the end of the run
    std::string root_;
    std::string game_;
    workbench::SwapSources sources_;
    workbench::SwapTargets targets_;
    bench::FileCopies cpCopies_;
};

const SwapFixture& fixture()
{
    static const SwapFixture swap;
    return swap;
}

void cpOncePerTargetFile(benchmark::State& state)
{
    const SwapFixture& swap = fixture();
    for (auto _ : state)
        bench::runCp(swap.cpCopies());
}

void swapCopyRoutine(benchmark::State& state)
{
    const SwapFixture& swap = fixture();
    for (auto _ : state)
        if (!workbench::copySwapFiles(swap.game(), swap.sources(), swap.targets()).failedSources.empty())
            state.SkipWithError("a copy failed");
}

// The copies run in the kernel, and cp in processes of its own: only the real time tells.
BENCHMARK(cpOncePerTargetFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(swapCopyRoutine)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv, "cpOncePerTargetFile", {"swapCopyRoutine"});
}
