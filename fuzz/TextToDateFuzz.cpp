// Text to date on arbitrary bytes: never a crash or a hang; IsDate, TryDateFromText and
// DateFromText agree; a date read from a text is written by DateToText in a form that reads
// back to the very same date value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/ArbitraryValues.h"
#include "fuzz/Check.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"

using namespace kalendo;
using kalendo::fuzz::Describe;
using kalendo::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto quoted = [&] { return "\"" + std::string(text) + "\""; };

    const std::optional<DateValue> parsed = TryDateFromText(text);
    const bool isDate = IsDate(Variant(text));
    Require(isDate == parsed.has_value(),
            [&] { return "IsDate says " + std::to_string(isDate) + " but TryDateFromText disagrees for " + quoted(); });

    try {
        const DateValue converted = DateFromText(text);
        Require(parsed && converted == *parsed,
                [&] { return "DateFromText reads " + quoted() + " as " + Describe(converted) + " but IsDate rejects it"; });
    } catch (const DateError& e) {
        Require(!parsed, [&] { return "IsDate accepts " + quoted() + " but DateFromText fails: " + e.what(); });
        Require(e.Kind() == DateErrorKind::Conversion || e.Kind() == DateErrorKind::Range, [&] {
            return std::string("DateFromText fails with the ") + DateErrorKindName(e.Kind()) + " error for " + quoted();
        });
    }

    if (parsed) {
        const std::string written = DateToText(*parsed);
        const std::optional<DateValue> again = TryDateFromText(written);
        Require(again && *again == *parsed, [&] {
            return quoted() + " reads as " + Describe(*parsed) + ", whose text \"" + written + "\" reads back as " +
                   (again ? Describe(*again) : std::string("no date"));
        });
        Require(CDate(Variant(text)) == *parsed, [&] { return "CDate and DateFromText disagree on " + quoted(); });
    }
    return 0;
}
