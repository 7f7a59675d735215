// An install of a 50 MB model and twenty 2 MB maps files onto 20 stock cars at once, and onto one
// stock car selected alone (the copies and the car list update, as "Fertigstellen" runs them), each
// side by side with /bin/cp started once for each game file that the install writes the car into.
// The installs' times, and those of their copies alone, are reported as multiples of cp's after
// the table.
#include "bench/copy_reference.h"
#include "bench/random_file.h"
#include "bench/ratio_reporter.h"
#include "installer/core/car_list_update.h"
#include "installer/core/install.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kMapsFileCount = 20;
constexpr std::size_t kModelBytes = 50u << 20;
constexpr std::size_t kMapsFileBytes = 2u << 20;

// A package folder as the self-extractor leaves it, a game folder with "models" and "maps", and
// the install onto the first car rows of the catalogue, selected on the multi-choice page;
// removed at the end of the run.
class InstallFixture {
public:
    explicit InstallFixture(int stockCarCount) : package_(folder_.path() + "package/"), game_(folder_.path() + "game/")
    {
        fs::create_directories(package_ + "models");
        fs::create_directories(package_ + "maps");
        fs::create_directories(game_ + "models");
        fs::create_directories(game_ + "maps");

        std::mt19937_64 random(42);
        choices_ = {.gameFolder = game_, .packageFolder = package_, .sourceModel = package_ + "models\\new.4ds"};
        bench::writeRandomFile(package_ + "models/new.4ds", kModelBytes, random);
        for (int i = 0; i < kMapsFileCount; ++i) {
            const std::string name = "paint" + std::to_string(i) + ".bmp";
            choices_.mapsFiles.push_back(name);
            bench::writeRandomFile(package_ + "maps/" + name, kMapsFileBytes, random);
            cpCopies_.push_back({package_ + "maps/" + name, game_ + "maps/" + name});
        }
        for (int index = 0; static_cast<int>(choices_.selectedStockCars.size()) < stockCarCount; ++index) {
            if (stockcars::isHeaderRow(index))
                continue;
            choices_.selectedStockCars.push_back(index);
            const stockcars::StockCarEntry& car = stockcars::catalogueRow(index);
            for (const std::string* model : {&car.modelFile1, &car.modelFile2})
                cpCopies_.push_back({package_ + "models/new.4ds", game_ + "models/" + *model});
        }
    }

    const installer::InstallChoices& choices() const { return choices_; }
    const bench::FileCopies& cpCopies() const { return cpCopies_; }

private:
    testing_support::TempFolder folder_;  // removed at the end of the run
    std::string package_;
    std::string game_;
    installer::InstallChoices choices_;
    bench::FileCopies cpCopies_;
};

const InstallFixture& twentyRows()
{
    static const InstallFixture install(20);
    return install;
}

const InstallFixture& oneRow()
{
    static const InstallFixture install(1);
    return install;
}

void runCp(benchmark::State& state, const InstallFixture& install)
{
    for (auto _ : state)
        bench::runCp(install.cpCopies());
}

// The install as "Fertigstellen" runs it, or its copies alone: the car list update's flushed writes
// wait for the copies' data to reach the disk.
void runInstall(benchmark::State& state, const InstallFixture& install, bool withCarListUpdate)
{
    for (auto _ : state) {
        installer::InstallState wizard;
        if (!installer::copyCarFiles(install.choices(), wizard).empty())
            state.SkipWithError("a file was not installed");
        if (withCarListUpdate)
            installer::recordSwappedCars(install.choices(), wizard,
                                         [&](const std::string& message) { state.SkipWithError(message.c_str()); });
    }
}

void cpOncePerGameFile(benchmark::State& state)
{
    runCp(state, twentyRows());
}

void copyCarFiles(benchmark::State& state)
{
    runInstall(state, twentyRows(), false);
}

void installCar(benchmark::State& state)
{
    runInstall(state, twentyRows(), true);
}

void cpOncePerGameFileOfOneRow(benchmark::State& state)
{
    runCp(state, oneRow());
}

void copyCarFilesOntoOneRow(benchmark::State& state)
{
    runInstall(state, oneRow(), false);
}

void installCarOntoOneRow(benchmark::State& state)
{
    runInstall(state, oneRow(), true);
}

// The copies run in the kernel, and cp in processes of its own: only the real time tells.
BENCHMARK(cpOncePerGameFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(copyCarFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(installCar)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(cpOncePerGameFileOfOneRow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(copyCarFilesOntoOneRow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(installCarOntoOneRow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv,
                                {{"copyCarFiles", "cpOncePerGameFile"},
                                 {"installCar", "cpOncePerGameFile"},
                                 {"copyCarFilesOntoOneRow", "cpOncePerGameFileOfOneRow"},
                                 {"installCarOntoOneRow", "cpOncePerGameFileOfOneRow"}});
}
