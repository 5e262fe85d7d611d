#pragma once

#include <cstdint>

#include "platform/datelib/DateValue.h"

namespace kalendo::environment {

// The two things outside the program that the date library reads: the clock and the
// regional first day of the week. Both can be pinned, so a test can fix "today".

// The current moment: the pinned one, or the system clock's local time.
DateValue CurrentMoment();
void PinClock(DateValue moment);
void UnpinClock();

// The regional first day of the week (1 Sunday ... 7 Saturday): the pinned code, or the
// process locale's (LC_TIME) first weekday, Sunday when the locale does not say.
int32_t FirstDayOfWeek();
void PinFirstDayOfWeek(int32_t weekdayCode);
void UnpinFirstDayOfWeek();

// Pins the clock (and optionally the first day of the week) for one scope.
class ScopedPin {
public:
    explicit ScopedPin(DateValue moment, int32_t firstDayOfWeek = 0);
    ~ScopedPin();
    ScopedPin(const ScopedPin&) = delete;
    ScopedPin& operator=(const ScopedPin&) = delete;
};

}  // namespace kalendo::environment
