// What a calling program may leave in the box it hands to ShowCalendar: anything that is no date
// opens the picker on today, and Escape gives today back, with no error from any handler.
#include <gtest/gtest.h>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/walk/PickerSession.h"

namespace kalendo::walk {
namespace {

TEST(PickerBadInputs, ABoxThatHoldsNoDateOpensOnToday) {
    environment::ScopedPin pin(DateValue::FromDayNumber(DayNumberFromCivil(2003, 3, 15), 0.5));
    for (const char* text : {"abc", "   ", "2/30/2003", "13/1/2003", "3/15/2003x", "37000", "1/1/10000", "25:00"}) {
        testing::FakeText box(text);
        std::string shown;
        const std::string failed = WithPicker(box, true, [&](frmCalendar& p) { shown = p.txtCurDate.Text(); });
        EXPECT_EQ(failed, "") << text;
        EXPECT_EQ(TryDateFromText(shown), DateFromText("3/15/2003")) << text << ": the picker shows " << shown;
        EXPECT_EQ(box.Text(), "03/15/2003") << text;
    }
}

}  // namespace
}  // namespace kalendo::walk
