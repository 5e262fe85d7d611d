#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

namespace kalendo::widgets {

// What a typed date text says.
struct DateReading {
    enum class Kind { Empty, Date, Ambiguous, NotADate };
    Kind kind = Kind::NotADate;
    QDate date;   // the date read; for an ambiguous text, the reading in the format's order
    QDate other;  // for an ambiguous text, the month-first reading
};

// Reads an all-number date in the order of `format` (a QLocale date format, the one the field
// shows): three fields of digits of any script, split by ".", "/", "-" (each with spaces around
// it or not) or by spaces alone, the same between both pairs or as the format has them; day and
// month in one or two digits, the year in two (00-29 are 2000-2029, 30-99 are 1930-1999, as the
// date library widens them) or four. Direction marks are ignored, and so are the format's own
// text before the first field and after the last ("2025. 06. 05.", "5.06.2025 г."). "yyyy-mm-dd"
// is read in every order. With `monthFirstToo` the month-first order is read as well, and a
// text that names a different valid date in both is ambiguous. Days outside 1 January 100 to
// 31 December 9999 are none.
DateReading ReadDateText(QStringView text, const QString& format, bool monthFirstToo);

}  // namespace kalendo::widgets
