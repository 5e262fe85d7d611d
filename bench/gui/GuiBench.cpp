// Start-up of the kalendo window to its first paint beside a bare Qt window with one button and
// beside the same window written in plain Qt widgets, each a program of its own started the same
// way on the offscreen platform; and one
// FillControlDates of 53 weeks into Combo1 beside the same list filled with plain QComboBox
// calls. Ends with a table of ratios.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QDate>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/gui/FirstPaint.h"
#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/demo/frmKalendo.h"
#include "kalendo/platform/environment/Environment.h"
#include "kalendo/platform/forms/Application.h"

extern char** environ;

namespace kalendo::bench {
namespace {

// The environment of this process with the offscreen platform, for both programs alike.
std::vector<char*> OffscreenEnvironment(std::vector<std::string>& storage) {
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::string(*entry).rfind("QT_QPA_PLATFORM=", 0) != 0) storage.emplace_back(*entry);
    }
    storage.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> pointers;
    for (std::string& entry : storage) pointers.push_back(entry.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Seconds from just before the program is started to the end of its window's first paint, as
// the program reports it; std::nullopt when it could not be started or reported nothing.
std::optional<double> SecondsToFirstPaint(const char* program) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    std::vector<std::string> storage;
    std::vector<char*> environment = OffscreenEnvironment(storage);
    char* arguments[] = {const_cast<char*>(program), nullptr};

    pid_t child = 0;
    const long long started = MonotonicNanoseconds();
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
    close(pipe_fds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const long long painted = std::atoll(output.c_str());
    if (painted <= started) return std::nullopt;
    return static_cast<double>(painted - started) / 1e9;
}

// The three programs in turn, in an order that rotates every iteration, so that each sees the
// same machine: the kalendo window's time is the benchmark's; the bare window's and the plain
// Qt peer's, and the kalendo window's ratio to each (of their sums), are counters.
void StartupToFirstPaint(benchmark::State& state) {
    const char* const programs[] = {KALENDO_WINDOW_PROGRAM, BARE_WINDOW_PROGRAM, PLAIN_QT_WINDOW_PROGRAM};
    double sums[3] = {0, 0, 0};
    int first = 0;
    for (auto _ : state) {
        double seconds[3] = {0, 0, 0};
        bool reported = true;
        for (int k = 0; k < 3 && reported; ++k) {
            const int which = (first + k) % 3;
            const std::optional<double> measured = SecondsToFirstPaint(programs[which]);
            reported = measured.has_value();
            if (reported) seconds[which] = *measured;
        }
        first = (first + 1) % 3;
        if (!reported) {
            state.SkipWithError("a window program did not report its first paint");
            break;
        }
        state.SetIterationTime(seconds[0]);
        for (int which = 0; which < 3; ++which) sums[which] += seconds[which];
    }
    if (sums[1] <= 0 || sums[2] <= 0) return;
    const double iterations = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = benchmark::Counter(sums[1] * 1e3 / iterations);
    state.counters["plain_qt_ms"] = benchmark::Counter(sums[2] * 1e3 / iterations);
    state.counters["ratio"] = benchmark::Counter(sums[0] / sums[1]);
    state.counters["ratio_plain_qt"] = benchmark::Counter(sums[0] / sums[2]);
}

DateValue CivilDay(int32_t year, int32_t month, int32_t day) {
    return DateValue::FromDayNumber(DayNumberFromCivil(year, month, day));
}

// The weeks of 2024 (53, from 1 January) into the shown window's Combo1, today's week selected.
void FillControlDates53(benchmark::State& state) {
    const environment::ScopedPin pin(CivilDay(2024, 3, 10));
    frmKalendo window;
    window.Show();
    const clsDateUtilities dates;
    const Variant first = CivilDay(2024, 1, 1);
    for (auto _ : state) dates.FillControlDates(window.Combo1, first, true, true, Variant(int32_t{2024}), 0);
    if (window.Combo1.ListCount() != 53) state.SkipWithError("Combo1 did not get 53 weeks");
    window.Unload();
}

// The same list with the same texts and item data through QComboBox alone.
void QComboBoxFill53(benchmark::State& state) {
    QComboBox combo;
    combo.setEditable(true);
    combo.show();
    const QDate first(2024, 1, 1);
    for (auto _ : state) {
        combo.clear();
        for (int week = 1; week <= 53; ++week) {
            combo.addItem(first.addDays(7 * (week - 1)).toString(QStringLiteral("MM/dd/yyyy")), week);
        }
        combo.setCurrentIndex(9);
    }
}

// Keeps the console output and, per benchmark, its median (or only) real time and counters.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && (run.run_type == Run::RT_Aggregate || run.repetitions > 1)) continue;
            Figures& figures = figures_[run.run_name.function_name];
            figures.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters) figures.counters[name] = counter.value;
        }
    }

    void PrintTable() const {
        std::printf("\n| Measured | time | yardstick | ratio |\n|---|---:|---:|---:|\n");
        if (const Figures* startup = Find("StartupToFirstPaint"); startup && startup->counters.count("ratio")) {
            std::printf("| kalendo window, start to first paint / bare Qt window with one button (median) | %.2f ms | %.2f ms | %.2f |\n",
                        startup->seconds * 1e3, startup->counters.at("bare_ms"), startup->counters.at("ratio"));
            std::printf("| kalendo window, start to first paint / the same window in plain Qt widgets (median) | %.2f ms | %.2f ms | %.2f |\n",
                        startup->seconds * 1e3, startup->counters.at("plain_qt_ms"), startup->counters.at("ratio_plain_qt"));
        }
        const Figures* fill = Find("FillControlDates53");
        const Figures* plain = Find("QComboBoxFill53");
        if (fill && plain && plain->seconds > 0) {
            std::printf("| FillControlDates, 53 weeks into Combo1 / the same fill by plain QComboBox calls | %.1f us | %.1f us | %.2f |\n",
                        fill->seconds * 1e6, plain->seconds * 1e6, fill->seconds / plain->seconds);
        }
        std::fflush(stdout);
    }

private:
    struct Figures {
        double seconds = 0;
        std::map<std::string, double> counters;
    };
    const Figures* Find(const std::string& name) const {
        const auto found = figures_.find(name);
        return found == figures_.end() ? nullptr : &found->second;
    }
    std::map<std::string, Figures> figures_;
};

}  // namespace
}  // namespace kalendo::bench

int main(int argc, char** argv) {
    using namespace kalendo::bench;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kalendo::forms::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    benchmark::RegisterBenchmark("StartupToFirstPaint", StartupToFirstPaint)
        ->UseManualTime()
        ->Iterations(10)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FillControlDates53", FillControlDates53)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("QComboBoxFill53", QComboBoxFill53)->Unit(benchmark::kMicrosecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    return 0;
}
