// PlusKey on one box for a sequence of up to 20 keys, as a user types into a date field: "+"
// and "-" above all, Tab and Enter, the characters of a date, others, and any key code. A key
// that PlusKey lets through reaches the box as a typed character. After each key:
//   "+" and "-"  the box's date (today's when it held none) moves one day forward or back and is
//                written "mm/dd/yyyy"; with LimitToYear a date past F + 363 (F the first day of
//                the year) goes back 364 days and then one before F forward 364, so a date in
//                the window F to F + 363 stays in it; a step past 1 January 100 or
//                31 December 9999 leaves the text as it was; the key is swallowed.
//   Tab, Enter   a box that holds no date gets today's; the key is swallowed, one Tab is queued.
//   other keys   the text stays; with AllowEdit the digits, "/" and Backspace pass, all else is
//                swallowed.
// Only the date library's DateError comes out, and only from a first day of the year that is
// not a date: the one the LimitToYear steps read, or, when none is given, the one worked out
// for this year on every call. The Boolean arguments are never written.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "kalendo/dates/clsDateUtilities.h"
#include "fuzz/ArbitraryValues.h"
#include "fuzz/Check.h"
#include "kalendo/platform/controls/SendKeys.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/support/ControlDoubles.h"

using namespace kalendo;
using kalendo::fuzz::DateErrorOf;
using kalendo::fuzz::Describe;
using kalendo::fuzz::Outcome;
using kalendo::fuzz::Require;

namespace {

constexpr int16_t kBackspace = 8, kTab = 9, kEnter = 13, kPlus = 43, kMinus = 45;
constexpr int kMostKeys = 20;

// Keeps the keys PlusKey queues.
class QueuedKeys : public KeySink {
public:
    QueuedKeys() : previous_(SetKeySink(this)) {}
    ~QueuedKeys() override { SetKeySink(previous_); }
    QueuedKeys(const QueuedKeys&) = delete;
    QueuedKeys& operator=(const QueuedKeys&) = delete;
    void Queue(std::string_view keys) override { text += keys; }
    std::string text;

private:
    KeySink* previous_;
};

const clsDateUtilities du;

std::string MonthDayYear(int64_t day) {
    const CivilDate c = CivilFromDayNumber(day);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", c.month, c.day, c.year);
    return buffer;
}

// Texts near the ends of the range and of a window, besides every kind of arbitrary text.
std::string ArbitraryBoxText(FuzzedDataProvider& in) {
    static constexpr const char* kEdges[] = {"12/31/9999", "12/30/9999", "01/01/0100", "1/2/100",
                                             "12/31/9999 23:59:59", "1/1/100 00:00:01", "", "abc"};
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: return in.PickValueInArray(kEdges);
        case 1: return MonthDayYear(fuzz::ArbitraryDate(in).DayNumber());
        default: return fuzz::ArbitraryText(in);
    }
}

int16_t ArbitraryKey(FuzzedDataProvider& in) {
    static constexpr int16_t kKeys[] = {kPlus, kMinus, kPlus, kMinus, kPlus, kMinus, kTab, kEnter, kBackspace,
                                        '0',   '1',    '9',   '/',    'a',   '.',    ' ',  3,    22};
    return in.ConsumeIntegralInRange<int>(0, 7) != 0 ? in.PickValueInArray(kKeys) : in.ConsumeIntegral<int16_t>();
}

// The first day of the year: mostly a date (one near the range's ends now and then), else any value.
Variant ArbitraryFirstDay(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: return Missing;
        case 1: return fuzz::ArbitraryVariant(in);
        default: return Variant(fuzz::ArbitraryDate(in));
    }
}

struct Session {
    Variant first;
    bool limit, edit;
    DateValue today;
    // The first day of the year as PlusKey must see it, or the kind of error reading it gives.
    std::optional<DateValue> window;
    std::optional<DateErrorKind> windowError;
    std::optional<DateErrorKind> defaultError;  // working out the default on every call
    std::string history;

    std::string Call(const std::string& text, int16_t key) const {
        return "PlusKey(\"" + text + "\", key " + std::to_string(key) + ", LimitToYear " + std::to_string(limit) +
               ", AllowEdit " + std::to_string(edit) + ", first " + Describe(first) + ") today " + Describe(today) +
               ", after the keys" + (history.empty() ? std::string(" (none)") : history);
    }
};

// The box's text after one key, when it is not an error; nothing when the step's end is left
// to the implementation (it passes the range's end and a LimitToYear jump brings it back).
std::optional<std::string> ExpectedStep(const Session& s, const std::string& text, int16_t key) {
    const std::optional<DateValue> read = TryDateFromText(text);
    const std::string ensured = read ? text : MonthDayYear(s.today.DayNumber());
    const DateValue from = read ? *read : s.today;
    double moved = from.Linear() + (key == kPlus ? 1 : -1);
    const bool passedEnd = moved < DateValue::kFirstDay || moved >= DateValue::kLastDay + 1.0;
    if (s.limit) {
        const double f = s.window->Linear();
        if (moved > f) moved -= 364;
        if (moved < f) moved += 364;
    }
    const bool outside = moved < DateValue::kFirstDay || moved >= DateValue::kLastDay + 1.0;
    if (outside) return ensured;
    if (passedEnd) return std::nullopt;
    return MonthDayYear(DateValue::FromLinear(moved).DayNumber());
}

void CheckKey(Session& s, testing::FakeText& box, int16_t keyBefore) {
    const std::string before = box.Text();
    int16_t key = keyBefore;
    bool limit = s.limit, edit = s.edit;
    QueuedKeys queued;
    const auto call = [&] { return s.Call(before, keyBefore); };
    const std::optional<DateErrorKind> error =
        DateErrorOf([&] { du.PlusKey(box, key, limit, edit, s.first); }, call);
    Require(limit == s.limit && edit == s.edit, [&] { return call() + " wrote into its Boolean arguments"; });

    const bool step = keyBefore == kPlus || keyBefore == kMinus;
    const bool accept = keyBefore == kTab || keyBefore == kEnter;
    const std::optional<DateErrorKind> expectedError = s.defaultError ? s.defaultError
                                                       : step && s.limit && s.windowError ? s.windowError
                                                                                         : std::nullopt;
    Require(error == expectedError, [&] {
        return call() + " " + Outcome(error) + ", expected it to have " + Outcome(expectedError);
    });
    if (error) {
        // The default first day is worked out before anything else; a step ensures a date first.
        const std::string ensured = !step || IsDate(Variant(before)) ? before : MonthDayYear(s.today.DayNumber());
        Require(key == keyBefore && queued.text.empty() && box.Text() == (s.defaultError ? before : ensured),
                [&] { return call() + " failed and left \"" + box.Text() + "\", key " + std::to_string(key); });
        return;
    }

    std::optional<std::string> expectedText = before;
    int16_t expectedKey = 0;
    std::string expectedQueue;
    if (step) {
        expectedText = ExpectedStep(s, before, keyBefore);
    } else if (accept) {
        if (!IsDate(Variant(before))) expectedText = MonthDayYear(s.today.DayNumber());
        expectedQueue = "{TAB}";
    } else {
        const bool dateCharacter = (keyBefore >= '0' && keyBefore <= '9') || keyBefore == '/' || keyBefore == kBackspace;
        if (s.edit && dateCharacter) expectedKey = keyBefore;
    }
    const std::string after = box.Text();
    Require(expectedText ? after == *expectedText : IsDate(Variant(after)), [&] {
        return call() + " wrote \"" + after + "\", not " + (expectedText ? "\"" + *expectedText + "\"" : "a date");
    });
    Require(key == expectedKey && queued.text == expectedQueue, [&] {
        return call() + " left key " + std::to_string(key) + " and queued \"" + queued.text + "\", expected key " +
               std::to_string(expectedKey) + " and \"" + expectedQueue + "\"";
    });

    if (step && s.limit && expectedText) {
        // A date in the window stays in it.
        const std::optional<DateValue> from = TryDateFromText(before);
        const double f = std::floor(s.window->Linear() + 0.5 / 86400);
        const auto inWindow = [&](double day) { return day >= f && day < f + 364; };
        if (from && inWindow(from->DayNumber()) && s.window->Linear() == f) {
            Require(inWindow(DateFromText(after).DayNumber()),
                    [&] { return call() + " left the window for \"" + after + "\""; });
        }
    }

    // A key that passed reaches the box, as typing would have it.
    if (key == kBackspace && !after.empty()) box.SetText(after.substr(0, after.size() - 1));
    else if (key > 0 && key < 128 && key != kBackspace) box.SetText(after + static_cast<char>(key));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const bool ordinaryToday = in.ConsumeBool();
    const DateValue now = ordinaryToday ? DateValue::FromDayNumber(in.ConsumeIntegralInRange<int32_t>(0, 80000),
                                                                   in.ConsumeIntegralInRange<int32_t>(0, 86399) / 86400.0)
                                        : fuzz::ArbitraryDate(in);
    environment::ScopedPin pin(now, in.ConsumeIntegralInRange<int32_t>(1, 7));

    Session s{ArbitraryFirstDay(in), in.ConsumeBool(), in.ConsumeBool(), Date(), {}, {}, {}, {}};
    const auto describe = [&] { return "the first day of the year from " + Describe(s.first); };
    if (s.first.IsMissing()) {
        Variant found;
        s.defaultError = DateErrorOf([&] { found = du.RetFirstDayOfYear(2, Missing); }, describe);
        if (!s.defaultError) s.window = CDate(found);
    } else {
        DateValue given;
        s.windowError = DateErrorOf([&] { given = CDate(s.first); }, describe);
        if (!s.windowError) s.window = given;
    }

    testing::FakeText box(ArbitraryBoxText(in));
    const int keys = in.ConsumeIntegralInRange<int>(1, kMostKeys);
    for (int k = 0; k < keys; ++k) {
        const int16_t key = ArbitraryKey(in);
        CheckKey(s, box, key);
        s.history += " " + std::to_string(key);
    }
    return 0;
}
