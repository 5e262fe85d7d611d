// Working days between two dates and the count of a weekday in a month.
#include <algorithm>

#include "kalendo/core/Civil.h"
#include "kalendo/dates/Arguments.h"
#include "kalendo/dates/WeekYear.h"
#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/DateError.h"

namespace kalendo {

using namespace dateutil;

int16_t clsDateUtilities::RetBusDays(DateValue StartDate, DateValue EndDate) const {
    // Whole days only: the times of day play no part.
    int64_t from = DayOf(StartDate), to = DayOf(EndDate);
    if (to < from) std::swap(from, to);
    const int64_t count = civil::WorkdaysBefore(civil::DaysFromDayNumber(to), civil::kMondayToFriday) -
                          civil::WorkdaysBefore(civil::DaysFromDayNumber(from), civil::kMondayToFriday);
    if (count > INT16_MAX) {
        throw DateError(DateErrorKind::Overflow, std::to_string(count) +
                                                     " working days do not fit in the 16-bit count (at most 32767, "
                                                     "some 125 years): give a shorter span");
    }
    return static_cast<int16_t>(count);
}

Variant clsDateUtilities::WeekDaysInMonth(DateValue InDate, ByRef<int32_t> WhatWeekDay) const {
    const int32_t weekDay = ResolveWeekStart(*WhatWeekDay, "WhatWeekDay");
    const int64_t day = DayOf(InDate);
    const CivilDate c = CivilFromDayNumber(day);
    const int32_t firstMatch = civil::PlaceInWeek(weekDay, weekyear::WeekdayOf(day - c.day + 1)) - 1;
    return Variant(static_cast<int16_t>((DaysInMonth(c.year, c.month) - 1 - firstMatch) / 7 + 1));
}

}  // namespace kalendo
