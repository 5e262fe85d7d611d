#include "dates/WeekYear.h"

#include "platform/datelib/DateValue.h"

namespace kalendo::weekyear {

int64_t FirstDayOfYear(int64_t year, int32_t weekStart) {
    const int64_t lastDayBefore = DayNumberFromCivil(year, 1, 1) - 1;
    return lastDayBefore + (weekStart - WeekdayOf(lastDayBefore) + 7) % 7;
}

}  // namespace kalendo::weekyear
