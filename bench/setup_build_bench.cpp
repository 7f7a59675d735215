// The whole setup package build (staging folder, config.txt, batch, cmd, 7z, the join and the
// move) of a 50 MB model, twenty 2 MB maps files and five 1 MB sounds, side by side with a plain
// "7z a" of the same package tree. The build's time is reported as a multiple of 7z's after the
// table. The program lies beside cmd and 7zS.sfx, where the build finds them.
#include "bench/random_file.h"
#include "bench/ratio_reporter.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"
#include "workbench/core/run_and_capture.h"
#include "workbench/core/setup_package_build.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kModelBytes = 50u << 20;
constexpr int kMapsFileCount = 20;
constexpr std::size_t kMapsFileBytes = 2u << 20;
constexpr std::size_t kSoundBytes = 1u << 20;

// A game folder with its working folder, a 7-Zip folder, the modder's files, and the package
// tree staged once more as "newcar" for the plain 7z; removed at the end of the run.
class BuildFixture {
public:
    BuildFixture() : root_(folder_.path()), game_(root_ + "game/"), sevenZip_(root_ + "7-Zip/")
    {
        fs::create_directories(game_ + "tolvane");
        std::ofstream(game_ + "tolvane/installer.exe") << "installer";
        fs::create_directories(sevenZip_);
        fs::create_symlink(platform::executableFolder() + "7zS.sfx", sevenZip_ + "7zS.sfx");

        const std::string chosen = root_ + "chosen/";
        fs::create_directories(chosen);
        std::mt19937_64 random(42);
        inputs_.model = chosen + "car.4ds";
        bench::writeRandomFile(inputs_.model, kModelBytes, random);
        for (int i = 0; i < kMapsFileCount; ++i) {
            const std::string name = "car" + std::to_string(i) + ".bmp";
            inputs_.mapsFiles.push_back({name, chosen + name});
            bench::writeRandomFile(chosen + name, kMapsFileBytes, random);
        }
        for (std::size_t i = 0; i < inputs_.sounds.size(); ++i) {
            inputs_.sounds[i] = chosen + "sound" + std::to_string(i) + ".wav";
            bench::writeRandomFile(inputs_.sounds[i], kSoundBytes, random);
        }
        inputs_.carName = "Bench Car";

        workbench::stagePackageTree(game_, inputs_);
        fs::rename(game_ + "tmpcreate", root_ + "newcar");
    }

    const std::string& root() const { return root_; }
    const std::string& game() const { return game_; }
    const std::string& sevenZip() const { return sevenZip_; }
    const workbench::SetupPackageInputs& inputs() const { return inputs_; }

private:
    testing_support::TempFolder folder_;
    std::string root_;
    std::string game_;
    std::string sevenZip_;
    workbench::SetupPackageInputs inputs_;
};

const BuildFixture& fixture()
{
    static const BuildFixture build;
    return build;
}

void plainSevenZip(benchmark::State& state)
{
    const BuildFixture& build = fixture();
    const testing_support::ScopedCurrentFolder inRoot(build.root());
    for (auto _ : state) {
        if (platform::runCaptured({"7z", "a", "-t7z", "setup.7z", "newcar/*", "-r"}).standardError.size() > 0)
            state.SkipWithError("7z failed");
        state.PauseTiming();
        fs::remove(build.root() + "setup.7z");
        state.ResumeTiming();
    }
}

void wholeBuild(benchmark::State& state)
{
    const BuildFixture& build = fixture();
    const std::string package = workbench::setupPackagePath(build.game(), build.inputs().carName);
    for (auto _ : state) {
        workbench::stagePackageTree(build.game(), build.inputs());
        workbench::ensureSfxConfig(build.sevenZip());
        workbench::writeBuildBatch(build.game(), build.sevenZip(), build.inputs().carName);
        std::vector<std::string> output, errors;
        if (!workbench::RunAndCapture(workbench::buildCommandLine(build.sevenZip()), output, errors) ||
            !platform::deleteFile(package))
            state.SkipWithError("no package was built");
    }
}

// 7z and cmd run in processes of their own: only the real time tells.
BENCHMARK(plainSevenZip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(wholeBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv, "plainSevenZip", {"wholeBuild"});
}
