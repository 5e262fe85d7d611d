// Format with every pattern the system uses (and fuzzed ones), Val and IsNumeric, on values of
// every kind. Only the date library's DateError may escape. For date values the system's
// patterns must write what Year, Month, Day, Hour, Minute, Second and Weekday say; "00" must
// write a number that Val reads back; a text that is neither date nor number comes back as it was.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "fuzz/ArbitraryValues.h"
#include "fuzz/Check.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"

using namespace kalendo;
using kalendo::fuzz::Describe;
using kalendo::fuzz::OnlyDateErrors;
using kalendo::fuzz::Require;

namespace {

// The width is a minimum: 7 at width 2 gives "07" and 800 at width 4 gives "0800", while a longer
// number is not cut. The buffer holds any int32_t with its sign at the widths used here, 2 and 4.
std::string Padded(int32_t value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

// Pairs a pattern with an independent way to build its text from the date functions, so Format is
// not compared with itself. An empty expected marks a number pattern and sends it to the check
// through Val.
struct SystemPattern {
    const char* pattern;
    std::function<std::string(DateValue)> expected;  // what the pattern writes for a date value
};

// Rows that name a weekday count it with first day 1, the same value CheckFormat passes to Format
// whenever it compares the result with these texts.
const SystemPattern kSystemPatterns[] = {
    {"dddd", [](DateValue d) { return WeekdayName(Weekday(d, 1)); }},
    {"mmmm", [](DateValue d) { return MonthName(Month(d)); }},
    {"d", [](DateValue d) { return std::to_string(Day(d)); }},
    {"mm", [](DateValue d) { return Padded(Month(d), 2); }},
    {"yyyy", [](DateValue d) { return Padded(Year(d), 4); }},
    {"mm/dd/yyyy", [](DateValue d) { return Padded(Month(d), 2) + "/" + Padded(Day(d), 2) + "/" + Padded(Year(d), 4); }},
    {"mm/1/yyyy", [](DateValue d) { return Padded(Month(d), 2) + "/1/" + Padded(Year(d), 4); }},
    {"hh:mm:ss",
     [](DateValue d) { return Padded(Hour(d), 2) + ":" + Padded(Minute(d), 2) + ":" + Padded(Second(d), 2); }},
    {"dddd - mmmm d, yyyy",
     [](DateValue d) {
         return WeekdayName(Weekday(d, 1)) + " - " + MonthName(Month(d)) + " " + std::to_string(Day(d)) + ", " +
                Padded(Year(d), 4);
     }},
    {"/dd/yyyy", [](DateValue d) { return "/" + Padded(Day(d), 2) + "/" + Padded(Year(d), 4); }},
    {"mm/dd/", [](DateValue d) { return Padded(Month(d), 2) + "/" + Padded(Day(d), 2) + "/"; }},
    {"00", nullptr},
};

void CheckFormat(FuzzedDataProvider& in) {
    const Variant value = fuzz::ArbitraryVariant(in);
    const bool systemPattern = in.ConsumeBool();
    const SystemPattern& chosen = in.PickValueInArray(kSystemPatterns);
    const std::string pattern = systemPattern ? chosen.pattern : in.ConsumeRandomLengthString(24);
    // Three of the four values keep the system's week arguments, 1 and 1; the fourth draws
    // arbitrary ones.
    const bool systemWeek = in.ConsumeIntegralInRange<int>(0, 3) != 0;
    const int32_t firstDay = systemWeek ? 1 : fuzz::ArbitraryWeekStart(in);
    const int32_t firstWeek = systemWeek ? 1 : in.ConsumeIntegralInRange<int32_t>(-1, 4);
    const auto call = [&] {
        return "Format(" + Describe(value) + ", \"" + pattern + "\", " + std::to_string(firstDay) + ", " +
               std::to_string(firstWeek) + ")";
    };

    std::string out;
    if (!OnlyDateErrors([&] { out = Format(value, pattern, firstDay, firstWeek); }, call)) return;
    // With a fuzzed pattern or fuzzed week arguments there is no expected text, so such calls are
    // checked only for what they throw.
    if (!systemPattern || !systemWeek) return;

    if (chosen.expected && value.Kind() == VariantKind::Date) {
        const std::string expected = chosen.expected(value.Date());
        Require(out == expected, [&] { return call() + " gives \"" + out + "\", not \"" + expected + "\""; });
        // These two patterns write a full date, so their text must also be readable as one.
        if (pattern == "mm/dd/yyyy" || pattern == "mm/1/yyyy") {
            Require(TryDateFromText(out).has_value(), [&] { return call() + " gives \"" + out + "\", no date"; });
        }
    }
    // Covers "00" for values of every kind but text, dates included. A value with no finite number
    // has nothing to read back.
    if (!chosen.expected && value.Kind() != VariantKind::String) {
        double x = 0;
        if (!OnlyDateErrors([&] { x = CDbl(value); }, call) || !std::isfinite(x)) return;
        // In the default rounding mode nearbyint takes halves to the even neighbor, so 2.5 must be
        // written as "02" and 3.5 as "04". The size check catches a missing leading zero, which
        // Val would not notice.
        Require(out.size() >= 2 && Val(out) == std::nearbyint(x),
                [&] { return call() + " gives \"" + out + "\", which does not read back as the rounded number"; });
    }
    if (value.Kind() == VariantKind::String) {
        const std::string& text = value.String();
        const bool number = TryNumberFromText(text).has_value();
        // What counts as unreadable depends on the pattern: a date pattern can use a date or a
        // number, but "00" only a number, so under "00" a text that is a date and no number must
        // come back unchanged.
        const bool neither = chosen.expected ? !number && !TryDateFromText(text) : !number;
        Require(!neither || out == text, [&] { return call() + " changes a text it cannot read into \"" + out + "\""; });
    }
}

void CheckNumbers(FuzzedDataProvider& in) {
    const Variant value = fuzz::ArbitraryVariant(in);
    const std::string text = fuzz::ArbitraryText(in);
    const auto val = [&] { return "Val(\"" + text + "\")"; };

    double read = 0;
    // Here even a DateError is a failure, because the return value of OnlyDateErrors is itself
    // required to be true.
    Require(OnlyDateErrors([&] { read = Val(text); }, val), [&] { return val() + " fails: Val reads every text"; });
    Require(std::isfinite(read), [&] { return val() + " gives a number that is not finite"; });

    if (IsNumeric(Variant(text))) {
        double number = 0;
        Require(OnlyDateErrors([&] { number = CDbl(Variant(text)); }, val),
                [&] { return "IsNumeric accepts \"" + text + "\" but CDbl cannot convert it"; });
        // The comparison is exact: once IsNumeric accepts a text, Val and CDbl must give the same
        // double.
        Require(read == number,
                [&] { return val() + " and CDbl disagree on a text that IsNumeric accepts"; });
    }
    // A value of any kind may have no text for Val, so only the promise that CDbl can convert it
    // is checked.
    if (IsNumeric(value)) {
        Require(OnlyDateErrors([&] { static_cast<void>(CDbl(value)); }, [&] { return "CDbl(" + Describe(value) + ")"; }),
                [&] { return "IsNumeric accepts " + Describe(value) + " but CDbl cannot convert it"; });
    }

    // Julian2WeekNo reads numbers through their text: the plain text of a number reads back to it.
    const double x = fuzz::ArbitraryNumber(in);
    // The lower bound keeps out subnormal doubles, whose reduced precision does not suit a
    // relative tolerance; zero is let in separately.
    if (std::isfinite(x) && (x == 0 || std::fabs(x) >= 1e-300)) {
        const std::string written = NumberToText(x);
        double back = 0;
        const bool readable = OnlyDateErrors([&] { back = Val(written); }, [&] { return "Val(\"" + written + "\")"; });
        // The tolerance is relative: 1000 may be off by 1e-11, and 0 must come back as exactly 0.
        // Rounding to 15 significant digits errs by at most 5e-15 of the number, so it passes.
        Require(readable && std::fabs(back - x) <= 1e-14 * std::fabs(x), [&] {
            char buffer[40];
            // Seventeen significant digits identify a double exactly, so the message shows the
            // number that failed, not a rounded one.
            std::snprintf(buffer, sizeof buffer, "%.17g", x);
            return std::string("the text \"") + written + "\" of " + buffer + " does not read back through Val";
        });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // The early returns in CheckFormat leave only that function, so CheckNumbers still runs on the
    // bytes that remain. Once they are used up, the provider returns lowest values and empty
    // strings, so short inputs work too.
    CheckFormat(in);
    CheckNumbers(in);
    return 0;
}
