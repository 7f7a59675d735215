#pragma once
// The console table of a benchmark run, followed by each named benchmark's real time over that of
// its baseline benchmark of the same run (the medians, when the run repeats the benchmarks).
#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bench {

// A benchmark compared with its baseline.
struct Ratio {
    std::string compared;
    std::string baseline;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios)
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), ratios_(std::move(ratios))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                time_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Ratio& ratio : ratios_) {
            const auto compared = time_.find(ratio.compared);
            const auto baseline = time_.find(ratio.baseline);
            if (compared != time_.end() && baseline != time_.end())
                GetOutputStream() << ratio.compared << ": " << compared->second / baseline->second << " x "
                                  << ratio.baseline << "\n";
        }
    }

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> time_;
};

// The main of a benchmark program: runs its benchmarks and reports the ratios.
inline int runWithRatios(int argc, char** argv, std::vector<Ratio> ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// The same with one baseline for all compared benchmarks.
inline int runWithRatios(int argc, char** argv, const std::string& baseline, const std::vector<std::string>& compared)
{
    std::vector<Ratio> ratios;
    for (const std::string& name : compared)
        ratios.push_back({name, baseline});
    return runWithRatios(argc, argv, std::move(ratios));
}

}  // namespace bench
