/*
 * Supports the date tests with a key sink that records what is queued, a check that a call throws
 * a DateError of a given kind, and short builders for Variant arguments. ExpectDateErrors hands
 * its rows one by one to ExpectDateError, which reports a mismatch without stopping, so the later
 * rows still run.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "kalendo/platform/controls/SendKeys.h"
#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/Variant.h"
#include "tests/platform/TestDates.h"
#include "tests/support/ControlDoubles.h"

namespace kalendo::testing {

// Collects the keys SendKeys queues while it is installed.
class FakeKeys : public KeySink {
public:
    // SetKeySink returns the sink it replaces and the destructor puts that one back, so nested
    // instances must end in reverse order.
    FakeKeys() : previous_(SetKeySink(this)) {}
    ~FakeKeys() override { SetKeySink(previous_); }
    FakeKeys(const FakeKeys&) = delete;
    FakeKeys& operator=(const FakeKeys&) = delete;
    void Queue(std::string_view keys) override { queued.emplace_back(keys); }
    std::vector<std::string> queued;

private:
    KeySink* previous_;
};

// Runs `call` and expects a DateError of `kind`.
template <class Call>
void ExpectDateError(DateErrorKind kind, Call call, const std::string& label) {
    // An exception of another type is not caught here and leaves the helper.
    try {
        call();
        ADD_FAILURE() << label << ": no error, expected " << DateErrorKindName(kind);
    } catch (const DateError& e) {
        EXPECT_EQ(e.Kind(), kind) << label << ": " << e.what();
    }
}

// A call that must fail with an error of `kind`.
struct ErrorCase {
    const char* label;
    DateErrorKind kind;
    std::function<void()> call;
};

inline void ExpectDateErrors(std::initializer_list<ErrorCase> cases) {
    for (const ErrorCase& c : cases) ExpectDateError(c.kind, c.call, c.label);
}

inline Variant Text(const char* text) { return Variant(text); }
inline Variant Year16(int year) { return Variant(static_cast<int16_t>(year)); }

}  // namespace kalendo::testing
