#include "kalendo/widgets/DateText.h"

#include <array>
#include <optional>

#include "kalendo/platform/datelib/DateParts.h"

namespace kalendo::widgets {

namespace {

// The order of day, month and year in an all-number date.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The order of a QLocale date format ("dd.MM.yy" is day first, "M/d/yy" month first,
// "yyyy/MM/dd" year first); day first where the format puts no month before the day and no
// year before both.
DateOrder OrderOf(const QString& format) {
    const qsizetype day = format.indexOf(QLatin1Char('d')), month = format.indexOf(QLatin1Char('M')),
                    year = format.indexOf(QLatin1Char('y'));
    if (year >= 0 && (day < 0 || year < day) && (month < 0 || year < month)) return DateOrder::YearMonthDay;
    if (month >= 0 && day >= 0 && month < day) return DateOrder::MonthDayYear;
    return DateOrder::DayMonthYear;
}

struct Field {
    int value = 0;
    int digits = 0;
};

bool IsMark(char32_t c) { return c == U'.' || c == U'/' || c == U'-'; }

// The characters of a text, whole code points (digits of some scripts lie beyond 16 bits),
// without the direction marks and other invisible format characters.
std::u32string CodePoints(QStringView text) {
    std::u32string points;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) != QChar::Other_Format) points.push_back(c);
    }
    return points;
}

// The format's parts: the text before its first field, between its fields and after its last,
// with quotes resolved, as QLocale writes them.
struct FormatParts {
    std::u32string before, after;
    std::array<char32_t, 2> marks{U' ', U' '};  // the separators between the fields, ' ' for spaces alone
};

FormatParts PartsOf(const QString& format) {
    FormatParts parts;
    std::u32string literal;
    int fields = 0;
    const std::u32string f = CodePoints(format);
    for (std::size_t i = 0; i < f.size();) {
        if (f[i] == U'\'') {
            const std::size_t end = f.find(U'\'', i + 1);
            literal += end == std::u32string::npos ? f.substr(i + 1) : f.substr(i + 1, end - i - 1);
            i = end == std::u32string::npos ? f.size() : end + 1;
            continue;
        }
        if (f[i] == U'd' || f[i] == U'M' || f[i] == U'y') {
            if (fields == 0) parts.before = literal;
            else if (fields <= 2) {
                for (const char32_t c : literal) {
                    if (IsMark(c)) parts.marks[fields - 1] = c;
                }
            }
            literal.clear();
            ++fields;
            const char32_t letter = f[i];
            while (i < f.size() && f[i] == letter) ++i;
            continue;
        }
        literal += f[i++];
    }
    parts.after = literal;
    return parts;
}

bool IsSpace(char32_t c) { return QChar::isSpace(c); }

std::u32string_view Trimmed(std::u32string_view t) {
    while (!t.empty() && IsSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsSpace(t.back())) t.remove_suffix(1);
    return t;
}

// The three fields of `text` and the separators between them, or nothing where the text is not
// three fields split by separators.
std::optional<std::pair<std::array<Field, 3>, std::array<char32_t, 2>>> Split(std::u32string_view text) {
    std::array<Field, 3> fields;
    std::array<char32_t, 2> marks{};
    std::size_t at = 0;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (f > 0) {
            // Spaces, at most one separator mark, spaces.
            const std::size_t from = at;
            marks[f - 1] = U' ';
            while (at < text.size() && IsSpace(text[at])) ++at;
            if (at < text.size() && IsMark(text[at])) {
                marks[f - 1] = text[at++];
                while (at < text.size() && IsSpace(text[at])) ++at;
            }
            if (at == from) return std::nullopt;
        }
        while (at < text.size() && QChar::digitValue(text[at]) >= 0) {
            // Five digits is already more than any field has: stop counting, refuse below.
            if (fields[f].digits < 5) fields[f].value = fields[f].value * 10 + QChar::digitValue(text[at]);
            ++fields[f].digits;
            ++at;
        }
        if (fields[f].digits == 0) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    return std::pair{fields, marks};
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


DateReading ReadDateText(QStringView typed, const QString& format, bool monthFirstToo) {
    const std::u32string points = CodePoints(typed);
    std::u32string_view text = Trimmed(points);
    if (text.empty()) return {DateReading::Kind::Empty, {}, {}};
    const FormatParts parts = PartsOf(format);
    const std::u32string_view before = Trimmed(parts.before), after = Trimmed(parts.after);
    if (!before.empty() && text.substr(0, before.size()) == before) text = Trimmed(text.substr(before.size()));
    if (!after.empty() && text.size() >= after.size() && text.substr(text.size() - after.size()) == after) {
        text = Trimmed(text.substr(0, text.size() - after.size()));
    }
    const auto split = Split(text);
    if (!split) return {};
    const auto& [fields, marks] = *split;
    if (marks[0] != marks[1] && marks != parts.marks) return {};
    DateOrder order = OrderOf(format);
    if (marks[0] == U'-' && marks[1] == U'-' && fields[0].digits == 4) order = DateOrder::YearMonthDay;
    const QDate date = InOrder(fields, order);
    const QDate monthFirst = monthFirstToo && order != DateOrder::YearMonthDay ? InOrder(fields, DateOrder::MonthDayYear) : QDate();
    if (date.isValid() && monthFirst.isValid() && date != monthFirst) return {DateReading::Kind::Ambiguous, date, monthFirst};
    if (date.isValid()) return {DateReading::Kind::Date, date, {}};
    if (monthFirst.isValid()) return {DateReading::Kind::Date, monthFirst, {}};
    return {};
}

}  // namespace kalendo::widgets
