/*
 * Turns a Variant into a date, number, integer, truth value or text by switching on its kind, and
 * converts numbers to text and back. CInt, CLng and CBool fall back on CDbl for kinds they do not
 * handle themselves, so the numeric meaning of each kind is settled there. TryNumberFromText
 * reports a bad text with nullopt, and the Variant conversions turn that into a DateError quoting
 * the text.
 */
#include "kalendo/platform/datelib/Conversions.h"

#include "kalendo/platform/datelib/DateParts.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateParts.h"

namespace kalendo {

namespace {

// Being noreturn, this and ThrowNull can end a switch case without a break or return.
[[noreturn]] void ThrowMissing(const char* asked) {
    throw DateError(DateErrorKind::Conversion,
                    std::string("an argument that was left out cannot be used as ") + asked + "; pass a value");
}

[[noreturn]] void ThrowNull(const char* asked) {
    throw DateError(DateErrorKind::InvalidUseOfNull, std::string("a null value cannot be used as ") + asked);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Rounds half to even and checks the bounds of the integer type.
int64_t RoundToInteger(double x, int64_t lo, int64_t hi, const char* typeName) {
    // In the default rounding mode nearbyint takes ties to the even neighbour: 2.5 gives 2 and 3.5
    // gives 4.
    double r = std::nearbyint(x);
    // Written as a negated test so that NaN, which fails every comparison, is rejected too.
    // Rounding comes first, so 32767.4 still fits 16 bits while 32767.5 becomes 32768 and
    // overflows. The 16-bit and 32-bit bounds are exact as doubles; 64-bit ones would not be.
    if (!(r >= static_cast<double>(lo) && r <= static_cast<double>(hi))) {
        throw DateError(DateErrorKind::Overflow,
                        NumberToText(x) + " does not fit in a " + typeName + " (" + std::to_string(lo) + " to " +
                            std::to_string(hi) + ")");
    }
    return static_cast<int64_t>(r);
}

}  // namespace

std::string NumberToText(double number) {
    // Negative zero also compares equal to 0, so it is written without its sign.
    if (number == 0) return "0";
    // to_chars writes the C locale's "." whatever LC_NUMERIC says, so every text reads back.
    // Rounded to 15 digits the largest doubles pass the largest double and would not read back.
    const bool nearLimit = std::fabs(number) > 1.7976931348623e308;
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general,
                                       nearLimit ? 17 : 15);
    std::string text(buffer, written.ptr);
    // Upper case affects only the exponent mark and the words for values that are not finite.
    for (char& c : text) c = datelib::AsciiUpper(c);  // 1E+20, NAN, INF
    return text;
}

std::optional<double> TryNumberFromText(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    // Blanks are cut from both ends only; one inside the number stops the scan below and makes the
    // text invalid.
    std::string_view t = text.substr(b, e - b);
    if (t.empty()) return std::nullopt;
    // Only plain decimal forms: from_chars alone would also take "inf", "nan" and hexadecimal.
    size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." and "-" do not.
    size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++expDigits;
        // An exponent mark needs digits behind it: "1e" and "1e+" are no numbers here, whereas Val
        // reads both as 1.
        if (expDigits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    // from_chars takes a leading minus but no plus, so the plus is dropped first.
    std::string_view number = t[0] == '+' ? t.substr(1) : t;
    double value = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A well-formed text can still be too large for a double, as "1E400" is, and then counts as no
    // number.
    if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

DateValue CDate(const Variant& value) {
    switch (value.Kind()) {
        case VariantKind::Missing: ThrowMissing("a date");
        case VariantKind::Null: ThrowNull("a date");
        case VariantKind::Empty: return DateValue();
        case VariantKind::Integer: return DateValue::FromSerial(value.Integer());
        case VariantKind::Long: return DateValue::FromSerial(value.Long());
        case VariantKind::Double: return DateValue::FromSerial(value.Double());
        case VariantKind::Date: return value.Date();
        // True counts as -1, not 1, here and in CDbl.
        case VariantKind::Boolean: return DateValue::FromSerial(value.Boolean() ? -1.0 : 0.0);
        case VariantKind::String: return DateFromText(value.String());
    }
    // Reached only if Kind() yields none of the listed values, and keeps the function from ending
    // without a result.
    ThrowMissing("a date");
}

double CDbl(const Variant& value) {
    switch (value.Kind()) {
        case VariantKind::Missing: ThrowMissing("a number");
        case VariantKind::Null: ThrowNull("a number");
        case VariantKind::Empty: return 0.0;
        case VariantKind::Integer: return value.Integer();
        case VariantKind::Long: return value.Long();
        case VariantKind::Double: return value.Double();
        case VariantKind::Date: return value.Date().Serial();
        case VariantKind::Boolean: return value.Boolean() ? -1.0 : 0.0;
        case VariantKind::String: {
            // The whole text must be a number, so "12 days" is an error here although Val would
            // read 12.
            if (auto n = TryNumberFromText(value.String())) return *n;
            throw DateError(DateErrorKind::Conversion, "\"" + value.String().substr(0, 60) + "\" is not a number");
        }
    }
    ThrowMissing("a number");
}

// An Integer passes straight through; other kinds become a double first, so the text "2.5" gives 2
// and "40000" overflows.
int16_t CInt(const Variant& value) {
    if (value.Kind() == VariantKind::Integer) return value.Integer();
    return static_cast<int16_t>(RoundToInteger(CDbl(value), INT16_MIN, INT16_MAX, "16-bit integer"));
}

int32_t CLng(const Variant& value) {
    if (value.Kind() == VariantKind::Long) return value.Long();
    // A 16-bit value always fits, so it needs no range check.
    if (value.Kind() == VariantKind::Integer) return value.Integer();
    return static_cast<int32_t>(RoundToInteger(CDbl(value), INT32_MIN, INT32_MAX, "32-bit integer"));
}

bool CBool(const Variant& value) {
    if (value.Kind() == VariantKind::Boolean) return value.Boolean();
    if (value.Kind() == VariantKind::String) {
        const std::string& s = value.String();
        // Only the Variant's text is lowered, so the word compared with must be given in lower
        // case.
        auto equalsIgnoringCase = [&s](std::string_view word) {
            if (s.size() != word.size()) return false;
            for (size_t i = 0; i < s.size(); ++i)
                if (datelib::AsciiLower(s[i]) != word[i]) return false;
            return true;
        };
        if (equalsIgnoringCase("true")) return true;
        if (equalsIgnoringCase("false")) return false;
        // A text that is neither word may still be a number: "0" is false and "-0.5" is true.
        // Blanks are allowed around a number but not around True or False.
        if (auto n = TryNumberFromText(s)) return *n != 0;
        throw DateError(DateErrorKind::Conversion, "\"" + s.substr(0, 60) + "\" is neither True, False nor a number");
    }
    // Null and Missing throw inside CDbl, and Empty comes out as false.
    return CDbl(value) != 0;
}

std::string CStr(const Variant& value) {
    switch (value.Kind()) {
        case VariantKind::Missing: ThrowMissing("a text");
        case VariantKind::Null: ThrowNull("a text");
        case VariantKind::Empty: return {};
        case VariantKind::Integer: return std::to_string(value.Integer());
        case VariantKind::Long: return std::to_string(value.Long());
        case VariantKind::Double: return NumberToText(value.Double());
        case VariantKind::Date: return DateToText(value.Date());
        // CBool reads both words back.
        case VariantKind::Boolean: return value.Boolean() ? "True" : "False";
        case VariantKind::String: return value.String();
    }
    ThrowMissing("a text");
}

// Takes 64 bits so that a caller can pass a wide result and have it checked before it is narrowed.
int16_t ToInteger16(int64_t value) {
    if (value < INT16_MIN || value > INT16_MAX) {
        throw DateError(DateErrorKind::Overflow,
                        std::to_string(value) + " does not fit in a 16-bit integer (-32768 to 32767)");
    }
    return static_cast<int16_t>(value);
}

}  // namespace kalendo
