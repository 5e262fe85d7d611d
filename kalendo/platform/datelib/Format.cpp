/*
 * Turns a value into text by a pattern, taking either a number path or a date path. Format checks
 * the week arguments, then sends patterns made only of number characters to FormatNumber and the
 * rest to a DateFormatter. DateFormatter splits the moment once, then walks the pattern from left
 * to right, copying literals and handing each run of one code letter to Token. Whether "m" means
 * month or minutes, and whether hours run to 12 or 24, depends on the rest of the pattern, so
 * Apply settles both before it writes the token.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/datelib/DateParts.h"

namespace kalendo {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// `word` must already be lower case, since only the text's side is folded, and `at` must not
// exceed the text's size, or the unsigned subtraction wraps.
bool StartsWithIgnoringCase(std::string_view text, size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (Lower(text[at + i]) != word[i]) return false;
    return true;
}

// A single character outside this set, even a blank, makes the whole pattern a date pattern. An
// empty pattern would pass too, but Format returns before asking.
bool IsNumberPattern(std::string_view pattern) {
    return pattern.find_first_not_of("0#.,") == std::string_view::npos;
}

void AppendPadded(std::string& out, int64_t value, int width) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    out += buffer;
}

// Number patterns of 0, # and ".": zeros are digits always written, # digits written when
// they matter, "," groups thousands. The sign counts toward the integer part's width.
std::string FormatNumber(double x, std::string_view pattern) {
    size_t point = pattern.find('.');
    std::string_view intPart = pattern.substr(0, point);
    std::string_view fracPart = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    int minInt = 0, minFrac = 0, maxFrac = 0;
    for (char c : intPart) minInt += c == '0';
    // Only the counts matter: "0.0#" gives minFrac 1 and maxFrac 2, so 1.5 is first written as
    // "1.50" and then loses its last zero, while 2 becomes "2.0".
    for (char c : fracPart) {
        if (c == '0') ++minFrac, ++maxFrac;
        if (c == '#') ++maxFrac;
    }
    bool group = intPart.find(',') != std::string_view::npos;

    std::string digits(400 + static_cast<size_t>(maxFrac), '\0');  // room for the largest double
    // Rounding happens here, on the absolute value, so a carry has already reached the integer
    // digits before the text is split: 9.996 under "0.00" gives "10.00".
    auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(x), std::chars_format::fixed,
                                   maxFrac);
    digits.resize(ec == std::errc() ? static_cast<size_t>(end - digits.data()) : 0);

    size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string{} : digits.substr(dot + 1);
    while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();

    // The sign is judged on the rounded digits, so -0.4 under "0" gives "0" and not "-0".
    bool negative = x < 0 && (whole.find_first_not_of('0') != std::string::npos ||
                              frac.find_first_not_of('0') != std::string::npos);
    std::string sign = negative ? "-" : "";
    if (whole == "0" && minInt == 0) whole.clear();
    // The sign takes one place of the width, but at least one digit stays: under "00", -6 has
    // width 1 and gives "-6", while 5 has width 2 and gives "05".
    int width = minInt > 0 ? std::max(minInt - static_cast<int>(sign.size()), 1) : 0;
    if (static_cast<int>(whole.size()) < width) whole.insert(0, static_cast<size_t>(width) - whole.size(), '0');
    if (group) {
        // Runs from the right, so that an inserted comma does not shift the positions still to
        // come: 1234567 gets commas at 4, then at 1, giving "1,234,567". Padding zeros are already
        // in place and are grouped too.
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<size_t>(i), 1, ',');
    }
    std::string out = sign + whole;
    if (!frac.empty()) out += "." + frac;
    // Under "#.##" a zero loses both its integer digit and its fraction; "0" stands in for the
    // empty result.
    return out.empty() ? "0" : out;
}

class DateFormatter {
public:
    DateFormatter(DateValue date, int32_t firstDay, int32_t firstWeek)
        : date_(date), p_(datelib::SplitDate(date)), firstDay_(firstDay), firstWeek_(firstWeek) {}

    std::string Apply(std::string_view pattern) {
        // Must be known before the first token, because the hour usually stands ahead of its
        // marker: 15:00 under "h AM/PM" is "3 PM".
        twelveHour_ = HasMarker(pattern);
        std::string out;
        bool afterHour = false;
        size_t i = 0;
        while (i < pattern.size()) {
            char c = pattern[i];
            char lc = Lower(c);
            if (c == '"') {
                size_t end = pattern.find('"', i + 1);
                // An unclosed quote runs to the end of the pattern; `i` then lies one past the
                // size, which ends the loop.
                if (end == std::string_view::npos) end = pattern.size();
                out.append(pattern.substr(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
            if (c == '\\' && i + 1 < pattern.size()) {
                out += pattern[i + 1];
                i += 2;
                continue;
            }
            if (lc == 'a' && (StartsWithIgnoringCase(pattern, i, "am/pm") || StartsWithIgnoringCase(pattern, i, "a/p"))) {
                bool full = StartsWithIgnoringCase(pattern, i, "am/pm");
                bool pm = p_.secondOfDay >= 12 * 3600;
                // The case of the marker's first letter decides the case of the whole output.
                bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
                std::string marker = full ? (pm ? "PM" : "AM") : (pm ? "P" : "A");
                if (!upper)
                    for (char& m : marker) m = Lower(m);
                out += marker;
                i += full ? 5 : 3;
                continue;
            }
            if (std::string_view("dmyhnswqc").find(lc) == std::string_view::npos) {
                out += c;
                ++i;
                continue;
            }
            size_t run = 1;
            while (i + run < pattern.size() && Lower(pattern[i + run]) == lc) ++run;
            bool minutes = lc == 'm' && (afterHour || SecondsFollow(pattern, i + run));
            Token(out, minutes ? 'n' : lc, static_cast<int>(run));
            // Literals leave this flag alone, so the ":" in "hh:mm" does not break the link; any
            // other token clears it.
            afterHour = lc == 'h';
            i += run;
        }
        return out;
    }

private:
    static bool HasMarker(std::string_view pattern) {
        for (size_t i = 0; i < pattern.size(); ++i)
            if (StartsWithIgnoringCase(pattern, i, "am/pm") || StartsWithIgnoringCase(pattern, i, "a/p")) return true;
        return false;
    }

    // "m" right before seconds means minutes ("mm:ss").
    static bool SecondsFollow(std::string_view pattern, size_t from) {
        for (size_t j = from; j < pattern.size(); ++j) {
            if (std::isalpha(static_cast<unsigned char>(pattern[j]))) return Lower(pattern[j]) == 's';
        }
        return false;
    }

    void Token(std::string& out, char code, int run) {
        const int hour = p_.secondOfDay / 3600, minute = p_.secondOfDay / 60 % 60, second = p_.secondOfDay % 60;
        switch (code) {
            case 'd':
                if (run <= 2) AppendPadded(out, p_.day, run);
                else if (run == 3 || run == 4) out += WeekdayName(civil::WeekdayCodeOfDayNumber(p_.dayNumber), run == 3);
                else if (run == 5) out += DateToText(date_.DateOnly());
                else out += DateFormatter(date_, firstDay_, firstWeek_).Apply("dddd, mmmm d, yyyy");
                break;
            case 'm':
                if (run <= 2) AppendPadded(out, p_.month, run);
                else out += MonthName(p_.month, run == 3);
                break;
            case 'y':
                if (run == 1) AppendPadded(out, DatePart("y", date_), 1);
                else if (run < 4) AppendPadded(out, p_.year % 100, 2);
                else AppendPadded(out, p_.year, 4);
                break;
            case 'h': {
                // Hours 0 and 12 both show as 12 on the twelve-hour clock, and 15 shows as 3.
                int h = twelveHour_ ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
                AppendPadded(out, h, std::min(run, 2));
                break;
            }
            case 'n': AppendPadded(out, minute, std::min(run, 2)); break;
            case 's': AppendPadded(out, second, std::min(run, 2)); break;
            case 'w':
                if (run == 1) AppendPadded(out, DatePart("w", date_, firstDay_, firstWeek_), 1);
                else AppendPadded(out, DatePart("ww", date_, firstDay_, firstWeek_), 1);
                break;
            case 'q': AppendPadded(out, (p_.month - 1) / 3 + 1, 1); break;
            case 'c': out += DateToText(date_); break;
        }
    }

    DateValue date_;
    datelib::DateParts p_;
    int32_t firstDay_;
    int32_t firstWeek_;
    bool twelveHour_ = false;
};

}  // namespace

std::string Format(const Variant& value, std::string_view pattern, int32_t firstDayOfWeek, int32_t firstWeekOfYear) {
    // Both week arguments are checked before the value is looked at, so a bad one is an error even
    // for Null or an empty pattern.
    int32_t firstDay = datelib::ResolveWeekStart(firstDayOfWeek, "FirstDayOfWeek");
    if (firstWeekOfYear < 0 || firstWeekOfYear > 3) {
        throw DateError(DateErrorKind::InvalidArgument,
                        "first week of the year " + std::to_string(firstWeekOfYear) + " is outside 0 to 3");
    }
    if (value.IsNull()) return {};
    if (pattern.empty()) return CStr(value);

    auto formatDate = [&](DateValue d) { return DateFormatter(d, firstDay, firstWeekOfYear).Apply(pattern); };
    const bool numberPattern = IsNumberPattern(pattern);
    switch (value.Kind()) {
        case VariantKind::Date:
            return numberPattern ? FormatNumber(value.Date().Serial(), pattern) : formatDate(value.Date());
        case VariantKind::String: {
            const std::string& text = value.String();
            if (numberPattern) {
                if (auto n = TryNumberFromText(text)) return FormatNumber(*n, pattern);
                return text;
            }
            // The date reading is tried first, so a text that reads both ways counts as a date. A
            // number is taken as a serial, and one outside the date range throws instead of
            // returning the text unchanged.
            if (auto d = TryDateFromText(text)) return formatDate(*d);
            if (auto n = TryNumberFromText(text)) return formatDate(DateValue::FromSerial(*n));
            return text;
        }
        default: {
            double x = CDbl(value);
            return numberPattern ? FormatNumber(x, pattern) : formatDate(DateValue::FromSerial(x));
        }
    }
}

}  // namespace kalendo
