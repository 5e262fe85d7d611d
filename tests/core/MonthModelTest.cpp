/*
 * Checks the model behind a month grid: which day each cell holds, how the selection moves and how
 * rows are numbered with weeks. One table drives the moves and another the row numbers; single
 * tests cover the layout, the mark for today, the year lock, the allowed range and the limits of
 * the dates, 1 January 100 to 31 December 9999. A model is built with a day selected. Moves and
 * selections then change that day or leave it, their return value says which, and the month shown
 * follows the selection.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>

#include "kalendo/MonthModel.h"
#include "tests/core/ChronoText.h"

namespace kalendo {
namespace {

using namespace std::chrono;
using testing::Iso;

constexpr sys_days Day(int y, unsigned m, unsigned d) { return year{y} / month{m} / day{d}; }

struct MoveCase {
    const char* name;
    sys_days start;
    bool locked;
    weekday gridFirstDay;
    GridMove move;
    sys_days expected;
};

// Without this, GoogleTest would print a failing case as raw bytes.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class Moves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Moves, LandOnTheExpectedDayAndSayWhetherItChanged) {
    const MoveCase& c = GetParam();
    MonthModel month(c.start, c.gridFirstDay, WeekRule::SixDay(c.gridFirstDay));
    month.LockYear(c.locked);
    // An expected day equal to the start stands for a move that is refused or has nowhere to go,
    // and Move must then return false.
    EXPECT_EQ(month.Move(c.move), c.expected != c.start);
    EXPECT_EQ(Iso(month.Selected()), Iso(c.expected));
    // The grid follows the selection.
    EXPECT_EQ(month.CellDay(month.SelectedCell()), month.Selected());
    EXPECT_TRUE(month.InMonth(month.SelectedCell()));
}

// Under the year lock, days and weeks go round within the year: 28 December 2003 plus seven days
// is 4 January 2004, which becomes 4 January 2003. Months stop at December and January, and years
// do not move. A step past the first or last date is refused whole, so the week after 28 December
// 9999 does not become the 31st, while a week's start or end is cut off at the nearest day
// allowed. The lock does not bring 31 December 9999 back to January, as the day after it is
// outside the dates.
INSTANTIATE_TEST_SUITE_P(
    Table, Moves,
    ::testing::Values(
        MoveCase{"DayAcrossAMonthEnd", Day(2003, 1, 31), false, Sunday, GridMove::NextDay, Day(2003, 2, 1)},
        MoveCase{"DayBackAcrossAMonthEnd", Day(2003, 3, 1), false, Sunday, GridMove::PreviousDay, Day(2003, 2, 28)},
        MoveCase{"WeekAcrossAYearEnd", Day(2003, 12, 28), false, Sunday, GridMove::NextWeek, Day(2004, 1, 4)},
        MoveCase{"WeekBack", Day(2003, 1, 3), false, Sunday, GridMove::PreviousWeek, Day(2002, 12, 27)},
        MoveCase{"LockedWeekComesBackFromTheYearStart", Day(2003, 12, 28), true, Sunday, GridMove::NextWeek,
                 Day(2003, 1, 4)},
        MoveCase{"LockedDayAfter31December", Day(2003, 12, 31), true, Sunday, GridMove::NextDay, Day(2003, 1, 1)},
        MoveCase{"LockedDayBefore1January", Day(2004, 1, 1), true, Sunday, GridMove::PreviousDay, Day(2004, 12, 31)},
        MoveCase{"MonthToAShorterMonthTakesItsLastDay", Day(2003, 1, 31), false, Sunday, GridMove::NextMonth,
                 Day(2003, 2, 28)},
        MoveCase{"MonthInALeapYear", Day(2004, 1, 31), false, Sunday, GridMove::NextMonth, Day(2004, 2, 29)},
        MoveCase{"MonthBack", Day(2003, 3, 31), false, Sunday, GridMove::PreviousMonth, Day(2003, 2, 28)},
        MoveCase{"MonthAcrossAYearEnd", Day(2003, 12, 15), false, Sunday, GridMove::NextMonth, Day(2004, 1, 15)},
        MoveCase{"LockedMonthStopsAtDecember", Day(2003, 12, 15), true, Sunday, GridMove::NextMonth, Day(2003, 12, 15)},
        MoveCase{"LockedMonthStopsAtJanuary", Day(2003, 1, 15), true, Sunday, GridMove::PreviousMonth, Day(2003, 1, 15)},
        MoveCase{"YearFrom29February", Day(2004, 2, 29), false, Sunday, GridMove::NextYear, Day(2005, 2, 28)},
        MoveCase{"YearBackFrom29February", Day(2004, 2, 29), false, Sunday, GridMove::PreviousYear, Day(2003, 2, 28)},
        MoveCase{"LockedYearDoesNotMove", Day(2003, 6, 1), true, Sunday, GridMove::NextYear, Day(2003, 6, 1)},
        MoveCase{"WeekStartOnSunday", Day(2003, 1, 15), false, Sunday, GridMove::WeekStart, Day(2003, 1, 12)},
        MoveCase{"WeekStartOnMonday", Day(2003, 1, 15), false, Monday, GridMove::WeekStart, Day(2003, 1, 13)},
        MoveCase{"WeekEnd", Day(2003, 1, 15), false, Sunday, GridMove::WeekEnd, Day(2003, 1, 18)},
        MoveCase{"WeekStartInTheYearBefore", Day(2003, 1, 2), false, Sunday, GridMove::WeekStart, Day(2002, 12, 29)},
        MoveCase{"LockedWeekStartStopsAt1January", Day(2003, 1, 2), true, Sunday, GridMove::WeekStart, Day(2003, 1, 1)},
        MoveCase{"LockedWeekEndStopsAt31December", Day(2003, 12, 30), true, Sunday, GridMove::WeekEnd,
                 Day(2003, 12, 31)},
        MoveCase{"NoDayBeforeTheFirstDate", Day(100, 1, 1), false, Sunday, GridMove::PreviousDay, Day(100, 1, 1)},
        MoveCase{"NoDayAfterTheLastDate", Day(9999, 12, 31), false, Sunday, GridMove::NextDay, Day(9999, 12, 31)},
        MoveCase{"LockedLastDateDoesNotComeBack", Day(9999, 12, 31), true, Sunday, GridMove::NextDay,
                 Day(9999, 12, 31)},
        MoveCase{"NoWeekAfterTheLastDate", Day(9999, 12, 28), false, Sunday, GridMove::NextWeek, Day(9999, 12, 28)},
        MoveCase{"NoMonthAfterTheLastDate", Day(9999, 12, 15), false, Sunday, GridMove::NextMonth, Day(9999, 12, 15)},
        MoveCase{"NoYearBeforeTheFirstDate", Day(100, 6, 1), false, Sunday, GridMove::PreviousYear, Day(100, 6, 1)},
        MoveCase{"WeekEndStopsAtTheLastDate", Day(9999, 12, 31), false, Sunday, GridMove::WeekEnd, Day(9999, 12, 31)},
        MoveCase{"WeekStartStopsAtTheFirstDate", Day(100, 1, 1), false, Sunday, GridMove::WeekStart, Day(100, 1, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonthModel, LaysOutTheMonthFromTheGridsFirstDay) {
    // 1 February 2009 is a Sunday: in a Sunday grid it is the first cell, and March begins in cell 28.
    const MonthModel sunday(Day(2009, 2, 14), Sunday, WeekRule::SixDay(Sunday));
    EXPECT_EQ(Iso(sunday.CellDay(0)), "2009-02-01");
    EXPECT_TRUE(sunday.InMonth(27));
    EXPECT_FALSE(sunday.InMonth(28));
    // The 1st is cell 0, so the 14th is thirteen cells further on.
    EXPECT_EQ(sunday.SelectedCell(), 13);
    EXPECT_EQ(sunday.ColumnWeekday(0), Sunday);
    EXPECT_EQ(sunday.ColumnWeekday(6), Saturday);
    // In a Monday grid it ends the first row.
    const MonthModel monday(Day(2009, 2, 14), Monday, WeekRule::SixDay(Monday));
    // The grid begins on the Monday six days before 1 February, so cells 0 to 5 still belong to
    // January.
    EXPECT_EQ(Iso(monday.CellDay(0)), "2009-01-26");
    EXPECT_FALSE(monday.InMonth(5));
    EXPECT_TRUE(monday.InMonth(6));
    EXPECT_EQ(monday.CellOf(Day(2009, 2, 1)), 6);
    // 25 January is the day before cell 0, and a day that the grid does not show has no cell.
    EXPECT_EQ(monday.CellOf(Day(2009, 1, 25)), std::nullopt);
    EXPECT_EQ(monday.ColumnWeekday(6), Sunday);
}

TEST(MonthModel, CellsBesideTheFirstAndLastDateHoldNoDate) {
    const MonthModel first(Day(100, 1, 1), Sunday, WeekRule::SixDay(Sunday));
    // 1 January 100 is a Friday, so in a Sunday grid it is cell 5, and the five cells before it
    // hold no date. 31 December 9999 is also a Friday and falls in cell 33 of its own grid.
    const int firstCell = *first.CellOf(Day(100, 1, 1));
    for (int cell = 0; cell < MonthModel::kCells; ++cell) EXPECT_EQ(first.HasDate(cell), cell >= firstCell) << cell;
    const MonthModel last(Day(9999, 12, 31), Sunday, WeekRule::SixDay(Sunday));
    const int lastCell = *last.CellOf(Day(9999, 12, 31));
    for (int cell = 0; cell < MonthModel::kCells; ++cell) EXPECT_EQ(last.HasDate(cell), cell <= lastCell) << cell;
}

struct RowCase {
    const char* name;
    sys_days selected;
    weekday gridFirstDay;
    // Kept apart from gridFirstDay, since rows may begin on another weekday than the weeks that
    // number them.
    WeekRule rule;
    int row;
    WeekDate expected;
};

void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class Rows : public ::testing::TestWithParam<RowCase> {};

// Rows are numbered with their week-years: the rows at a year's end belong to the year before
// or after the month shown.
TEST_P(Rows, AreNumberedWithTheirWeekYears) {
    const RowCase& c = GetParam();
    const MonthModel month(c.selected, c.gridFirstDay, c.rule);
    EXPECT_EQ(month.RowWeek(c.row), c.expected);
}

// Row 5 of December 2024 in a Monday grid begins on the 30th and holds five days of January. Iso
// makes it week 1 of 2025, while SixDay keeps it as week 53 of 2024. The row of the last case
// begins in the year 99, before the first date, and still gets its number.
INSTANTIATE_TEST_SUITE_P(
    Table, Rows,
    ::testing::Values(
        RowCase{"SundayRowBeforeWeek1", Day(2003, 1, 15), Sunday, WeekRule::SixDay(Sunday), 0, {2002, 52, Sunday}},
        RowCase{"SundayWeek1", Day(2003, 1, 15), Sunday, WeekRule::SixDay(Sunday), 1, {2003, 1, Sunday}},
        RowCase{"MondayRowOf53Weeks", Day(2024, 12, 15), Monday, WeekRule::SixDay(Monday), 5, {2024, 53, Monday}},
        RowCase{"IsoRowInTheNextYear", Day(2024, 12, 15), Monday, WeekRule::Iso(), 5, {2025, 1, Monday}},
        // Sunday rows numbered by Monday weeks: the Monday week that begins in each row.
        RowCase{"SundayRowsMondayWeeks", Day(2024, 12, 15), Sunday, WeekRule::SixDay(Monday), 4, {2024, 53, Monday}},
        RowCase{"RowBeforeTheFirstDate", Day(100, 1, 1), Sunday, WeekRule::SixDay(Sunday), 0, {99, 52, Sunday}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonthModel, MarksTodayWhereTheGridShowsIt) {
    MonthModel month(Day(2003, 1, 15), Sunday, WeekRule::SixDay(Sunday));
    month.SetToday(Day(2003, 2, 1));  // the last cell of January's grid
    // 1 January 2003 is a Wednesday in cell 3, so 1 February, 31 days later, is cell 34. The mark
    // also appears on a day of a neighbouring month.
    for (int cell = 0; cell < MonthModel::kCells; ++cell) EXPECT_EQ(month.IsToday(cell), cell == 34) << cell;
    month.SetToday(Day(2003, 3, 1));
    // 1 March would come another 28 cells later, beyond the grid, so no cell is marked.
    for (int cell = 0; cell < MonthModel::kCells; ++cell) EXPECT_FALSE(month.IsToday(cell)) << cell;
    month.SetToday(std::nullopt);
    EXPECT_FALSE(month.IsToday(34));
}

TEST(MonthModel, SelectsIntoTheLockedYearOrNotAtAll) {
    MonthModel month(Day(2003, 1, 15), Sunday, WeekRule::SixDay(Sunday));
    month.LockYear(true);
    // The lock holds the year 2003 and takes only the month and day from the date asked for.
    EXPECT_TRUE(month.Select(Day(2005, 6, 1)));
    EXPECT_EQ(Iso(month.Selected()), "2003-06-01");
    EXPECT_FALSE(month.Select(Day(2004, 2, 29)));  // 2003 has no 29 February
    EXPECT_EQ(Iso(month.Selected()), "2003-06-01");
    month.LockYear(false);
    // The day refused under the lock is accepted once it is lifted, and the month shown follows
    // it.
    EXPECT_TRUE(month.Select(Day(2004, 2, 29)));
    EXPECT_EQ(month.Shown(), year{2004} / February);
    EXPECT_FALSE(month.Select(Day(99, 12, 31)));
    EXPECT_EQ(Iso(month.Selected()), "2004-02-29");
}

TEST(MonthModel, KeepsTheSelectionInItsRange) {
    MonthModel month(Day(2003, 1, 15), Monday, WeekRule::Iso());
    // Both ends belong to the range: below, 20 February can be selected and the 21st cannot.
    month.SetRange(Day(2003, 1, 10), Day(2003, 2, 20));
    EXPECT_FALSE(month.Move(GridMove::PreviousWeek));  // 8 January
    EXPECT_TRUE(month.Move(GridMove::WeekStart));      // Monday 13 January
    EXPECT_EQ(Iso(month.Selected()), "2003-01-13");
    // 13 January 2002 is before the range; the move is refused, not shortened to the range's first
    // day.
    EXPECT_FALSE(month.Move(GridMove::PreviousYear));
    EXPECT_FALSE(month.Select(Day(2003, 2, 21)));
    EXPECT_TRUE(month.Select(Day(2003, 2, 20)));
    EXPECT_FALSE(month.Move(GridMove::NextDay));
    EXPECT_FALSE(month.Move(GridMove::WeekEnd));  // Sunday 23 February is past the end: 20 February stays
    EXPECT_EQ(Iso(month.Selected()), "2003-02-20");
    // 21 February has a cell in the grid shown, so the result of CellOf can be dereferenced, but
    // the range keeps that cell from being selected.
    EXPECT_FALSE(month.Selectable(*month.CellOf(Day(2003, 2, 21))));
    EXPECT_TRUE(month.Selectable(*month.CellOf(Day(2003, 2, 20))));
    // A narrower range brings the selection into it.
    month.SetRange(Day(2003, 1, 1), Day(2003, 1, 31));
    EXPECT_EQ(Iso(month.Selected()), "2003-01-31");
    EXPECT_THROW(month.SetRange(Day(2003, 2, 1), Day(2003, 1, 1)), std::invalid_argument);
}

TEST(MonthModel, RefusesADayOutsideTheDates) {
    // A new model has no earlier selection to fall back on, so a day outside the dates throws
    // here, where Select returns false.
    EXPECT_THROW(MonthModel(Day(99, 12, 31), Sunday, WeekRule::SixDay(Sunday)), std::out_of_range);
    EXPECT_THROW(MonthModel(Day(10000, 1, 1), Sunday, WeekRule::SixDay(Sunday)), std::out_of_range);
    // The date is valid, so the exception comes from the weekday: std::chrono::weekday takes 7 as
    // Sunday, but 9 is no weekday.
    EXPECT_THROW(MonthModel(Day(2003, 1, 1), weekday{9}, WeekRule::SixDay(Sunday)), std::invalid_argument);
}

}  // namespace
}  // namespace kalendo
