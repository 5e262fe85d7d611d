#include "kalendo/widgets/DateText.h"

#include <QString>
#include <array>
#include <optional>

#include "kalendo/platform/datelib/DateParts.h"

namespace kalendo::widgets {

namespace {

struct Field {
    int value = 0;
    qsizetype digits = 0;
};

// The three fields of `text` and the separator between them ('.', '/', '-', or ' ' for spaces
// alone), or nothing where the text is not three fields split by one kind of separator.
std::optional<std::pair<std::array<Field, 3>, QChar>> Split(QStringView text) {
    std::array<Field, 3> fields;
    std::optional<QChar> separator;
    qsizetype at = 0;
    const qsizetype end = text.size();
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (f > 0) {
            // Spaces, at most one separator mark, spaces.
            QChar mark = QLatin1Char(' ');
            const qsizetype from = at;
            while (at < end && text[at].isSpace()) ++at;
            if (at < end && (text[at] == QLatin1Char('.') || text[at] == QLatin1Char('/') || text[at] == QLatin1Char('-'))) {
                mark = text[at++];
                while (at < end && text[at].isSpace()) ++at;
            }
            if (at == from) return std::nullopt;
            if (separator && *separator != mark) return std::nullopt;
            separator = mark;
        }
        while (at < end && text[at].digitValue() >= 0) {
            // Five digits is already more than any field has: stop counting, refuse below.
            if (fields[f].digits < 5) fields[f].value = fields[f].value * 10 + text[at].digitValue();
            ++fields[f].digits;
            ++at;
        }
        if (fields[f].digits == 0) return std::nullopt;
    }
    if (at != end) return std::nullopt;
    return std::pair{fields, *separator};
}

QDate DateOf(const Field& year, const Field& month, const Field& day) {
    if (day.digits > 2 || month.digits > 2 || (year.digits != 2 && year.digits != 4)) return {};
    const int y = year.digits == 2 ? static_cast<int>(detail::WidenTwoDigitYear(year.value)) : year.value;
    if (y < 100) return {};
    return QDate(y, month.value, day.value);  // invalid where the day or month does not exist
}

QDate InOrder(const std::array<Field, 3>& f, DateOrder order) {
    switch (order) {
        case DateOrder::DayMonthYear: return DateOf(f[2], f[1], f[0]);
        case DateOrder::MonthDayYear: return DateOf(f[2], f[0], f[1]);
        case DateOrder::YearMonthDay: return DateOf(f[0], f[1], f[2]);
    }
    return {};
}

}  // namespace

DateOrder OrderOf(const QString& format) {
    const qsizetype day = format.indexOf(QLatin1Char('d')), month = format.indexOf(QLatin1Char('M')),
                    year = format.indexOf(QLatin1Char('y'));
    if (year >= 0 && (day < 0 || year < day) && (month < 0 || year < month)) return DateOrder::YearMonthDay;
    if (month >= 0 && day >= 0 && month < day) return DateOrder::MonthDayYear;
    return DateOrder::DayMonthYear;
}

DateReading ReadDateText(QStringView text, DateOrder order, bool monthFirstToo) {
    text = text.trimmed();
    if (text.isEmpty()) return {DateReading::Kind::Empty, {}, {}};
    const auto split = Split(text);
    if (!split) return {};
    const auto& [fields, separator] = *split;
    if (separator == QLatin1Char('-') && fields[0].digits == 4) order = DateOrder::YearMonthDay;
    const QDate date = InOrder(fields, order);
    const QDate monthFirst = monthFirstToo && order != DateOrder::YearMonthDay ? InOrder(fields, DateOrder::MonthDayYear) : QDate();
    if (date.isValid() && monthFirst.isValid() && date != monthFirst) return {DateReading::Kind::Ambiguous, date, monthFirst};
    if (date.isValid()) return {DateReading::Kind::Date, date, {}};
    if (monthFirst.isValid()) return {DateReading::Kind::Date, monthFirst, {}};
    return {};
}

}  // namespace kalendo::widgets
