/*
 * Turns typed text into a DateValue and a DateValue back into text. Parse drives a Scanner through
 * ScanDate and ScanTime, checks the calendar ranges and reports an Outcome; TryDateFromText and
 * DateFromText differ only in how they pass on a failure. The scan functions move one shared
 * position and leave it where they stopped when they fail, so Parse must rewind before trying
 * another reading. DateToText writes the month first, the order ScanDate reads.
 */
#include <cctype>
#include <cstdio>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateParts.h"

namespace kalendo {

namespace {

enum class Outcome { Ok, NotADate, OutOfRange };

struct Parsed {
    // Failure is the default, so Parse can write return {} for a text that does not fit.
    Outcome outcome = Outcome::NotADate;
    DateValue value;
};

// A hand-written scanner: linear in the text, bounded digit runs, no allocation.
class Scanner {
public:
    explicit Scanner(std::string_view text) : s_(text) {}

    bool AtEnd() const { return i_ >= s_.size(); }
    size_t Position() const { return i_; }
    void Rewind(size_t position) { i_ = position; }

    bool SkipBlanks() {
        size_t start = i_;
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
        return i_ > start;
    }

    // A run of 1..maxDigits digits; fails on a longer run.
    bool Number(int maxDigits, int64_t& value, int& digits) {
        value = 0;
        digits = 0;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            // The digit past the limit is not consumed: 12345 with a limit of 4 stops after 1234
            // and fails, and going back is left to the caller.
            if (++digits > maxDigits) return false;
            value = value * 10 + (s_[i_] - '0');
            ++i_;
        }
        return digits > 0;
    }

    bool Char(char c) {
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }

    char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }

    bool Letter(char lower) {
        if (i_ < s_.size() && std::tolower(static_cast<unsigned char>(s_[i_])) == lower) {
            ++i_;
            return true;
        }
        return false;
    }

private:
    std::string_view s_;
    size_t i_ = 0;
};

struct CalendarDay {
    int64_t year, month, day;
};

// month/day/year (or year-month-day when the first number has three or four digits).
bool ScanDate(Scanner& sc, CalendarDay& out) {
    int64_t a, b, c;
    int da, db, dc;
    if (!sc.Number(4, a, da)) return false;
    char sep = sc.Peek();
    // For 14:30 the number is 14 and the colon ends the attempt here; out is assigned only on
    // success, so the caller's default day survives.
    if (sep != '/' && sep != '-' && sep != '.') return false;
    sc.Char(sep);
    if (!sc.Number(2, b, db)) return false;
    // The second separator must equal the first: 3/15-2003 is refused.
    if (!sc.Char(sep)) return false;
    if (da >= 3) {
        if (!sc.Number(2, c, dc)) return false;
        out = {a, b, c};
    } else {
        if (!sc.Number(4, c, dc)) return false;
        // The count of digits decides, not the value: 3/15/99 is widened, while 3/15/0099 stays
        // year 99 and Parse reports it out of range.
        out = {dc <= 2 ? datelib::WidenTwoDigitYear(c) : c, a, b};
    }
    return true;
}

// h:mm[:ss] with an optional AM/PM (or A/P) marker.
bool ScanTime(Scanner& sc, int32_t& secondOfDay) {
    int64_t h, m, s = 0;
    int dh, dm, ds;
    if (!sc.Number(2, h, dh) || !sc.Char(':') || !sc.Number(2, m, dm)) return false;
    if (sc.Char(':') && !sc.Number(2, s, ds)) return false;
    size_t beforeMarker = sc.Position();
    sc.SkipBlanks();
    int marker = 0;  // 0 none, 1 AM, 2 PM
    if (sc.Letter('a')) marker = 1;
    else if (sc.Letter('p')) marker = 2;
    if (marker != 0) {
        sc.Letter('m');
        if (h > 12) return false;
        // Twelve is hour 0 of its half day: 12:30 AM becomes 0:30, while 12:30 PM goes to 0 and
        // back to 12.
        if (h == 12) h = 0;
        if (marker == 2) h += 12;
    } else {
        sc.Rewind(beforeMarker);
    }
    if (h > 23 || m > 59 || s > 59) return false;
    secondOfDay = static_cast<int32_t>(h * 3600 + m * 60 + s);
    return true;
}

Parsed Parse(std::string_view text) {
    Scanner sc(text);
    sc.SkipBlanks();
    CalendarDay day{1899, 12, 30};
    int32_t secondOfDay = 0;
    size_t start = sc.Position();
    if (ScanDate(sc, day)) {
        // A time is demanded only when something follows the blanks; text stuck to the date, as in
        // 3/15/2003x, fails the AtEnd test below instead.
        if (sc.SkipBlanks() && !sc.AtEnd() && !ScanTime(sc, secondOfDay)) return {};
    } else {
        sc.Rewind(start);
        if (!ScanTime(sc, secondOfDay)) return {};
    }
    sc.SkipBlanks();
    if (!sc.AtEnd()) return {};
    // The month is checked before DaysInMonth is asked about it, and before the year, so month 13
    // is not a date whatever its year.
    if (day.month < 1 || day.month > 12 || day.day < 1) return {};
    if (day.year < 100 || day.year > 9999) return {Outcome::OutOfRange, {}};
    if (day.day > DaysInMonth(day.year, static_cast<int32_t>(day.month))) return {};
    int64_t dayNumber = DayNumberFromCivil(day.year, day.month, day.day);
    // 14:30 is 52200 seconds, about 0.604 of a day; the double divisor keeps the fraction, and
    // ScanTime's maximum of 86399 seconds keeps it below 1.
    return {Outcome::Ok, DateValue::FromDayNumber(dayNumber, secondOfDay / 86400.0)};
}

std::string Quoted(std::string_view text) {
    constexpr size_t kShown = 60;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    return "\"" + shown + "\"";
}

}  // namespace

std::optional<DateValue> TryDateFromText(std::string_view text) {
    Parsed p = Parse(text);
    if (p.outcome != Outcome::Ok) return std::nullopt;
    return p.value;
}

DateValue DateFromText(std::string_view text) {
    Parsed p = Parse(text);
    switch (p.outcome) {
        case Outcome::Ok: return p.value;
        case Outcome::OutOfRange:
            throw DateError(DateErrorKind::Range, Quoted(text) + " names a year outside 100 to 9999");
        case Outcome::NotADate: break;
    }
    throw DateError(DateErrorKind::Conversion,
                    Quoted(text) + " is not a date; write it month first, as 03/15/2003 or 3/15/2003 14:30");
}

std::string DateToText(DateValue date) {
    datelib::DateParts p = datelib::SplitDate(date);
    char buffer[40];
    int h = p.secondOfDay / 3600, m = p.secondOfDay / 60 % 60, s = p.secondOfDay % 60;
    // Day number 0 with a time prints as the time alone; at midnight it prints as a date.
    if (p.dayNumber == 0 && p.secondOfDay != 0) {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", h, m, s);
    } else if (p.secondOfDay == 0) {
        std::snprintf(buffer, sizeof buffer, "%d/%d/%d", p.month, p.day, p.year);
    } else {
        std::snprintf(buffer, sizeof buffer, "%d/%d/%d %02d:%02d:%02d", p.month, p.day, p.year, h, m, s);
    }
    return buffer;
}

}  // namespace kalendo
