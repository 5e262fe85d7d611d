// Working calendars in a loop: business days between two days of a century with ten holidays
// a year, beside the same count without holidays (the floor) and RetBusDays; then the named
// TARGET calendar beside QuantLib 1.29's TARGET in the same run (counts over 30 years, adjusting
// and stepping up to 260 business days), and steps in calendars of 100 and of 100,000 holidays.
// Ends with two tables of ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/dates/CycleLoop.h"
#include "bench/dates/RatioReporter.h"
#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/WorkCalendar.h"
#include "bench/core/QuantLibBeside.h"

namespace kalendo::bench {
namespace {

using namespace std::chrono;

constexpr size_t kCount = 1024;  // a power of two, so the index wraps with a mask
constexpr int kFirstYear = 2000, kYears = 100;

struct Random {
    uint64_t state = 0x9e3779b97f4a7c15u;
    uint64_t Next(uint64_t below) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return (state >> 33) % below;
    }
};

// Ten holidays in every year of the century, each on a Monday to Friday.
std::vector<sys_days> Holidays(Random& random) {
    std::vector<sys_days> holidays;
    for (int y = kFirstYear; y < kFirstYear + kYears; ++y) {
        const sys_days newYear = year{y} / January / 1;
        for (size_t inYear = 0; inYear < 10;) {
            const sys_days day = newYear + days{random.Next(365)};
            const unsigned weekday = year_month_weekday{day}.weekday().c_encoding();
            if (weekday == 0 || weekday == 6) continue;
            holidays.push_back(day);
            ++inYear;
        }
    }
    return holidays;
}

// Pairs of days anywhere in the century, in either order, as days and as date values.
struct Inputs {
    std::array<sys_days, kCount> from, to;
    std::array<DateValue, kCount> fromValue, toValue;
    std::array<int64_t, kCount> moves;
    WorkCalendar mondayToFriday, withHolidays;

    Inputs() {
        Random random;
        withHolidays = WorkCalendar(Holidays(random));
        const sys_days first = year{kFirstYear} / January / 1;
        for (size_t i = 0; i < kCount; ++i) {
            from[i] = first + days{random.Next(365 * kYears)};
            to[i] = first + days{random.Next(365 * kYears)};
            fromValue[i] = DateValue::FromDayNumber(from[i].time_since_epoch().count() + 25569);
            toValue[i] = DateValue::FromDayNumber(to[i].time_since_epoch().count() + 25569);
            moves[i] = static_cast<int64_t>(random.Next(2000)) - 1000;
        }
    }
};

const Inputs& In() {
    static const Inputs inputs;
    return inputs;
}

const clsDateUtilities du;

// Mondays to Fridays before `day`, counted from a Monday long before any input: the count
// without holidays as plain std::chrono arithmetic, with nothing of a working calendar.
int64_t ChronoWeekdaysBefore(sys_days day) {
    const int64_t sinceMonday = (day - sys_days{year{1} / January / 1}).count();  // 1 January 1 was a Monday
    return sinceMonday / 7 * 5 + std::min<int64_t>(sinceMonday % 7, 5);
}

// The three counts without holidays must agree before their speeds mean anything; says where
// they do not.
bool CountsAgree() {
    for (size_t i = 0; i < kCount; ++i) {
        const int64_t chrono = ChronoWeekdaysBefore(In().to[i]) - ChronoWeekdaysBefore(In().from[i]);
        const int64_t calendar = In().mondayToFriday.BusinessDays(In().from[i], In().to[i]);
        const int64_t retBusDays = du.RetBusDays(In().fromValue[i], In().toValue[i]);
        if (chrono != calendar || (calendar < 0 ? -calendar : calendar) != retBusDays) {
            std::fprintf(stderr, "pair %zu: std::chrono %lld, BusinessDays %lld, RetBusDays %lld\n", i,
                         static_cast<long long>(chrono), static_cast<long long>(calendar),
                         static_cast<long long>(retBusDays));
            return false;
        }
    }
    return true;
}

template <class Call>
void Loop(benchmark::State& state, Call call) {
    CycleLoop<kCount>(state, call);
}

// Each benchmark takes the inputs once, outside its loop, so that only the call is timed.
void RegisterAll() {
    Register("ChronoMondayToFriday", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return ChronoWeekdaysBefore(in.to[i]) - ChronoWeekdaysBefore(in.from[i]); });
    });
    Register("MondayToFriday", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return in.mondayToFriday.BusinessDays(in.from[i], in.to[i]); });
    });
    Register("BusinessDays", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return in.withHolidays.BusinessDays(in.from[i], in.to[i]); });
    });
    Register("RetBusDays", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return du.RetBusDays(in.fromValue[i], in.toValue[i]); });
    });
    Register("IsBusinessDay", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return in.withHolidays.IsBusinessDay(in.from[i]); });
    });
    Register("AddBusinessDays", [](benchmark::State& s) {
        const Inputs& in = In();
        Loop(s, [&in](size_t i) { return in.withHolidays.AddBusinessDays(in.from[i], in.moves[i]); });
    });
    RegisterBesideQuantLib();
}

}  // namespace
}  // namespace kalendo::bench

int main(int argc, char** argv) {
    return kalendo::bench::RunWithQuantLib(
        argc, argv, kalendo::bench::CountsAgree, kalendo::bench::RegisterAll,
        {
            {"Monday-Friday count, plain std::chrono", "ChronoMondayToFriday", false},
            {"BusinessDays, Monday-Friday, no holidays (the floor)", "MondayToFriday", false},
            {"BusinessDays, 10 holidays a year over 100 years", "BusinessDays", false},
            {"RetBusDays", "RetBusDays", false},
            {"IsBusinessDay, 10 holidays a year", "IsBusinessDay", false},
            {"AddBusinessDays, up to 1000 days, 10 holidays a year", "AddBusinessDays", false},
        },
        "MondayToFriday", "");
}
