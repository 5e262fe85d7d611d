#pragma once

#include <cstdint>
#include <optional>

#include "kalendo/platform/datelib/DateValue.h"
#include "kalendo/platform/datelib/DatelibExport.h"

namespace kalendo::environment {

// The two things outside the program that the date library reads: the clock and the regional
// first day of the week. Both can be pinned, so a test can fix "today".

// The current moment in whole seconds: the pinned one, or the system clock's local time. The
// fraction of the second is cut, never rounded, so that 23:59:59.7 is still today.
KALENDO_DATELIB_EXPORT DateValue CurrentMoment();

// The regional first day of the week (1 Sunday ... 7 Saturday): the pinned code, or the first
// weekday of the process's LC_TIME locale (the one the program set with setlocale, or the
// environment's while the program has set none), Sunday when the locale does not say.
KALENDO_DATELIB_EXPORT int32_t FirstDayOfWeek();

// The week data of a locale as glibc keeps it: the first day of the week (1 Sunday ... 7
// Saturday) and the fewest days of the new year that week 1 holds (1 to 7).
struct LocaleWeek {
    int32_t firstDayOfWeek = 1;
    int32_t minimalDaysInFirstWeek = 1;
};
// The week data of the process's LC_TIME locale, chosen as FirstDayOfWeek chooses it (pins aside).
// Read again whenever the program changes its LC_TIME locale, and cheap otherwise.
KALENDO_DATELIB_EXPORT LocaleWeek RegionalWeek();

// Pins the clock (and, when a week start 1 to 7 is given, the first day of the week) for one
// scope, in the calling thread only. Pins nest: the end of one brings back what was pinned
// before it. A pin is the thread's own, so a test's fixed "today" never reaches another thread,
// and no reader anywhere races with pinning.
class KALENDO_DATELIB_EXPORT ScopedPin {
public:
    explicit ScopedPin(DateValue moment, int32_t firstDayOfWeek = 0);
    ~ScopedPin();
    ScopedPin(const ScopedPin&) = delete;
    ScopedPin& operator=(const ScopedPin&) = delete;

private:
    std::optional<DateValue> previousMoment_;
    int32_t previousFirstDay_;
};

}  // namespace kalendo::environment
