/*
 * Turns the fuzzer's bytes into numbers, dates, texts and Variants, and writes such values out for
 * findings. The generators share one FuzzedDataProvider and usually draw a case number first, then
 * the value for that case; ArbitraryVariant builds on the number, date and text generators, and
 * ArbitraryText on the number one. Since each draw uses up bytes, adding, removing or reordering
 * draws or cases changes what a saved input means. Once the bytes run out, integer draws give the
 * low end of their range, so case 0 is taken. ExactNumber and Describe draw nothing.
 */
#include "fuzz/ArbitraryValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "kalendo/platform/datelib/Conversions.h"

namespace kalendo::fuzz {

namespace {

constexpr double kFirst = DateValue::kFirstDay;
constexpr double kLast = DateValue::kLastDay;

// Entries are picked by index, so the slash, listed twice, comes up about twice as often as
// another separator.
const char* const kSeparators[] = {"/", "-", ".", "/", " ", ":", ""};

// The first two numbers run past both ends of a month and a day, and nothing is padded: 13, 5 and
// 99 with a dash give 13-5-99. A drawn -1 puts its minus sign next to the separator.
std::string DateShapedText(FuzzedDataProvider& in) {
    const char* sep = in.PickValueInArray(kSeparators);
    std::string text = std::to_string(in.ConsumeIntegralInRange<int32_t>(-1, 14)) + sep +
                       std::to_string(in.ConsumeIntegralInRange<int32_t>(-1, 32)) + sep;
    // The ranges straddle the places where a year changes its reading: two digits, the step from
    // 99 to 100, and the step from 9999 to 10000. The last case also gives negative and far too
    // large years.
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: text += std::to_string(in.ConsumeIntegralInRange<int32_t>(0, 99)); break;
        case 1: text += std::to_string(in.ConsumeIntegralInRange<int32_t>(95, 105)); break;
        case 2: text += std::to_string(in.ConsumeIntegralInRange<int32_t>(9995, 10001)); break;
        default: text += std::to_string(in.ConsumeIntegralInRange<int32_t>(-1, 12000)); break;
    }
    if (in.ConsumeBool()) {
        // Hours reach 25 and minutes and seconds 61, just past the last valid 23 and 59. The AM or
        // pm mark below may follow any of these hours, 0 and 13 included.
        text += " " + std::to_string(in.ConsumeIntegralInRange<int32_t>(0, 25)) + ":" +
                std::to_string(in.ConsumeIntegralInRange<int32_t>(0, 61));
        if (in.ConsumeBool()) text += ":" + std::to_string(in.ConsumeIntegralInRange<int32_t>(0, 61));
        if (in.ConsumeBool()) text += in.ConsumeBool() ? " AM" : " pm";
    }
    return text;
}

// Texts at the edges of the conversions: Boolean words, halves that round to even, the limits
// of the 16- and 32-bit integers, and number forms with signs, exponents and blanks.
const char* const kConversionTexts[] = {
    "True",   "false",     "TRUE",     " true",       "yes",          "0.5",         "1.5",
    "2.5",    "-2.5",      "-0.5",     "32767.5",     "32766.5",      "-32768.5",    "-32767.5",
    "32768",  "-32769",    "1e5",      "2147483647.5", "2147483646.5", "-2147483648.5", "-2147483649",
    "+7",     "-0",        ".5",       "5.",          " 12 ",         "1E-320",      "1e400",
    "0x10",   "1,5",       "1.000,5",  "nan",         "inf",          "",            "-",
};

const char* const kIntervals[] = {"yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s"};

}  // namespace

// Of the six cases one gives arbitrary text, one changes letter case and four give an interval as
// it stands, so most calls get past the check of the interval's name.
std::string ArbitraryInterval(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 5)) {
        case 0: return in.ConsumeRandomLengthString(6);
        case 1: {
            std::string interval = in.PickValueInArray(kIntervals);
            for (char& c : interval) {
                // The shift works because kIntervals holds nothing but lower-case ASCII letters.
                // Each letter is decided by itself, so yyyy may become yYyY or stay as it is.
                if (in.ConsumeBool()) c = static_cast<char>(c - 'a' + 'A');
            }
            return interval;
        }
        default: return in.PickValueInArray(kIntervals);
    }
}

double ArbitraryNumber(FuzzedDataProvider& in) {
    // NaN and the infinities come from this table alone: the other cases of the switch give finite
    // numbers.
    static constexpr double kSpecial[] = {
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(),
        std::numeric_limits<double>::denorm_min(),
        -0.0,
        0.0,
        0.5,
        -0.5,
        -1.25,
        kFirst,
        kFirst - 1,
        kFirst - 0.5,
        kLast,
        kLast + 0.999999,
        kLast + 1,
        32767,
        32768,
        -32768,
        -32769,
        2147483647.0,
        2147483648.0,
        -2147483649.0,
        1e15,
        1e300,
    };
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: return in.PickValueInArray(kSpecial);
        // The fraction can be exactly 1, which simply gives the next whole number.
        case 1: return static_cast<double>(in.ConsumeIntegralInRange<int32_t>(-700000, 3000000)) +
                       (in.ConsumeBool() ? 0.0 : in.ConsumeProbability<double>());
        case 2: return static_cast<double>(in.ConsumeIntegralInRange<int32_t>(-40000, 40000));
        default: return in.ConsumeFloatingPoint<double>();
    }
}

DateValue ArbitraryDate(FuzzedDataProvider& in) {
    const int64_t first = DateValue::kFirstDay, last = DateValue::kLastDay;
    int64_t day = 0;
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        // Offsets near the ends are counted inwards, so the day cannot leave the range.
        case 0: day = first + in.ConsumeIntegralInRange<int64_t>(0, 800); break;
        case 1: day = last - in.ConsumeIntegralInRange<int64_t>(0, 800); break;
        case 2: day = in.ConsumeIntegralInRange<int64_t>(-400, 400); break;
        default: day = in.ConsumeIntegralInRange<int64_t>(first, last); break;
    }
    double time = 0.0;
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
        case 0: break;
        // Whole seconds stop at 86399, so the fraction stays below 1; 43200 gives 0.5, which is
        // noon.
        case 1: time = in.ConsumeIntegralInRange<int32_t>(0, 86399) / 86400.0; break;
        // ConsumeProbability can return 1, which would be midnight of the next day and past the
        // range on the last day. The cap stays about 0.009 seconds before midnight.
        default: time = std::min(in.ConsumeProbability<double>(), 0.9999999); break;
    }
    // Day and fraction are handed over apart, which leaves the change of direction below day 0 to
    // DateValue.
    return DateValue::FromDayNumber(day, time);
}

std::string ArbitraryText(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 6)) {
        case 0: return in.ConsumeRandomLengthString(40);
        case 1: return DateShapedText(in);
        // Month and day are fixed and valid, so whether this text reads as a date turns on the
        // year alone.
        case 2: return "1/1/" + std::to_string(in.ConsumeIntegralInRange<int32_t>(-5, 10005));
        case 3: {
            std::string year = std::to_string(in.ConsumeIntegralInRange<int32_t>(-5, 10005));
            return in.ConsumeBool() ? " " + year + " " : year;
        }
        case 4: return NumberToText(ArbitraryNumber(in));
        case 5: return in.PickValueInArray(kConversionTexts);
        default:
            return std::to_string(in.ConsumeIntegralInRange<int32_t>(0, 25)) + ":" +
                   std::to_string(in.ConsumeIntegralInRange<int32_t>(0, 61)) + ":" +
                   std::to_string(in.ConsumeIntegralInRange<int32_t>(0, 61));
    }
}

Variant ArbitraryVariant(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 8)) {
        case 0: return Missing;
        case 1: return Variant();
        case 2: return Variant::Null();
        // The type of the draw selects the Variant constructor: with int32_t here, the 16-bit kind
        // would no longer be drawn.
        case 3: return Variant(in.ConsumeIntegral<int16_t>());
        case 4: return Variant(in.ConsumeIntegral<int32_t>());
        case 5: return Variant(ArbitraryNumber(in));
        case 6: return Variant(ArbitraryDate(in));
        case 7: return Variant(in.ConsumeBool());
        default: return Variant(ArbitraryText(in));
    }
}

// About one draw in eight takes any 32-bit value; the others stay within one step of the valid
// codes 0 to 7. With no bytes left the result is the lowest 32-bit integer.
int32_t ArbitraryWeekStart(FuzzedDataProvider& in) {
    return in.ConsumeIntegralInRange<int>(0, 7) == 0 ? in.ConsumeIntegral<int32_t>()
                                                      : in.ConsumeIntegralInRange<int32_t>(-1, 8);
}

int16_t ArbitraryShort(FuzzedDataProvider& in) {
    // The pairs around 4682 and -4680 sit on the overflow of (n - 1) x 7: 4682 gives 32767, which
    // still fits, and 4683 gives 32774; -4680 gives -32767, which fits, and -4681 gives -32774.
    static constexpr int16_t kSpecial[] = {INT16_MIN, -4681, -4680, -1, 0, 1, 52, 53, 54, 4682, 4683, INT16_MAX};
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
        case 0: return in.PickValueInArray(kSpecial);
        case 1: return in.ConsumeIntegralInRange<int16_t>(-60, 60);
        default: return in.ConsumeIntegral<int16_t>();
    }
}

// Seventeen significant digits tell any two different finite doubles apart; 0.1 comes out as
// 0.10000000000000001. The longest such text has 24 characters, so the buffer suffices. to_chars
// writes no ending zero, hence the string is built from the end pointer.
std::string ExactNumber(double number) {
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 17);
    return std::string(buffer, written.ptr);
}

// Nine decimals of a day are far finer than a second, which is about 0.0000116, so the linear
// value shows moments apart that differ by a fraction of a second.
std::string Describe(DateValue date) {
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, date.Linear(), std::chars_format::fixed, 9);
    return DateToText(date) + " (linear " + std::string(buffer, written.ptr) + ")";
}

// Missing, Empty and Null carry no content, so their kind is the whole description. Doubles go
// through ExactNumber to keep digits that CStr may round away. Text stands between quotes as it
// is, without escapes, and the integers and Booleans fall to CStr.
std::string Describe(const Variant& value) {
    std::string kind = VariantKindName(value.Kind());
    switch (value.Kind()) {
        case VariantKind::Missing:
        case VariantKind::Empty:
        case VariantKind::Null: return kind;
        case VariantKind::Date: return kind + " " + Describe(value.Date());
        case VariantKind::Double: return kind + " " + ExactNumber(value.Double());
        case VariantKind::String: return kind + " \"" + value.String() + "\"";
        default: return kind + " " + CStr(value);
    }
}

}  // namespace kalendo::fuzz
