// Recording a duplication onto every car row of the catalogue (169 stock cars) in the workbench
// window, with a car list of 10,000 rows and with an empty one; the first is reported as a
// multiple of the second.
#include "bench/car_list_window_bench.h"
#include "bench/qt_bench_main.h"
#include "cardata/stock_car_catalogue.h"
#include "tests/support/scripted_dialogs.h"
#include "workbench/main_window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kListedRows = 10000;

std::vector<int> carRowsOfTheCatalogue()
{
    std::vector<int> rows;
    for (int index = 0; index < stockcars::kRowCount; ++index)
        if (!stockcars::isHeaderRow(index))
            rows.push_back(index);
    return rows;
}

void recordOntoAllStockCars(benchmark::State& state, int listedRows)
{
    const bench::CarListGameFolder game(listedRows);
    workbench::TForm1 form(game.programPath(), std::make_unique<testing_support::ScriptedDialogs>());
    form.mode_ = "nonsetup";
    form.duplicatedCarName_ = "Duplicate";
    const std::vector<int> stockCars = carRowsOfTheCatalogue();
    const std::vector<std::string> mapsFileNames = {"paint.bmp", "interior.tga"};
    const carlist::CarList listed = form.carList_;
    for (auto _ : state) {
        form.RecordSelectedCars(stockCars, mapsFileNames);
        state.PauseTiming();
        form.carList_ = listed;  // the recorded rows go again, so that every run appends them
        state.ResumeTiming();
    }
    state.counters["stock cars"] = static_cast<double>(stockCars.size());
}

void BM_RecordWithEmptyCarList(benchmark::State& state)
{
    recordOntoAllStockCars(state, 0);
}
BENCHMARK(BM_RecordWithEmptyCarList)->Unit(benchmark::kMillisecond);

void BM_RecordWithLargeCarList(benchmark::State& state)
{
    recordOntoAllStockCars(state, kListedRows);
}
BENCHMARK(BM_RecordWithLargeCarList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreenWithRatios(argc, argv, "BM_RecordWithEmptyCarList", {"BM_RecordWithLargeCarList"});
}
