/*
 * Collects CPU times per iteration while the usual console output is printed, then turns them into
 * a markdown table of ratios. ReportRuns fills nanoseconds_ and PrintTable only reads it, so
 * RunWithTable prints the table after the benchmarks have run. A name without a time reads as 0,
 * and PrintTable then leaves out the row, the ICU figure or, for the floor, the whole table.
 */
#include "bench/dates/RatioReporter.h"

#include <algorithm>
#include <cstdio>

namespace kalendo::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        // The adjusted time is in the run's own unit: 2 us becomes 2 * 1e9 / 1e6 = 2000 ns.
        const double ns = run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                          benchmark::GetTimeUnitMultiplier(run.time_unit);
        auto [it, added] = nanoseconds_.emplace(run.benchmark_name(), ns);
        if (!added) it->second = std::min(it->second, ns);
    }
}

double RatioReporter::Nanoseconds(const std::string& name) const {
    auto it = nanoseconds_.find(name);
    return it == nanoseconds_.end() ? 0 : it->second;
}

void RatioReporter::PrintTable(const std::vector<Row>& rows, const std::string& floor, const std::string& icu) const {
    const double floorNs = Nanoseconds(floor), icuNs = Nanoseconds(icu);
    if (floorNs <= 0) return;
    std::printf("\n| Operation | ns per call | x std::chrono floor | ICU / operation |\n|---|---:|---:|---:|\n");
    for (const Row& row : rows) {
        // An iteration of 400 ns that answers 4 calls counts as 100 ns per call.
        const double ns = Nanoseconds(row.benchmark) / row.callsPerIteration;
        if (ns <= 0) continue;
        std::printf("| %s | %.1f | %.2f |", row.label.c_str(), ns, ns / floorNs);
        if (row.againstIcu && icuNs > 0) std::printf(" %.1f |\n", icuNs / ns);
        else std::printf("  |\n");
    }
    std::fflush(stdout);
}

int RunWithTable(int argc, char** argv, bool (*agree)(), void (*registerAll)(),
                 const std::vector<RatioReporter::Row>& rows, const std::string& floor, const std::string& icu) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Answers that disagree end the program with 1 before anything is timed.
    if (!agree()) return 1;
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(rows, floor, icu);
    benchmark::Shutdown();
    return 0;
}

}  // namespace kalendo::bench
