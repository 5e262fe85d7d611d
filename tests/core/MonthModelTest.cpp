#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

#include "kalendo/MonthModel.h"
#include "tests/core/ChronoText.h"
#include "tests/core/RandomSeed.h"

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
    EXPECT_TRUE(month.Select(Day(2005, 6, 1)));
    EXPECT_EQ(Iso(month.Selected()), "2003-06-01");
    EXPECT_FALSE(month.Select(Day(2004, 2, 29)));  // 2003 has no 29 February
    EXPECT_EQ(Iso(month.Selected()), "2003-06-01");
    month.LockYear(false);
    EXPECT_TRUE(month.Select(Day(2004, 2, 29)));
    EXPECT_EQ(month.Shown(), year{2004} / February);
    // A day before the dates is their first.
    EXPECT_TRUE(month.Select(Day(99, 12, 31)));
    EXPECT_EQ(Iso(month.Selected()), "0100-01-01");
}

// Days and moves outside the range are brought to its nearer end, never refused: with 2 January
// 2025 selected and the range beginning 5 December 2024, the previous month is 5 December.
TEST(MonthModel, BringsDaysAndMovesIntoItsRange) {
    MonthModel month(Day(2025, 1, 2), Monday, WeekRule::Iso());
    month.SetRange(Day(2024, 12, 5), Day(2025, 2, 20));
    EXPECT_TRUE(month.Move(GridMove::PreviousMonth));
    EXPECT_EQ(Iso(month.Selected()), "2024-12-05");
    EXPECT_EQ(month.Shown(), year{2024} / December);
    EXPECT_FALSE(month.Move(GridMove::PreviousWeek));
    EXPECT_TRUE(month.Move(GridMove::WeekEnd));  // Sunday 8 December
    EXPECT_EQ(Iso(month.Selected()), "2024-12-08");
    EXPECT_TRUE(month.Move(GridMove::PreviousYear));
    EXPECT_EQ(Iso(month.Selected()), "2024-12-05");
    EXPECT_TRUE(month.Select(Day(2025, 3, 1)));
    EXPECT_EQ(Iso(month.Selected()), "2025-02-20");
    EXPECT_FALSE(month.Move(GridMove::NextDay));
    EXPECT_FALSE(month.Move(GridMove::WeekEnd));  // Sunday 23 February is past the end
    EXPECT_FALSE(month.Selectable(*month.CellOf(Day(2025, 2, 21))));
    EXPECT_TRUE(month.Selectable(*month.CellOf(Day(2025, 2, 20))));
    // A narrower range brings the selection into it, and its month shows.
    month.SetRange(Day(2025, 1, 1), Day(2025, 1, 31));
    EXPECT_EQ(Iso(month.Selected()), "2025-01-31");
    EXPECT_EQ(month.Shown(), year{2025} / January);
    EXPECT_THROW(month.SetRange(Day(2025, 2, 1), Day(2025, 1, 1)), std::invalid_argument);
}

struct PageCase {
    const char* name;
    sys_days selected;
    sys_days rangeFirst, rangeLast;
    bool locked;
    months step;
    year_month shown;    // after the step
    sys_days focused;    // after the step
    sys_days afterMove;  // selected after a NextDay from the focused day
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

class Pages : public ::testing::TestWithParam<PageCase> {};

// A page step shows another month and keeps the selection; the focus takes the same day of that
// month, and a key move starts from it. Pages reach the months of the range's ends, no further.
TEST_P(Pages, ChangeTheMonthShownAndKeepTheSelection) {
    const PageCase& c = GetParam();
    MonthModel month(c.selected, Monday, WeekRule::Iso());
    month.SetRange(c.rangeFirst, c.rangeLast);
    month.LockYear(c.locked);
    const bool stepped = month.StepPage(c.step);
    EXPECT_EQ(stepped, c.shown != year_month_day{c.selected}.year() / year_month_day{c.selected}.month());
    EXPECT_EQ(month.Shown(), c.shown);
    EXPECT_EQ(Iso(month.Selected()), Iso(c.selected));
    EXPECT_EQ(Iso(month.Focused()), Iso(c.focused));
    EXPECT_EQ(month.CellDay(month.FocusedCell()), month.Focused());
    EXPECT_TRUE(month.InMonth(month.FocusedCell()));
    month.Move(GridMove::NextDay);
    EXPECT_EQ(Iso(month.Selected()), Iso(c.afterMove));
    EXPECT_EQ(month.CellDay(month.SelectedCell()), month.Selected());
}

constexpr sys_days kFirst = MonthModel::kFirstDay, kLast = MonthModel::kLastDay;

INSTANTIATE_TEST_SUITE_P(
    Table, Pages,
    ::testing::Values(
        PageCase{"NextMonth", Day(2003, 3, 10), kFirst, kLast, false, months{1}, year{2003} / April, Day(2003, 4, 10),
                 Day(2003, 4, 11)},
        PageCase{"NextMonthToAShorterOne", Day(2003, 1, 31), kFirst, kLast, false, months{1}, year{2003} / February,
                 Day(2003, 2, 28), Day(2003, 3, 1)},
        PageCase{"PreviousYear", Day(2004, 2, 29), kFirst, kLast, false, months{-12}, year{2003} / February,
                 Day(2003, 2, 28), Day(2003, 3, 1)},
        PageCase{"ReachesTheMinimumsMonth", Day(2025, 1, 2), Day(2024, 12, 5), kLast, false, months{-1},
                 year{2024} / December, Day(2024, 12, 5), Day(2024, 12, 6)},
        PageCase{"StopsAtTheMinimumsMonth", Day(2025, 1, 2), Day(2024, 12, 5), kLast, false, months{-12},
                 year{2024} / December, Day(2024, 12, 5), Day(2024, 12, 6)},
        PageCase{"StopsAtTheMaximumsMonth", Day(2025, 1, 20), kFirst, Day(2025, 2, 10), false, months{12},
                 year{2025} / February, Day(2025, 2, 10), Day(2025, 2, 10)},
        PageCase{"StopsAtTheLastDatesMonth", Day(9999, 11, 15), kFirst, kLast, false, months{2}, year{9999} / December,
                 Day(9999, 12, 15), Day(9999, 12, 16)},
        PageCase{"LockedStopsAtDecember", Day(2003, 11, 15), kFirst, kLast, true, months{3}, year{2003} / December,
                 Day(2003, 12, 15), Day(2003, 12, 16)},
        PageCase{"LockedYearStepStays", Day(2003, 11, 15), kFirst, kLast, true, months{-12}, year{2003} / January,
                 Day(2003, 1, 15), Day(2003, 1, 16)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonthModel, MovesTheFocusAloneWhereAskedTo) {
    MonthModel month(Day(2003, 3, 10), Monday, WeekRule::Iso());
    EXPECT_TRUE(month.MoveFocus(GridMove::NextMonth));
    EXPECT_EQ(Iso(month.Focused()), "2003-04-10");
    EXPECT_EQ(month.Shown(), year{2003} / April);
    EXPECT_EQ(Iso(month.Selected()), "2003-03-10");
    EXPECT_FALSE(month.IsSelected(month.FocusedCell()));
    EXPECT_FALSE(MonthModel(Day(100, 1, 1), Monday, WeekRule::Iso()).MoveFocus(GridMove::PreviousDay));
}

// A range selection runs from its anchor to the selected day, in either direction; a week is
// the rule's week that begins in the row, as far as the range reaches.
TEST(MonthModel, SelectsRangesAndWeeks) {
    MonthModel month(Day(2003, 3, 10), Monday, WeekRule::Iso());
    EXPECT_TRUE(month.ExtendBy(GridMove::NextWeek));
    EXPECT_EQ(Iso(month.SelectionFirst()), "2003-03-10");
    EXPECT_EQ(Iso(month.SelectionLast()), "2003-03-17");
    EXPECT_TRUE(month.ExtendTo(Day(2003, 3, 3)));
    EXPECT_EQ(Iso(month.Anchor()), "2003-03-10");
    EXPECT_EQ(Iso(month.SelectionFirst()), "2003-03-03");
    EXPECT_EQ(Iso(month.SelectionLast()), "2003-03-10");
    for (int cell = 0; cell < MonthModel::kCells; ++cell) {
        const sys_days day = month.CellDay(cell);
        EXPECT_EQ(month.IsSelected(cell), day >= Day(2003, 3, 3) && day <= Day(2003, 3, 10)) << Iso(day);
    }
    EXPECT_TRUE(month.Move(GridMove::NextDay));  // a move without extending collapses it
    EXPECT_EQ(month.SelectionFirst(), month.SelectionLast());
    EXPECT_EQ(Iso(month.Selected()), "2003-03-04");

    // March 2003 in a Monday grid: row 0 is 24 February to 2 March, week 9.
    EXPECT_TRUE(month.SelectWeek(0));
    EXPECT_EQ(Iso(month.SelectionFirst()), "2003-02-24");
    EXPECT_EQ(Iso(month.SelectionLast()), "2003-03-02");
    EXPECT_EQ(month.Shown(), year{2003} / March);
    EXPECT_FALSE(month.SelectWeek(0));
    month.SetRange(Day(2003, 3, 1), Day(2003, 3, 12));
    EXPECT_TRUE(month.SelectWeek(2));  // 10 to 16 March, up to the range's end
    EXPECT_EQ(Iso(month.SelectionFirst()), "2003-03-10");
    EXPECT_EQ(Iso(month.SelectionLast()), "2003-03-12");
    EXPECT_FALSE(month.SelectWeek(4));  // 24 to 30 March: no day in the range
    // Sunday rows numbered by Monday weeks: the Monday week that begins in the row.
    MonthModel sunday(Day(2003, 3, 10), Sunday, WeekRule::Iso());
    EXPECT_TRUE(sunday.SelectWeek(1));  // the row of 2 to 8 March holds the week from Monday 3 March
    EXPECT_EQ(Iso(sunday.SelectionFirst()), "2003-03-03");
    EXPECT_EQ(Iso(sunday.SelectionLast()), "2003-03-09");
}

// A range that holds none of the locked year once left the selection outside it, and every move
// was then refused. The lock now follows the selection into the range.
TEST(MonthModel, ARangeBeyondTheLockedYearTakesTheLockAlong) {
    MonthModel month(Day(2003, 6, 1), Sunday, WeekRule::SixDay(Sunday));
    month.LockYear(true);
    month.SetRange(Day(2004, 3, 1), Day(2005, 6, 30));
    EXPECT_EQ(Iso(month.Selected()), "2004-03-01");
    EXPECT_TRUE(month.YearLocked());
    EXPECT_TRUE(month.Move(GridMove::NextDay));
    EXPECT_EQ(Iso(month.Selected()), "2004-03-02");
    EXPECT_TRUE(month.Select(Day(2003, 12, 31)));  // into the new locked year
    EXPECT_EQ(Iso(month.Selected()), "2004-12-31");
    EXPECT_FALSE(month.Move(GridMove::NextYear));
    EXPECT_TRUE(month.Move(GridMove::NextDay));  // round to the year's start, then into the range
    EXPECT_EQ(Iso(month.Selected()), "2004-03-01");
    EXPECT_TRUE(month.StepPage(months{-1}) == false && month.Shown() == year{2004} / March);
    // A range that still meets the locked year keeps the lock where it was.
    month.SetRange(Day(2003, 1, 1), Day(2004, 5, 1));
    EXPECT_EQ(Iso(month.Selected()), "2004-03-01");
    EXPECT_TRUE(month.Select(Day(2003, 4, 1)));
    EXPECT_EQ(Iso(month.Selected()), "2004-04-01");
}

// Random runs of every operation keep what the model promises after each step: the selection
// and the focus in the range, the focus on the page, the pages within the range's months, a
// locked year holding selection, focus and page, and some day step from the selection still
// moving wherever the locked year and the range share two days.
TEST(MonthModel, KeepsItsPromisesThroughRandomOperations) {
    const uint64_t seed = testing::CoreSeed();
    SCOPED_TRACE(testing::SeedTrace(seed));
    std::mt19937_64 random(seed);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const auto anyDay = [&] { return Day(2000, 1, 1) + days{pick(-1200, 1200)}; };
    for (int run = 0; run < 200; ++run) {
        MonthModel month(anyDay(), weekday{static_cast<unsigned>(pick(0, 6))}, WeekRule::SixDay(Monday));
        for (int step = 0; step < 200; ++step) {
            std::string done;
            switch (pick(0, 9)) {
                case 0: done = "Select"; month.Select(anyDay()); break;
                case 1: done = "ExtendTo"; month.ExtendTo(anyDay()); break;
                case 2: done = "Move"; month.Move(static_cast<GridMove>(pick(0, 9))); break;
                case 3: done = "ExtendBy"; month.ExtendBy(static_cast<GridMove>(pick(0, 9))); break;
                case 4: done = "MoveFocus"; month.MoveFocus(static_cast<GridMove>(pick(0, 9))); break;
                case 5: done = "StepPage"; month.StepPage(months{pick(-14, 14)}); break;
                case 6: done = "SelectWeek"; month.SelectWeek(pick(0, 5)); break;
                case 7: {
                    done = "SetRange";
                    const sys_days a = anyDay(), b = anyDay();
                    month.SetRange(std::min(a, b), std::max(a, b));
                    break;
                }
                case 8: done = "LockYear"; month.LockYear(pick(0, 1) == 1); break;
                case 9: done = "SetWeeks"; month.SetWeeks(weekday{static_cast<unsigned>(pick(0, 6))}, WeekRule::Iso()); break;
            }
            SCOPED_TRACE("run " + std::to_string(run) + ", step " + std::to_string(step) + ": " + done);
            ASSERT_LE(month.RangeFirst(), month.SelectionFirst());
            ASSERT_LE(month.SelectionLast(), month.RangeLast());
            ASSERT_TRUE(month.Focused() >= month.RangeFirst() && month.Focused() <= month.RangeLast());
            ASSERT_TRUE(month.CellOf(month.Focused()).has_value()) << Iso(month.Focused());
            const year_month first{year_month_day{month.RangeFirst()}.year() / year_month_day{month.RangeFirst()}.month()};
            const year_month last{year_month_day{month.RangeLast()}.year() / year_month_day{month.RangeLast()}.month()};
            ASSERT_TRUE(month.Shown() >= first && month.Shown() <= last);
            if (!month.YearLocked()) continue;
            const year locked = year_month_day{month.Selected()}.year();
            ASSERT_EQ(year_month_day{month.Anchor()}.year(), locked);
            ASSERT_EQ(year_month_day{month.Focused()}.year(), locked);
            ASSERT_EQ(month.Shown().year(), locked);
            const sys_days from = std::max(month.RangeFirst(), sys_days{locked / January / 1});
            const sys_days to = std::min(month.RangeLast(), sys_days{locked / December / 31});
            if (to - from >= days{1}) {
                MonthModel forward = month, back = month;
                forward.Select(month.Selected());  // the focus back on the selection
                back.Select(month.Selected());
                ASSERT_TRUE(forward.Move(GridMove::NextDay) || back.Move(GridMove::PreviousDay)) << Iso(month.Selected());
            }
        }
    }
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
