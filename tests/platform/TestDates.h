#pragma once

#include "kalendo/platform/datelib/DateValue.h"

namespace kalendo::testing {

// A date (and optionally a time) written the way people read it.
inline DateValue D(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateValue::FromDayNumber(DayNumberFromCivil(year, month, day),
                                    (hour * 3600 + minute * 60 + second) / 86400.0);
}

}  // namespace kalendo::testing
