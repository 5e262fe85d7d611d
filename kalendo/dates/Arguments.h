#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/datelib/DateParts.h"
#include "kalendo/platform/datelib/DateValue.h"
#include "kalendo/platform/datelib/Variant.h"

// What the operations of clsDateUtilities share: reading their year, first-day and week-start
// arguments, range checks, the week count and week number of the week-year model, and the
// "mm/dd/yyyy" text. Dates are handled as day numbers; texts are built or read only where an
// argument really is a text.
namespace kalendo::dateutil {

// The calendar day of a moment, as the date library rounds it (to the nearest second, never
// beyond 31 December 9999).
inline int64_t DayOf(DateValue date) { return date.DayNumber(); }

[[noreturn]] void ThrowOutOfRange(int64_t day, const char* what);

// A range error unless `day` lies in 1 January 100 to 31 December 9999; `what` names the date.
inline void RequireInRange(int64_t day, const char* what) {
    if (day < DateValue::kFirstDay || day > DateValue::kLastDay) ThrowOutOfRange(day, what);
}

// A week-start argument: 1..7 as given, 0 the regional first day; an invalid-argument error
// naming `parameter` otherwise. The date library's one reader of week starts.
using datelib::RequireWeekStart;
using datelib::ResolveWeekStart;

// 1 January of a year argument, as the text "1/1/" followed by the year's text reads: numbers
// 100 to 9999 directly, every other value through that text (two-digit years are widened, and
// what no date can be made of fails as that conversion fails).
struct NewYear {
    DateValue date;
    int32_t year;
};
NewYear NewYearOf(const Variant& year);
// The same for the year of `today`.
NewYear CurrentNewYear(DateValue today);
// Today, read from the clock at the first call only: an operation that needs today more than
// once sees one day, so that midnight cannot fall between, and one that needs it not at all
// does not read the clock.
class Today {
public:
    DateValue operator()() {
        if (!today_) today_ = Date();
        return *today_;
    }

private:
    std::optional<DateValue> today_;
};

// The same for an optional year argument: absent means the current year, read from `today`.
NewYear NewYearOrCurrent(const Variant& year, Today& today);
// The same, reading the clock only when the year is absent.
NewYear NewYearOrCurrent(const Variant& year);

// The day of the first day of the year given, `FirstDayOfYear` converted to a date. A week start
// of 0 in the caller's variable becomes its weekday, and stays so whatever fails later.
int64_t GivenFirstDay(const Variant& FirstDayOfYear, int32_t& weekStartsOn);
// The same, or when `FirstDayOfYear` is absent 1 January of `CurrentYear` (absent: this year).
int64_t ResolveFirstDay(const Variant& FirstDayOfYear, const Variant& CurrentYear, int32_t& weekStartsOn);

// The first day of the year `year` for weeks starting on `weekStart` (1..7), as the backward
// search from 1 January finds it: a range error for the year 100 unless 1 January 100 falls on
// `weekStart`, since the search would pass the first representable day.
int64_t FirstDayOfYearChecked(int32_t year, int32_t weekStart);

// The number of weeks, 52 or 53, of the week-year beginning on `first`, weeks starting on the
// weekday of `first`. For a first day between 31 December and 6 January it is the count of
// weeks up to the next year's first day of the year; for any other day it is the whole weeks
// from `first` to the day one year later plus six days, less a week when that day's day of
// the month is above 6. A range error when one year and six days after `first` passes
// 31 December 9999.
int16_t WeeksInWeekYear(int64_t first);

// The number of the week that holds `day`, counted from the week (starting on `weekStart`,
// 1..7) that holds `first`, and never above the weeks of the week-year that week begins.
// Range errors for week starts before 1 January 100; an overflow error beyond 32767 weeks.
int16_t WeekNumberOf(int64_t day, int64_t first, int32_t weekStart);

// "mm/dd/yyyy" of a day in range.
std::string MonthDayYearText(int64_t day);

}  // namespace kalendo::dateutil
