#include <gtest/gtest.h>

#include <locale.h>

#include <atomic>
#include <limits>
#include <string>
#include <cstdlib>
#include <thread>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/platform/TestDates.h"

namespace kalendo {
namespace {

using testing::D;

TEST(Environment, PinsApplyForOneScope) {
    const DateValue before = Now();
    {
        environment::ScopedPin pin(D(2003, 1, 1, 8), 2);
        EXPECT_EQ(Now(), D(2003, 1, 1, 8));
        EXPECT_EQ(environment::FirstDayOfWeek(), 2);
    }
    EXPECT_GE(Now(), before);
    EXPECT_NE(Year(Now()), 2003);
}

TEST(Environment, TheEndOfAnInnerPinBringsBackTheOuterOne) {
    environment::ScopedPin outer(D(2003, 1, 1, 8), 2);
    {
        environment::ScopedPin inner(D(2010, 6, 15), 7);
        EXPECT_EQ(Now(), D(2010, 6, 15));
        EXPECT_EQ(environment::FirstDayOfWeek(), 7);
        {
            // Without a week start the pin keeps the one pinned around it.
            environment::ScopedPin clockOnly(D(2020, 2, 29));
            EXPECT_EQ(environment::FirstDayOfWeek(), 7);
        }
        EXPECT_EQ(Now(), D(2010, 6, 15));
    }
    EXPECT_EQ(Now(), D(2003, 1, 1, 8));
    EXPECT_EQ(environment::FirstDayOfWeek(), 2);
}

// A pin is the pinning thread's own: another thread reads the real clock and locale meanwhile,
// and pinning and reading in two threads at once is no data race.
TEST(Environment, APinIsTheThreadsOwn) {
    environment::ScopedPin pin(D(2003, 1, 1, 8), 4);
    int32_t otherYear = 0;
    int32_t otherFirstDay = 0;
    std::thread other([&] {
        otherYear = Year(Now());
        otherFirstDay = environment::FirstDayOfWeek();
    });
    other.join();
    EXPECT_NE(otherYear, 2003);
    EXPECT_EQ(otherFirstDay, environment::RegionalWeek().firstDayOfWeek);

    std::atomic<bool> stop = false;
    std::thread reader([&] {
        while (!stop) EXPECT_NE(Year(Now()), 1999);
    });
    for (int i = 0; i < 2000; ++i) {
        environment::ScopedPin inner(D(1999, 12, 31), 1 + i % 7);
        EXPECT_EQ(Year(Now()), 1999);
    }
    stop = true;
    reader.join();
}

// The clock has no fractions of a second: the last half second of a day is still that day.
TEST(Environment, TheClockIsCutToTheWholeSecond) {
    const DateValue late = DateValue::FromLinear(D(2026, 12, 31, 23, 59, 59).Linear() + 0.7 / 86400);
    environment::ScopedPin pin(late);
    EXPECT_EQ(Now(), D(2026, 12, 31, 23, 59, 59));
    EXPECT_EQ(Date(), D(2026, 12, 31));
    EXPECT_EQ(Format(Time(), "hh:mm:ss"), "23:59:59");
}

// The clock's seconds hold every year of the range: the last second of 9999 (a count of
// nanoseconds would have ended in 2262).
TEST(Environment, TheClockHoldsEveryYearOfTheRange) {
    const char* zone = std::getenv("TZ");
    const std::string saved = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    const std::chrono::local_seconds last = environment::LocalTimeOf(253402300799);
    EXPECT_EQ(DateValue::FromLocalSeconds(last), D(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateValue::FromLocalSeconds(environment::LocalTimeOf(-11644473600)), D(1601, 1, 1));
    if (zone) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

// Number texts follow no locale's case rules: a Turkish toupper leaves 'i' alone.
TEST(Environment, NumberTextsIgnoreTheLocalesCase) {
    if (setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) GTEST_SKIP() << "no tr_TR.UTF-8 locale";
    const std::string infinity = CStr(std::numeric_limits<double>::infinity());
    const bool isTrue = CBool(Variant(std::string("TRUE")));
    setlocale(LC_ALL, "C");
    EXPECT_EQ(infinity, "INF");
    EXPECT_TRUE(isTrue);
}

// Another thread switching locales, between names of different lengths, never makes a reader use
// freed memory, overrun a buffer or answer with a week of none of the locales (ASan and
// ThreadSanitizer watch this test).
TEST(Environment, TheRegionalWeekIsSafeBesideSetlocale) {
    if (setlocale(LC_ALL, "de_DE.UTF-8") == nullptr || setlocale(LC_ALL, "ar_EG.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 or ar_EG.UTF-8 locale";
    }
    std::atomic<bool> stop = false;
    std::thread switcher([&] {
        constexpr const char* kLocales[] = {"de_DE.UTF-8", "C", "ar_EG.UTF-8"};
        for (int i = 0; i < 3000; ++i) setlocale(LC_ALL, kLocales[i % 3]);
        stop = true;
    });
    int wrong = 0;
    while (!stop) {
        const environment::LocaleWeek week = environment::RegionalWeek();
        if (!(week.firstDayOfWeek == 2 && week.minimalDaysInFirstWeek == 4) &&
            !(week.firstDayOfWeek == 1 && week.minimalDaysInFirstWeek == 4) &&
            !(week.firstDayOfWeek == 7 && week.minimalDaysInFirstWeek == 1)) {
            ++wrong;
        }
    }
    switcher.join();
    setlocale(LC_ALL, "C");
    EXPECT_EQ(wrong, 0);
}

TEST(Environment, TheRegionalFirstDayOfWeekIsAWeekdayCode) {
    int32_t code = environment::FirstDayOfWeek();
    EXPECT_GE(code, 1);
    EXPECT_LE(code, 7);
}

}  // namespace
}  // namespace kalendo
