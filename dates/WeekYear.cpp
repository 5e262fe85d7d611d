/*
 * Steps forward from 31 December by 0 to 6 days, reaching weekStart's weekday.
 */
#include "dates/WeekYear.h"

namespace kalendo::weekyear {

int64_t FirstDayOfYear(int64_t year, int32_t weekStart) {
    const int64_t lastDayBefore = NewYearsDay(year) - 1;
    return lastDayBefore + (weekStart - WeekdayOf(lastDayBefore) + 7) % 7;
}

}  // namespace kalendo::weekyear
