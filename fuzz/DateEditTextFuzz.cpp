// DateEdit's text reader on arbitrary bytes, under formats of each order and with the text
// around the fields that locales put there, with and without the month-first order beside it:
// never a crash or a hang; a date read is a real day of 100 to 9999; an ambiguous text has two
// different readings and only where the month-first order was asked for; a date read is
// written back in the format by QLocale and reads as the same date; a text of spaces is empty,
// one with digits is not.
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/Check.h"
#include "kalendo/widgets/DateText.h"

using kalendo::fuzz::Require;
using kalendo::widgets::DateReading;
using kalendo::widgets::ReadDateText;

namespace {

// Short dates of locales of each order, with marks and text around or between the fields.
const char* const kFormats[] = {"dd.MM.yyyy", "M/d/yyyy", "yyyy/MM/dd", "d\u200f/M\u200f/yyyy", "yyyy. MM. dd.",
                                "d.MM.yyyy 'г'.", "dd/MM yyyy", "d-M-yyyy"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto quoted = [&] { return "\"" + text.toStdString() + "\""; };
    for (const char* const f : kFormats) {
        const QString format = QString::fromUtf8(f);
        for (const bool monthFirstToo : {false, true}) {
            const DateReading r = ReadDateText(text, format, monthFirstToo);
            const auto where = [&] { return quoted() + " under \"" + f + "\"" + (monthFirstToo ? " with month first" : ""); };
            Require(!text.trimmed().isEmpty() || r.kind == DateReading::Kind::Empty,
                    [&] { return "a text of spaces is not empty for " + where(); });
            Require(r.kind != DateReading::Kind::Empty || std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }),
                    [&] { return "a text with digits is empty for " + where(); });
            if (r.kind == DateReading::Kind::Date || r.kind == DateReading::Kind::Ambiguous) {
                Require(r.date.isValid() && r.date >= QDate(100, 1, 1) && r.date <= QDate(9999, 12, 31),
                        [&] { return "a day outside 100 to 9999 read from " + where(); });
                const QString written = QLocale::c().toString(r.date, format);
                const DateReading back = ReadDateText(written, format, false);
                Require(back.kind == DateReading::Kind::Date && back.date == r.date, [&] {
                    return "the date read from " + where() + " does not read back from \"" + written.toStdString() + "\"";
                });
            }
            if (r.kind == DateReading::Kind::Ambiguous) {
                Require(monthFirstToo && r.other.isValid() && r.other != r.date,
                        [&] { return "an ambiguity without two readings for " + where(); });
            }
        }
    }
    return 0;
}
