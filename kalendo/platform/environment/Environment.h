#pragma once

// The two things outside the program that the libraries read: the clock and the regional week.
// Both can be pinned, so a test can fix "today" and the first day of the week. No Variant, no Qt:
// the typed core and the date library read them alike.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <ctime>
#include <optional>

#include "kalendo/platform/environment/EnvironmentExport.h"

namespace kalendo::environment {

// The current local time in whole seconds: the pinned one, or the system clock's. The fraction of
// the second is cut, never rounded, so that 23:59:59.7 is still today. The clock is read as a
// 64-bit count of seconds, which holds every year (a count of nanoseconds ends in 2262).
[[nodiscard]] KALENDO_ENVIRONMENT_EXPORT std::chrono::local_seconds CurrentMoment() noexcept;

// Today's date: the day of CurrentMoment().
[[nodiscard]] inline std::chrono::sys_days Today() noexcept {
    return std::chrono::sys_days{std::chrono::floor<std::chrono::days>(CurrentMoment()).time_since_epoch()};
}

// The local time, in this process's time zone, of a moment of the system clock given in seconds
// since 1 January 1970 UTC. A leap second (:60) counts as the minute's last second.
[[nodiscard]] KALENDO_ENVIRONMENT_EXPORT std::chrono::local_seconds LocalTimeOf(std::time_t utcSeconds) noexcept;

// The week data of a locale as glibc keeps it: the first day of the week (1 Sunday ... 7
// Saturday) and the fewest days of the new year that week 1 holds (1 to 7).
struct LocaleWeek {
    int32_t firstDayOfWeek = 1;
    int32_t minimalDaysInFirstWeek = 1;
};

// The week data of the process's LC_TIME locale: the one the program set with setlocale (also an
// explicit "C"), or the environment's (LC_ALL, LC_TIME, LANG) while the program has set none;
// Sunday and 1 day where the locale does not say. Safe beside other threads that call setlocale;
// read again whenever the LC_TIME locale changes, and cheap otherwise.
[[nodiscard]] KALENDO_ENVIRONMENT_EXPORT LocaleWeek RegionalWeek() noexcept;

// The regional first day of the week (1 Sunday ... 7 Saturday): the pinned code, else
// RegionalWeek's.
[[nodiscard]] KALENDO_ENVIRONMENT_EXPORT int32_t FirstDayOfWeek() noexcept;

// Pins the clock (and, when a week start 1 to 7 is given, the first day of the week) for one
// scope, in the calling thread only. Pins nest: the end of one brings back what was pinned
// before it. A pin is the thread's own, so a test's fixed "today" never reaches another thread,
// and no reader anywhere races with pinning.
//
// Any moment type with a ToLocalSeconds found beside it (the date library's DateValue) pins too.
class KALENDO_ENVIRONMENT_EXPORT ScopedPin {
public:
    explicit ScopedPin(std::chrono::local_seconds moment, int32_t firstDayOfWeek = 0) noexcept;
    template <class Moment>
        requires requires(const Moment& moment) {
            { ToLocalSeconds(moment) } -> std::same_as<std::chrono::local_seconds>;
        }
    explicit ScopedPin(const Moment& moment, int32_t firstDayOfWeek = 0)
        : ScopedPin(ToLocalSeconds(moment), firstDayOfWeek) {}
    ~ScopedPin();
    ScopedPin(const ScopedPin&) = delete;
    ScopedPin& operator=(const ScopedPin&) = delete;

private:
    std::optional<std::chrono::local_seconds> previousMoment_;
    int32_t previousFirstDay_;
};

}  // namespace kalendo::environment
