// Faults the walk ran into, each pinned down on its own.
#include <gtest/gtest.h>

#include <string>

#include "platform/datelib/Conversions.h"
#include "platform/datelib/Environment.h"
#include "tests/walk/PickerSession.h"

namespace kalendo::walk {
namespace {

using testing::FakeText;

// The picker opens on any date the caller's box holds, the ends of the date range included;
// the grid's cells beyond them cannot hold dates, but no error may escape a handler.
TEST(PickerFaults, OpensOnTheEndsOfTheDateRange) {
    environment::ScopedPin pin(DateValue::FromDayNumber(DayNumberFromCivil(2003, 3, 15), 0.5));
    for (const char* text : {"12/31/9999", "1/1/100"}) {
        FakeText box(text);
        std::string shown;
        const std::string failed = WithPicker(box, false, [&](frmCalendar& p) { shown = p.txtCurDate.Text(); });
        EXPECT_EQ(failed, "") << text;
        EXPECT_EQ(DateFromText(shown), DateFromText(text)) << text << ": the picker shows " << shown;
        EXPECT_EQ(DateFromText(box.Text()), DateFromText(text)) << text << ": Escape gives back " << box.Text();
    }
}

// A year that 29 February does not exist in is refused: the shown date stays, and the year list
// must show its year again, not the refused one.
TEST(PickerFaults, TheYearListShowsTheShownYearAfterARefusedLeapDay) {
    environment::ScopedPin pin(DateValue::FromDayNumber(DayNumberFromCivil(2003, 3, 15), 0.5));
    FakeText box("2/29/2004");
    std::string shown;
    int listed = 0;
    const std::string failed = WithPicker(box, true, [&](frmCalendar& p) {
        QTest::mouseClick(&p.cmdYRPrevNext(1), Qt::LeftButton);
        shown = p.txtCurDate.Text();
        listed = p.cmbYear.ItemData(p.cmbYear.ListIndex());
    });
    EXPECT_EQ(failed, "");
    EXPECT_EQ(DateFromText(shown), DateFromText("2/29/2004")) << shown;
    EXPECT_EQ(listed, 2004) << "the year list shows " << listed << " beside February 2004";
}

}  // namespace
}  // namespace kalendo::walk
