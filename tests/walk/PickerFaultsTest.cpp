// Faults the walk ran into, each pinned down on its own.
#include <gtest/gtest.h>

#include <string>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/environment/Environment.h"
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

// A year that 29 February does not exist in is refused: the shown date stays, the year list
// shows the refused year, and the next year steps go on from it to the next leap year.
TEST(PickerFaults, YearStepsFromTheLeapDayGoOnFromTheRefusedYear) {
    environment::ScopedPin pin(DateValue::FromDayNumber(DayNumberFromCivil(2003, 3, 15), 0.5));
    FakeText box("2/29/2004");
    std::string shown, reached;
    int listed = 0;
    const std::string failed = WithPicker(box, true, [&](frmCalendar& p) {
        QTest::mouseClick(&p.cmdYRPrevNext(1), Qt::LeftButton);
        shown = p.txtCurDate.Text();
        listed = p.cmbYear.ItemData(p.cmbYear.ListIndex());
        for (int i = 0; i < 3; ++i) QTest::mouseClick(&p.cmdYRPrevNext(1), Qt::LeftButton);
        reached = p.txtCurDate.Text();
    });
    EXPECT_EQ(failed, "");
    EXPECT_EQ(DateFromText(shown), DateFromText("2/29/2004")) << shown;
    EXPECT_EQ(listed, 2005) << "the year list shows " << listed << " after one year on from 29 February 2004";
    EXPECT_EQ(DateFromText(reached), DateFromText("2/29/2008")) << "four years on from 29 February 2004: " << reached;
}

}  // namespace
}  // namespace kalendo::walk
