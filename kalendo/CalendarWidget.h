#pragma once

#include <QDate>
#include <QMap>
#include <QTextCharFormat>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "kalendo/Week.h"
#include "kalendo/WidgetsExport.h"
#include "kalendo/WorkCalendar.h"

namespace kalendo {

// A month calendar for layouts, as QCalendarWidget keeps one, with week numbers by any week rule
// and a range selection: a navigation bar that steps months and years and names the shown
// month, and a grid of the month's days with its keys, its accessibility, its palette and its
// locale.
//
//   kalendo::CalendarWidget calendar;
//   calendar.setWeekRule(kalendo::WeekRule::Iso());
//   calendar.setVerticalHeaderFormat(kalendo::CalendarWidget::WeekNumbers);
//   QObject::connect(&calendar, &kalendo::CalendarWidget::activated, [](QDate day) { ... });
//
// The page (the month shown) and the selection are apart: showNextMonth() and the other page
// steps change the page and keep the selection; selecting a day shows its month. Setters never
// throw: an invalid date is ignored, a reversed range is swapped, a date outside the range is
// brought to its nearer end. When one step causes several signals they come in this order:
// currentPageChanged, selectionChanged, rangeSelected, then clicked or activated.
//
// Keys on the grid: the arrows move a day or a week, PageUp/PageDown a month and with Shift a
// year, Home/End to the week's first and last day, Enter and Space select the focused day and
// activate it; under RangeSelection Shift with an arrow, Home or End extends the selection, and
// Ctrl+Enter selects the focused day's week (as a click on its week number does).
class KALENDO_WIDGETS_EXPORT CalendarWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectionChanged)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate RESET clearMinimumDate NOTIFY minimumDateChanged)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate RESET clearMaximumDate NOTIFY maximumDateChanged)
    Q_PROPERTY(kalendo::WeekRule weekRule READ weekRule WRITE setWeekRule RESET unsetWeekRule NOTIFY weekRuleChanged)
    Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek NOTIFY weekRuleChanged)
    Q_PROPERTY(int minimalDaysInFirstWeek READ minimalDaysInFirstWeek WRITE setMinimalDaysInFirstWeek NOTIFY weekRuleChanged)
    Q_PROPERTY(SelectionMode selectionMode READ selectionMode WRITE setSelectionMode)
    Q_PROPERTY(HorizontalHeaderFormat horizontalHeaderFormat READ horizontalHeaderFormat WRITE setHorizontalHeaderFormat)
    Q_PROPERTY(VerticalHeaderFormat verticalHeaderFormat READ verticalHeaderFormat WRITE setVerticalHeaderFormat)
    Q_PROPERTY(bool weekNumbersVisible READ weekNumbersVisible WRITE setWeekNumbersVisible DESIGNABLE false)
    Q_PROPERTY(bool gridVisible READ isGridVisible WRITE setGridVisible)
    Q_PROPERTY(bool navigationBarVisible READ isNavigationBarVisible WRITE setNavigationBarVisible)
    Q_PROPERTY(bool businessDaysOnly READ businessDaysOnly WRITE setBusinessDaysOnly)

public:
    enum SelectionMode {
        NoSelection,      // the selection changes only through setSelectedDate; keys move the focus
        SingleSelection,  // one day
        RangeSelection,   // a run of days: Shift+click, Shift+arrows, a week number
    };
    Q_ENUM(SelectionMode)
    enum HorizontalHeaderFormat { NoHorizontalHeader, SingleLetterDayNames, ShortDayNames, LongDayNames };
    Q_ENUM(HorizontalHeaderFormat)
    enum VerticalHeaderFormat { NoVerticalHeader, WeekNumbers };
    Q_ENUM(VerticalHeaderFormat)

    // Today selected, weeks by the locale's rule, dates 1 January 100 to 31 December 9999.
    explicit CalendarWidget(QWidget* parent = nullptr);
    ~CalendarWidget() override;

    QDate selectedDate() const;
    // Under RangeSelection the first and last selected days; else the selected day twice.
    std::pair<QDate, QDate> selectedRange() const;

    // The dates that may be selected; the selection is brought into them. Dates before 1 January
    // 100 or after 31 December 9999 count as those days. A minimum after the maximum moves the
    // maximum to it, and the other way round.
    QDate minimumDate() const;
    void setMinimumDate(QDate date);
    void clearMinimumDate();
    QDate maximumDate() const;
    void setMaximumDate(QDate date);
    void clearMaximumDate();

    // The rule of the week numbers; the grid's weeks start on its first day. Until one is set it
    // is the widget locale's (its first day of the week, and week 1 with four days of the new
    // year in the territories that count so, else with 1 January; ISO 8601 under C), and follows
    // setLocale. A row whose week belongs to another week-year than the shown year shows that
    // year under its number.
    WeekRule weekRule() const;
    void setWeekRule(WeekRule rule);
    // Back to the locale's rule.
    void unsetWeekRule();
    Qt::DayOfWeek firstDayOfWeek() const;
    // The rule's first day, keeping its minimal days.
    void setFirstDayOfWeek(Qt::DayOfWeek day);
    int minimalDaysInFirstWeek() const;
    // How many days of the new year week 1 holds at least, 1 to 7 (another number is ignored),
    // keeping the rule's first day. With firstDayOfWeek it sets the whole rule where only
    // properties reach, as in Qt Designer.
    void setMinimalDaysInFirstWeek(int days);

    SelectionMode selectionMode() const;
    void setSelectionMode(SelectionMode mode);
    HorizontalHeaderFormat horizontalHeaderFormat() const;
    void setHorizontalHeaderFormat(HorizontalHeaderFormat format);
    VerticalHeaderFormat verticalHeaderFormat() const;
    void setVerticalHeaderFormat(VerticalHeaderFormat format);
    // The week column: verticalHeaderFormat() == WeekNumbers.
    bool weekNumbersVisible() const;
    void setWeekNumbersVisible(bool visible);
    bool isGridVisible() const;
    bool isNavigationBarVisible() const;

    // Text formats laid over a day's or a weekday's cells (the day's over the weekday's). An
    // invalid date given to setDateTextFormat clears every day's format.
    QMap<QDate, QTextCharFormat> dateTextFormat() const;
    QTextCharFormat dateTextFormat(QDate date) const;
    void setDateTextFormat(QDate date, const QTextCharFormat& format);
    QTextCharFormat weekdayTextFormat(Qt::DayOfWeek day) const;
    void setWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format);

    // The working calendar the grid shows: weekend days and holidays have their numbers in a
    // colour of their own (from the palette, with the contrast of the other numbers), holidays a
    // faint background, and their names in the cell's tooltip and accessible name. None by
    // default. workCalendar() is the widget's own copy, or null.
    void setWorkCalendar(std::optional<WorkCalendar> calendar);
    const WorkCalendar* workCalendar() const;
    // Keeps the selection on the working calendar's business days: a click or a move that
    // lands on a weekend day or a holiday goes on to the next business day in its direction
    // (a click, setSelectedDate and Home forward, End and the moves to earlier days back; the
    // other way where the range ends first); a week keeps its business days; clicked() then
    // carries the day selected. Off by default; without a calendar every day is a business day.
    bool businessDaysOnly() const;
    void setBusinessDaysOnly(bool only);

    int yearShown() const;
    int monthShown() const;

public slots:
    void setSelectedDate(QDate date);
    void setDateRange(QDate min, QDate max);
    // Shows a month, as far as the months of the range reach; the selection stays.
    void setCurrentPage(int year, int month);
    void showNextMonth();
    void showPreviousMonth();
    void showNextYear();
    void showPreviousYear();
    void showSelectedDate();
    // Shows today's month.
    void showToday();
    void setGridVisible(bool visible);
    void setNavigationBarVisible(bool visible);

signals:
    void selectionChanged();
    void currentPageChanged(int year, int month);
    // Under RangeSelection, when the selected days change.
    void rangeSelected(QDate first, QDate last);
    void clicked(QDate date);
    void activated(QDate date);
    void minimumDateChanged(QDate date);
    void maximumDateChanged(QDate date);
    void weekRuleChanged(kalendo::WeekRule rule);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Parts;
    struct State;
    State Before() const;
    // Draws what changed since `before` and sends the signals in their order.
    void Changed(const State& before);
    void ApplyRule(WeekRule rule);
    // Under RangeSelection, the rule's week that begins in a row of the page.
    void SelectWeek(int row);
    void StepPage(int months);
    void ShowTitle();
    // The texts and the navigation bar's direction, after a change of language, locale or direction.
    void Retranslate();
    std::unique_ptr<Parts> parts_;
};

}  // namespace kalendo
