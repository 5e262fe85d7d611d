#include <gtest/gtest.h>

#include <QIcon>

#include "kalendo/calendar/frmCalendar.h"

namespace kalendo::test {
namespace {

// Every picker shows the same icon object: one set of pixmaps for the process, however many
// pickers are opened in its life.
TEST(PickerWindowIcon, IsOneIconForEveryPicker) {
    const frmCalendar first;
    const frmCalendar second;
    ASSERT_FALSE(first.windowIcon().isNull());
    EXPECT_EQ(first.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    EXPECT_EQ(first.windowIcon().cacheKey(), second.windowIcon().cacheKey());
}

}  // namespace
}  // namespace kalendo::test
