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

    constexpr Age operator-() const { return {-years, -months, -days}; }
    friend constexpr bool operator==(const Age&, const Age&) = default;
};

namespace detail {

// The day on which `months` months after `birth` are completed; `months` >= 0.
constexpr std::chrono::sys_days MonthsCompleted(std::chrono::year_month_day birth, int months,
                                                LeapDayBirthday leapDay) {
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
constexpr Age AgeForward(std::chrono::sys_days birth, std::chrono::sys_days reference, LeapDayBirthday leapDay) {
    const std::chrono::year_month_day from{birth}, to{reference};
    int months = (static_cast<int>(to.year()) - static_cast<int>(from.year())) * 12 +
                 static_cast<int>(static_cast<unsigned>(to.month())) -
                 static_cast<int>(static_cast<unsigned>(from.month()));
    if (MonthsCompleted(from, months, leapDay) > reference) --months;
    const auto days = (reference - MonthsCompleted(from, months, leapDay)).count();
    return {months / 12, months % 12, static_cast<int>(days)};
}

}  // namespace detail

// The age on `reference` of someone born on `birth`: years and months as above, days the whole
// days since the last completed month.
constexpr Age AgeOn(std::chrono::sys_days birth, std::chrono::sys_days reference,
                    LeapDayBirthday leapDay = LeapDayBirthday::February28) {
    return reference < birth ? -detail::AgeForward(reference, birth, leapDay)
                             : detail::AgeForward(birth, reference, leapDay);
}

// The ISO 8601 duration of an age: "P34Y5M5D", negative ages with a leading minus ("-P0Y1M2D").
KALENDO_CORE_EXPORT std::string ToText(const Age& age);
KALENDO_CORE_EXPORT std::ostream& operator<<(std::ostream& out, const Age& age);

}  // namespace kalendo
