// A console reporter whose "_min" row is the fastest repetition itself: its time and its
// throughput. (A plain minimum statistic is taken field by field, so it would pair the fastest
// time with the lowest throughput, which is the slowest repetition's.) Fastest means least CPU
// time, the figure that holds on a shared machine; rates are counted against CPU time too.
#pragma once

#include <benchmark/benchmark.h>
#include <vector>

class FastestRepetitionReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown = runs;
        for (Run& row : shown) {
            if (row.run_type != Run::RT_Aggregate || row.aggregate_name != "min") continue;
            const Run* best = nullptr;
            for (const Run& r : repetitions_) {
                if (r.run_type != Run::RT_Iteration || r.error_occurred ||
                    r.run_name.str() != row.run_name.str()) {
                    continue;
                }
                if (best == nullptr || r.GetAdjustedCPUTime() < best->GetAdjustedCPUTime())
                    best = &r;
            }
            if (best != nullptr) {
                row.iterations = best->iterations;
                row.real_accumulated_time = best->real_accumulated_time;
                row.cpu_accumulated_time = best->cpu_accumulated_time;
                row.counters = best->counters;
                continue;
            }
            // Only the statistics were handed over (--benchmark_report_aggregates_only): a rate
            // of work that is the same every iteration is inversely proportional to the time,
            // so the fastest time's rate follows from the median row's.
            for (const Run& median : runs) {
                if (median.run_type != Run::RT_Aggregate || median.aggregate_name != "median" ||
                    median.run_name.str() != row.run_name.str() || row.GetAdjustedCPUTime() <= 0) {
                    continue;
                }
                const double scale = median.GetAdjustedCPUTime() / row.GetAdjustedCPUTime();
                for (auto& [name, counter] : row.counters) {
                    const auto it = median.counters.find(name);
                    if ((counter.flags & benchmark::Counter::kIsRate) &&
                        it != median.counters.end()) {
                        counter.value = it->second.value * scale;
                    }
                }
            }
        }
        // The repetitions arrive in one call, their statistics in the next.
        if (!runs.empty() && runs.front().run_type == Run::RT_Iteration) repetitions_ = runs;
        ConsoleReporter::ReportRuns(shown);
    }

private:
    std::vector<Run> repetitions_;
};

// "min" as a statistic, so that Google Benchmark makes the row the reporter fills in.
inline double fastestStatistic(const std::vector<double>& v) {
    double m = v.empty() ? 0.0 : v.front();
    for (double x : v) m = x < m ? x : m;
    return m;
}
