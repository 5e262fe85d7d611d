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
//
// With a working calendar the page tells weekends and holidays (with their names) apart from
// business days, and the selection may be kept on business days: a selection or a move that
// lands on another day goes on to the next business day in the direction it was going (a click
// or Select forward, Home forward into the week, End back into it), or back the other way where
// the range (or the locked year) ends first; a selected week keeps its first and last business
// days.

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "kalendo/CoreExport.h"
#include "kalendo/Week.h"
#include "kalendo/WorkCalendar.h"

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

class KALENDO_CORE_EXPORT MonthModel {
public:
    static constexpr int kCells = 42;
    static constexpr int kRows = 6;
    static constexpr std::chrono::sys_days kFirstDay{std::chrono::year{100} / std::chrono::January / 1};
    static constexpr std::chrono::sys_days kLastDay{std::chrono::year{9999} / std::chrono::December / 31};

    // Shows the month of `selected`, its rows starting on `gridFirstDay` and numbered under
    // `rule`. std::out_of_range for a day outside 1 January 100 to 31 December 9999.
    MonthModel(std::chrono::sys_days selected, std::chrono::weekday gridFirstDay, WeekRule rule);

    // The selected day: the end of the selection that moves.
    [[nodiscard]] std::chrono::sys_days Selected() const { return selected_; }
    // The end of the selection that stays while it is extended; the selected day itself for one day.
    [[nodiscard]] std::chrono::sys_days Anchor() const { return anchor_; }
    [[nodiscard]] std::chrono::sys_days SelectionFirst() const { return std::min(anchor_, selected_); }
    [[nodiscard]] std::chrono::sys_days SelectionLast() const { return std::max(anchor_, selected_); }
    // Where keyboard moves start; always a day of the page within the range.
    [[nodiscard]] std::chrono::sys_days Focused() const { return focused_; }
    [[nodiscard]] std::chrono::year_month Shown() const { return shown_; }
    [[nodiscard]] std::chrono::weekday GridFirstDay() const { return gridFirstDay_; }
    [[nodiscard]] const WeekRule& Rule() const { return rule_; }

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
    [[nodiscard]] std::chrono::sys_days RangeFirst() const { return rangeFirst_; }
    [[nodiscard]] std::chrono::sys_days RangeLast() const { return rangeLast_; }
    // Whether a cell's day may be selected: a date within the range.
    [[nodiscard]] bool Selectable(int cell) const { return CellDay(cell) >= rangeFirst_ && CellDay(cell) <= rangeLast_; }

    // Lays the page out in rows from `gridFirstDay` and numbers them under `rule`; the selection,
    // the focus and the page stay.
    void SetWeeks(std::chrono::weekday gridFirstDay, WeekRule rule);

    // Locks the selection, the focus and the page to the selected day's year, or frees them.
    void LockYear(bool locked);
    [[nodiscard]] bool YearLocked() const { return lockedYear_.has_value(); }

    void SetToday(std::optional<std::chrono::sys_days> today) { today_ = today; }
    [[nodiscard]] std::optional<std::chrono::sys_days> Today() const { return today_; }

    // The working calendar the page shows, or none; the model's copies share it. Under
    // KeepToBusinessDays the selection is brought onto a business day.
    void SetWorkCalendar(std::optional<WorkCalendar> calendar);
    [[nodiscard]] const WorkCalendar* WorkingCalendar() const { return calendar_.get(); }
    // Keeps the selection on the working calendar's business days (see above); without a
    // calendar every day is one. The selection is brought onto one at once.
    void KeepToBusinessDays(bool keep);
    [[nodiscard]] bool KeepsToBusinessDays() const { return businessDaysOnly_; }
    // Whether a day is a business day of the working calendar: every day without one, and every
    // day the calendar does not reach.
    [[nodiscard]] bool IsBusinessDay(std::chrono::sys_days day) const;
    // The working calendar's weekend days, and its holidays' names (empty for other days).
    [[nodiscard]] bool IsWeekend(int cell) const;
    [[nodiscard]] std::string HolidayName(int cell) const;

    // The cells, 0 to 41, row by row from the top left.
    [[nodiscard]] std::chrono::sys_days CellDay(int cell) const { return firstCell_ + std::chrono::days{cell}; }
    // Whether a cell holds a date: the cells beside 1 January 100 and 31 December 9999 do not.
    [[nodiscard]] bool HasDate(int cell) const { return CellDay(cell) >= kFirstDay && CellDay(cell) <= kLastDay; }
    [[nodiscard]] bool InMonth(int cell) const;
    [[nodiscard]] bool IsToday(int cell) const { return today_ && CellDay(cell) == *today_; }
    [[nodiscard]] bool IsSelected(int cell) const { return CellDay(cell) >= SelectionFirst() && CellDay(cell) <= SelectionLast(); }
    // The selected day's place from the first cell; outside 0 to 41 when a page step has left it.
    [[nodiscard]] int SelectedCell() const { return static_cast<int>((selected_ - firstCell_).count()); }
    [[nodiscard]] int FocusedCell() const { return static_cast<int>((focused_ - firstCell_).count()); }
    // The cell that holds `day`, if the grid shows it.
    [[nodiscard]] std::optional<int> CellOf(std::chrono::sys_days day) const;
    // The weekday of a column, 0 to 6.
    [[nodiscard]] std::chrono::weekday ColumnWeekday(int column) const { return gridFirstDay_ + std::chrono::days{column}; }

    // The week date of a row, 0 to 5: the week its days are numbered with, and its week-year.
    // A grid whose rows start on another weekday than the rule's weeks numbers each row with the
    // rule's week that begins in it.
    [[nodiscard]] WeekDate RowWeek(int row) const { return WeekOf(CellDay(row * 7)); }
    // The week date `day`'s row is numbered with, for any day.
    [[nodiscard]] WeekDate WeekOf(std::chrono::sys_days day) const;

private:
    // The first day of the rule's week that begins in `day`'s row.
    [[nodiscard]] std::chrono::sys_days RuleWeekStart(std::chrono::sys_days day) const;
    // `day` within the range and the locked year, if that year has it.
    [[nodiscard]] std::optional<std::chrono::sys_days> Allowed(std::chrono::sys_days day) const;
    [[nodiscard]] std::optional<std::chrono::sys_days> Target(GridMove move) const;
    bool Place(std::optional<std::chrono::sys_days> day, bool keepAnchor);
    // `day` or, keeping to business days, the first business day from it in `direction` (+1
    // later, -1 earlier), else in the other, that the range and the locked year allow; the day
    // itself where there is none.
    [[nodiscard]] std::optional<std::chrono::sys_days> OnBusinessDay(std::optional<std::chrono::sys_days> day, int direction) const;
    // Brings the selection onto a business day, keeping to them.
    void KeepSelectionOnBusinessDay();
    [[nodiscard]] bool Knows(std::chrono::sys_days day) const {
        return calendar_ && day >= calendar_->FirstDay() && day <= calendar_->LastDay();
    }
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
    std::shared_ptr<const WorkCalendar> calendar_;
    bool businessDaysOnly_ = false;
};

}  // namespace kalendo
