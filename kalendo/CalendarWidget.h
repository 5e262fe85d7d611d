#pragma once

#include <QDate>
#include <QWidget>
#include <memory>

#include "kalendo/Week.h"
#include "kalendo/WidgetsExport.h"

namespace kalendo {

// A month calendar for layouts, with week numbers by any week rule: a header that steps months
// and years and names the shown month, and the picker's day grid, with its keys (arrows,
// PageUp/PageDown and with Shift, Home/End, Enter and Space, the wheel), its accessibility, its
// themes and its language. The shown month is the selected day's.
//
//   kalendo::CalendarWidget calendar;
//   calendar.setWeekRule(kalendo::WeekRule::Iso());
//   calendar.setWeekNumbersVisible(true);
//   QObject::connect(&calendar, &kalendo::CalendarWidget::activated, [](QDate day) { ... });
//
// Signals, in this order when one step causes several: selectionChanged, currentPageChanged
// (the shown month changed), then clicked (a click on a day) or activated (a double click, or
// Enter or Space on the grid).
class KALENDO_WIDGETS_EXPORT CalendarWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectionChanged)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate)
    Q_PROPERTY(kalendo::WeekRule weekRule READ weekRule WRITE setWeekRule)
    Q_PROPERTY(bool weekNumbersVisible READ weekNumbersVisible WRITE setWeekNumbersVisible)
    Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek)

public:
    // Today selected, weeks by the locale's rule (WeekRule::FromLocale), dates 100 to 9999.
    explicit CalendarWidget(QWidget* parent = nullptr);
    ~CalendarWidget() override;

    QDate selectedDate() const;
    // A date outside the range (or no valid date) is refused: the selection stays.
    void setSelectedDate(QDate date);

    // The dates that may be selected; the selection is brought into them. Dates before 1 January
    // 100 or after 31 December 9999 count as those days.
    QDate minimumDate() const;
    void setMinimumDate(QDate date);
    QDate maximumDate() const;
    void setMaximumDate(QDate date);
    // std::invalid_argument when `last` is before `first`.
    void setDateRange(QDate first, QDate last);

    // The rule of the week numbers; the grid's weeks start on its first day. A row whose week
    // belongs to another week-year than the shown year shows that year under its number.
    WeekRule weekRule() const;
    void setWeekRule(WeekRule rule);
    Qt::DayOfWeek firstDayOfWeek() const;
    bool weekNumbersVisible() const;
    void setWeekNumbersVisible(bool visible);

    int yearShown() const;
    int monthShown() const;

public slots:
    void showNextMonth();
    void showPreviousMonth();
    void showNextYear();
    void showPreviousYear();
    void showToday();

signals:
    void clicked(QDate date);
    void activated(QDate date);
    void selectionChanged();
    void currentPageChanged(int year, int month);

private:
    struct Parts;
    void Changed(QDate before, int yearBefore, int monthBefore);
    std::unique_ptr<Parts> parts_;
};

}  // namespace kalendo
