#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/datelib/DateFunctions.h"
#include "platform/datelib/Environment.h"
#include "tests/platform/TestDates.h"

namespace kalendo {
namespace {

using testing::D;

TEST(Environment, PinsApplyForOneScope) {
    DateValue before = environment::CurrentMoment();
    {
        environment::ScopedPin pin(D(2003, 1, 1, 8), 2);
        EXPECT_EQ(Now(), D(2003, 1, 1, 8));
        EXPECT_EQ(environment::FirstDayOfWeek(), 2);
    }
    EXPECT_GE(environment::CurrentMoment(), before);
    EXPECT_NE(Year(Now()), 2003);
}

TEST(Environment, TheRegionalFirstDayOfWeekIsAWeekdayCode) {
    int32_t code = environment::FirstDayOfWeek();
    EXPECT_GE(code, 1);
    EXPECT_LE(code, 7);
}

}  // namespace
}  // namespace kalendo
