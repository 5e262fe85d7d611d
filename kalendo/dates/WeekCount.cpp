#include <algorithm>

#include "kalendo/dates/Arguments.h"
#include "kalendo/dates/WeekYear.h"
#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo::dateutil {

namespace {

[[noreturn]] void ThrowWeeksBeyondRange(int64_t first) {
    throw DateError(DateErrorKind::Range, "the weeks of the year beginning on " + MonthDayYearText(first) +
                                              " cannot be counted: one year and six days later lies beyond "
                                              "31 December 9999, the last date that can be represented");
}

}  // namespace

int64_t FirstDayOfYearChecked(int32_t year, int32_t weekStart) {
    // 1 January 100 is a Friday, so in that year weeks starting on Friday (code 6) pass, with 1
    // January itself as the result. Other week starts throw before the search begins.
    if (year == 100 && weekyear::WeekdayOf(DateValue::kFirstDay) != weekStart) {
        throw DateError(DateErrorKind::Range,
                        "the first day of the year 100 cannot be found for weeks starting on " +
                            WeekdayName(weekStart) +
                            ": the search for it goes back past 1 January 100, the first date that can be represented");
    }
    return weekyear::FirstDayOfYear(year, weekStart);
}

namespace {

// The weeks of the week-year beginning on `first`, as WeeksInWeekYear counts them, and whether
// `first` begins a week-year of the six-day rule (and which).
struct WeekCount {
    int16_t weeks;
    bool beginsWeekYear;
    int weekYear;
};

WeekCount CountWeeks(int64_t first) {
    // 31 December to 6 January: the first day of its week-year for its own weekday, whose weeks
    // the six-day rule counts. Those are exactly the days that begin week 1 under that rule.
    const WeekRule rule = weekyear::SixDayRule(weekyear::WeekdayOf(first));
    const WeekDate date = ToWeekDate(civil::SysDaysFromDayNumber(first), rule);
    if (date.week == 1) return {static_cast<int16_t>(kalendo::WeeksInWeekYear(date.weekYear, rule)), true, date.weekYear};

    // Any other day: one year and six days on, less a week unless that lands on day 1 to 6 of
    // a month, that is 53 weeks when the day one year later is among the last six of its month.
    const CivilDate c = CivilFromDayNumber(first);
    const int32_t monthLength = DaysInMonth(c.year + 1, c.month);
    return {static_cast<int16_t>(std::min(c.day, monthLength) + 6 > monthLength ? 53 : 52), false, 0};
}

// The day the count looks ahead to: one year and six days after `first` (from the end of the
// week-year for a first day of one), which may lie beyond the range.
int64_t LookedAt(int64_t first, const WeekCount& count) {
    if (count.beginsWeekYear) return weekyear::NewYearsDay(count.weekYear + 1) - 1 + 6;
    const CivilDate c = CivilFromDayNumber(first);
    return DayNumberFromCivil(c.year + 1, c.month, std::min(c.day, DaysInMonth(c.year + 1, c.month))) + 6;
}

}  // namespace

int16_t WeeksInWeekYear(int64_t first) {
    const WeekCount count = CountWeeks(first);
    if (LookedAt(first, count) > DateValue::kLastDay) ThrowWeeksBeyondRange(first);
    return count.weeks;
}

int16_t WeekNumberOf(int64_t day, int64_t first, int32_t weekStart) {
    const int64_t firstWeek = weekyear::WeekStartOnOrBefore(first, weekStart);
    RequireInRange(firstWeek, "the start of the week that holds the first day of the year");
    const int64_t thisWeek = weekyear::WeekStartOnOrBefore(day, weekStart);
    RequireInRange(thisWeek, "the start of the week that holds the date");
    const int64_t number = (thisWeek - firstWeek) / 7 + 1;
    if (number < INT16_MIN || number > INT16_MAX) {
        throw DateError(DateErrorKind::Overflow,
                        "week " + std::to_string(number) + " does not fit in a 16-bit week number (-32768 to 32767): "
                                                           "the date lies too far from the first day of the year");
    }
    // Every week-year has 52 weeks, so only a later week asks for the count; and only the count
    // caps the number: a week of 9999 is numbered although its count looks beyond 31 December 9999.
    if (number <= 52) return static_cast<int16_t>(number);
    return std::min(static_cast<int16_t>(number), CountWeeks(firstWeek).weeks);
}

}  // namespace kalendo::dateutil
