// DateAdd, DateDiff and DatePart on arbitrary dates, counts, intervals and week rules, with the
// regional first day of the week pinned. Only the date library's DateError comes out: an
// invalid-argument error exactly when an interval, first day of the week or first week of the
// year is not one the library takes, and from DateAdd a range error exactly when the date it
// names lies outside the range. The results agree with one another and with Year, Month, Day,
// Hour, Minute, Second and Weekday: DateAdd moves by whole intervals and keeps the time of day,
// DateDiff counts back what DateAdd moved, is antisymmetric and adds up over a middle date,
// and DatePart gives the parts of the date; week numbers go up by one at each week start and
// start again at 1 only in the first days of January.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/ArbitraryValues.h"
#include "fuzz/Check.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/environment/Environment.h"

using namespace kalendo;
using kalendo::fuzz::DateErrorOf;
using kalendo::fuzz::Describe;
using kalendo::fuzz::MustComplete;
using kalendo::fuzz::Outcome;
using kalendo::fuzz::Require;

namespace {

constexpr int64_t kFirst = DateValue::kFirstDay, kLast = DateValue::kLastDay;
constexpr const char* kIntervals[] = {"yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s"};

bool IsInterval(const std::string& interval) { return std::ranges::find(kIntervals, interval) != std::end(kIntervals); }

// The same letters as an interval, in another case: the library may take it or refuse it.
bool IsIntervalInAnotherCase(std::string interval) {
    for (char& c : interval) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return IsInterval(interval);
}

bool InRange(int64_t day) { return day >= kFirst && day <= kLast; }

// A moment whose time of day is a whole second, as every date read from a text or the clock is.
// Only there is the day of a moment beyond doubt: one half a second before midnight belongs to
// the next day, and adding days to a double may move such a moment across that line.
bool OnWholeSecond(DateValue d) {
    const double seconds = (d.Linear() - std::floor(d.Linear())) * 86400.0;
    return std::fabs(seconds - std::round(seconds)) < 1e-4;
}

int64_t SecondOfDay(DateValue d) { return Hour(d) * 3600 + Minute(d) * 60 + Second(d); }

// Whether moving `d` by `k` whole units of `interval` stays inside the range.
bool StepStaysInRange(const std::string& interval, DateValue d, double k) {
    if (std::fabs(k) > 1e13) return false;  // more than any interval spans between the range's ends
    const auto steps = static_cast<int64_t>(k);
    // Days are added to the moment itself; the other intervals work on its parts, rounded to the second.
    const auto moment = static_cast<int64_t>(std::floor(d.Linear()));
    if (interval == "d" || interval == "y" || interval == "w") return InRange(moment + steps);
    if (interval == "ww") return InRange(moment + 7 * steps);
    const int64_t day = d.DayNumber();
    if (interval == "m" || interval == "q" || interval == "yyyy") {
        const int64_t months = interval == "m" ? steps : interval == "q" ? 3 * steps : 12 * steps;
        const int64_t total = int64_t{Year(d)} * 12 + (Month(d) - 1) + months;
        const int64_t year = total >= 0 ? total / 12 : -((-total + 11) / 12);
        return year >= 100 && year <= 9999;
    }
    const int64_t unit = interval == "h" ? 3600 : interval == "n" ? 60 : 1;
    const int64_t seconds = day * 86400 + SecondOfDay(d) + steps * unit;
    return InRange(seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400));
}

void CheckDateAdd(FuzzedDataProvider& in) {
    const std::string interval = fuzz::ArbitraryInterval(in);
    const double number = in.ConsumeBool() ? fuzz::ArbitraryNumber(in) : in.ConsumeIntegralInRange<int32_t>(-400, 400);
    const DateValue d = fuzz::ArbitraryDate(in);
    const auto call = [&] { return "DateAdd(\"" + interval + "\", " + fuzz::ExactNumber(number) + ", " + Describe(d) + ")"; };

    DateValue r;
    const std::optional<DateErrorKind> error = DateErrorOf([&] { r = DateAdd(interval, number, d); }, call);
    if (!IsInterval(interval)) {
        Require(IsIntervalInAnotherCase(interval) || error == DateErrorKind::InvalidArgument,
                [&] { return call() + " " + Outcome(error) + ", though that is no interval"; });
        return;
    }
    if (!std::isfinite(number)) {
        Require(error.has_value(), [&] { return call() + " gives " + Describe(r) + " for a count that is no number"; });
        return;
    }
    // A count with a fraction moves by one of the two whole numbers beside it.
    const bool lowFits = StepStaysInRange(interval, d, std::floor(number));
    const bool highFits = StepStaysInRange(interval, d, std::ceil(number));
    if (lowFits && highFits) Require(!error, [&] { return call() + " " + Outcome(error) + ", inside the range"; });
    if (!lowFits && !highFits) {
        Require(error == DateErrorKind::Range, [&] { return call() + " " + Outcome(error) + ", not with a range error"; });
    }
    if (error) return;

    // The whole number of intervals moved, counted back by DateDiff ("w" moves days, which
    // DateDiff counts as "d"); moving by that number gives the same date.
    const bool dayLike = interval == "d" || interval == "y" || interval == "w" || interval == "ww";
    // Days moved on a moment half a second before midnight may come out one day off.
    const bool doubtful = dayLike && !OnWholeSecond(d);
    const std::string countedAs = interval == "w" ? "d" : interval;
    const int64_t moved = MustComplete([&] { return DateDiff(countedAs, d, r); },
                                       [&] { return "DateDiff(\"" + countedAs + "\") after " + call(); });
    if (!doubtful) {
        Require(std::fabs(static_cast<double>(moved) - number) < 1, [&] {
            return call() + " gives " + Describe(r) + ", which DateDiff counts as " + std::to_string(moved) +
                   " intervals away";
        });
        const DateValue again = MustComplete([&] { return DateAdd(interval, static_cast<double>(moved), d); },
                                             [&] { return "DateAdd by the whole " + std::to_string(moved) + " after " + call(); });
        Require(again == r,
                [&] { return call() + " and DateAdd by the whole " + std::to_string(moved) + " disagree"; });
    }

    if (dayLike) {
        // The time of day stays, and the days moved are a whole number of days (of weeks for "ww").
        const double days = r - d;
        const double unit = interval == "ww" ? 7 : 1;
        Require(std::fabs(days / unit - std::round(days / unit)) < 1e-6 && std::fabs(std::round(days / unit) - number) < 1,
                [&] { return call() + " gives " + Describe(r) + ", not a whole number of intervals away"; });
        if (!doubtful) Require(SecondOfDay(r) == SecondOfDay(d), [&] { return call() + " changes the time of day"; });
    } else if (interval == "m" || interval == "q" || interval == "yyyy") {
        // The day stays, or becomes the last day of a shorter month; the time of day stays.
        const int32_t expectedDay = std::min(Day(d), DaysInMonth(Year(r), Month(r)));
        Require(Day(r) == expectedDay && SecondOfDay(r) == SecondOfDay(d), [&] {
            return call() + " gives " + Describe(r) + ", not day " + std::to_string(expectedDay) + " at the same time";
        });
    } else {
        Require(OnWholeSecond(r), [&] { return call() + " gives " + Describe(r) + ", between two seconds"; });
    }
}

// The number of days, hours, minutes or seconds from a to b, from the parts of the two dates.
int64_t Units(const std::string& interval, DateValue a, DateValue b) {
    const int64_t days = b.DayNumber() - int64_t{a.DayNumber()};
    if (interval == "h") return days * 24 + Hour(b) - Hour(a);
    if (interval == "n") return days * 1440 + (Hour(b) * 60 + Minute(b)) - (Hour(a) * 60 + Minute(a));
    return days * 86400 + SecondOfDay(b) - SecondOfDay(a);
}

void CheckDateDiff(FuzzedDataProvider& in, int32_t regionalFirstDay) {
    const std::string interval = fuzz::ArbitraryInterval(in);
    const DateValue a = fuzz::ArbitraryDate(in), b = fuzz::ArbitraryDate(in), c = fuzz::ArbitraryDate(in);
    const bool plainWeek = in.ConsumeBool();
    const int32_t firstDay = plainWeek ? in.ConsumeIntegralInRange<int32_t>(0, 7) : fuzz::ArbitraryWeekStart(in);
    const int32_t firstWeek = plainWeek ? in.ConsumeIntegralInRange<int32_t>(0, 3) : in.ConsumeIntegral<int32_t>();
    const auto call = [&](DateValue from, DateValue to) {
        return "DateDiff(\"" + interval + "\", " + Describe(from) + ", " + Describe(to) + ", " +
               std::to_string(firstDay) + ", " + std::to_string(firstWeek) + ")";
    };
    // Once the arguments are known to be valid, DateDiff may not fail on any two dates.
    const auto diff = [&](DateValue from, DateValue to, int32_t day = -1, int32_t week = -1) {
        const int32_t usedDay = day < 0 ? firstDay : day, usedWeek = week < 0 ? firstWeek : week;
        return MustComplete([&] { return DateDiff(interval, from, to, usedDay, usedWeek); }, [&] {
            return "DateDiff(\"" + interval + "\", " + Describe(from) + ", " + Describe(to) + ", " +
                   std::to_string(usedDay) + ", " + std::to_string(usedWeek) + ")";
        });
    };

    int64_t ab = 0;
    const std::optional<DateErrorKind> error =
        DateErrorOf([&] { ab = DateDiff(interval, a, b, firstDay, firstWeek); }, [&] { return call(a, b); });
    const bool valid = firstDay >= 0 && firstDay <= 7 && firstWeek >= 0 && firstWeek <= 3;
    if (!IsInterval(interval) || !valid) {
        Require(error == DateErrorKind::InvalidArgument || (valid && IsIntervalInAnotherCase(interval)),
                [&] { return call(a, b) + " " + Outcome(error) + ", though an argument is invalid"; });
        return;
    }
    Require(!error, [&] { return call(a, b) + " " + Outcome(error) + " on valid arguments"; });

    const int64_t ba = diff(b, a);
    Require(ba == -ab, [&] { return call(a, b) + " is " + std::to_string(ab) + " but back it is " + std::to_string(ba); });
    if (interval != "w") {
        // Boundaries crossed from a to b and on to c are those crossed from a to c.
        const int64_t bc = diff(b, c), ac = diff(a, c);
        Require(ac == ab + bc, [&] {
            return call(a, c) + " is " + std::to_string(ac) + ", not " + std::to_string(ab) + " + " + std::to_string(bc) +
                   " through " + Describe(b);
        });
    }
    if (firstDay == 0 && interval == "ww") {
        Require(diff(a, b, regionalFirstDay) == ab,
                [&] { return call(a, b) + " does not count the regional first day of the week"; });
    }

    const int64_t days = b.DayNumber() - int64_t{a.DayNumber()};
    int64_t expected = ab;
    if (interval == "yyyy") expected = Year(b) - Year(a);
    else if (interval == "q") expected = (Year(b) * 4 + (Month(b) - 1) / 3) - (Year(a) * 4 + (Month(a) - 1) / 3);
    else if (interval == "m") expected = (Year(b) * 12 + Month(b)) - (Year(a) * 12 + Month(a));
    else if (interval == "d" || interval == "y") expected = days;
    else if (interval == "w") expected = days / 7;
    else if (interval == "h" || interval == "n" || interval == "s") expected = Units(interval, a, b);
    Require(ab == expected, [&] { return call(a, b) + " is " + std::to_string(ab) + ", not " + std::to_string(expected); });

    if (interval == "ww") {
        // One week boundary more exactly when b's day begins a week.
        Require(std::llabs(ab * 7 - days) < 7, [&] { return call(a, b) + " is " + std::to_string(ab) + " weeks"; });
        if (b.DayNumber() > kFirst) {
            const DateValue dayBefore = DateValue::FromDayNumber(b.DayNumber() - 1);
            const int64_t boundary = ab - diff(a, dayBefore);
            const int64_t expectedBoundary = Weekday(b, firstDay) == 1 ? 1 : 0;
            Require(boundary == expectedBoundary, [&] {
                return call(a, b) + " counts " + std::to_string(boundary) + " week boundaries on the day of " +
                       Describe(b) + ", weekday " + std::to_string(Weekday(b, firstDay));
            });
        }
    }
    if (firstWeek != 1) {
        Require(diff(a, b, firstDay, 1) == ab,
                [&] { return call(a, b) + " depends on the first week of the year"; });
    }
}

std::string WeekCall(DateValue d, int32_t firstDay, int32_t firstWeek) {
    return "DatePart(\"ww\", " + Describe(d) + ", " + std::to_string(firstDay) + ", " + std::to_string(firstWeek) + ")";
}

// Week numbers: at most 54 weeks (53 when week 1 needs four or seven days of the year); from one
// day to the next the number stays, goes up by one on a week's first day, or starts again at 1
// in the first seven days of January; and the day that the rule names is in week 1.
void CheckWeekOfYear(DateValue date, int32_t firstDay, int32_t firstWeek) {
    const auto weekOf = [&](DateValue day) {
        return MustComplete([&] { return DatePart("ww", day, firstDay, firstWeek); },
                            [&] { return WeekCall(day, firstDay, firstWeek); });
    };
    const DateValue d = date.DateOnly();
    const int32_t week = weekOf(d);
    const int32_t most = firstWeek <= 1 ? 54 : 53;
    Require(week >= 1 && week <= most,
            [&] { return WeekCall(d, firstDay, firstWeek) + " gives week " + std::to_string(week); });

    if (d.DayNumber() < kLast) {
        const DateValue next = DateValue::FromDayNumber(d.DayNumber() + 1);
        const int32_t nextWeek = weekOf(next);
        const bool weekBegins = Weekday(next, firstDay) == 1;
        const bool restart = nextWeek == 1 && Month(next) == 1 && Day(next) <= 7;
        Require(restart || nextWeek == (weekBegins ? week + 1 : week), [&] {
            return WeekCall(d, firstDay, firstWeek) + " gives week " + std::to_string(week) + ", the day after week " +
                   std::to_string(nextWeek);
        });
    }

    // The first day of week 1: 1 January, the day of 4 January's week, or the first week start in January.
    const int64_t newYear = DayNumberFromCivil(Year(d), 1, 1);
    int64_t anchor = newYear;
    if (firstWeek == 2) anchor = newYear + 3;
    if (firstWeek == 3) {
        while (Weekday(DateValue::FromDayNumber(anchor), firstDay) != 1) ++anchor;
    }
    const DateValue anchorDate = DateValue::FromDayNumber(anchor);
    Require(weekOf(anchorDate) == 1,
            [&] { return WeekCall(anchorDate, firstDay, firstWeek) + " is not week 1"; });
}

void CheckDatePart(FuzzedDataProvider& in, int32_t regionalFirstDay) {
    const std::string interval = fuzz::ArbitraryInterval(in);
    const DateValue d = fuzz::ArbitraryDate(in);
    const bool plainWeek = in.ConsumeBool();
    const int32_t firstDay = plainWeek ? in.ConsumeIntegralInRange<int32_t>(0, 7) : fuzz::ArbitraryWeekStart(in);
    const int32_t firstWeek = plainWeek ? in.ConsumeIntegralInRange<int32_t>(0, 3) : in.ConsumeIntegral<int32_t>();
    const auto call = [&] {
        return "DatePart(\"" + interval + "\", " + Describe(d) + ", " + std::to_string(firstDay) + ", " +
               std::to_string(firstWeek) + ")";
    };

    int32_t part = 0;
    const std::optional<DateErrorKind> error = DateErrorOf([&] { part = DatePart(interval, d, firstDay, firstWeek); }, call);
    const bool valid = firstDay >= 0 && firstDay <= 7 && firstWeek >= 0 && firstWeek <= 3;
    if (!IsInterval(interval) || !valid) {
        Require(error == DateErrorKind::InvalidArgument || (valid && IsIntervalInAnotherCase(interval)),
                [&] { return call() + " " + Outcome(error) + ", though an argument is invalid"; });
        return;
    }
    Require(!error, [&] { return call() + " " + Outcome(error) + " on valid arguments"; });

    const int32_t weekStart = firstDay == 0 ? regionalFirstDay : firstDay;
    if (firstDay == 0) {
        const int32_t counted = MustComplete([&] { return DatePart(interval, d, weekStart, firstWeek); }, call);
        Require(counted == part,
                [&] { return call() + " does not count from the regional first day of the week"; });
    }
    std::optional<int32_t> expected;
    if (interval == "yyyy") expected = Year(d);
    else if (interval == "q") expected = (Month(d) - 1) / 3 + 1;
    else if (interval == "m") expected = Month(d);
    else if (interval == "d") expected = Day(d);
    else if (interval == "w") expected = Weekday(d, weekStart);
    else if (interval == "h") expected = Hour(d);
    else if (interval == "n") expected = Minute(d);
    else if (interval == "s") expected = Second(d);
    if (expected) {
        Require(part == *expected, [&] { return call() + " is " + std::to_string(part) + ", not " + std::to_string(*expected); });
    } else if (interval == "y") {
        const int32_t days = IsGregorianLeapYear(Year(d)) ? 366 : 365;
        const bool sameDay = part >= 1 && part <= days && DateSerial(Year(d), 1, part).DayNumber() == d.DayNumber();
        Require(sameDay, [&] { return call() + " is day " + std::to_string(part) + " of the year"; });
    } else {
        CheckWeekOfYear(d, weekStart, firstWeek);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int32_t regionalFirstDay = in.ConsumeIntegralInRange<int32_t>(1, 7);
    environment::ScopedPin pin(DateValue::FromDayNumber(DayNumberFromCivil(2003, 3, 15)), regionalFirstDay);
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
        case 0: CheckDateAdd(in); break;
        case 1: CheckDateDiff(in, regionalFirstDay); break;
        default: CheckDatePart(in, regionalFirstDay); break;
    }
    return 0;
}
