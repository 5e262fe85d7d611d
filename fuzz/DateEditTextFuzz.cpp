// DateEdit's text reader on arbitrary bytes, in each order, with and without the month-first
// order beside it: never a crash or a hang; a date read is a real day of 100 to 9999; an
// ambiguous text has two different readings and only where the month-first order was asked
// for; a date written back as day, month and year in the order reads as the same date; the
// text is empty exactly where it is only spaces.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/Check.h"
#include "kalendo/widgets/DateText.h"

using kalendo::fuzz::Require;
using kalendo::widgets::DateOrder;
using kalendo::widgets::DateReading;
using kalendo::widgets::ReadDateText;

namespace {

QString Written(QDate date, DateOrder order) {
    const QString d = QString::number(date.day()), m = QString::number(date.month()),
                  y = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    switch (order) {
        case DateOrder::DayMonthYear: return d + QLatin1Char('.') + m + QLatin1Char('.') + y;
        case DateOrder::MonthDayYear: return m + QLatin1Char('/') + d + QLatin1Char('/') + y;
        case DateOrder::YearMonthDay: return y + QLatin1Char('-') + m + QLatin1Char('-') + d;
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto quoted = [&] { return "\"" + text.toStdString() + "\""; };
    for (const DateOrder order : {DateOrder::DayMonthYear, DateOrder::MonthDayYear, DateOrder::YearMonthDay}) {
        for (const bool monthFirstToo : {false, true}) {
            const DateReading r = ReadDateText(text, order, monthFirstToo);
            const auto where = [&] {
                return quoted() + " in order " + std::to_string(static_cast<int>(order)) + (monthFirstToo ? " with month first" : "");
            };
            Require((r.kind == DateReading::Kind::Empty) == text.trimmed().isEmpty(),
                    [&] { return "the empty reading and the empty text disagree for " + where(); });
            if (r.kind == DateReading::Kind::Date || r.kind == DateReading::Kind::Ambiguous) {
                Require(r.date.isValid() && r.date >= QDate(100, 1, 1) && r.date <= QDate(9999, 12, 31),
                        [&] { return "a day outside 100 to 9999 read from " + where(); });
                const DateReading back = ReadDateText(Written(r.date, order), order, false);
                Require(back.kind == DateReading::Kind::Date && back.date == r.date,
                        [&] { return "the date read from " + where() + " does not read back from its own text"; });
            }
            if (r.kind == DateReading::Kind::Ambiguous) {
                Require(monthFirstToo && r.other.isValid() && r.other != r.date,
                        [&] { return "an ambiguity without two readings for " + where(); });
            }
        }
    }
    return 0;
}
