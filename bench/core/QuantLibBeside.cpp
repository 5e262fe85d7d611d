/*
 * Times counting, adjusting and stepping in a TARGET calendar beside QuantLib's on the same 1,024
 * inputs, and work among 100,000 holidays beside 100. One shared set of inputs, made from a fixed
 * seed on first use, holds its TARGET days both as sys_days and as QuantLib dates, so that no
 * conversion falls within a timed call. RunWithQuantLib compares the answers first, then registers
 * and runs the benchmarks, and last looks up their times by name for a second table. It does not
 * call RegisterBesideQuantLib itself; the registerAll passed to it has to.
 */
#include "bench/core/QuantLibBeside.h"

#include <ql/time/calendars/target.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "bench/dates/CycleLoop.h"
#include "kalendo/WorkCalendar.h"

namespace kalendo::bench {
namespace {

using namespace std::chrono;

constexpr size_t kCount = 1024;
constexpr int kExcelEpoch = 25569;  // QuantLib's serial number of 1970-01-01

// Both libraries count whole days, so only the epoch differs: 1 January 2000 is day 10957 from
// 1970 and serial 10957 + 25569 = 36526. FromQuantLib subtracts the same constant.
QuantLib::Date ToQuantLib(sys_days day) {
    return QuantLib::Date(static_cast<QuantLib::Date::serial_type>(day.time_since_epoch().count() + kExcelEpoch));
}
sys_days FromQuantLib(const QuantLib::Date& date) { return sys_days{days{date.serialNumber() - kExcelEpoch}}; }

// A linear congruential generator with a fixed seed, so every run times the same inputs. The shift
// drops the low bits, which repeat with short periods in such a generator. `below` must not be
// zero.
struct Random {
    uint64_t state = 0x2545f4914f6cdd1du;
    uint64_t Next(uint64_t below) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return (state >> 33) % below;
    }
};

// Holidays on `count` random weekdays from 1 January 2000 on, ten a year.
WorkCalendar WithHolidays(size_t count, Random& random) {
    std::vector<sys_days> holidays;
    const sys_days first = 2000y / January / 1;
    while (holidays.size() < count) {
        // The range grows with the count to keep the density: 100 holidays fall within 3,651 days,
        // 100,000 within 3,650,001, about 10,000 years. Days come unsorted and can repeat, so
        // there may be fewer distinct holidays than `count`.
        const sys_days day = first + days{random.Next(static_cast<uint64_t>(count) * 365 / 10 + 1)};
        if (weekday{day} != Saturday && weekday{day} != Sunday) holidays.push_back(day);
    }
    return WorkCalendar(std::move(holidays));
}

struct Inputs {
    WorkCalendar target = WorkCalendar::Named("TARGET");
    QuantLib::Calendar theirs = QuantLib::TARGET();
    // Spans of 30 years from a day of 1990 to 2070; days of 1990 to 2100, a third of them no
    // business day; steps of 1 to 260 business days either way.
    std::array<sys_days, kCount> from, to, day;
    std::array<QuantLib::Date, kCount> qlFrom, qlTo, qlDay;
    std::array<int, kCount> moves;
    WorkCalendar few, many;  // 100 and 100,000 holidays
    std::array<sys_days, kCount> fewDay, manyDay;

    Inputs() {
        Random random;
        for (size_t i = 0; i < kCount; ++i) {
            from[i] = sys_days{1990y / January / 1} + days{random.Next(80 * 365)};
            to[i] = from[i] + days{10957};  // 30 years of 365.2425 days
            day[i] = sys_days{1990y / January / 1} + days{random.Next(110 * 365)};
            // Every third day is walked forward to a weekend or holiday, so that adjusting has
            // work to do. The other days stay as drawn and may be non-business days too.
            if (i % 3 == 0) {
                while (target.IsBusinessDay(day[i])) day[i] += days{1};
            }
            // Next(260) gives 0 to 259, so a move is 1 to 260 and never zero; odd indices then go
            // backwards.
            moves[i] = static_cast<int>(random.Next(260)) + 1;
            if (i % 2 == 1) moves[i] = -moves[i];
            qlFrom[i] = ToQuantLib(from[i]);
            qlTo[i] = ToQuantLib(to[i]);
            qlDay[i] = ToQuantLib(day[i]);
        }
        few = WithHolidays(100, random);
        many = WithHolidays(100000, random);
        for (size_t i = 0; i < kCount; ++i) {
            // Days among the holidays of each: the first ten years of both.
            fewDay[i] = sys_days{2000y / January / 1} + days{random.Next(3650)};
            // Whole steps of 365 days, up to 2,999 of them, spread these days over some 3,000
            // years of the large calendar, so that successive calls land far apart among its
            // holidays.
            manyDay[i] = fewDay[i] + days{random.Next(3000) * 365};
        }
    }
};

const Inputs& In() {
    // Built once, on the first call. QuantLibAgrees makes that call before any benchmark runs,
    // which keeps the construction out of the timings.
    static const Inputs inputs;
    return inputs;
}

// The timed answers must be QuantLib's before their speeds mean anything.
bool QuantLibAgrees() {
    const Inputs& in = In();
    for (size_t i = 0; i < kCount; ++i) {
        // With its default arguments QuantLib counts the first day and leaves out the last, so
        // BusinessDays has to treat the ends the same way to pass.
        const bool counts = in.target.BusinessDays(in.from[i], in.to[i]) ==
                            in.theirs.businessDaysBetween(in.qlFrom[i], in.qlTo[i]);
        const bool adjusts = in.target.Adjust(in.day[i], BusinessDayConvention::ModifiedFollowing) ==
                             FromQuantLib(in.theirs.adjust(in.qlDay[i], QuantLib::ModifiedFollowing));
        // QuantLib's advance by days steps from the start as it is, without adjusting it first,
        // even from a weekend. It treats a step of zero differently, but no move here is zero.
        const bool steps = in.target.AddBusinessDays(in.day[i], in.moves[i], BusinessDayConvention::Unadjusted) ==
                           FromQuantLib(in.theirs.advance(in.qlDay[i], in.moves[i], QuantLib::Days));
        if (!counts || !adjusts || !steps) {
            std::fprintf(stderr, "input %zu: Kalendo and QuantLib differ (count %d, adjust %d, step %d)\n", i, counts,
                         adjusts, steps);
            return false;
        }
    }
    return true;
}

template <class Call>
void Loop(benchmark::State& state, Call call) {
    CycleLoop<kCount>(state, call);
}

}  // namespace

// The lambdas capture nothing, since Register takes a plain function pointer; each fetches the
// inputs itself, before its loop starts. The names are keys that the rows in RunWithQuantLib
// repeat exactly, so change both together.
void RegisterBesideQuantLib() {
    Register("TARGET/BusinessDays/30y", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return in.target.BusinessDays(in.from[i], in.to[i]); });
    });
    Register("QuantLib/TARGET/businessDaysBetween/30y", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return in.theirs.businessDaysBetween(in.qlFrom[i], in.qlTo[i]); });
    });
    Register("TARGET/Adjust/ModifiedFollowing", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return in.target.Adjust(in.day[i], BusinessDayConvention::ModifiedFollowing); });
    });
    Register("QuantLib/TARGET/adjust/ModifiedFollowing", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return in.theirs.adjust(in.qlDay[i], QuantLib::ModifiedFollowing); });
    });
    Register("TARGET/AddBusinessDays/n<=260", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) {
            return in.target.AddBusinessDays(in.day[i], in.moves[i], BusinessDayConvention::Unadjusted);
        });
    });
    Register("QuantLib/TARGET/advance/n<=260", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return in.theirs.advance(in.qlDay[i], in.moves[i], QuantLib::Days); });
    });
    Register("AddBusinessDays/holidays:100/n<=260", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return in.few.AddBusinessDays(in.fewDay[i], in.moves[i]); });
    });
    Register("AddBusinessDays/holidays:100000/n<=260", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return in.many.AddBusinessDays(in.manyDay[i], in.moves[i]); });
    });
    // The same spans counted, for the cost of reaching 100,000 holidays in memory at all.
    Register("BusinessDays/holidays:100/n<=260", [](benchmark::State& s) {
        const Inputs& in = In();
        // The move is taken as calendar days here, so 260 spans about 37 weeks, not a year of
        // business days. For odd indices the second day lies before the first.
        Loop(s, [&in](size_t i) { return in.few.BusinessDays(in.fewDay[i], in.fewDay[i] + days{in.moves[i]}); });
    });
    Register("BusinessDays/holidays:100000/n<=260", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return in.many.BusinessDays(in.manyDay[i], in.manyDay[i] + days{in.moves[i]}); });
    });
}

int RunWithQuantLib(int argc, char** argv, bool (*agree)(), void (*registerAll)(),
                    const std::vector<RatioReporter::Row>& rows, const std::string& floor, const std::string& icu) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so whatever is left is a mistyped or
    // unknown one and ends the run before any work.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The caller's check runs first, and a failure in either ends the run with status 1 before
    // anything is registered or timed.
    if (!agree() || !QuantLibAgrees()) return 1;
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(rows, floor, icu);
    // In the last two rows `theirs` is no QuantLib time but Kalendo's own with 100 holidays.
    struct Beside {
        const char* label;
        const char* ours;
        const char* theirs;
    } beside[] = {
        {"`BusinessDays` over 30 years, TARGET", "TARGET/BusinessDays/30y", "QuantLib/TARGET/businessDaysBetween/30y"},
        {"`Adjust`, ModifiedFollowing, TARGET", "TARGET/Adjust/ModifiedFollowing",
         "QuantLib/TARGET/adjust/ModifiedFollowing"},
        {"`AddBusinessDays`, 1 to 260 either way, TARGET", "TARGET/AddBusinessDays/n<=260",
         "QuantLib/TARGET/advance/n<=260"},
        {"`AddBusinessDays`, 100,000 holidays beside 100", "AddBusinessDays/holidays:100000/n<=260",
         "AddBusinessDays/holidays:100/n<=260"},
        {"`BusinessDays`, 100,000 holidays beside 100", "BusinessDays/holidays:100000/n<=260",
         "BusinessDays/holidays:100/n<=260"},
    };
    std::printf("\n| Operation | Kalendo ns | beside ns | beside / Kalendo |\n|---|---:|---:|---:|\n");
    for (const Beside& row : beside) {
        const double ours = reporter.Nanoseconds(row.ours), theirs = reporter.Nanoseconds(row.theirs);
        // A row is printed only when both times are above zero, which also keeps the division
        // below defined.
        if (ours <= 0 || theirs <= 0) continue;
        // The ratio is the other time over Kalendo's: 4 ns beside 100 ns prints 25.00. In the
        // holiday rows, 20 ns beside 10 ns prints 0.50, meaning the large calendar takes twice as
        // long.
        std::printf("| %s | %.1f | %.1f | %.2f |\n", row.label, ours, theirs, theirs / ours);
    }
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}

}  // namespace kalendo::bench
