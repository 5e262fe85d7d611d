#include "kalendo/platform/environment/Environment.h"

#include <dlfcn.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "kalendo/core/Civil.h"

namespace kalendo::environment {

namespace {

// Pins are per thread: each thread reads only its own, so pinning needs no lock and a test
// thread's pin never leaks into another thread's "today".
thread_local std::optional<std::chrono::local_seconds> t_pinnedMoment;
thread_local int32_t t_pinnedFirstDay = 0;

// Whether the program has called setlocale to change a locale. glibc leaves no trace of
// setlocale(LC_ALL, "C") in a program that starts in "C", yet a program that says "C" means C's
// week, not the environment's; so the call itself is noted (see setlocale below).
std::atomic<bool> g_programSetLocale{false};

// An item of `locale`, also of LC_GLOBAL_LOCALE, which nl_langinfo_l does not take.
const char* Item(locale_t locale, nl_item item) {
    return locale == LC_GLOBAL_LOCALE ? nl_langinfo(item) : nl_langinfo_l(item, locale);
}

// glibc keeps _NL_TIME_WEEK_1STDAY as a 32-bit number (a date such as 19971130) in the first
// bytes of the word that nl_langinfo returns as a pointer; the rest of that word is not part of
// it. The first weekday is an index (1..7) into a week that starts on that date's weekday.
LocaleWeek WeekOf(locale_t locale) {
    LocaleWeek week;
    const char* word = Item(locale, _NL_TIME_WEEK_1STDAY);
    uint32_t week1stDay = 0;
    std::memcpy(&week1stDay, &word, sizeof week1stDay);
    const int index = static_cast<unsigned char>(Item(locale, _NL_TIME_FIRST_WEEKDAY)[0]);
    const int minimalDays = static_cast<unsigned char>(Item(locale, _NL_TIME_WEEK_1STWEEK)[0]);
    const uint32_t year = week1stDay / 10000, month = week1stDay / 100 % 100, dayOfMonth = week1stDay % 100;
    if (index >= 1 && index <= 7 && year >= 1000 && month >= 1 && month <= 12 && dayOfMonth >= 1 &&
        dayOfMonth <= 31) {
        const std::chrono::weekday start = civil::WeekdayOfDays(civil::DaysFromCivil(year, month, dayOfMonth));
        week.firstDayOfWeek = civil::CodeOfWeekday(start + std::chrono::days{index - 1});
    }
    if (minimalDays >= 1 && minimalDays <= 7) week.minimalDaysInFirstWeek = minimalDays;
    return week;
}

// The week of the locale the environment names for LC_TIME, read once: the environment does not
// change under a running program.
LocaleWeek EnvironmentWeek() {
    static const LocaleWeek week = [] {
        locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
        if (locale == static_cast<locale_t>(0)) return LocaleWeek{};
        const LocaleWeek read = WeekOf(locale);
        freelocale(locale);
        return read;
    }();
    return week;
}

// Where the C locale keeps its first weekday: the data of the LC_TIME locale in force is told
// apart by that address, since glibc never unloads locale data while the program runs (it frees
// names, which is why no name is read here).
const char* CFirstWeekday() {
    static const char* const address = [] {
        locale_t c = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
        const char* found = nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, c);
        freelocale(c);
        return found;
    }();
    return address;
}

}  // namespace

std::chrono::local_seconds LocalTimeOf(std::time_t utcSeconds) noexcept {
    std::tm local{};
    localtime_r(&utcSeconds, &local);
    const int64_t days = civil::DaysFromCivil(static_cast<int64_t>(local.tm_year) + 1900, local.tm_mon + 1, local.tm_mday);
    const int secondOfDay = std::min(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, 86399);
    return std::chrono::local_seconds{std::chrono::seconds{days * 86400 + secondOfDay}};
}

std::chrono::local_seconds CurrentMoment() noexcept {
    return t_pinnedMoment ? *t_pinnedMoment : LocalTimeOf(std::time(nullptr));
}

LocaleWeek RegionalWeek() noexcept {
    // The thread's own locale (uselocale) or the global one. Reading a locale's week costs
    // microseconds and the operations run in loops: each thread keeps the answer for the LC_TIME
    // data it last saw, and looks again only when that changes.
    thread_local const char* cachedData = nullptr;
    thread_local bool cachedSet = false;
    thread_local LocaleWeek cachedWeek;
    const locale_t current = uselocale(static_cast<locale_t>(0));
    const bool set = g_programSetLocale.load(std::memory_order_relaxed) || current != LC_GLOBAL_LOCALE;
    // The items are read straight from the locale data, which glibc keeps for the life of the
    // program; no name is read (setlocale frees names), and no copy of the global locale is made
    // (glibc's duplocale measures the names before it takes the locale lock and overruns its
    // buffer when another thread's setlocale lengthens one). A setlocale in another thread between
    // the reads shows as another data address afterwards: then the week is read again.
    for (;;) {
        const char* data = Item(current, _NL_TIME_FIRST_WEEKDAY);
        if (data == cachedData && set == cachedSet) return cachedWeek;
        const LocaleWeek week = data == CFirstWeekday() && !set ? EnvironmentWeek() : WeekOf(current);
        if (Item(current, _NL_TIME_FIRST_WEEKDAY) != data) continue;
        cachedData = data;
        cachedSet = set;
        cachedWeek = week;
        return week;
    }
}

int32_t FirstDayOfWeek() noexcept { return t_pinnedFirstDay != 0 ? t_pinnedFirstDay : RegionalWeek().firstDayOfWeek; }

ScopedPin::ScopedPin(std::chrono::local_seconds moment, int32_t firstDayOfWeek) noexcept
    : previousMoment_(t_pinnedMoment), previousFirstDay_(t_pinnedFirstDay) {
    t_pinnedMoment = moment;
    if (firstDayOfWeek >= 1 && firstDayOfWeek <= 7) t_pinnedFirstDay = firstDayOfWeek;
}

ScopedPin::~ScopedPin() {
    t_pinnedMoment = previousMoment_;
    t_pinnedFirstDay = previousFirstDay_;
}

}  // namespace kalendo::environment

// The program's setlocale, passed on to the C library's after noting that the program chose a
// locale: see g_programSetLocale. Queries (a null locale) are no choice.
extern "C" __attribute__((visibility("default"))) char* setlocale(int category, const char* locale) noexcept {
    using Setlocale = char* (*)(int, const char*);
    static const Setlocale next = reinterpret_cast<Setlocale>(dlsym(RTLD_NEXT, "setlocale"));
    if (locale != nullptr) kalendo::environment::g_programSetLocale.store(true, std::memory_order_relaxed);
    return next(category, locale);
}
