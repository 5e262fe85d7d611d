// What a MonthView tells a screen reader, in the view's own locale and through tr().
#include <QDate>

#include "kalendo/widgets/MonthView.h"
#include "kalendo/widgets/QtDates.h"

namespace kalendo::widgets {

namespace {

// Years as a date shows them, in the locale's digits: no group separator ("2003", not "2,003").
QString Year(const QLocale& locale, int year) {
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(year);
}

}  // namespace

QString MonthView::accessibleTableName() const {
    if (!month_) return {};
    const std::chrono::year_month shown = month_->Shown();
    return spoken(tr("%1 %2", "the shown month's name, its year")
                      .arg(locale().standaloneMonthName(static_cast<int>(static_cast<unsigned>(shown.month())),
                                                        QLocale::LongFormat),
                           Year(locale(), static_cast<int>(shown.year()))));
}

QString MonthView::accessibleCellName(int cell) const {
    if (!month_) return {};
    if (!month_->HasDate(cell)) return tr("No date", "a cell beside the first or last date there is");
    const QDate date = ToQDate(month_->CellDay(cell));
    // English names read weekday, day, month and year; other languages their own long date.
    const QLocale::Language language = locale().language();
    const QString named = language == QLocale::English || language == QLocale::C
                              ? locale().toString(date, QStringLiteral("dddd, d MMMM yyyy"))
                              : locale().toString(date, QLocale::LongFormat);
    // A holiday is named after the date: "Thursday, 25 December 2025, Christmas Day, week 52".
    const QString holiday = QString::fromStdString(month_->HolidayName(cell));
    const QString day = holiday.isEmpty() ? named : tr("%1, %2", "a day's date, the name of its holiday").arg(named, holiday);
    // A week of another year than the day's says so: "Monday, 30 December 2024, week 1 of 2025".
    const WeekDate week = month_->WeekOf(month_->CellDay(cell));
    // Its numbers in the locale's digits, as the date's: one name never mixes two kinds.
    const QString number = locale().toString(week.week);
    if (week.weekYear == date.year()) return spoken(tr("%1, week %2", "a day's date, its week number").arg(day, number));
    return spoken(tr("%1, week %2 of %3", "a day's date, its week number, the week's year")
                      .arg(day, number, Year(locale(), week.weekYear)));
}

QString MonthView::weekYearText(int row) const {
    if (!month_) return {};
    const int weekYear = month_->RowWeek(row).weekYear;
    return weekYear == static_cast<int>(month_->Shown().year()) ? QString() : Year(locale(), weekYear);
}

QString MonthView::accessibleColumnName(int column) const {
    if (!month_) return {};
    return locale().dayName(static_cast<int>(month_->ColumnWeekday(column).iso_encoding()), QLocale::LongFormat);
}

QString MonthView::accessibleRowName(int row) const {
    if (!month_) return {};
    const QString week = locale().toString(month_->RowWeek(row).week);
    const QString weekYear = weekYearText(row);
    if (weekYear.isEmpty()) return spoken(tr("Week %1", "a row's week number").arg(week));
    return spoken(tr("Week %1 of %2", "a row's week number, the week's year").arg(week, weekYear));
}

QString MonthView::accessibleWeekHeaderName() const { return tr("Week", "the week-number column, to a screen reader"); }

QString MonthView::accessibleCellDescription(int cell) const {
    return month_ && month_->IsToday(cell) ? tr("Today", "the cell of today's date") : QString();
}

}  // namespace kalendo::widgets
