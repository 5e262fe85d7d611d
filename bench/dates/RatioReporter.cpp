/*
 * Collects the fastest CPU time of each benchmark while the library prints its usual lines, then
 * divides those times by one another for a closing table. RunWithTable sets the order: command
 * line, agreement check, registration, runs, table. Times are kept by benchmark name, and a name
 * without a time reads as 0, which the table takes as a reason to leave the row out.
 */
#include "bench/dates/RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace kalendo::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregates such as the mean are skipped, so that only real repetitions compete for the
        // minimum.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        // The multipliers are units per second: 2 ms becomes 2 * 1e9 / 1e3 = 2,000,000 ns.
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
    if (Nanoseconds(floor) <= 0) return;
    const double icuNs = Nanoseconds(icu);
    std::printf("\n| Operation | ns per call | against | x against | ICU / operation |\n|---|---:|---|---:|---:|\n");
    for (const Row& row : rows) {
        const double ns = Nanoseconds(row.benchmark) / row.callsPerIteration;
        const std::string& reference = row.reference.empty() ? floor : row.reference;
        const Row* referenceRow = nullptr;
        // The reference may itself answer many calls per iteration, and its own row says how many.
        // Without this, ClosedFormConsecutive would count as 1,000,000 times too slow.
        for (const Row& other : rows) {
            if (other.benchmark == reference && other.reference.empty()) referenceRow = &other;
        }
        const double referenceNs = Nanoseconds(reference) / (referenceRow ? referenceRow->callsPerIteration : 1);
        if (ns <= 0 || referenceNs <= 0) continue;
        std::printf("| %s | %.2f | %s | %.2f |", row.label.c_str(), ns, reference.c_str(), ns / referenceNs);
        if (row.againstIcu && icuNs > 0) std::printf(" %.1f |\n", icuNs / ns);
        else std::printf("  |\n");
    }
    std::fflush(stdout);
}

int RunWithTable(int argc, char** argv, bool (*agree)(), void (*registerAll)(),
                 const std::vector<RatioReporter::Row>& rows, const std::string& floor, const std::string& icu) {
    std::vector<char*> arguments(argv, argv + argc);
    const bool repetitionsGiven = std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
        return std::string_view(argument).starts_with("--benchmark_repetitions");
    });
    std::string repetitions = "--benchmark_repetitions=5", interleaving = "--benchmark_enable_random_interleaving=true";
    // Giving a repetition count on the command line also leaves interleaving at the library's
    // default.
    if (!repetitionsGiven) {
        arguments.push_back(repetitions.data());
        arguments.push_back(interleaving.data());
    }
    argc = static_cast<int>(arguments.size());
    // The closing null is not counted in argc, as is usual for argv.
    arguments.push_back(nullptr);
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!agree()) return 1;
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(rows, floor, icu);
    benchmark::Shutdown();
    return 0;
}

}  // namespace kalendo::bench
