// Every public operation of clsDateUtilities but PlusKey (fuzz_plus_key runs key sequences on
// it) with arbitrary arguments of every kind, today pinned anywhere in the range and any
// regional first day of the week. Only the date library's DateError may come out, and only
// where an operation may fail at all (RetAge, RetShift and IsLeapYear never do). What the
// caller owns changes only as the operations allow: a week start of 0 may take the weekday of
// a given first day of the year and nothing else is written; a list keeps its items when the
// week start is bad.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kalendo/dates/clsDateUtilities.h"
#include "fuzz/ArbitraryValues.h"
#include "fuzz/Check.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/support/ControlDoubles.h"

using namespace kalendo;
using kalendo::fuzz::Describe;
using kalendo::fuzz::OnlyDateErrors;
using kalendo::fuzz::Require;

namespace {

using List = testing::FakeList;

// One const instance serves every input, so only const operations can be called on it and no run
// can assign to it.
const clsDateUtilities du;

std::string Num(int64_t n) { return std::to_string(n); }

// Unchanged, NaN included (a NaN equals nothing, not even itself).
bool Unchanged(const Variant& before, const Variant& after) {
    // The kind is tested first, so Double() is called only on a Double; a value that differs from
    // itself is NaN.
    const auto nan = [](const Variant& v) { return v.Kind() == VariantKind::Double && v.Double() != v.Double(); };
    return before == after || (nan(before) && nan(after));
}

// A week start of 0 may become the weekday of a given first day of the year; nothing else may change.
void CheckWeekStartWriteBack(int32_t before, int32_t after, const Variant& first, const std::string& call) {
    // The callers run this after failed operations too, so a call that ends in a DateError may
    // write back no more than one that succeeds.
    if (after == before) return;
    // A before of 3 and an after of 4 fails here, because only 0 may be replaced; so does any
    // change when the first day is missing.
    Require(before == 0 && !first.IsMissing() && after >= 1 && after <= 7,
            [&] { return call + " changed the caller's week start from " + Num(before) + " to " + Num(after); });
    DateValue f;
    // A first day that CDate refuses has no weekday to compare with, so then only the range 1 to 7
    // has been checked.
    if (OnlyDateErrors([&] { f = CDate(first); }, [&] { return "CDate(" + Describe(first) + ")"; })) {
        Require(after == Weekday(f, 1), [&] { return call + " stored " + Num(after) + ", not the weekday of the first day"; });
    }
}

// The week operations that resolve a first day of the year: WeeksInAYear, RetFirstDay, RetLastDay, RetWeekNumber.
void FuzzWeekYear(FuzzedDataProvider& in, int operation) {
    // Each argument is drawn into its own local in a fixed sequence. Changing that sequence gives
    // the same input bytes another meaning, so saved inputs would no longer reproduce the same
    // call.
    const Variant first = fuzz::ArbitraryVariant(in);
    const Variant year = fuzz::ArbitraryVariant(in);
    const int16_t week = fuzz::ArbitraryShort(in);
    const DateValue date = fuzz::ArbitraryDate(in);
    const int32_t before = fuzz::ArbitraryWeekStart(in);
    // The operations work on this copy, while before keeps the argument as drawn for the
    // write-back check and for the messages.
    int32_t ws = before;
    // The position of each name must match the case numbers of the switch below, with
    // RetWeekNumber as the default, or failures are reported under the wrong operation.
    const char* names[] = {"WeeksInAYear", "RetFirstDay", "RetLastDay", "RetWeekNumber"};
    const auto call = [&] {
        return std::string(names[operation]) + "(week " + Num(week) + ", date " + Describe(date) + ", first " +
               Describe(first) + ", year " + Describe(year) + ", week start " + Num(before) + ")";
    };
    Variant result;
    const bool answered = OnlyDateErrors(
        [&] {
            switch (operation) {
                case 0: result = Variant(du.WeeksInAYear(first, year, ws)); break;
                case 1: result = du.RetFirstDay(week, first, year, ws); break;
                case 2: result = du.RetLastDay(week, first, year, ws); break;
                default: result = du.RetWeekNumber(date, first, ws); break;
            }
        },
        call);
    // This stands ahead of the early return because the caller's variable must also be right after
    // a refused call.
    CheckWeekStartWriteBack(before, ws, first, call());
    if (!answered) return;
    if (operation == 0) {
        // A year of 365 days is 52 weeks and one day, so a count outside 52 and 53 is wrong
        // whatever the week start.
        Require(result.Integer() == 52 || result.Integer() == 53, [&] { return call() + " gives " + CStr(result) + " weeks"; });
    } else if (operation == 3) {
        Require(result.Kind() == VariantKind::Integer, [&] { return call() + " gives a " + Describe(result); });
    } else {
        // RetFirstDay and RetLastDay must answer with text that can be read as a date, not with a
        // Date value.
        Require(result.Kind() == VariantKind::String && IsDate(result),
                [&] { return call() + " gives " + Describe(result) + ", no date text"; });
    }
}

void FuzzFillControlDates(FuzzedDataProvider& in) {
    const Variant first = fuzz::ArbitraryVariant(in);
    const Variant year = fuzz::ArbitraryVariant(in);
    const bool setToDay = in.ConsumeBool(), showFirst = in.ConsumeBool();
    const int32_t before = fuzz::ArbitraryWeekStart(in);
    int32_t ws = before;
    List list;
    // The list starts with one recognizable item, its data and a selection, so that a later check
    // can tell an untouched list from one that was cleared or refilled.
    list.items = {"kept"};
    list.data = {7};
    list.index = 0;
    const auto call = [&] {
        return "FillControlDates(first " + Describe(first) + ", SetToDay " + Num(setToDay) + ", ShowFirstDayOfWeek " +
               Num(showFirst) + ", year " + Describe(year) + ", week start " + Num(before) + ")";
    };
    const bool answered = OnlyDateErrors([&] { du.FillControlDates(list, first, setToDay, showFirst, year, ws); }, call);
    // Unlike the week and year operations, this one may not even replace a week start of 0,
    // whether it answers or fails.
    Require(ws == before, [&] { return call() + " changed the caller's week start to " + Num(ws); });
    // With no first day given, a week start such as 8 or -1 must be refused while the seeded item,
    // its 7 and the selection are still in place. When a first day is given, nothing is demanded
    // of the list on failure.
    if (first.IsMissing() && (before < 0 || before > 7)) {
        Require(!answered && list.items.size() == 1 && list.items[0] == "kept" && list.data[0] == 7 && list.index == 0,
                [&] { return call() + " did not refuse the week start before touching the list"; });
    }
    if (!answered) return;
    const size_t n = list.items.size();
    Require(n == 52 || n == 53, [&] { return call() + " listed " + Num(static_cast<int64_t>(n)) + " weeks"; });
    for (size_t k = 0; k < n; ++k) {
        // Each item's data is its week number counted from 1: item 0 carries 1 and item 51 carries
        // 52. The item's text must read as a date.
        Require(list.data[k] == static_cast<int32_t>(k) + 1 && IsDate(Variant(list.items[k])),
                [&] { return call() + " item " + Num(static_cast<int64_t>(k)) + " is \"" + list.items[k] + "\""; });
    }
    // A successful fill must leave a week selected, so an index of -1 fails as well as one past
    // the end.
    Require(list.index >= 0 && list.index < static_cast<int32_t>(n),
            [&] { return call() + " selected item " + Num(list.index); });
}

void FuzzDayOfYear(FuzzedDataProvider& in, int operation) {
    const Variant value = fuzz::ArbitraryVariant(in);
    const Variant first = fuzz::ArbitraryVariant(in);
    const Variant yearBefore = fuzz::ArbitraryVariant(in);
    // Julian2Date gets this copy and may write to it; yearBefore stays as drawn for comparison and
    // for the message.
    Variant year = yearBefore;
    const char* names[] = {"Julian2WeekNo", "Date2Julian", "Julian2Date"};
    const auto call = [&] {
        return std::string(names[operation]) + "(" + Describe(value) + ", first " + Describe(first) + ", year " +
               Describe(yearBefore) + ")";
    };
    Variant result;
    const bool answered = OnlyDateErrors(
        [&] {
            switch (operation) {
                case 0: result = du.Julian2WeekNo(value); break;
                case 1: result = du.Date2Julian(value, first); break;
                default: result = du.Julian2Date(value, first, year); break;
            }
        },
        call);
    // CurrentYear may change only when both it and the first day are missing. The other two
    // operations are not given the year, so there is nothing to compare for them.
    if (operation == 2 && !(first.IsMissing() && yearBefore.IsMissing())) {
        Require(Unchanged(yearBefore, year), [&] { return call() + " changed CurrentYear to " + Describe(year); });
    }
    if (!answered) return;
    if (operation == 2) {
        Require(IsDate(result), [&] { return call() + " gives " + Describe(result) + ", no date text"; });
    } else {
        Require(result.Kind() == VariantKind::Double, [&] { return call() + " gives a " + Describe(result); });
    }
    // Day numbers have no 0, so a successful Date2Julian that returns it is wrong.
    if (operation == 1) Require(result.Double() != 0, [&] { return call() + " numbers a date 0"; });
}

void FuzzOneDate(FuzzedDataProvider& in, int operation) {
    const DateValue a = fuzz::ArbitraryDate(in), b = fuzz::ArbitraryDate(in);
    const int32_t dayBefore = fuzz::ArbitraryWeekStart(in);
    int32_t day = dayBefore;
    const auto call = [&] {
        return "operation " + Num(operation) + "(" + Describe(a) + ", " + Describe(b) + ", " + Num(dayBefore) + ")";
    };
    // Stricter than OnlyDateErrors: any std::exception, a refusal included, becomes a failure that
    // names the call.
    const auto never = [&](auto f) {
        try {
            f();
        } catch (const std::exception& e) {
            fuzz::Fail(call() + " failed, though it never may: " + e.what());
        }
    };
    switch (operation) {
        case 0: {
            // Both results start at 0, so when both directions refuse the dates the comparison
            // still holds; a refusal in one direction only is caught by comparing forward with
            // backward.
            int16_t there = 0, back = 0;
            const bool forward = OnlyDateErrors([&] { there = du.RetBusDays(a, b); }, call);
            const bool backward = OnlyDateErrors([&] { back = du.RetBusDays(b, a); }, call);
            Require(forward == backward && there == back && there >= 0,
                    [&] { return "RetBusDays " + call() + " depends on the order: " + Num(there) + " and " + Num(back); });
            break;
        }
        case 1: never([&] { du.RetAge(a, in.ConsumeBool() ? std::optional<DateValue>(b) : std::nullopt); }); break;
        case 2: {
            Variant begin;
            if (OnlyDateErrors([&] { begin = du.RetBeginOfWeek(a, day); }, call)) {
                // The difference is in days and must be a whole number from 0 to 6, so the begin
                // of the week keeps the time of day of the given date. Three days back from 18:00
                // gives 3.0, while a begin at midnight would give 3.75 and fail. The tolerance of
                // 1e-6 day, under a tenth of a second, absorbs floating-point error.
                const double back = a - begin.Date();
                Require(back > -1e-6 && back < 6 + 1e-6 && std::fabs(back - std::round(back)) < 1e-6,
                        [&] { return "RetBeginOfWeek " + call() + " gives " + Describe(begin); });
            }
            break;
        }
        case 3: {
            Variant count;
            if (OnlyDateErrors([&] { count = du.WeekDaysInMonth(a, day); }, call)) {
                // A month has 28 to 31 days, so each weekday occurs four times, and up to three of
                // them a fifth time.
                Require(count.Integer() == 4 || count.Integer() == 5,
                        [&] { return "WeekDaysInMonth " + call() + " gives " + CStr(count); });
            }
            break;
        }
        // The result is dropped; the check is only that nothing but a DateError comes out.
        case 4: OnlyDateErrors([&] { du.EndOfMonth(a); }, call); break;
        case 5: never([&] { du.IsLeapYear(fuzz::ArbitraryShort(in)); }); break;
        case 6: {
            const Variant value = fuzz::ArbitraryVariant(in);
            Variant shift;
            // RetShift must answer for a Variant of any kind, unreadable text included, and the
            // answer must be 1, 2 or 3.
            never([&] { shift = du.RetShift(value); });
            Require(shift.Kind() == VariantKind::Integer && shift.Integer() >= 1 && shift.Integer() <= 3,
                    [&] { return "RetShift(" + Describe(value) + ") gives " + Describe(shift); });
            break;
        }
        default: {
            const Variant year = fuzz::ArbitraryVariant(in);
            Variant first;
            if (OnlyDateErrors([&] { first = du.RetFirstDayOfYear(day, year); }, call)) {
                // An answer must fall on the requested weekday. A request that Weekday cannot
                // return, such as 0, therefore has to end in a DateError.
                Require(first.Kind() == VariantKind::Date && Weekday(first.Date(), 1) == dayBefore,
                        [&] { return "RetFirstDayOfYear " + call() + " gives " + Describe(first); });
            }
            break;
        }
    }
    // Runs after each of the operations above, refused ones included, so a write made before an
    // error is caught too.
    Require(day == dayBefore, [&] { return call() + " wrote " + Num(day) + " into a weekday it only reads"; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const bool ordinaryToday = in.ConsumeBool();
    // The time of day is a fraction of a day: 43200 seconds give 0.5, and the largest, 86399 /
    // 86400, stays below 1 and cannot spill into the next day.
    const DateValue today = ordinaryToday ? DateValue::FromDayNumber(in.ConsumeIntegralInRange<int32_t>(0, 80000),
                                                                     in.ConsumeIntegralInRange<int32_t>(0, 86399) / 86400.0)
                                          : fuzz::ArbitraryDate(in);
    // The pin is a named local so that it lasts until this function returns and covers the whole
    // operation; an unnamed temporary would be gone before the operation ran.
    environment::ScopedPin pin(today, in.ConsumeIntegralInRange<int32_t>(1, 7));
    // Values 0 to 3, 4, 5 to 7 and 8 to 15 select the four functions below, which number their own
    // operations from 0. For example, 10 reaches FuzzOneDate as 2, RetBeginOfWeek. A new operation
    // has to move this range, the offsets and the name tables together.
    const int operation = in.ConsumeIntegralInRange<int>(0, 15);
    if (operation < 4) FuzzWeekYear(in, operation);
    else if (operation == 4) FuzzFillControlDates(in);
    else if (operation < 8) FuzzDayOfYear(in, operation - 5);
    else FuzzOneDate(in, operation - 8);
    return 0;
}
