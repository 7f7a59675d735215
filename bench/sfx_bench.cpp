// Self-extraction of a setup package that carries a 50 MB model, twenty 2 MB maps files and five
// 1 MB sounds (random bytes), side by side with "7z x" of the same archive into a fresh folder.
// Both end with the extracted folder removed; the package's installer ends at once. The
// self-extraction's time is reported as a multiple of 7z's after the table.
#include "bench/random_file.h"
#include "bench/ratio_reporter.h"
#include "platform/process.h"
#include "tests/sfx/package_fixture.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kModelBytes = 50u << 20;
constexpr int kMapsFileCount = 20;
constexpr std::size_t kMapsFileBytes = 2u << 20;
constexpr int kSoundCount = 5;
constexpr std::size_t kSoundBytes = 1u << 20;

class PackageOfACar {
public:
    PackageOfACar()
    {
        const std::string tree = fixture_.stage() + "newcar/";
        fixture_.addFile("newcar/setup.exe", "#!/bin/sh\nexit 0\n", true);
        for (const char* folder : {"models", "maps", "sounds"})
            fs::create_directories(tree + folder);
        std::mt19937_64 random(42);
        bench::writeRandomFile(tree + "models/car.4ds", kModelBytes, random);
        for (int i = 0; i < kMapsFileCount; ++i)
            bench::writeRandomFile(tree + "maps/paint" + std::to_string(i) + ".bmp", kMapsFileBytes, random);
        for (int i = 0; i < kSoundCount; ++i)
            bench::writeRandomFile(tree + "sounds/" + std::to_string(i) + ".wav", kSoundBytes, random);
        archive_ = fixture_.packTree();
        package_ = fixture_.buildPackage("car.exe", archive_);
    }

    const testing_support::PackageFixture& fixture() const { return fixture_; }
    const std::string& archive() const { return archive_; }
    const std::string& package() const { return package_; }

private:
    testing_support::PackageFixture fixture_;  // removed at the end of the run
    std::string archive_;
    std::string package_;
};

const PackageOfACar& car()
{
    static const PackageOfACar package;
    return package;
}

void sevenZipExtract(benchmark::State& state)
{
    const PackageOfACar& package = car();
    const std::string target = package.fixture().temporaryFolders() + "7z-x";
    for (auto _ : state) {
        if (platform::runCaptured({"7z", "x", "-bd", "-y", "-o" + target, package.archive()}).exitCode != 0)
            state.SkipWithError("7z x failed");
        fs::remove_all(target);
    }
}

void selfExtraction(benchmark::State& state)
{
    const PackageOfACar& package = car();
    for (auto _ : state)
        if (package.fixture().run(package.package()).exitCode != 0)
            state.SkipWithError("the package failed");
}

// Both work in processes of their own: only the real time tells.
BENCHMARK(sevenZipExtract)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(selfExtraction)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv, "sevenZipExtract", {"selfExtraction"});
}
