#pragma once

// Ages on std::chrono: completed years, months and days from a birth date to a reference date.
// No Qt, no Variant.
//
//   using namespace std::chrono;
//   kalendo::AgeOn(1970y / March / 15, 2004y / August / 20);   // {34, 5, 5}
//
// A month is completed on the birth's day of the month; in a month without that day (born on
// 31 January: February, April, ...) on the first day of the following month instead. A birthday
// on 29 February falls in common years on 28 February or on 1 March, as the caller chooses.
// A reference date before the birth gives the age from the reference date to the birth, every
// part negated: AgeOn(a, b) == -AgeOn(b, a), the rules applying to whichever date is earlier.
// Both dates must lie in std::chrono's years, 1 January -32767 to 31 December 32767: outside
// them AgeOn throws std::out_of_range naming the date.

#include "kalendo/core/Civil.h"

#include <chrono>
#include <iosfwd>
#include <string>

#include "kalendo/CoreExport.h"

namespace kalendo {

// Where a birthday on 29 February falls in a common year.
enum class LeapDayBirthday {
    February28,  // the last day of February: one year old on 28 February
    March1,      // the day after 28 February, as for the other missing days of the month
};

struct Age {
    int years = 0;
    int months = 0;  // 0 to 11 (0 to -11 when negative)
    int days = 0;    // completed days after the last completed month

    [[nodiscard]] constexpr Age operator-() const noexcept { return {-years, -months, -days}; }
    friend constexpr bool operator==(const Age&, const Age&) = default;
};

namespace detail {

// The day on which `months` months after `birth` are completed; `months` >= 0.
[[nodiscard]] constexpr std::chrono::sys_days MonthsCompleted(std::chrono::year_month_day birth, int months,
                                                LeapDayBirthday leapDay) noexcept {
    const std::chrono::year_month month = birth.year() / birth.month() + std::chrono::months{months};
    const std::chrono::year_month_day day = month / birth.day();
    if (day.ok()) return day;
    if (leapDay == LeapDayBirthday::February28 && birth.month() == std::chrono::February &&
        birth.day() == std::chrono::day{29}) {
        return month / std::chrono::last;
    }
    return std::chrono::sys_days{month / std::chrono::last} + std::chrono::days{1};
}

// The age on `reference`, which is not before `birth`.
[[nodiscard]] constexpr Age AgeForward(std::chrono::sys_days birth, std::chrono::sys_days reference,
                                       LeapDayBirthday leapDay) noexcept {
    const std::chrono::year_month_day from{birth}, to{reference};
    int months = (static_cast<int>(to.year()) - static_cast<int>(from.year())) * 12 +
                 static_cast<int>(static_cast<unsigned>(to.month())) -
                 static_cast<int>(static_cast<unsigned>(from.month()));
    if (MonthsCompleted(from, months, leapDay) > reference) --months;
    const auto days = (reference - MonthsCompleted(from, months, leapDay)).count();
    return {months / 12, months % 12, static_cast<int>(days)};
}

inline constexpr std::chrono::sys_days kFirstAgeDay{std::chrono::year::min() / std::chrono::January / 1};
inline constexpr std::chrono::sys_days kLastAgeDay{std::chrono::year::max() / std::chrono::December / 31};

[[noreturn]] KALENDO_CORE_EXPORT void ThrowAgeDayOutOfRange(std::chrono::sys_days day);

}  // namespace detail

// The age on `reference` of someone born on `birth`: years and months as above, days the whole
// days since the last completed month.
[[nodiscard]] constexpr Age AgeOn(std::chrono::sys_days birth, std::chrono::sys_days reference,
                                  LeapDayBirthday leapDay = LeapDayBirthday::February28) {
    for (const std::chrono::sys_days day : {birth, reference}) {
        if (day < detail::kFirstAgeDay || day > detail::kLastAgeDay) detail::ThrowAgeDayOutOfRange(day);
    }
    return reference < birth ? -detail::AgeForward(reference, birth, leapDay) : detail::AgeForward(birth, reference, leapDay);
}

// The same for local calendar days (dates without a time zone).
[[nodiscard]] constexpr Age AgeOn(std::chrono::local_days birth, std::chrono::local_days reference,
                                  LeapDayBirthday leapDay = LeapDayBirthday::February28) {
    return AgeOn(std::chrono::sys_days{birth.time_since_epoch()}, std::chrono::sys_days{reference.time_since_epoch()},
                 leapDay);
}

// The ISO 8601 duration of an age: "P34Y5M5D", negative ages with a leading minus ("-P0Y1M2D").
[[nodiscard]] KALENDO_CORE_EXPORT std::string ToText(const Age& age);
KALENDO_CORE_EXPORT std::ostream& operator<<(std::ostream& out, const Age& age);

}  // namespace kalendo
