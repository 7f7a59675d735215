// A swap of a 50 MB model and eleven 2 MB maps files onto 20 stock cars through the swap's copy
// routine, side by side with /bin/cp started once for each target file of the same swap. The
// swap's time is reported as a multiple of cp's after the table.
#include "bench/ratio_reporter.h"
#include "bench/swap_fixture.h"

#include <benchmark/benchmark.h>

namespace {

const bench::SwapFixture& fixture()
{
    static const bench::SwapFixture swap;
    return swap;
}

void cpOncePerTargetFile(benchmark::State& state)
{
    bench::runCpOncePerTargetFile(state, fixture());
}

void swapCopyRoutine(benchmark::State& state)
{
    bench::runSwapCopyRoutine(state, fixture());
}

// The copies run in the kernel, and cp in processes of its own: only the real time tells.
BENCHMARK(cpOncePerTargetFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);
BENCHMARK(swapCopyRoutine)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv, "cpOncePerTargetFile", {"swapCopyRoutine"});
}
