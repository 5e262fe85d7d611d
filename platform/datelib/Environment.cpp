/*
 * Answers what the time is and which day starts the week, from a pinned value if there is one and
 * otherwise from the system. The pins are globals shared by the whole process, which ScopedPin
 * sets and clears.
 */
#include "platform/datelib/Environment.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

#include "platform/datelib/DateParts.h"

namespace kalendo::environment {

namespace {

std::optional<DateValue> g_pinnedMoment;
// 0 means that no day is pinned.
int32_t g_pinnedFirstDay = 0;

DateValue SystemMoment() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The part of a second that time_t drops.
    double fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    int64_t day = DayNumberFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    double secondOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    // Capped one millisecond before midnight: a leap second, 23:59:60, would otherwise give a
    // fraction of 1 and spill into the next day.
    return DateValue::FromDayNumber(day, std::min(secondOfDay / 86400.0, 86399.999 / 86400.0));
}

// glibc gives the first weekday as an index (1..7) into a week that starts on the day
// _NL_TIME_WEEK_1STDAY names (a date such as 19971130, a Sunday).
int32_t LocaleFirstDayOfWeek() {
    locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return 1;
    int32_t result = 1;
    int index = static_cast<unsigned char>(nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, locale)[0]);
    // For this item glibc returns the number itself in place of a pointer, so it is cast and must
    // not be read as a string.
    auto week1stDay = static_cast<int64_t>(reinterpret_cast<intptr_t>(nl_langinfo_l(_NL_TIME_WEEK_1STDAY, locale)));
    if (index >= 1 && index <= 7 && week1stDay > 10000101) {
        int64_t day = DayNumberFromCivil(week1stDay / 10000, week1stDay / 100 % 100, week1stDay % 100);
        // Moves index - 1 days on from the week's start, wrapping after 7: Sunday (1) with index 2
        // gives (1 - 1 + 2 - 1) % 7 + 1 = 2, Monday.
        result = (detail::WeekdayCodeOfDayNumber(day) - 1 + index - 1) % 7 + 1;
    }
    freelocale(locale);
    return result;
}

}  // namespace

DateValue CurrentMoment() { return g_pinnedMoment ? *g_pinnedMoment : SystemMoment(); }
void PinClock(DateValue moment) { g_pinnedMoment = moment; }
void UnpinClock() { g_pinnedMoment.reset(); }

int32_t FirstDayOfWeek() {
    if (g_pinnedFirstDay != 0) return g_pinnedFirstDay;
    // Read once, at the first call without a pin; later locale changes have no effect.
    static const int32_t fromLocale = LocaleFirstDayOfWeek();
    return fromLocale;
}
// A code outside 1 to 7 removes the pin.
void PinFirstDayOfWeek(int32_t weekdayCode) { g_pinnedFirstDay = weekdayCode >= 1 && weekdayCode <= 7 ? weekdayCode : 0; }
void UnpinFirstDayOfWeek() { g_pinnedFirstDay = 0; }

ScopedPin::ScopedPin(DateValue moment, int32_t firstDayOfWeek) {
    PinClock(moment);
    if (firstDayOfWeek != 0) PinFirstDayOfWeek(firstDayOfWeek);
}

// Clears both pins and does not bring back earlier ones, so the end of an inner scope also ends
// the pins of an outer one.
ScopedPin::~ScopedPin() {
    UnpinClock();
    UnpinFirstDayOfWeek();
}

}  // namespace kalendo::environment
