#pragma once

// What a MonthModel promises after every operation, checked by its random test and its fuzz
// target: the selection and the focus within the range and the dates and, under a lock, in one
// year with the page; the page within the range's months and laid out from the grid's first
// weekday; the selected and focused cells where the page holds their days; every row numbered
// with the rule's week that begins in it.

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "kalendo/MonthModel.h"
#include "kalendo/Week.h"
#include "tests/core/ChronoText.h"

namespace kalendo::testing {

inline std::chrono::year_month MonthOf(std::chrono::sys_days day) {
    const std::chrono::year_month_day civil{day};
    return civil.year() / civil.month();
}

inline std::string Text(std::chrono::year_month page) {
    return std::to_string(static_cast<int>(page.year())) + "-" + std::to_string(static_cast<unsigned>(page.month()));
}

inline std::string RuleText(const WeekRule& rule) {
    return "rule (" + std::to_string(rule.FirstDay().c_encoding()) + ", " + std::to_string(rule.MinimalDays()) + ")";
}

// The first promise `m` breaks, with `today` the day last given to SetToday; empty when it keeps them all.
inline std::string BrokenPromise(const MonthModel& m, const std::optional<std::chrono::sys_days>& today) {
    using namespace std::chrono;
    std::string broken;
    // Records the first promise that does not hold; the text is built only then.
    const auto require = [&](bool holds, auto&& describe) {
        if (!holds && broken.empty()) broken = describe();
    };
    require(MonthModel::kFirstDay <= m.RangeFirst() && m.RangeFirst() <= m.RangeLast() && m.RangeLast() <= MonthModel::kLastDay,
            [&] { return "the range " + Iso(m.RangeFirst()) + " to " + Iso(m.RangeLast()) + " leaves the dates"; });
    require(m.SelectionFirst() == std::min(m.Anchor(), m.Selected()) && m.SelectionLast() == std::max(m.Anchor(), m.Selected()),
            [&] { return "the selection's ends are not its anchor and selected day"; });
    require(m.RangeFirst() <= m.SelectionFirst() && m.SelectionLast() <= m.RangeLast(), [&] {
        return "the selection " + Iso(m.SelectionFirst()) + " to " + Iso(m.SelectionLast()) + " leaves the range " +
                      Iso(m.RangeFirst()) + " to " + Iso(m.RangeLast());
    });
    require(m.RangeFirst() <= m.Focused() && m.Focused() <= m.RangeLast(),
            [&] { return "the focus " + Iso(m.Focused()) + " leaves the range"; });
    const year_month shown = m.Shown();
    require(shown.ok() && MonthOf(m.RangeFirst()) <= shown && shown <= MonthOf(m.RangeLast()),
            [&] { return "the page " + Text(shown) + " lies beyond the range's months"; });
    if (m.YearLocked()) {
        const year locked = year_month_day{m.Selected()}.year();
        require(year_month_day{m.Anchor()}.year() == locked && year_month_day{m.Focused()}.year() == locked &&
                    shown.year() == locked,
                [&] {
                    return "under the lock of " + std::to_string(static_cast<int>(locked)) + " the anchor is " +
                                  Iso(m.Anchor()) + ", the focus " + Iso(m.Focused()) + ", the page " + Text(shown);
                });
    }

    // The page: day 1 of the month in row 0, rows from the grid's first weekday.
    require(weekday{m.CellDay(0)} == m.GridFirstDay(),
            [&] { return "the grid starts on " + Iso(m.CellDay(0)) + ", not on its first weekday"; });
    const sys_days firstOfMonth{shown / 1}, lastOfMonth{shown / last};
    require(m.CellDay(0) <= firstOfMonth && firstOfMonth <= m.CellDay(6) && lastOfMonth <= m.CellDay(MonthModel::kCells - 1),
            [&] { return "the grid from " + Iso(m.CellDay(0)) + " does not hold the month " + Text(shown); });
    for (int cell = 0; cell < MonthModel::kCells; ++cell) {
        const sys_days day = m.CellDay(cell);
        const bool inDates = day >= MonthModel::kFirstDay && day <= MonthModel::kLastDay;
        require(m.HasDate(cell) == inDates && m.InMonth(cell) == (MonthOf(day) == shown) &&
                    m.Selectable(cell) == (day >= m.RangeFirst() && day <= m.RangeLast()) &&
                    m.IsSelected(cell) == (day >= m.SelectionFirst() && day <= m.SelectionLast()) &&
                    m.IsToday(cell) == (today == day) && m.CellOf(day) == cell,
                [&] { return "the cell " + std::to_string(cell) + " of " + Iso(day) + " is marked wrongly"; });
        if (cell < 7) {
            require(m.ColumnWeekday(cell) == weekday{day}, [&] { return "the column " + std::to_string(cell) + " is misnamed"; });
        }
    }
    struct Marked {
        const char* what;
        sys_days day;
        int cell;
    };
    for (const Marked& marked : {Marked{"selected", m.Selected(), m.SelectedCell()}, Marked{"focused", m.Focused(), m.FocusedCell()}}) {
        if (MonthOf(marked.day) != shown) continue;
        require(marked.cell >= 0 && marked.cell < MonthModel::kCells && m.CellDay(marked.cell) == marked.day && m.InMonth(marked.cell),
                [&] {
                    return std::string("the ") + marked.what + " day " + Iso(marked.day) + " of the page has the cell " +
                                  std::to_string(marked.cell);
                });
    }
    // The focus is always on the page.
    require(m.CellOf(m.Focused()).has_value(), [&] { return "the focus " + Iso(m.Focused()) + " is beside the grid"; });

    // Each row is numbered with the week of the rule that begins in it.
    const WeekRule& rule = m.Rule();
    for (int row = 0; row < MonthModel::kRows; ++row) {
        sys_days weekStart = m.CellDay(row * 7);
        while (weekday{weekStart} != rule.FirstDay()) weekStart += days{1};
        const WeekDate expected = ToWeekDate(weekStart, rule), numbered = m.RowWeek(row);
        require(numbered == expected && expected.weekday == rule.FirstDay(), [&] {
            return "the row " + std::to_string(row) + " is week " + std::to_string(numbered.weekYear) + "-W" +
                          std::to_string(numbered.week) + ", not " + std::to_string(expected.weekYear) + "-W" +
                          std::to_string(expected.week) + " under the " + RuleText(rule);
        });
        for (int column = 0; column < 7; ++column) {
            require(m.WeekOf(m.CellDay(row * 7 + column)) == expected,
                    [&] { return "a day of the row " + std::to_string(row) + " is in another week than its row"; });
        }
    }
    return broken;
}

}  // namespace kalendo::testing
