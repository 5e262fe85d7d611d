/*
 * Drives an open picker with mouse clicks and key presses and checks where the shown date lands.
 * Each parameterised suite opens the picker at a start date through the fixture, applies the
 * action of its table row, and compares the date in the picker's hidden text box with the expected
 * one. The date alone is not enough, so the suites also read the grid, where the cell of the shown
 * date must be the one selected cell. The month and year lists are compared too where a move can
 * leave them out of step with the date. Unless a test pins another day, the clock stands at 15
 * March 2003.
 */
#include <QAbstractItemView>
#include <functional>
#include <string>

#include "kalendo/platform/datelib/DateFunctions.h"
#include "tests/calendar/PickerFixture.h"
#include "tests/forms/CasePrinter.h"

namespace kalendo::test {
namespace {

using kalendo::test::PrintTo;

// One way to move the selection, as a user does it.
struct Move {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // just letters, digits and underscores.
    const char* name;
    DateValue start;
    // False locks the year: the month buttons then stop at December and January instead of moving
    // into another year.
    bool showYear;
    std::function<void(frmCalendar&)> act;
    DateValue shown;
    // Kept apart from the shown date because the two can differ: after a refused step from 29
    // February 2004 the list says 2003. Empty means that no entry is selected.
    const char* yearListText;  // what the year list shows afterwards
};

// Picks an entry from the open list with the mouse.
void Pick(forms::ComboBox& list, int index) {
    // The order matters: the entry has a place to click once the list is open, and scrollTo brings
    // it into the viewport before visualRect is asked. Without the scroll, a year far down the
    // list would give a point outside the viewport and the click would miss.
    list.showPopup();
    QAbstractItemView* view = list.view();
    const QModelIndex entry = view->model()->index(index, 0);
    view->scrollTo(entry);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
}

// The index counts from 0, so 3 picks April.
void ChooseMonth(frmCalendar& form, int index) { Pick(form.cmbMonth, index); }
// The year must be an entry of the list; findText gives -1 for others, and there would be no row
// to click.
void ChooseYear(frmCalendar& form, const char* year) { Pick(form.cmbYear, form.cmbYear.findText(year)); }

// In both button pairs index 1 goes forward and index 0 goes back.
void NextMonth(frmCalendar& form) { Click(form.cmdMonPrevNext(1)); }
void PreviousMonth(frmCalendar& form) { Click(form.cmdMonPrevNext(0)); }
void NextYear(frmCalendar& form) { Click(form.cmdYRPrevNext(1)); }
void PreviousYear(frmCalendar& form) { Click(form.cmdYRPrevNext(0)); }

class NavigationTest : public PickerTest, public ::testing::WithParamInterface<Move> {};

TEST_P(NavigationTest, ShowsTheDate) {
    const Move& m = GetParam();
    frmCalendar& form = Open(m.start, {.ShowYear = m.showYear});
    m.act(form);
    EXPECT_EQ(Shown(), m.shown) << form.txtCurDate.Text();
    EXPECT_EQ(form.cmbYear.Text(), m.yearListText);
    // The list counts months from 0 and Month from 1, so 15 April expects entry 4 - 1 = 3.
    EXPECT_EQ(form.cmbMonth.ListIndex(), Month(m.shown) - 1);
    // Comparing the whole list of selected cells also catches a highlight left behind on the old
    // cell. If the date is not on the grid, CellOf gives -1, which SelectedCells cannot contain,
    // so the check fails then too.
    EXPECT_EQ(SelectedCells(form), std::vector<int16_t>{CellOf(form, m.shown)});
}

// The cell rows follow from a grid that starts on Sunday. 1 March 2003 is a Saturday, in cell 6,
// so cell 40 is 34 days later, 4 April. 1 December 2003 is a Monday, in cell 1, so cell 40 is 39
// days later, 9 January 2004. At the ends of the year list the month still wraps while the year
// stays: December 2100 goes to January 2100.
INSTANTIATE_TEST_SUITE_P(
    Moves, NavigationTest,
    ::testing::Values(
        Move{"MonthListKeepsTheDay", CivilDay(2003, 3, 15), false, [](auto& f) { ChooseMonth(f, 3); },
             CivilDay(2003, 4, 15), "2003"},
        Move{"MonthListFallsBackToTheFirst", CivilDay(2003, 3, 31), false, [](auto& f) { ChooseMonth(f, 3); },
             CivilDay(2003, 4, 1), "2003"},
        Move{"SameMonthChangesNothing", CivilDay(2003, 3, 31), false, [](auto& f) { ChooseMonth(f, 2); },
             CivilDay(2003, 3, 31), "2003"},
        Move{"NextMonthIntoTheNextYear", CivilDay(2003, 12, 15), true, NextMonth, CivilDay(2004, 1, 15), "2004"},
        Move{"PreviousMonthIntoThePreviousYear", CivilDay(2004, 1, 15), true, PreviousMonth, CivilDay(2003, 12, 15),
             "2003"},
        Move{"NextMonthStopsAtTheLockedYear", CivilDay(2003, 12, 15), false, NextMonth, CivilDay(2003, 12, 15), "2003"},
        Move{"PreviousMonthStopsAtTheLockedYear", CivilDay(2003, 1, 15), false, PreviousMonth, CivilDay(2003, 1, 15),
             "2003"},
        Move{"NextMonthAtTheListsEnd", CivilDay(2100, 12, 15), true, NextMonth, CivilDay(2100, 1, 15), "2100"},
        Move{"PreviousMonthAtTheListsStart", CivilDay(1900, 1, 15), true, PreviousMonth, CivilDay(1900, 12, 15),
             "1900"},
        Move{"NextYear", CivilDay(2003, 3, 15), true, NextYear, CivilDay(2004, 3, 15), "2004"},
        Move{"NextYearAtTheListsEnd", CivilDay(2100, 6, 1), true, NextYear, CivilDay(2100, 6, 1), "2100"},
        Move{"PreviousYearAtTheListsStart", CivilDay(1900, 6, 1), true, PreviousYear, CivilDay(1900, 6, 1), "1900"},
        Move{"YearList", CivilDay(2003, 3, 15), true, [](auto& f) { ChooseYear(f, "1999"); }, CivilDay(1999, 3, 15),
             "1999"},
        // 29 February has no common year to go to: the date stays, and the list shows the chosen
        // year until the next redraw; the year buttons go on from there.
        Move{"YearListOnTheLeapDay", CivilDay(2004, 2, 29), true, [](auto& f) { ChooseYear(f, "2003"); },
             CivilDay(2004, 2, 29), "2003"},
        Move{"YearButtonOnTheLeapDay", CivilDay(2004, 2, 29), true, PreviousYear, CivilDay(2004, 2, 29), "2003"},
        Move{"FourYearsOnFromTheLeapDay", CivilDay(2004, 2, 29), true,
             [](auto& f) {
                 // 2005, 2006 and 2007 have no 29 February, so three clicks move just the list;
                 // the fourth reaches 2008 and the date follows.
                 for (int i = 0; i < 4; ++i) NextYear(f);
             },
             CivilDay(2008, 2, 29), "2008"},
        Move{"FourYearsBackFromTheLeapDay", CivilDay(2004, 2, 29), true,
             [](auto& f) {
                 // The list passes 2003, 2002 and 2001 with the date unmoved. 2000 is divisible by
                 // 400, hence a leap year, and takes the date.
                 for (int i = 0; i < 4; ++i) PreviousYear(f);
             },
             CivilDay(2000, 2, 29), "2000"},
        Move{"ARedrawAfterARefusedYearShowsTheShownYear", CivilDay(2004, 2, 29), true,
             [](auto& f) {
                 // The refused step leaves the list at 2005 and the date in 2004. Clicking a cell
                 // redraws the picker, which brings the list back to 2004.
                 NextYear(f);
                 ClickCell(f, CellOf(f, CivilDay(2004, 2, 28)));
             },
             CivilDay(2004, 2, 28), "2004"},
        // A year outside the list (1900 to 2100) leaves it without a selection. The year buttons
        // never move against their direction: towards the list they go to its nearest year.
        Move{"PreviousYearBeforeTheList", CivilDay(1899, 6, 15), true, PreviousYear, CivilDay(1899, 6, 15), ""},
        Move{"NextYearBeforeTheList", CivilDay(1899, 6, 15), true, NextYear, CivilDay(1900, 6, 15), "1900"},
        Move{"NextYearAfterTheList", CivilDay(2101, 6, 15), true, NextYear, CivilDay(2101, 6, 15), ""},
        Move{"PreviousYearAfterTheList", CivilDay(2101, 6, 15), true, PreviousYear, CivilDay(2100, 6, 15), "2100"},
        // Walked out of the list by a day, the list still shows its last year.
        Move{"PreviousYearAfterLeavingTheList", CivilDay(1900, 1, 1), true,
             [](auto& f) {
                 // Left goes to 31 December 1899, which the list cannot show, so it stays on 1900.
                 // There is no earlier entry to go to, and the date must not jump forward to 1900
                 // either.
                 Press(f, Qt::Key_Left);
                 PreviousYear(f);
             },
             CivilDay(1899, 12, 31), "1900"},
        Move{"NextYearAfterLeavingTheList", CivilDay(1900, 1, 1), true,
             [](auto& f) {
                 // From 31 December 1899 the next year is 1900. Stepping on from the entry the
                 // list still shows would wrongly give 1901.
                 Press(f, Qt::Key_Left);
                 NextYear(f);
             },
             CivilDay(1900, 12, 31), "1900"},
        Move{"YearListOnTheLeapDayToALeapYear", CivilDay(2004, 2, 29), true, [](auto& f) { ChooseYear(f, "2008"); },
             CivilDay(2008, 2, 29), "2008"},
        Move{"CellOfTheNextMonth", CivilDay(2003, 3, 15), false,
             [](auto& f) { ClickCell(f, 40); }, CivilDay(2003, 4, 4), "2003"},
        // The year lock: a January 2004 cell of December 2003 shows that day in 2003.
        Move{"CellOfTheNextYearUnderTheYearLock", CivilDay(2003, 12, 15), false,
             [](auto& f) { ClickCell(f, 40); }, CivilDay(2003, 1, 9), "2003"},
        Move{"CellOfTheNextYear", CivilDay(2003, 12, 15), true, [](auto& f) { ClickCell(f, 40); },
             CivilDay(2004, 1, 9), "2004"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArrowCase {
    const char* name;
    DateValue start;
    Qt::Key key;
    // More than one press lets a case go past a month end and carry on in the new month.
    int presses;
    DateValue shown;
};

class ArrowKeyTest : public PickerTest, public ::testing::WithParamInterface<ArrowCase> {};

// Left and right in the month list walk the days, across month ends.
TEST_P(ArrowKeyTest, WalksTheDays) {
    const ArrowCase& c = GetParam();
    // The year is left free so that the walk back from January 2004 can enter 2003.
    frmCalendar& form = Open(c.start, {.ShowYear = true});
    // Keys go to the control with the focus, so the test means nothing unless the month list has
    // it as soon as the picker opens.
    ASSERT_EQ(QApplication::focusWidget(), &form.cmbMonth);
    for (int i = 0; i < c.presses; ++i) Press(form, c.key);
    EXPECT_EQ(Shown(), c.shown) << form.txtCurDate.Text();
    EXPECT_EQ(SelectedCells(form), std::vector<int16_t>{CellOf(form, c.shown)});
}

// Four presses from 30 March pass 31 March, 1 April and 2 April and end on 3 April. Three presses
// back from 2 January 2004 pass 1 January and 31 December and end on 30 December 2003.
INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowKeyTest,
    ::testing::Values(ArrowCase{"Right", CivilDay(2003, 3, 15), Qt::Key_Right, 1, CivilDay(2003, 3, 16)},
                      ArrowCase{"RightAcrossTheMonthEnd", CivilDay(2003, 3, 30), Qt::Key_Right, 4, CivilDay(2003, 4, 3)},
                      ArrowCase{"LeftAcrossTheYearEnd", CivilDay(2004, 1, 2), Qt::Key_Left, 3, CivilDay(2003, 12, 30)},
                      // 1 February 2009 is a Sunday, in cell 0: the date stays.
                      ArrowCase{"LeftInCellZero", CivilDay(2009, 2, 1), Qt::Key_Left, 1, CivilDay(2009, 2, 1)},
                      ArrowCase{"DownIsTheNextMonth", CivilDay(2003, 3, 15), Qt::Key_Down, 1, CivilDay(2003, 4, 15)}),
    [](const auto& info) { return std::string(info.param.name); });

struct TodayCase {
    const char* name;
    DateValue start;
    bool showYear;
    DateValue shown;
};

class StatusLineClickTest : public PickerTest, public ::testing::WithParamInterface<TodayCase> {};

// The status line goes to today, unless the year is locked to another one.
TEST_P(StatusLineClickTest, GoesToToday) {
    const TodayCase& c = GetParam();
    // Pinned before Open, which sets a day of its own only when none is pinned; the expected dates
    // in the table rest on this one.
    Today(2003, 3, 15);
    frmCalendar& form = Open(c.start, {.ShowYear = c.showYear});
    // The day cells are 0 to 41; label 42 is the status line.
    Click(form.lblDate(42));
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(SelectedCells(form), std::vector<int16_t>{CellOf(form, c.shown)});
}

// With the year locked, 2 November 1999 stays because today lies in 2003. The same start with a
// free year does go to 15 March 2003.
INSTANTIATE_TEST_SUITE_P(
    Years, StatusLineClickTest,
    ::testing::Values(TodayCase{"SameYear", CivilDay(2003, 11, 2), false, CivilDay(2003, 3, 15)},
                      TodayCase{"OtherYearLocked", CivilDay(1999, 11, 2), false, CivilDay(1999, 11, 2)},
                      TodayCase{"OtherYearFree", CivilDay(1999, 11, 2), true, CivilDay(2003, 3, 15)},
                      TodayCase{"AlreadyToday", CivilDay(2003, 3, 15), false, CivilDay(2003, 3, 15)}),
    [](const auto& info) { return std::string(info.param.name); });

struct RangeEndCase {
    const char* name;
    DateValue shown;
    int16_t blankCell;  // a cell beyond the end of the date range
    // Also chooses the hours button: Right goes with up, Left with down.
    Qt::Key towardsIt;
};

class RangeEndTest : public PickerTest, public ::testing::WithParamInterface<RangeEndCase> {};

// Beside 1 January 100 and 31 December 9999 the cells are blank; nothing moves onto them.
TEST_P(RangeEndTest, CellsBeyondTheRangeAreBlank) {
    const RangeEndCase& c = GetParam();
    // The year is free, so the end of the range and not the year lock is what has to stop the
    // moves. The time fields are shown for the hours buttons used below.
    frmCalendar& form = Open(c.shown, {.ShowTime = true, .ShowYear = true, .ShowWeeks = true});
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(form.grdDays.CellCaption(c.blankCell), "");
    EXPECT_EQ(CellDate(form, c.blankCell), std::nullopt);
    EXPECT_EQ(SelectedCells(form), std::vector<int16_t>{CellOf(form, c.shown)});
    // Rows keep their week number even without dates: 31 December 9999 is in cell 33, so the whole
    // last row, cells 35 to 41, is blank.
    for (const std::string& week : WeekColumn(form)) EXPECT_FALSE(week.empty());
    ClickCell(form, c.blankCell);
    Press(form, c.towardsIt);
    // The hours carry would leave the range too.
    form.txtHours.SetText(c.towardsIt == Qt::Key_Right ? "23" : "00");
    // Up from 23 would carry into 1 January 10000 and down from 00 into 31 December 99, so the
    // shown date has to stay.
    Click(c.towardsIt == Qt::Key_Right ? form.cmdUpHrs : form.cmdDownHrs);
    EXPECT_EQ(Shown(), c.shown);
    Click(form.cmdSelect);
    // The time fields are shown, so PassDate can carry a time of day; just its date is compared.
    EXPECT_EQ(CDate(form.PassDate).DateOnly(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Ends, RangeEndTest,
                         ::testing::Values(RangeEndCase{"LastDay", CivilDay(9999, 12, 31), 41, Qt::Key_Right},
                                           RangeEndCase{"FirstDay", CivilDay(100, 1, 1), 0, Qt::Key_Left}),
                         [](const auto& info) { return std::string(info.param.name); });

// The invisible box holds only what the handlers write.
TEST_F(PickerTest, NothingTypedReachesTheShownDate) {
    frmCalendar& form = Open(CivilDay(2003, 3, 15));
    // A hidden widget cannot take the focus, so the box is shown first; otherwise the keys would
    // not reach it and the test would prove nothing.
    form.txtCurDate.setVisible(true);
    form.txtCurDate.setFocus();
    QTest::keyClicks(&form.txtCurDate, "12");
    EXPECT_EQ(form.txtCurDate.Text(), "03/15/2003");
}

}  // namespace
}  // namespace kalendo::test
