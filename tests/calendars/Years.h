#pragma once

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// What the named calendars are compared over: the years, and which source has which calendar.
namespace kalendo::testing {

inline constexpr std::chrono::year kFirstYear{KALENDO_FIRST_YEAR}, kLastYear{KALENDO_LAST_YEAR};

// TARGET has its own day-by-day check beside the conventions' (tests/core/QuantLibOracleTest.cpp).
inline const std::vector<std::string> kQuantLibCalendars{"United States", "NYSE", "United Kingdom", "Germany"};
// date-holidays has countries (US, GB with England, DE), no market calendars.
inline const std::vector<std::string> kDateHolidaysCalendars{"United States", "United Kingdom", "Germany"};

inline bool CoveredByDateHolidays(const std::string& calendar) {
    return std::find(kDateHolidaysCalendars.begin(), kDateHolidaysCalendars.end(), calendar) !=
           kDateHolidaysCalendars.end();
}

// Calls f for every Monday to Friday of the years compared.
template <class F>
void ForEachWeekday(F f) {
    using namespace std::chrono;
    for (sys_days day = kFirstYear / January / 1; day <= sys_days(kLastYear / December / 31); day += days{1}) {
        const weekday weekday{day};
        if (weekday != Saturday && weekday != Sunday) f(day);
    }
}

// "United Kingdom" as a test name: UnitedKingdom.
inline std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
}

}  // namespace kalendo::testing
