#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace kalendo::bench {

// Prints the usual console lines and remembers each benchmark's fastest time per call, so that
// the run can end with a table of ratios that does not depend on the machine's speed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Nanoseconds per call of a benchmark by name, or 0 when it did not run.
    double Nanoseconds(const std::string& name) const;

    // The markdown table: each operation against the std::chrono floor (or the reference its row
    // names) and, where given, ICU. Columns: Operation | ns per call | against | x against |
    // ICU / operation; the rows are named by their labels.
    struct Row {
        std::string label;
        std::string benchmark;
        bool againstIcu;
        double callsPerIteration = 1;  // a benchmark that answers many calls in one iteration
        std::string reference = {};    // the benchmark this row is divided by, the floor when empty
    };
    void PrintTable(const std::vector<Row>& rows, const std::string& floor, const std::string& icu) const;

private:
    std::map<std::string, double> nanoseconds_;
};

// A benchmark program's main: checks that the timed answers agree with their oracle (`agree`
// says why not and gives false), registers the benchmarks, runs them, and ends with the table.
// Unless told otherwise on the command line, each benchmark runs 5 times, the repetitions of all
// of them interleaved in random order, and the table takes each one's fastest.
int RunWithTable(int argc, char** argv, bool (*agree)(), void (*registerAll)(),
                 const std::vector<RatioReporter::Row>& rows, const std::string& floor, const std::string& icu);

}  // namespace kalendo::bench
