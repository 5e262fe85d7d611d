#include "kalendo/calendar/PickerWeeks.h"

#include "kalendo/dates/WeekYear.h"

namespace kalendo::picker {

int16_t WeekNumber(int64_t day, int64_t shownFirstDay, int32_t weekStart, int32_t firstWeekDay) {
    using weekyear::WeekStartOnOrBefore;
    // The first day lies between 31 December and 6 January, so the day after it is in its year.
    const int64_t shownYear = weekyear::YearOf(shownFirstDay + 1);
    const int64_t row = WeekStartOnOrBefore(day, weekStart);
    int64_t week1 = WeekStartOnOrBefore(shownFirstDay, weekStart);
    if (row < week1) {
        week1 = WeekStartOnOrBefore(weekyear::FirstDayOfYear(shownYear - 1, firstWeekDay), weekStart);
    } else if (const int64_t next = WeekStartOnOrBefore(weekyear::FirstDayOfYear(shownYear + 1, firstWeekDay),
                                                        weekStart);
               row >= next) {
        week1 = next;
    }
    return static_cast<int16_t>((row - week1) / 7 + 1);
}

}  // namespace kalendo::picker
