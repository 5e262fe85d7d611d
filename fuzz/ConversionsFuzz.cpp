// CInt, CLng, CBool, the checked 16-bit narrowing and the conversion of numbers given for
// by-reference integers, on values of every kind, in a process whose numbers are written with a
// decimal comma (LC_NUMERIC), as Qt sets it for a German desktop. Only the date library's
// DateError comes out, of the kind the value calls for. CInt and CLng give the number CDbl
// reads, rounded half to even, when it fits their type and an overflow error when it does not,
// never a wrapped value; CBool is "not 0" for numbers and reads the words True and False; the
// texts CStr and Format write read back, with "." whatever the locale says.
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "fuzz/ArbitraryValues.h"
#include "fuzz/Check.h"
#include "kalendo/platform/datelib/ByRef.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"

using namespace kalendo;
using kalendo::fuzz::DateErrorOf;
using kalendo::fuzz::Describe;
using kalendo::fuzz::MustComplete;
using kalendo::fuzz::Outcome;
using kalendo::fuzz::Require;

namespace {

// The whole number nearest x, halves going to the even neighbour; x is finite.
double RoundHalfToEven(double x) {
    const double below = std::floor(x);
    const double rest = x - below;
    if (rest > 0.5) return below + 1;
    if (rest < 0.5) return below;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

// What an integer conversion must do with the number CDbl reads: give it rounded, or fail
// with an overflow error when the rounded number lies outside lo to hi.
template <class Integer>
void CheckInteger(const Variant& value, const char* name, Integer (*convert)(const Variant&), double lo, double hi) {
    const auto call = [&] { return std::string(name) + "(" + Describe(value) + ")"; };
    double number = 0;
    const std::optional<DateErrorKind> readError = DateErrorOf([&] { number = CDbl(value); }, call);
    Integer result = 0;
    const std::optional<DateErrorKind> error = DateErrorOf([&] { result = convert(value); }, call);
    if (readError) {
        Require(error == readError, [&] {
            return call() + " " + Outcome(error) + ", but CDbl " + Outcome(readError) + " on the same value";
        });
        return;
    }
    const double rounded = std::isfinite(number) ? RoundHalfToEven(number) : number;
    if (!(rounded >= lo && rounded <= hi)) {
        Require(error == DateErrorKind::Overflow, [&] { return call() + " " + Outcome(error) + ", not an overflow"; });
        return;
    }
    Require(!error && static_cast<double>(result) == rounded, [&] {
        return call() + (error ? " " + Outcome(error) : " gives " + std::to_string(result)) + " for the number " +
               fuzz::ExactNumber(number) + ", not its rounded value";
    });
}

bool IsWord(const std::string& text, const char* word) {
    if (text.size() != std::char_traits<char>::length(word)) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;
}

void CheckBoolean(const Variant& value) {
    const auto call = [&] { return "CBool(" + Describe(value) + ")"; };
    bool result = false;
    const std::optional<DateErrorKind> error = DateErrorOf([&] { result = CBool(value); }, call);
    std::optional<bool> expected;
    std::optional<DateErrorKind> expectedError;
    switch (value.Kind()) {
        case VariantKind::Missing: expectedError = DateErrorKind::Conversion; break;
        case VariantKind::Null: expectedError = DateErrorKind::InvalidUseOfNull; break;
        case VariantKind::Boolean: expected = value.Boolean(); break;
        case VariantKind::String: {
            const std::string& text = value.String();
            if (IsWord(text, "true")) expected = true;
            else if (IsWord(text, "false")) expected = false;
            else if (const std::optional<double> n = TryNumberFromText(text)) expected = *n != 0;
            else expectedError = DateErrorKind::Conversion;
            break;
        }
        default: expected = MustComplete([&] { return CDbl(value); }, call) != 0;  // NaN is not 0 either
    }
    Require(error == expectedError && (error || result == expected), [&] {
        return call() + (error ? " " + Outcome(error) : " gives " + std::to_string(result)) + ", expected " +
               (expectedError ? Outcome(expectedError) : std::to_string(*expected));
    });
}

// The texts CStr and Format write for a number or Boolean read back through CBool or as numbers.
void CheckWrittenText(const Variant& value) {
    if (!value.IsNumber() && value.Kind() != VariantKind::Boolean) return;
    const std::string text = MustComplete([&] { return CStr(value); }, [&] { return "CStr(" + Describe(value) + ")"; });
    Require(text.find(',') == std::string::npos,
            [&] { return "CStr(" + Describe(value) + ") writes \"" + text + "\" with the locale's decimal comma"; });
    if (value.Kind() == VariantKind::Boolean) {
        const auto read = [&] { return "CBool(\"" + text + "\") of what CStr wrote"; };
        Require(MustComplete([&] { return CBool(Variant(text)); }, read) == value.Boolean(),
                [&] { return read() + " is not " + CStr(value); });
        return;
    }
    const double x = MustComplete([&] { return CDbl(value); }, [&] { return "CDbl(" + Describe(value) + ")"; });
    // Subnormal numbers have fewer digits than the text carries; they are left out.
    if (!std::isfinite(x) || (x != 0 && std::fabs(x) < std::numeric_limits<double>::min())) return;
    const std::optional<double> back = TryNumberFromText(text);
    Require(back && std::fabs(*back - x) <= 1e-14 * std::fabs(x) && (value.Kind() == VariantKind::Double || *back == x),
            [&] { return "CStr(" + Describe(value) + ") writes \"" + text + "\", which does not read back"; });

    const std::string formatted =
        MustComplete([&] { return Format(value, "0.00"); }, [&] { return "Format(" + Describe(value) + ", \"0.00\")"; });
    const std::optional<double> read = TryNumberFromText(formatted);
    const size_t point = formatted.find('.');
    Require(read && std::fabs(*read - x) <= 0.005 + 1e-15 * std::fabs(x) && point != std::string::npos &&
                formatted.size() - point == 3,
            [&] { return "Format(" + Describe(value) + ", \"0.00\") writes \"" + formatted + "\""; });
}

// A number given for a by-reference integer parameter is converted as a by-value argument is:
// rounded half to even, and an overflow error when the type cannot hold it, never wrapped.
void CheckByRefArgument(double number, int64_t wide) {
    const auto call = [&] { return "ByRef<int32_t>(" + fuzz::ExactNumber(number) + ")"; };
    int32_t held = 0;
    const std::optional<DateErrorKind> error = DateErrorOf([&] { held = *ByRef<int32_t>(double{number}); }, call);
    const double rounded = std::isfinite(number) ? RoundHalfToEven(number) : number;
    const bool fits = rounded >= INT32_MIN && rounded <= INT32_MAX;
    Require(fits ? !error && held == rounded : error == DateErrorKind::Overflow,
            [&] { return call() + (error ? " " + Outcome(error) : " holds " + std::to_string(held)); });

    const auto narrowCall = [&] { return "ByRef<int16_t>(int64_t{" + std::to_string(wide) + "})"; };
    int16_t narrow = 0;
    const std::optional<DateErrorKind> narrowError =
        DateErrorOf([&] { narrow = *ByRef<int16_t>(int64_t{wide}); }, narrowCall);
    const bool narrowFits = wide >= INT16_MIN && wide <= INT16_MAX;
    Require(narrowFits ? !narrowError && narrow == wide : narrowError == DateErrorKind::Overflow,
            [&] { return narrowCall() + (narrowError ? " " + Outcome(narrowError) : " holds " + std::to_string(narrow)); });
}

// The checked narrowing keeps a value that fits and refuses every other one.
void CheckNarrowing(int64_t value) {
    const auto call = [&] { return "ToInteger16(" + std::to_string(value) + ")"; };
    int16_t narrow = 0;
    const std::optional<DateErrorKind> error = DateErrorOf([&] { narrow = ToInteger16(value); }, call);
    const bool fits = value >= INT16_MIN && value <= INT16_MAX;
    Require(fits ? !error && narrow == value : error == DateErrorKind::Overflow,
            [&] { return call() + (error ? " " + Outcome(error) : " gives " + std::to_string(narrow)); });
}

int64_t ArbitraryWide(FuzzedDataProvider& in) {
    static constexpr int64_t kSpecial[] = {INT16_MIN, INT16_MIN - 1, INT16_MAX, INT16_MAX + 1,
                                           65535,     65536,         -65536,    INT64_MIN,
                                           INT64_MAX, 0};
    return in.ConsumeBool() ? in.PickValueInArray(kSpecial) : in.ConsumeIntegral<int64_t>();
}

}  // namespace

// A decimal comma for LC_NUMERIC, from the first of these locales that the system has.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) return 0;
    }
    std::fprintf(stderr, "fuzz_conversions: no locale with a decimal comma is installed (locales-all); "
                         "numbers are checked in the C locale only\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const Variant value = fuzz::ArbitraryVariant(in);
    CheckInteger<int16_t>(value, "CInt", &CInt, INT16_MIN, INT16_MAX);
    CheckInteger<int32_t>(value, "CLng", &CLng, INT32_MIN, INT32_MAX);
    CheckBoolean(value);
    CheckWrittenText(value);
    const int64_t wide = ArbitraryWide(in);
    CheckNarrowing(wide);
    CheckByRefArgument(fuzz::ArbitraryNumber(in), wide);
    return 0;
}
