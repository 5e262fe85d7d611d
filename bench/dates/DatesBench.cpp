// Speed of the date utilities called in a loop, beside the same week-number question answered
// by ICU, by Hinnant's iso_week and by plain std::chrono (the naive search and the closed form,
// which is the floor). Ends with a table of ratios, each against the reference its row names.
#include <benchmark/benchmark.h>
#include <date/iso_week.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/dates/ChronoWeek.h"
#include "bench/dates/CycleLoop.h"
#include "bench/dates/RatioReporter.h"
#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/Week.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo::bench {

// The three long benchmarks handle this many days in one iteration, and main divides their times
// by the same constant to get a time per day, so the two must stay equal.
constexpr size_t kSpanDays = 1'000'000;

namespace {

constexpr size_t kCount = 1024;  // a power of two, so the index wraps with a mask

// The first day of the Monday week-year that holds `day`, which lies in `year`.
Variant WeekYearStart(const clsDateUtilities& du, int32_t year, int64_t day) {
    // The year goes in as a 16-bit Variant, and the 2 asks for weeks that begin on Monday.
    auto first = [&](int32_t y) { return du.RetFirstDayOfYear(2, Variant(static_cast<int16_t>(y))); };
    // Days at the start of January can still belong to the week-year before. Under the six-day
    // Monday rule week 1 of 2021 begins on 4 January, so 1 January 2021 gets the start of 2020,
    // which is 6 January 2020.
    if (day < first(year).Date().DayNumber()) return first(year - 1);
    // The opposite case at the end of December: 1 January 2019 is a Tuesday, so its week has six
    // days in 2019 and 31 December 2018 already belongs to week-year 2019.
    if (day >= first(year + 1).Date().DayNumber()) return first(year + 1);
    return first(year);
}

// Dates spread over 1900 to 2099, with what a caller in a loop would hold beside each.
struct Inputs {
    // Slot i of every array describes the same date, so a benchmark can combine arrays by one
    // index.
    std::array<DateValue, kCount> dates;
    std::array<Variant, kCount> dateVariants;
    std::array<Variant, kCount> firstDays;  // the first day of the date's week-year, Monday weeks
    // The calendar year, which near 1 January can differ from the week-year that firstDays is
    // taken from.
    std::array<Variant, kCount> years;      // 16-bit
    std::array<std::string, kCount> texts;  // "mm/dd/yyyy"
    std::array<std::chrono::sys_days, kCount> chronoDays;
    std::array<UDate, kCount> icuMillis;

    Inputs() {
        const clsDateUtilities du;
        // The end is exclusive: span is 73,049 days, so the offsets run from 0 to 73,048 and the
        // last possible date is 31 December 2099.
        const int64_t from = DayNumberFromCivil(1900, 1, 1), span = DayNumberFromCivil(2100, 1, 1) - from;
        // A fixed seed gives the same dates in every run, which keeps the times of separate runs
        // comparable.
        uint64_t seed = 0x9e3779b97f4a7c15u;
        for (size_t i = 0; i < kCount; ++i) {
            seed = seed * 6364136223846793005u + 1442695040888963407u;
            // The multiplication above wraps modulo 2^64, which leaves the low bits of the seed
            // with short periods. The shift keeps the upper 31 bits, still far more than span
            // needs.
            const int64_t day = from + static_cast<int64_t>((seed >> 33) % static_cast<uint64_t>(span));
            // The dates carry a fraction beside the day number; chronoDays and icuMillis below are
            // made from the day alone.
            dates[i] = DateValue::FromDayNumber(day, 0.375);
            dateVariants[i] = Variant(dates[i]);
            years[i] = Variant(static_cast<int16_t>(Year(dates[i])));
            firstDays[i] = WeekYearStart(du, Year(dates[i]), day);
            texts[i] = Format(dateVariants[i], "mm/dd/yyyy");
            chronoDays[i] = civil::SysDaysFromDayNumber(day);
            // ICU counts milliseconds from the start of 1970 in a double, and a day has 86,400,000
            // of them, so 2 January 1970 is 86400000.0.
            icuMillis[i] = static_cast<double>(civil::DaysFromDayNumber(day)) * 86400000.0;
        }
    }
};

// The arrays are filled on the first call and kept. Staying out of line keeps that construction
// code from being inlined into the timed loops through In().
[[gnu::noinline]] const Inputs& MadeInputs() {
    static const Inputs inputs;
    return inputs;
}

// Small enough to be inlined, so that the timed loops pay one load for their inputs, not a call.
inline const Inputs& In() {
    // Only the first call reaches MadeInputs. WeekNumbersAgree makes that call before any
    // benchmark is registered, so no timed loop pays for filling the arrays.
    static const Inputs& inputs = MadeInputs();
    return inputs;
}

// At namespace scope, the lambdas below can use it without a capture. The Inputs constructor makes
// an instance of its own and does not depend on this one.
const clsDateUtilities du;

// 1,000,000 days in a row from 1 January 1900.
const std::vector<std::chrono::sys_days>& Consecutive() {
    // Built on the first call and then shared. Both benchmarks that use it call it ahead of their
    // timed loop, so the building is not measured.
    static const std::vector<std::chrono::sys_days> days = [] {
        std::vector<std::chrono::sys_days> made(kSpanDays);
        const std::chrono::sys_days first{std::chrono::year{1900} / std::chrono::January / 1};
        // The last index, 999,999, falls in November 4637, so the run crosses year ends of every
        // kind, century years included.
        for (size_t i = 0; i < kSpanDays; ++i) made[i] = first + std::chrono::days{static_cast<int64_t>(i)};
        return made;
    }();
    return days;
}

// Makes an ICU calendar for Monday weeks with six days in week 1, proleptic Gregorian.
std::unique_ptr<icu::GregorianCalendar> IcuCalendar() {
    UErrorCode status = U_ZERO_ERROR;
    // GMT has no offset, so a midnight taken from icuMillis stays on its own day.
    auto calendar = std::make_unique<icu::GregorianCalendar>(*icu::TimeZone::getGMT(), status);
    // By default ICU switches to the Julian calendar for dates before October 1582. Moving the
    // change to the earliest date leaves Gregorian rules throughout.
    calendar->setGregorianChange(U_DATE_MIN, status);
    calendar->setFirstDayOfWeek(UCAL_MONDAY);
    // Week 1 is then the first Monday week with at least six days in the year, so it begins
    // between 31 December and 6 January.
    calendar->setMinimalDaysInFirstWeek(6);
    // ICU calls do nothing once status holds a failure, so one test at the end covers the steps
    // above. The move is explicit because a conditional expression would otherwise try to copy the
    // unique_ptr.
    return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

// The three week-number benchmarks must answer the same question; says where they do not.
bool WeekNumbersAgree() {
    // Compares every input date and stops at the first difference. A false result makes
    // RunWithTable return 1 before anything is timed.
    auto calendar = IcuCalendar();
    if (!calendar) return false;
    for (size_t i = 0; i < kCount; ++i) {
        UErrorCode status = U_ZERO_ERROR;
        calendar->setTime(In().icuMillis[i], status);
        const int32_t icu = calendar->get(UCAL_WEEK_OF_YEAR, status);
        const int chrono = ChronoWeekNumber(In().chronoDays[i]);
        // The template argument is the least number of days week 1 must have in the year. The two
        // rules give different answers: 1 January 2021 is in week 52 by the six-day rule but in
        // week 53 by the ISO rule, so each is checked against its own reference.
        const int closedForm = ClosedFormWeekNumber<6>(In().chronoDays[i]);
        const int isoClosedForm = ClosedFormWeekNumber<4>(In().chronoDays[i]);
        // The date is rebuilt from its day count as the library's own sys_days, and the week
        // number converts to int by way of unsigned, the explicit conversion that its type offers.
        const auto hinnant = static_cast<int>(static_cast<unsigned>(
            iso_week::year_weeknum_weekday{date::sys_days{In().chronoDays[i].time_since_epoch()}}.weeknum()));
        // The closed forms are checked first, the six-day one against the naive search and the ISO
        // one against both iso_week and ToWeekDate, because the closed form is the floor that the
        // table divides by.
        if (closedForm != chrono || isoClosedForm != hinnant ||
            isoClosedForm != ToWeekDate(In().chronoDays[i], WeekRule::Iso()).week) {
            std::fprintf(stderr, "closed forms differ for %s: six-day %d (naive %d), ISO %d (iso_week %d)\n",
                         In().texts[i].c_str(), closedForm, chrono, isoClosedForm, hinnant);
            return false;
        }
        // RetWeekNumber counts from the first day it is handed, so this also tests WeekYearStart:
        // a wrong week-year there would show as a wrong week here.
        const int16_t ours = du.RetWeekNumber(In().dates[i], In().firstDays[i]).Integer();
        const int core = ToWeekDate(In().chronoDays[i], WeekRule::SixDay(std::chrono::Monday)).week;
        // A failed ICU call counts as a difference, since the number that get returned then means
        // nothing.
        if (U_FAILURE(status) || icu != chrono || icu != ours || icu != core) {
            std::fprintf(stderr, "week numbers differ for %s: ICU %d, std::chrono %d, RetWeekNumber %d, ToWeekDate %d\n",
                         In().texts[i].c_str(), icu, chrono, ours, core);
            return false;
        }
    }
    return true;
}

// The calls passed in index the Inputs arrays without a bounds check, so the cycle length has to
// be kCount, the length of those arrays.
template <class Call>
void Loop(benchmark::State& state, Call call) {
    CycleLoop<kCount>(state, call);
}

// The names given here are the keys by which main's table finds its times. A row whose name
// matches no benchmark reads a time of 0 and is left out of the table without a message.
void RegisterAll() {
    Register("ChronoWeekNumber", [](benchmark::State& s) { Loop(s, [](size_t i) { return ChronoWeekNumber(In().chronoDays[i]); }); });
    Register("ClosedFormWeekNumber", [](benchmark::State& s) {
        Loop(s, [](size_t i) { return ClosedFormWeekNumber<6>(In().chronoDays[i]); });
    });
    Register("ClosedFormIsoWeekNumber", [](benchmark::State& s) {
        Loop(s, [](size_t i) { return ClosedFormWeekNumber<4>(In().chronoDays[i]); });
    });
    Register("HinnantIsoWeek", [](benchmark::State& s) {
        Loop(s, [](size_t i) {
            // The whole year, week and weekday value is returned, so this time covers more than
            // the week number alone.
            return iso_week::year_weeknum_weekday{date::sys_days{In().chronoDays[i].time_since_epoch()}};
        });
    });
    Register("ToWeekDateIso", [](benchmark::State& s) {
        Loop(s, [](size_t i) { return ToWeekDate(In().chronoDays[i], WeekRule::Iso()); });
    });
    // Days in a row, as a calendar view or a report asks for them: the closed form day by day,
    // and ToWeekDates for the whole span.
    Register("ClosedFormConsecutive", [](benchmark::State& s) {
        const std::vector<std::chrono::sys_days>& days = Consecutive();
        std::vector<int> out(days.size());
        for (auto _ : s) {
            // The answers are stored in an array, as ToWeekDates does with its own, so that both
            // sides pay for writing a million results.
            for (size_t i = 0; i < days.size(); ++i) out[i] = ClosedFormWeekNumber<6>(days[i]);
            benchmark::DoNotOptimize(out.data());
            // Together with the line above, this makes the compiler treat the results as read, so
            // that it cannot drop the stores.
            benchmark::ClobberMemory();
        }
    });
    Register("ToWeekDatesConsecutive", [](benchmark::State& s) {
        const std::vector<std::chrono::sys_days>& days = Consecutive();
        std::vector<WeekDate> out(days.size());
        for (auto _ : s) {
            // One call answers all the days. An iteration of 2 ms is thus 2,000,000 ns for
            // 1,000,000 days, which the table shows as 2.00 ns.
            ToWeekDates(days, WeekRule::SixDay(std::chrono::Monday), out);
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    });
    Register("IcuWeekNumber", [](benchmark::State& s) {
        // One calendar serves all iterations, so only setTime and get are timed, not its
        // construction.
        auto calendar = IcuCalendar();
        // The status is shared by all calls and never reset, so a failure at any point is still
        // there for the test after the loop.
        UErrorCode status = U_ZERO_ERROR;
        Loop(s, [&](size_t i) {
            calendar->setTime(In().icuMillis[i], status);
            return calendar->get(UCAL_WEEK_OF_YEAR, status);
        });
        if (U_FAILURE(status)) s.SkipWithError(u_errorName(status));
    });
    Register("ToWeekDate", [](benchmark::State& s) {
        Loop(s, [](size_t i) { return ToWeekDate(In().chronoDays[i], WeekRule::SixDay(std::chrono::Monday)); });
    });
    Register("ToWeekDatesSpan", [](benchmark::State& s) {
        std::vector<std::chrono::sys_days> days(kSpanDays);
        // Neighbouring entries are unrelated dates, unlike in the consecutive runs. The offset
        // varies each round through the inputs: entry 1024 uses date 0 again, but 1024 % 7 = 2
        // days later.
        for (size_t i = 0; i < kSpanDays; ++i) days[i] = In().chronoDays[i & (kCount - 1)] + std::chrono::days{i % 7};
        std::vector<WeekDate> out(kSpanDays);
        for (auto _ : s) {
            ToWeekDates(days, WeekRule::SixDay(std::chrono::Monday), out);
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    });
    Register("RetWeekNumber", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.RetWeekNumber(In().dates[i], In().firstDays[i]); }); });
    Register("RetFirstDayOfYear", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.RetFirstDayOfYear(2, In().years[i]); }); });
    Register("WeeksInAYear", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.WeeksInAYear(In().firstDays[i]); }); });
    Register("Date2Julian", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.Date2Julian(In().dateVariants[i], In().firstDays[i]); }); });
    // The week number runs from 1 to 52 and starts again: i = 51 gives 52, i = 52 gives 1.
    Register("RetFirstDay", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.RetFirstDay(static_cast<int16_t>(i % 52 + 1), In().firstDays[i]); }); });
    Register("RetLastDay", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.RetLastDay(static_cast<int16_t>(i % 52 + 1), In().firstDays[i]); }); });
    Register("RetBeginOfWeek", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.RetBeginOfWeek(In().dates[i]); }); });
    Register("Julian2Date", [](benchmark::State& s) {
        // The Variants are made before the loop so that their construction is not timed, and the
        // mask 3 picks one of the four.
        const std::array<Variant, 4> days{Variant(int16_t{1}), Variant(int16_t{60}), Variant(int16_t{200}), Variant(int16_t{364})};
        Loop(s, [&](size_t i) { return du.Julian2Date(days[i & 3], In().firstDays[i]); });
    });
    // The day argument runs from 0 to 365, so 0 is among the timed inputs.
    Register("Julian2WeekNo", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.Julian2WeekNo(Variant(static_cast<int16_t>(i % 366))); }); });
    Register("IsLeapYear", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.IsLeapYear(In().years[i].Integer()); }); });
    Register("EndOfMonth", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.EndOfMonth(In().dates[i]); }); });
    Register("WeekDaysInMonth", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.WeekDaysInMonth(In().dates[i], 2); }); });
    // The second date is the next slot, with the last one paired with slot 0. The dates are
    // scattered, so either of the two can be the earlier.
    Register("RetAge", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.RetAge(In().dates[i], In().dates[(i + 1) & (kCount - 1)]); }); });
    Register("RetShift", [](benchmark::State& s) { Loop(s, [](size_t i) { return du.RetShift(In().dateVariants[i]); }); });
    Register("DateFromText", [](benchmark::State& s) { Loop(s, [](size_t i) { return DateFromText(In().texts[i]); }); });
    // Spans of a week, ten years and 125 years: constant time shows as equal times.
    benchmark::RegisterBenchmark("RetBusDays", [](benchmark::State& s) {
        const double span = static_cast<double>(s.range(0));
        // The start moves over 64 days in a row, so the spans begin on every weekday, while the
        // length stays that of the argument.
        Loop(s, [&](size_t i) { return du.RetBusDays(DateValue::FromDayNumber(DayNumberFromCivil(1900, 1, 1) + (i & 63)),
                                                     DateValue::FromDayNumber(DayNumberFromCivil(1900, 1, 1) + (i & 63)) + span); });
    })->Arg(7)->Arg(3650)->Arg(45000);
}

}  // namespace
}  // namespace kalendo::bench

int main(int argc, char** argv) {
    // In a row, the flag fills the ICU column, the number is the calls answered in one iteration,
    // and the last name replaces the floor as divisor. The argument of RetBusDays is part of its
    // benchmark name, hence RetBusDays/7. If a filter leaves out the floor benchmark, no table is
    // printed.
    return kalendo::bench::RunWithTable(
        argc, argv, kalendo::bench::WeekNumbersAgree, kalendo::bench::RegisterAll,
        {
            {"closed-form std::chrono week number, six-day Monday rule (the floor)", "ClosedFormWeekNumber", false},
            {"naive std::chrono week number, six-day Monday rule", "ChronoWeekNumber", false},
            {"ICU week number (setTime + get)", "IcuWeekNumber", false},
            {"closed-form std::chrono ISO week number", "ClosedFormIsoWeekNumber", false},
            {"Hinnant iso_week::year_weeknum_weekday", "HinnantIsoWeek", false},
            {"ToWeekDate (week date, six-day Monday rule)", "ToWeekDate", true},
            {"ToWeekDate (week date, ISO)", "ToWeekDateIso", false, 1, "ClosedFormIsoWeekNumber"},
            {"closed form, per day of 1,000,000 days in a row", "ClosedFormConsecutive", false, static_cast<double>(kalendo::bench::kSpanDays)},
            {"ToWeekDates, per day of 1,000,000 days in a row", "ToWeekDatesConsecutive", false, static_cast<double>(kalendo::bench::kSpanDays)},
            {"ToWeekDates, per day of 1,000,000 days in a row, against the closed form on them", "ToWeekDatesConsecutive", false, static_cast<double>(kalendo::bench::kSpanDays), "ClosedFormConsecutive"},
            {"ToWeekDates, per day of a span of 1,000,000 scattered days", "ToWeekDatesSpan", true, static_cast<double>(kalendo::bench::kSpanDays)},
            {"RetWeekNumber", "RetWeekNumber", true},
            {"RetWeekNumber, against the naive week number", "RetWeekNumber", false, 1, "ChronoWeekNumber"},
            {"RetFirstDayOfYear", "RetFirstDayOfYear", true},
            {"WeeksInAYear", "WeeksInAYear", true},
            {"Date2Julian", "Date2Julian", true},
            {"RetFirstDay", "RetFirstDay", false},
            {"RetLastDay", "RetLastDay", false},
            {"RetBeginOfWeek", "RetBeginOfWeek", false},
            {"Julian2Date", "Julian2Date", false},
            {"Julian2WeekNo", "Julian2WeekNo", false},
            {"IsLeapYear", "IsLeapYear", false},
            {"EndOfMonth", "EndOfMonth", false},
            {"WeekDaysInMonth", "WeekDaysInMonth", false},
            {"RetAge", "RetAge", false},
            {"RetShift", "RetShift", false},
            {"RetBusDays, 7-day span", "RetBusDays/7", false},
            {"RetBusDays, 10-year span", "RetBusDays/3650", false},
            {"RetBusDays, 123-year span", "RetBusDays/45000", false},
            {"text to date, \"mm/dd/yyyy\"", "DateFromText", false},
        },
        "ClosedFormWeekNumber", "IcuWeekNumber");
}
