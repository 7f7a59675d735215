#pragma once
// The console table of a benchmark run, followed by each named benchmark's real time over that of
// a baseline benchmark of the same run (the medians, when the run repeats the benchmarks), and
// likewise each counter that both report, such as a peak memory.
#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string baseline, std::vector<std::string> compared)
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
          baseline_(std::move(baseline)),
          compared_(std::move(compared))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                time_[run.run_name.function_name] = run.GetAdjustedRealTime();
                for (const auto& [name, counter] : run.counters)
                    counters_[run.run_name.function_name][name] = counter.value;
            }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto baseline = time_.find(baseline_);
        if (baseline == time_.end())
            return;
        for (const std::string& name : compared_) {
            const auto compared = time_.find(name);
            if (compared != time_.end())
                GetOutputStream() << name << ": " << compared->second / baseline->second << " x " << baseline_ << "\n";
            for (const auto& [counter, value] : counters_[name]) {
                const auto baselineValue = counters_[baseline_].find(counter);
                if (baselineValue != counters_[baseline_].end())
                    GetOutputStream() << name << " " << counter << ": " << value / baselineValue->second << " x "
                                      << baseline_ << "\n";
            }
        }
    }

private:
    std::string baseline_;
    std::vector<std::string> compared_;
    std::map<std::string, double> time_;
    std::map<std::string, std::map<std::string, double>> counters_;
};

// The main of a benchmark program: runs its benchmarks and reports the ratios.
inline int runWithRatios(int argc, char** argv, std::string baseline, std::vector<std::string> compared)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(baseline), std::move(compared));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
