#include "kalendo/platform/datelib/Environment.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>

#include "kalendo/platform/datelib/DateParts.h"

namespace kalendo::environment {

namespace {

// Pins are per thread: each thread reads only its own, so pinning needs no lock and a test
// thread's pin never leaks into another thread's "today".
thread_local std::optional<DateValue> t_pinnedMoment;
thread_local int32_t t_pinnedFirstDay = 0;

// A moment cut to its whole second. A millisecond of slack keeps a moment given as a whole
// second, whose double may lie a hair below it, on that second.
DateValue WholeSeconds(DateValue moment) {
    int64_t day = moment.DayNumber();
    double second = std::floor((moment.Linear() - static_cast<double>(day)) * 86400.0 + 1e-3);
    if (second < 0) {
        day -= 1;
        second += 86400;
    } else if (second >= 86400) {
        if (day < DateValue::kLastDay) ++day, second -= 86400;
        else second = 86399;
    }
    return DateValue::FromDayNumber(day, second / 86400.0);
}

DateValue SystemMoment() {
    using namespace std::chrono;
    const std::time_t seconds = system_clock::to_time_t(floor<std::chrono::seconds>(system_clock::now()));
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t day = DayNumberFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // A leap second (tm_sec 60) counts as the day's last second.
    const int secondOfDay = std::min(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, 86399);
    return DateValue::FromDayNumber(day, secondOfDay / 86400.0);
}

// glibc keeps _NL_TIME_WEEK_1STDAY as a 32-bit number (a date such as 19971130) in the first
// bytes of the word that nl_langinfo returns as a pointer; the rest of that word is not part of
// it. The first weekday is an index (1..7) into a week that starts on that date's weekday.
LocaleWeek WeekOfLocale(const char* name) {
    LocaleWeek week;
    locale_t locale = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return week;
    const char* word = nl_langinfo_l(_NL_TIME_WEEK_1STDAY, locale);
    uint32_t week1stDay = 0;
    std::memcpy(&week1stDay, &word, sizeof week1stDay);
    const int index = static_cast<unsigned char>(nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, locale)[0]);
    const int minimalDays = static_cast<unsigned char>(nl_langinfo_l(_NL_TIME_WEEK_1STWEEK, locale)[0]);
    const uint32_t year = week1stDay / 10000, month = week1stDay / 100 % 100, dayOfMonth = week1stDay % 100;
    if (index >= 1 && index <= 7 && year >= 1000 && month >= 1 && month <= 12 && dayOfMonth >= 1 &&
        dayOfMonth <= 31) {
        const int64_t day = DayNumberFromCivil(year, month, dayOfMonth);
        week.firstDayOfWeek = (detail::WeekdayCodeOfDayNumber(day) - 1 + index - 1) % 7 + 1;
    }
    if (minimalDays >= 1 && minimalDays <= 7) week.minimalDaysInFirstWeek = minimalDays;
    freelocale(locale);
    return week;
}

// The locale the program has set for LC_TIME, or "" (the environment's) while it has set none:
// every program starts in "C" and only a program that calls setlocale leaves it.
const char* LcTimeName() {
    const char* name = setlocale(LC_TIME, nullptr);
    if (name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) return "";
    return name;
}

}  // namespace

DateValue CurrentMoment() { return t_pinnedMoment ? WholeSeconds(*t_pinnedMoment) : SystemMoment(); }

LocaleWeek RegionalWeek() {
    // Reading a locale costs microseconds and the operations run in loops: each thread keeps the
    // answer for the locale name it last saw.
    thread_local std::string cachedName;
    thread_local std::optional<LocaleWeek> cachedWeek;
    const char* name = LcTimeName();
    if (!cachedWeek || cachedName != name) {
        cachedWeek = WeekOfLocale(name);
        cachedName = name;
    }
    return *cachedWeek;
}

int32_t FirstDayOfWeek() { return t_pinnedFirstDay != 0 ? t_pinnedFirstDay : RegionalWeek().firstDayOfWeek; }

ScopedPin::ScopedPin(DateValue moment, int32_t firstDayOfWeek)
    : previousMoment_(t_pinnedMoment), previousFirstDay_(t_pinnedFirstDay) {
    t_pinnedMoment = moment;
    if (firstDayOfWeek >= 1 && firstDayOfWeek <= 7) t_pinnedFirstDay = firstDayOfWeek;
}

ScopedPin::~ScopedPin() {
    t_pinnedMoment = previousMoment_;
    t_pinnedFirstDay = previousFirstDay_;
}

}  // namespace kalendo::environment
