#pragma once
// A swap of a 50 MB model and eleven 2 MB maps files onto the first 20 car rows of the catalogue,
// and the same copies as cp commands, in a game folder removed at the end of the run.
#include "bench/copy_reference.h"
#include "bench/random_file.h"
#include "cardata/stock_car_catalogue.h"
#include "tests/support/temp_folder.h"
#include "workbench/core/swap_copy.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace bench {

// What the game's "models" folder holds before the swap.
struct ModelsFolderLayout {
    // The stock cars' model files, named in upper case as a copied CD or a Wine prefix may hold
    // them; otherwise the folder holds no stock files and the swap adds them.
    bool stockModelsInUpperCase = false;
    int otherFileCount = 0;
};

class SwapFixture {
public:
    static constexpr int kStockCarCount = 20;
    static constexpr int kMapsFileCount = 11;
    static constexpr std::size_t kModelBytes = 50u << 20;
    static constexpr std::size_t kMapsFileBytes = 2u << 20;

    explicit SwapFixture(ModelsFolderLayout models = {}) : root_(folder_.path()), game_(root_ + "game/")
    {
        namespace fs = std::filesystem;
        fs::create_directories(game_ + "models");
        fs::create_directories(game_ + "maps");
        fs::create_directories(root_ + "chosen");

        std::mt19937_64 random(42);
        sources_.model = root_ + "chosen/new.4ds";
        writeRandomFile(sources_.model, kModelBytes, random);
        for (int i = 0; i < kMapsFileCount; ++i) {
            sources_.mapsFiles.push_back(root_ + "chosen/paint" + std::to_string(i) + ".bmp");
            writeRandomFile(sources_.mapsFiles.back(), kMapsFileBytes, random);
        }
        for (int index = 0; static_cast<int>(targets_.stockCars.size()) < kStockCarCount; ++index)
            if (!stockcars::isHeaderRow(index))
                targets_.stockCars.push_back(stockcars::catalogueRow(index));
        for (int i = 0; i < models.otherFileCount; ++i)
            std::ofstream(game_ + "models/other" + std::to_string(10000 + i) + ".4ds");

        // The same copies as cp commands, onto the files as they are named in the folder.
        for (const std::string& mapsFile : sources_.mapsFiles)
            cpCopies_.push_back({mapsFile, game_ + "maps/" + fs::path(mapsFile).filename().string()});
        for (const stockcars::StockCarEntry& car : targets_.stockCars)
            for (const std::string* model : {&car.modelFile1, &car.modelFile2}) {
                std::string name = *model;
                if (models.stockModelsInUpperCase) {
                    std::transform(name.begin(), name.end(), name.begin(), asciiUpper);
                    std::ofstream(game_ + "models/" + name) << "stock model";
                }
                cpCopies_.push_back({sources_.model, game_ + "models/" + name});
            }
    }

    const std::string& game() const { return game_; }
    const workbench::SwapSources& sources() const { return sources_; }
    const workbench::SwapTargets& targets() const { return targets_; }
    const FileCopies& cpCopies() const { return cpCopies_; }

private:
    static char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

    testing_support::TempFolder folder_;  // removed at the end of the run
    std::string root_;
    std::string game_;
    workbench::SwapSources sources_;
    workbench::SwapTargets targets_;
    FileCopies cpCopies_;
};

// The benchmark loops of cp and of the swap's copy routine on one fixture.
inline void runCpOncePerTargetFile(benchmark::State& state, const SwapFixture& swap)
{
    for (auto _ : state)
        runCp(swap.cpCopies());
}

inline void runSwapCopyRoutine(benchmark::State& state, const SwapFixture& swap)
{
    for (auto _ : state) {
        cardata::ReplacedGameFiles replaced;  // each swap as the first of a run
        if (!workbench::copySwapFiles(swap.game(), swap.sources(), swap.targets(), replaced).failedSources.empty())
            state.SkipWithError("a copy failed");
    }
}

}  // namespace bench
