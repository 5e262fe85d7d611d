#include <string>
#include <vector>

#include "kalendo/platform/datelib/DateFunctions.h"
#include "tests/calendar/PickerFixture.h"
#include "tests/forms/CasePrinter.h"

namespace kalendo::test {
namespace {

using kalendo::test::PrintTo;

struct GridCase {
    const char* name;
    DateValue shown;
    DateValue cfFirstday;  // 0: none given, Sunday weeks
    DateValue firstCell;
    int leadingRed;
};

class MonthGridTest : public PickerTest, public ::testing::WithParamInterface<GridCase> {};

// 42 consecutive days from the week start on or before the first of the month, red outside
// the month, and the shown date the one cell on the window-background colour.
TEST_P(MonthGridTest, FillsTheCells) {
    const GridCase& c = GetParam();
    frmCalendar& form = Open(c.shown, {.ShowYear = true, .cfFirstday = c.cfFirstday});
    int leading = 0, trailing = 0;
    for (int16_t i = 0; i < 42; ++i) {
        const DateValue x = c.firstCell + i;
        ASSERT_EQ(CellDate(form, i), x) << "cell " << i;
        EXPECT_EQ(form.grdDays.CellCaption(i), std::to_string(Day(x))) << "cell " << i;
        const bool outside = Month(x) != Month(c.shown);
        EXPECT_EQ(form.grdDays.CellForeColor(i), outside ? forms::Red : forms::Black) << "cell " << i;
        if (outside) (i < 7 ? leading : trailing) += 1;
    }
    EXPECT_EQ(leading, c.leadingRed);
    EXPECT_GE(trailing, 5);
    EXPECT_LE(trailing, 14);
    EXPECT_EQ(SelectedCells(form), std::vector<int16_t>{CellOf(form, c.shown)});
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthGridTest,
    ::testing::Values(
        // 1 February 2009 is a Sunday: no days of January, and 14 of March.
        GridCase{"StartsOnTheWeekStart", CivilDay(2009, 2, 10), {}, CivilDay(2009, 2, 1), 0},
        GridCase{"SundayWeeks", CivilDay(2003, 3, 15), {}, CivilDay(2003, 2, 23), 6},
        // A caller's Monday first day makes the weeks start on Monday.
        GridCase{"MondayWeeks", CivilDay(2003, 3, 15), CivilDay(2003, 1, 6), CivilDay(2003, 2, 24), 5},
        GridCase{"SaturdayWeeks", CivilDay(2003, 3, 31), CivilDay(2003, 1, 4), CivilDay(2003, 3, 1), 0},
        GridCase{"LeapFebruary", CivilDay(2024, 2, 29), {}, CivilDay(2024, 1, 28), 4},
        GridCase{"FirstYearOfTheList", CivilDay(1900, 1, 1), {}, CivilDay(1899, 12, 31), 1},
        GridCase{"LastDayOfTheList", CivilDay(2100, 12, 31), {}, CivilDay(2100, 11, 28), 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeaderCase {
    const char* name;
    DateValue cfFirstday;
    std::vector<std::string> days;
};

class HeaderTest : public PickerTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderTest, StartsWithTheWeekStart) {
    frmCalendar& form = Open(CivilDay(2003, 3, 15), {.cfFirstday = GetParam().cfFirstday});
    std::vector<std::string> days;
    for (int16_t i = 0; i < 7; ++i) days.push_back(form.grdDays.DayCaption(i));
    EXPECT_EQ(days, GetParam().days);
    EXPECT_EQ(std::string(form.grdDays.kWeekHeader), "Wk");
}

INSTANTIATE_TEST_SUITE_P(
    WeekStarts, HeaderTest,
    ::testing::Values(HeaderCase{"None", {}, {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},
                      HeaderCase{"Monday", CivilDay(2003, 1, 6), {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}},
                      HeaderCase{"Thursday", CivilDay(2004, 1, 1), {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"}}),
    [](const auto& info) { return std::string(info.param.name); });

using StatusLineTest = PickerTest;

TEST_F(StatusLineTest, ShowsTheShownDateAlsoWhenItIsNotToday) {
    Today(2003, 3, 15);
    frmCalendar& form = Open(CivilDay(2003, 9, 24), {.ShowYear = true});
    EXPECT_EQ(form.lblDate(42).Caption(), "[Today]   Wednesday - September 24, 2003");
    ClickCell(form, CellOf(form, CivilDay(2003, 10, 1)));
    EXPECT_EQ(form.lblDate(42).Caption(), "[Today]   Wednesday - October 1, 2003");
}

struct WeekCase {
    const char* name;
    DateValue shown;
    DateValue cfFirstday;
    std::vector<std::string> weeks;
};

class WeekColumnTest : public PickerTest, public ::testing::WithParamInterface<WeekCase> {};

// Each row is numbered in the week-year it falls in: a row before week 1 counts on from the
// previous year's week 1, a row on or after the next year's week 1 starts again at 1.
TEST_P(WeekColumnTest, NumbersEachRowInItsWeekYear) {
    const WeekCase& c = GetParam();
    const frmCalendar& form = Open(c.shown, {.ShowYear = true, .cfFirstday = c.cfFirstday});
    EXPECT_EQ(WeekColumn(form), c.weeks);
}

INSTANTIATE_TEST_SUITE_P(
    Years, WeekColumnTest,
    ::testing::Values(
        // Sunday weeks: 2002 begins on 6 January, 2003 on 5 January, 2004 on 4 January.
        WeekCase{"SundayJanuary2002", CivilDay(2002, 1, 15), {}, {"53", "1", "2", "3", "4", "5"}},
        WeekCase{"SundayJanuary2003", CivilDay(2003, 1, 15), {}, {"52", "1", "2", "3", "4", "5"}},
        WeekCase{"SundayDecember2003", CivilDay(2003, 12, 15), {}, {"48", "49", "50", "51", "52", "1"}},
        WeekCase{"SundayJanuary2024", CivilDay(2024, 1, 15), {}, {"1", "2", "3", "4", "5", "6"}},
        WeekCase{"SundayDecember2024", CivilDay(2024, 12, 15), {}, {"49", "50", "51", "52", "53", "1"}},
        // Monday weeks from the caller's first day: 2002 begins on 31 December 2001, 2003 on
        // 6 January 2003, 2024 on 1 January 2024, 2025 on 6 January 2025.
        WeekCase{"MondayJanuary2003", CivilDay(2003, 1, 15), CivilDay(2003, 1, 6), {"53", "1", "2", "3", "4", "5"}},
        WeekCase{"MondayDecember2003", CivilDay(2003, 12, 15), CivilDay(2003, 1, 6),
                 {"48", "49", "50", "51", "52", "1"}},
        WeekCase{"MondayJanuary2024", CivilDay(2024, 1, 15), CivilDay(2024, 1, 1), {"1", "2", "3", "4", "5", "6"}},
        WeekCase{"MondayDecember2024", CivilDay(2024, 12, 15), CivilDay(2024, 1, 1),
                 {"48", "49", "50", "51", "52", "53"}},
        // Only the weekday of the caller's first day counts: a Monday of another year.
        WeekCase{"MondayOfAnotherYear", CivilDay(2003, 1, 15), CivilDay(2024, 1, 1), {"53", "1", "2", "3", "4", "5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The column is filled also while it is hidden, and follows the shown year.
TEST_F(PickerTest, WeekColumnIsFilledWhenHiddenAndFollowsTheYear) {
    frmCalendar& form = Open(CivilDay(2003, 12, 15), {.ShowYear = true});
    EXPECT_FALSE(form.grdDays.WeekNumbersVisible());
    EXPECT_EQ(WeekColumn(form), (std::vector<std::string>{"48", "49", "50", "51", "52", "1"}));
    Click(form.cmdMonPrevNext(1));
    // January 2004 begins on Thursday: the row of 28 December 2003 is week 52 of 2003.
    EXPECT_EQ(WeekColumn(form), (std::vector<std::string>{"52", "1", "2", "3", "4", "5"}));
}

}  // namespace
}  // namespace kalendo::test
