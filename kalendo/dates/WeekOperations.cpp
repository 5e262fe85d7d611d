// The week-year model: first day of the year, weeks in a year, week numbers, the first and last
// day of a numbered week, and the start of the week that holds a date.
#include "kalendo/dates/Arguments.h"
#include "kalendo/dates/WeekYear.h"
#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/DateError.h"

namespace kalendo {

using namespace dateutil;

namespace {

constexpr const char* kWeekStartsOn = "WeekStartsOn";

// The first day of week `WeekNumber`: week 1 is the week (from the week start) that holds the
// first day of the year.
int64_t FirstDayOfWeekNumber(int16_t WeekNumber, const Variant& FirstDayOfYear, const Variant& CurrentYear,
                             int32_t& weekStartsOn) {
    const int64_t first = ResolveFirstDay(FirstDayOfYear, CurrentYear, weekStartsOn);
    const int64_t firstWeek = weekyear::WeekStartOnOrBefore(first, ResolveWeekStart(weekStartsOn, kWeekStartsOn));
    RequireInRange(firstWeek, "the start of the week that holds the first day of the year");
    // The offset is a 16-bit day count, so weeks below -4680 or above 4682 overflow.
    const int32_t offset = (WeekNumber - 1) * 7;
    if (WeekNumber - 1 < INT16_MIN || offset < INT16_MIN || offset > INT16_MAX) {
        throw DateError(DateErrorKind::Overflow, "week " + std::to_string(WeekNumber) +
                                                     " lies too far from week 1: the day offset (week - 1) x 7 must fit "
                                                     "in 16 bits, so give a week from -4680 to 4682");
    }
    const int64_t day = firstWeek + offset;
    RequireInRange(day, "the first day of the week");
    return day;
}

}  // namespace

Variant clsDateUtilities::RetFirstDayOfYear(ByRef<int32_t> tWeekDay, const Variant& CurYear) const {
    const int32_t weekDay = *tWeekDay;
    if (weekDay < 1 || weekDay > 7) {
        throw DateError(DateErrorKind::InvalidArgument,
                        "tWeekDay " + std::to_string(weekDay) + " is no weekday: give 1 (Sunday) to 7 (Saturday)");
    }
    return Variant(DateValue::FromDayNumber(FirstDayOfYearChecked(NewYearOrCurrent(CurYear).year, weekDay)));
}

int16_t clsDateUtilities::WeeksInAYear(const Variant& FirstDayOfYear, const Variant& CurrentYear,
                                       ByRef<int32_t> WeekStartsOn) const {
    const int16_t weeks = WeeksInWeekYear(ResolveFirstDay(FirstDayOfYear, CurrentYear, *WeekStartsOn));
    // The count does not depend on the week start, but a code that is none is still refused.
    RequireWeekStart(*WeekStartsOn, kWeekStartsOn);
    return weeks;
}

Variant clsDateUtilities::RetWeekNumber(DateValue InDate, const Variant& FirstDayOfYear,
                                        ByRef<int32_t> WeekStartsOn) const {
    const int64_t day = DayOf(InDate);
    const int64_t first = FirstDayOfYear.IsMissing() ? weekyear::NewYearsDay(weekyear::YearOf(day))
                                                     : GivenFirstDay(FirstDayOfYear, *WeekStartsOn);
    return Variant(WeekNumberOf(day, first, ResolveWeekStart(*WeekStartsOn, kWeekStartsOn)));
}

Variant clsDateUtilities::RetFirstDay(int16_t WeekNumber, const Variant& FirstDayOfYear, const Variant& CurrentYear,
                                      ByRef<int32_t> WeekStartsOn) const {
    return Variant(MonthDayYearText(FirstDayOfWeekNumber(WeekNumber, FirstDayOfYear, CurrentYear, *WeekStartsOn)));
}

Variant clsDateUtilities::RetLastDay(int16_t WeekNumber, const Variant& FirstDayOfYear, const Variant& CurrentYear,
                                     ByRef<int32_t> WeekStartsOn) const {
    const int64_t last = FirstDayOfWeekNumber(WeekNumber, FirstDayOfYear, CurrentYear, *WeekStartsOn) + 6;
    RequireInRange(last, "the last day of the week");
    return Variant(MonthDayYearText(last));
}

Variant clsDateUtilities::RetBeginOfWeek(DateValue InDate, ByRef<int32_t> WhatDay) const {
    const int64_t day = DayOf(InDate);
    const int64_t begin = weekyear::WeekStartOnOrBefore(day, ResolveWeekStart(*WhatDay, "WhatDay"));
    // Moving the moment itself keeps its time of day.
    return Variant(InDate.AddDays(static_cast<double>(begin - day)));
}

}  // namespace kalendo
