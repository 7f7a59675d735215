// The workbench window made and shown in a game folder with a car list of 10,000 rows and in one
// without a car list; the first is reported as a multiple of the second.
#include "bench/car_list_window_bench.h"
#include "bench/qt_bench_main.h"
#include "tests/support/scripted_dialogs.h"
#include "workbench/main_window.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kListedRows = 10000;

void showWindow(benchmark::State& state, int listedRows)
{
    const bench::CarListGameFolder game(listedRows);
    for (auto _ : state) {
        auto form = std::make_unique<workbench::TForm1>(game.programPath(),
                                                        std::make_unique<testing_support::ScriptedDialogs>());
        form->show();
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}

void BM_ShowWithoutCarList(benchmark::State& state)
{
    showWindow(state, 0);
}
BENCHMARK(BM_ShowWithoutCarList)->Unit(benchmark::kMillisecond);

void BM_ShowWithLargeCarList(benchmark::State& state)
{
    showWindow(state, kListedRows);
}
BENCHMARK(BM_ShowWithLargeCarList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreenWithRatios(argc, argv, "BM_ShowWithoutCarList", {"BM_ShowWithLargeCarList"});
}
