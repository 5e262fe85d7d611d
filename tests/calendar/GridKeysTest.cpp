#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>
#include <ostream>
#include <string>
#include <vector>

#include "tests/calendar/PickerFixture.h"

namespace kalendo::test {
namespace {

// The grid reached as a keyboard user reaches it: Tab from the month list.
void TabToTheGrid(frmCalendar& form) {
    ASSERT_EQ(QApplication::focusWidget(), &form.cmbMonth);
    TabTo(form, form.grdDays);
}

struct KeyCase {
    const char* name;
    DateValue start;
    bool showYear;
    bool showWeeks;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    DateValue shown;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class GridKeyTest : public PickerTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(GridKeyTest, MovesTheShownDate) {
    const KeyCase& c = GetParam();
    frmCalendar& form = Open(c.start, {.ShowYear = c.showYear, .ShowWeeks = c.showWeeks});
    TabToTheGrid(form);
    QTest::keyClick(form.windowHandle(), c.key, c.modifiers);
    EXPECT_EQ(Shown(), c.shown) << form.txtCurDate.Text();
    EXPECT_EQ(SelectedCells(form), std::vector<int16_t>{CellOf(form, c.shown)});
    EXPECT_EQ(QApplication::focusWidget(), &form.grdDays);
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, GridKeyTest,
    ::testing::Values(
        KeyCase{"RightAcrossTheMonthEnd", CivilDay(2003, 3, 31), true, false, Qt::Key_Right, kNone, CivilDay(2003, 4, 1)},
        // 1 February 2009 is a Sunday, in cell 0: the grid goes on into January.
        KeyCase{"LeftFromCellZero", CivilDay(2009, 2, 1), true, true, Qt::Key_Left, kNone, CivilDay(2009, 1, 31)},
        KeyCase{"UpIsAWeekBack", CivilDay(2003, 3, 5), true, true, Qt::Key_Up, kNone, CivilDay(2003, 2, 26)},
        KeyCase{"DownIsAWeekOn", CivilDay(2003, 3, 29), false, false, Qt::Key_Down, kNone, CivilDay(2003, 4, 5)},
        KeyCase{"PageDownKeepsTheDayOrTakesTheLast", CivilDay(2003, 1, 31), true, false, Qt::Key_PageDown, kNone,
                CivilDay(2003, 2, 28)},
        KeyCase{"PageUp", CivilDay(2003, 3, 31), false, true, Qt::Key_PageUp, kNone, CivilDay(2003, 2, 28)},
        KeyCase{"ShiftPageDownIsAYear", CivilDay(2004, 2, 29), true, true, Qt::Key_PageDown, Qt::ShiftModifier,
                CivilDay(2005, 2, 28)},
        KeyCase{"ShiftPageUpIsAYearBack", CivilDay(2004, 3, 10), true, false, Qt::Key_PageUp, Qt::ShiftModifier,
                CivilDay(2003, 3, 10)},
        KeyCase{"HomeIsTheWeeksFirstDay", CivilDay(2003, 1, 15), true, true, Qt::Key_Home, kNone, CivilDay(2003, 1, 12)},
        KeyCase{"EndIsTheWeeksLastDay", CivilDay(2003, 1, 15), false, true, Qt::Key_End, kNone, CivilDay(2003, 1, 18)},
        // With the year locked, the steps stay in the year.
        KeyCase{"LockedRightComesBackToJanuary", CivilDay(2003, 12, 31), false, true, Qt::Key_Right, kNone,
                CivilDay(2003, 1, 1)},
        KeyCase{"LockedPageDownStopsInDecember", CivilDay(2003, 12, 15), false, false, Qt::Key_PageDown, kNone,
                CivilDay(2003, 12, 15)},
        KeyCase{"LockedShiftPageUpStays", CivilDay(2003, 6, 1), false, true, Qt::Key_PageUp, Qt::ShiftModifier,
                CivilDay(2003, 6, 1)},
        KeyCase{"LockedHomeStopsAt1January", CivilDay(2003, 1, 2), false, false, Qt::Key_Home, kNone,
                CivilDay(2003, 1, 1)},
        // At the ends of the dates nothing moves.
        KeyCase{"NoDayAfterTheLast", CivilDay(9999, 12, 31), true, true, Qt::Key_Right, kNone, CivilDay(9999, 12, 31)},
        KeyCase{"NoMonthBeforeTheFirst", CivilDay(100, 1, 20), true, false, Qt::Key_PageUp, kNone,
                CivilDay(100, 1, 20)}),
    [](const auto& info) { return std::string(info.param.name); });

// A wheel step over the grid shows the next or the previous month.
TEST_F(PickerTest, TheWheelStepsMonths) {
    frmCalendar& form = Open(CivilDay(2003, 3, 15), {.ShowYear = true});
    const QPointF at = form.grdDays.CellRect(10).center();
    const auto turn = [&](int degreesEighths) {
        QWheelEvent wheel(at, form.grdDays.mapToGlobal(at), {}, {0, degreesEighths}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&form.grdDays, &wheel);
    };
    turn(-120);
    EXPECT_EQ(Shown(), CivilDay(2003, 4, 15));
    turn(120);
    turn(120);
    EXPECT_EQ(Shown(), CivilDay(2003, 2, 15));
    // Half steps add up.
    turn(-60);
    EXPECT_EQ(Shown(), CivilDay(2003, 2, 15));
    turn(-60);
    EXPECT_EQ(Shown(), CivilDay(2003, 3, 15));
}

struct ConfirmCase {
    const char* name;
    bool showTime;
    Qt::Key key;
    const char* written;
};

void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }

class GridConfirmTest : public PickerTest, public ::testing::WithParamInterface<ConfirmCase> {};

// Enter and Space on the grid take the focused day as Ok does: with the time fields' time.
TEST_P(GridConfirmTest, ConfirmsTheFocusedDayAsOkDoes) {
    const ConfirmCase& c = GetParam();
    PlainText box("03/15/2003");
    Show(box, {.ShowTime = c.showTime, .ShowYear = true}, [&](frmCalendar& form) {
        TabToTheGrid(form);
        Press(form, Qt::Key_Right);
        Press(form, c.key);
    });
    EXPECT_EQ(box.Text(), c.written);
}

INSTANTIATE_TEST_SUITE_P(Keys, GridConfirmTest,
                         ::testing::Values(ConfirmCase{"EnterWithTime", true, Qt::Key_Return, "3/16/2003 10:30:15"},
                                           ConfirmCase{"SpaceWithTime", true, Qt::Key_Space, "3/16/2003 10:30:15"},
                                           ConfirmCase{"EnterWithoutTime", false, Qt::Key_Return, "03/16/2003"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Escape on the grid is the window's Escape: the box keeps its text.
TEST_F(PickerTest, EscapeOnTheGridLeavesTheBox) {
    PlainText box("03/15/2003");
    Show(box, {.ShowYear = true}, [&](frmCalendar& form) {
        TabToTheGrid(form);
        Press(form, Qt::Key_Right);
        Press(form, Qt::Key_Escape);
    });
    EXPECT_EQ(box.Text(), "03/15/2003");
}

// A typed text that names no month goes back to the shown month's name when the focus leaves
// the month list; a month's name, in any letter case, stays.
TEST_F(PickerTest, TheMonthListKeepsOnlyMonthNames) {
    frmCalendar& form = Open(CivilDay(2003, 2, 15), {.ShowYear = true});
    form.cmbMonth.lineEdit()->selectAll();
    QTest::keyClicks(form.cmbMonth.lineEdit(), "Zzz");
    EXPECT_EQ(form.cmbMonth.Text(), "Zzz");
    Press(form, Qt::Key_Tab);
    EXPECT_EQ(form.cmbMonth.Text(), "February");
    EXPECT_EQ(Shown(), CivilDay(2003, 2, 15));
    form.cmbMonth.setFocus();
    form.cmbMonth.lineEdit()->selectAll();
    QTest::keyClicks(form.cmbMonth.lineEdit(), "march");
    Press(form, Qt::Key_Tab);
    EXPECT_EQ(form.cmbMonth.Text(), "march");
}

// Tab follows the screen: the month arrows around their list, the year arrows around theirs, the
// grid, each time field with its buttons, Ok; and round again. The focus starts on the month list.
TEST_F(PickerTest, TabFollowsTheScreen) {
    frmCalendar& form = Open(CivilDay(2003, 3, 15), {.ShowTime = true, .ShowYear = true});
    const std::vector<QWidget*> order{&form.cmbMonth,   &form.cmdMonPrevNext(1), &form.cmdYRPrevNext(0),
                                      &form.cmbYear,    &form.cmdYRPrevNext(1),  &form.grdDays,
                                      &form.txtHours,   &form.cmdUpHrs,          &form.cmdDownHrs,
                                      &form.txtMin,     &form.cmdUpMin,          &form.cmdDownMin,
                                      &form.txtSec,     &form.cmdUpSec,          &form.cmdDownSec,
                                      &form.cmdSelect,  &form.cmdMonPrevNext(0), &form.cmbMonth};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "after " << i << " Tab presses";
        Press(form, Qt::Key_Tab);
    }
}

}  // namespace
}  // namespace kalendo::test
