#pragma once

// A month as a calendar grid shows it, without widgets: the page (the month shown, 42 days in
// six rows of a week), the rows' week numbers under a week rule, today, the selection and the
// focused day, and the moves a keyboard makes (a day, a week, a month, a year, the week's first
// and last day), kept inside the dates 1 January 100 to 31 December 9999, inside a range of
// them and, when the year is locked, inside that year. No Qt.
//
//   using namespace std::chrono;
//   kalendo::MonthModel month(2003y / January / 15, Sunday, kalendo::WeekRule::SixDay(Sunday));
//   month.CellDay(0);      // 29 December 2002: the grid starts on the Sunday before 1 January
//   month.RowWeek(0);      // 2002-W52-1
//   month.Move(kalendo::GridMove::NextWeek);   // 22 January 2003
//   month.StepPage(months{1});                 // February shown, 22 January still selected
//
// The selection runs from an anchor to the selected day: one day, or the days between them
// when it is extended (ExtendTo, ExtendBy) or a week is selected (SelectWeek). The focused day
// is where keyboard moves start: the selected day, or after a page step the same day of the
// shown month. Days outside the range are brought to its nearer end, never refused.
//
// Under a locked year, day and week steps that leave the year come back into it from its
// other end (31 December + 1 day is 1 January of the same year), as the picker takes every
// date into its locked year; the week's first or last day stops at 1 January or 31 December;
// month steps and pages stop at January and December; year steps do nothing.

#include <algorithm>
#include <chrono>
#include <optional>

#include "kalendo/Week.h"

namespace kalendo {

enum class GridMove {
    PreviousDay,
    NextDay,
    PreviousWeek,
    NextWeek,
    PreviousMonth,  // the same day of the month, or the month's last day where it has none
    NextMonth,
    PreviousYear,   // the same month and day, or 28 February for 29 February
    NextYear,
    WeekStart,      // the first day of the selected day's row
    WeekEnd,        // the last day of the selected day's row
};

class MonthModel {
public:
    static constexpr int kCells = 42;
    static constexpr int kRows = 6;
    static constexpr std::chrono::sys_days kFirstDay{std::chrono::year{100} / std::chrono::January / 1};
    static constexpr std::chrono::sys_days kLastDay{std::chrono::year{9999} / std::chrono::December / 31};

    // Shows the month of `selected`, its rows starting on `gridFirstDay` and numbered under
    // `rule`. std::out_of_range for a day outside 1 January 100 to 31 December 9999.
    MonthModel(std::chrono::sys_days selected, std::chrono::weekday gridFirstDay, WeekRule rule);

    // The selected day: the end of the selection that moves.
    std::chrono::sys_days Selected() const { return selected_; }
    // The end of the selection that stays while it is extended; the selected day itself for one day.
    std::chrono::sys_days Anchor() const { return anchor_; }
    std::chrono::sys_days SelectionFirst() const { return std::min(anchor_, selected_); }
    std::chrono::sys_days SelectionLast() const { return std::max(anchor_, selected_); }
    // Where keyboard moves start; always a day of the page within the range.
    std::chrono::sys_days Focused() const { return focused_; }
    std::chrono::year_month Shown() const { return shown_; }
    std::chrono::weekday GridFirstDay() const { return gridFirstDay_; }
    const WeekRule& Rule() const { return rule_; }

    // Selects `day` alone and shows its month. A day outside the range is taken as the range's
    // nearer end; under a locked year a day of another year is taken in the locked year (day and
    // month kept). Returns whether the selection changed; false, changing nothing, for a day the
    // locked year does not have (29 February).
    bool Select(std::chrono::sys_days day);
    // Moves the selected day to `day` as Select does, keeping the anchor.
    bool ExtendTo(std::chrono::sys_days day);
    // Selects the rule's week that begins in a row (0 to 5), as far as the range and the locked
    // year reach, the page staying; the selected day is the week's last, the focus its last
    // day on the page.
    bool SelectWeek(int row);
    // Makes a move from the focused day and selects the day it lands on, as Select does (a move
    // past the range stops at its end). Returns whether the selection changed.
    bool Move(GridMove move);
    // The same move, keeping the anchor.
    bool ExtendBy(GridMove move);
    // The same move of the focused day and the page alone; the selection stays. Returns whether
    // the focused day changed.
    bool MoveFocus(GridMove move);

    // Shows another month, as far as the months of the range (and the locked year) reach; the
    // selection stays and the focus takes the same day of that month. Returns whether the page
    // changed.
    bool ShowPage(std::chrono::year_month page);
    bool StepPage(std::chrono::months count) { return ShowPage(shown_ + count); }

    // Keeps the selection within `first` to `last` (inside the dates above): the selection is
    // brought into the range, and no move or selection leaves it. Under a locked year, a range
    // that holds none of that year takes the lock to the year the selection is brought into.
    // std::invalid_argument when `first` is after `last`.
    void SetRange(std::chrono::sys_days first, std::chrono::sys_days last);
    std::chrono::sys_days RangeFirst() const { return rangeFirst_; }
    std::chrono::sys_days RangeLast() const { return rangeLast_; }
    // Whether a cell's day may be selected: a date within the range.
    bool Selectable(int cell) const { return CellDay(cell) >= rangeFirst_ && CellDay(cell) <= rangeLast_; }

    // Lays the page out in rows from `gridFirstDay` and numbers them under `rule`; the selection,
    // the focus and the page stay.
    void SetWeeks(std::chrono::weekday gridFirstDay, WeekRule rule);

    // Locks the selection, the focus and the page to the selected day's year, or frees them.
    void LockYear(bool locked);
    bool YearLocked() const { return lockedYear_.has_value(); }

    void SetToday(std::optional<std::chrono::sys_days> today) { today_ = today; }
    std::optional<std::chrono::sys_days> Today() const { return today_; }

    // The cells, 0 to 41, row by row from the top left.
    std::chrono::sys_days CellDay(int cell) const { return firstCell_ + std::chrono::days{cell}; }
    // Whether a cell holds a date: the cells beside 1 January 100 and 31 December 9999 do not.
    bool HasDate(int cell) const { return CellDay(cell) >= kFirstDay && CellDay(cell) <= kLastDay; }
    bool InMonth(int cell) const;
    bool IsToday(int cell) const { return today_ && CellDay(cell) == *today_; }
    bool IsSelected(int cell) const { return CellDay(cell) >= SelectionFirst() && CellDay(cell) <= SelectionLast(); }
    // The selected day's place from the first cell; outside 0 to 41 when a page step has left it.
    int SelectedCell() const { return static_cast<int>((selected_ - firstCell_).count()); }
    int FocusedCell() const { return static_cast<int>((focused_ - firstCell_).count()); }
    // The cell that holds `day`, if the grid shows it.
    std::optional<int> CellOf(std::chrono::sys_days day) const;
    // The weekday of a column, 0 to 6.
    std::chrono::weekday ColumnWeekday(int column) const { return gridFirstDay_ + std::chrono::days{column}; }

    // The week date of a row, 0 to 5: the week its days are numbered with, and its week-year.
    // A grid whose rows start on another weekday than the rule's weeks numbers each row with the
    // rule's week that begins in it.
    WeekDate RowWeek(int row) const { return WeekOf(CellDay(row * 7)); }
    // The week date `day`'s row is numbered with, for any day.
    WeekDate WeekOf(std::chrono::sys_days day) const;

private:
    // The first day of the rule's week that begins in `day`'s row.
    std::chrono::sys_days RuleWeekStart(std::chrono::sys_days day) const;
    // `day` within the range and the locked year, if that year has it.
    std::optional<std::chrono::sys_days> Allowed(std::chrono::sys_days day) const;
    std::optional<std::chrono::sys_days> Target(GridMove move) const;
    bool Place(std::optional<std::chrono::sys_days> day, bool keepAnchor);
    void Show(std::chrono::year_month page);

    std::chrono::sys_days selected_;
    std::chrono::sys_days anchor_;
    std::chrono::sys_days focused_;
    std::chrono::year_month shown_;
    std::chrono::weekday gridFirstDay_;
    WeekRule rule_;
    std::optional<std::chrono::year> lockedYear_;
    std::optional<std::chrono::sys_days> today_;
    std::chrono::sys_days firstCell_;
    std::chrono::sys_days rangeFirst_ = kFirstDay, rangeLast_ = kLastDay;
};

}  // namespace kalendo
