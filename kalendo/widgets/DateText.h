#pragma once

#include <QDate>
#include <QStringView>

class QString;

namespace kalendo::widgets {

// The order of day, month and year in an all-number date.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The order of a QLocale date format ("dd.MM.yy" is day first, "M/d/yy" month first,
// "yyyy/MM/dd" year first); day first where the format puts no month before the day and no
// year before both.
DateOrder OrderOf(const QString& format);

// What a typed date text says.
struct DateReading {
    enum class Kind { Empty, Date, Ambiguous, NotADate };
    Kind kind = Kind::NotADate;
    QDate date;   // the date read; for an ambiguous text, the reading in `order`
    QDate other;  // for an ambiguous text, the month-first reading
};

// Reads an all-number date: three fields of digits split by one kind of separator (".", "/",
// "-", each with spaces around it or not, or spaces alone), day and month in one or two digits,
// the year in two (00-29 are 2000-2029, 30-99 are 1930-1999, as the date library widens them)
// or four. The fields are taken in `order`; "yyyy-mm-dd" is read in every order. With
// `monthFirstToo` the month-first order is read as well, and a text that names a different
// valid date in both is ambiguous. Dates outside 1 January 100 to 31 December 9999 are none.
DateReading ReadDateText(QStringView text, DateOrder order, bool monthFirstToo);

}  // namespace kalendo::widgets
