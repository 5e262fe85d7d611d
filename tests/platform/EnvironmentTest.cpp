#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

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

TEST(Environment, TheRegionalFirstDayOfWeekIsAWeekdayCode) {
    int32_t code = environment::FirstDayOfWeek();
    EXPECT_GE(code, 1);
    EXPECT_LE(code, 7);
}

}  // namespace
}  // namespace kalendo
