// Bad inputs of the date library: each is refused with the kind of error the callers branch on,
// and a message that describes the input as given.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateValue.h"

namespace kalendo {
namespace {

struct BadInput {
    const char* name;
    std::function<void()> call;
    DateErrorKind kind;
    const char* inMessage;  // a piece the message must hold, so the person reading it finds the input
};

void ExpectRefused(const BadInput& c) {
    try {
        c.call();
        ADD_FAILURE() << c.name << ": accepted";
    } catch (const DateError& e) {
        EXPECT_EQ(e.Kind(), c.kind) << c.name << ": " << e.what();
        EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos)
            << c.name << ": the message \"" << e.what() << "\" does not name \"" << c.inMessage << "\"";
    }
}

TEST(DateLibraryBadInputs, DatesOutsideTheRangeAreNamedByTheirOwnDayCount) {
    const BadInput cases[] = {
        {"the day before 1 January 100", [] { DateValue::FromDayNumber(DateValue::kFirstDay - 1); }, DateErrorKind::Range,
         "-657435 days"},
        {"the day after 31 December 9999", [] { DateValue::FromDayNumber(DateValue::kLastDay + 1); },
         DateErrorKind::Range, "2958466 days"},
        // ... and by their date, where they have one.
        {"31 December 99 by its date", [] { DateValue::FromDayNumber(DateValue::kFirstDay - 1); }, DateErrorKind::Range,
         "the date 31 December 99 (-657435 days"},
        {"1 January 10000 by its date", [] { DateValue::FromDayNumber(DateValue::kLastDay + 1); }, DateErrorKind::Range,
         "the date 1 January 10000 (2958466 days"},
        // Day counts far beyond what a 64-bit integer holds must not be described as some other count.
        {"a serial of 1E+300", [] { DateValue::FromSerial(1e300); }, DateErrorKind::Range, "1E+300 days"},
        {"a linear count of -1E+300", [] { DateValue::FromLinear(-1e300); }, DateErrorKind::Range, "-1E+300 days"},
        {"a serial of 9.3E+18", [] { DateValue::FromSerial(9.3e18); }, DateErrorKind::Range, "9.3E+18 days"},
    };
    for (const BadInput& c : cases) ExpectRefused(c);
}

}  // namespace
}  // namespace kalendo
