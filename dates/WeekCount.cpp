/*
 * Counts the weeks in a year of weeks and numbers the week that holds a day, throwing a DateError
 * where a result or a date needed on the way would leave the range. WeekNumberOf moves both of its
 * days back to their week starts and takes its upper limit from WeeksInWeekYear.
 */
#include <algorithm>

#include "dates/Arguments.h"
#include "dates/WeekYear.h"
#include "platform/datelib/DateError.h"
#include "platform/datelib/DateFunctions.h"

namespace kalendo::dateutil {

namespace {

[[noreturn]] void ThrowWeeksBeyondRange(int64_t first) {
    throw DateError(DateErrorKind::Range, "the weeks of the year beginning on " + MonthDayYearText(first) +
                                              " cannot be counted: one year and six days later lies beyond "
                                              "31 December 9999, the last date that can be represented");
}

}  // namespace

int64_t FirstDayOfYearChecked(int32_t year, int32_t weekStart) {
    // The calculation sets out from 31 December of the year 99, which cannot be represented, so
    // only the weekday of 1 January 100 itself is accepted.
    if (year == 100 && weekyear::WeekdayOf(DateValue::kFirstDay) != weekStart) {
        throw DateError(DateErrorKind::Range,
                        "the first day of the year 100 cannot be found for weeks starting on " +
                            WeekdayName(weekStart) +
                            ": the search for it goes back past 1 January 100, the first date that can be represented");
    }
    return weekyear::FirstDayOfYear(year, weekStart);
}

int16_t WeeksInWeekYear(int64_t first) {
    const CivilDate c = CivilFromDayNumber(first);
    if (c.year >= 9999) ThrowWeeksBeyondRange(first);
    const int32_t monthLength = DaysInMonth(c.year + 1, c.month);
    // 29 February becomes 28 February in the next year.
    const int32_t dayOneYearLater = std::min(c.day, monthLength);
    const int64_t oneYearLater = DayNumberFromCivil(c.year + 1, c.month, dayOneYearLater);
    if (oneYearLater + 6 > DateValue::kLastDay) ThrowWeeksBeyondRange(first);
    // A first day of the year for its own weekday: count up to the next year's first day.
    if ((c.month == 12 && c.day == 31) || (c.month == 1 && c.day <= 6)) {
        // 31 December already opens the following year. From Monday 1 January 2024 the next first
        // day is 6 January 2025: 371 / 7 = 53 weeks.
        const int32_t nextYear = (c.month == 12 ? c.year + 1 : c.year) + 1;
        return static_cast<int16_t>((weekyear::FirstDayOfYear(nextYear, weekyear::WeekdayOf(first)) - first) / 7);
    }
    // From 1 July 2024 the end is 30 June 2025, 364 days or 52 weeks; from 28 July, where 28 + 6
    // passes the month's end, it is 3 August 2025, 371 days or 53.
    const int64_t end = oneYearLater + 6 - (dayOneYearLater + 6 <= monthLength ? 7 : 0);
    return static_cast<int16_t>((end - first) / 7);
}

int16_t WeekNumberOf(int64_t day, int64_t first, int32_t weekStart) {
    const int64_t firstWeek = weekyear::WeekStartOnOrBefore(first, weekStart);
    RequireInRange(firstWeek, "the start of the week that holds the first day of the year");
    const int64_t thisWeek = weekyear::WeekStartOnOrBefore(day, weekStart);
    RequireInRange(thisWeek, "the start of the week that holds the date");
    // Both are week starts, so the division is exact; the week before the first gives 0.
    const int64_t number = (thisWeek - firstWeek) / 7 + 1;
    if (number < INT16_MIN || number > INT16_MAX) {
        throw DateError(DateErrorKind::Overflow,
                        "week " + std::to_string(number) + " does not fit in a 16-bit week number (-32768 to 32767): "
                                                           "the date lies too far from the first day of the year");
    }
    // Days past the last week keep its number: 6 January 2025 counted from 1 January 2024 gives
    // 54, cut to 53.
    return std::min(static_cast<int16_t>(number), WeeksInWeekYear(firstWeek));
}

}  // namespace kalendo::dateutil
