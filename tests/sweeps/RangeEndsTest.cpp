// Every operation at the ends of the date range, with today pinned at either end too: each call
// answers or fails with the date library's DateError, never with anything else.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/dates/TestSupport.h"
#include "tests/sweeps/CalendarOracle.h"

namespace kalendo::sweeps {
namespace {

// One const object serves all the operations below, so a call can hand back changes only through
// its own arguments, such as the list, the text box, the key code or the year variable. Those are
// made anew for each call.
const clsDateUtilities du;

using Values = std::vector<Variant>;

// The seconds are added forward from midnight even where the day number is negative: day -2 with
// 43200 seconds passes -1.5 to FromLinear, not -2.5.
DateValue At(int64_t day, int32_t second) { return DateValue::FromLinear(double(day) + second / 86400.0); }

// These are dates, while the DateValue constants of the same names are day numbers. They must
// stand before kDates and kTodays, which copy them, because objects at namespace scope are
// initialised in the order they are defined.
const DateValue kFirstDay = DateOf(DateValue::kFirstDay), kLastDay = DateOf(DateValue::kLastDay);

// Moments at and near both ends, the last one less than half a second before the range ends.
const std::vector<DateValue> kDates = {
    kFirstDay, At(DateValue::kFirstDay, 86399), DateOf(DateValue::kFirstDay + 5), DateOf(DateValue::kFirstDay + 6),
    DateOf(DateValue::kLastDay - 6), DateOf(DateValue::kLastDay - 1), kLastDay, At(DateValue::kLastDay, 86399),
    DateValue::FromLinear(DateValue::kLastDay + 0.9999999),
};

// The values for parameters that take a Variant: eleven written out here, then the nine moments of
// kDates, twenty in all.
std::vector<Variant> DateArguments() {
    // Text and numbers both step over the ends: "1/1/10000" and kLastDay + 1.0 are the day after
    // the last one, kFirstDay - 1.0 is the day before the first, and kLastDay + 0.99999 is still
    // within the last day.
    std::vector<Variant> values = {Missing, Variant(), Variant("1/1/100"), Variant("12/31/9999"),
                                   Variant("12/31/9999 23:59:59"), Variant("1/1/10000"), Variant("12/31/99"),
                                   Variant(double(DateValue::kFirstDay)), Variant(DateValue::kFirstDay - 1.0),
                                   Variant(DateValue::kLastDay + 0.99999), Variant(DateValue::kLastDay + 1.0)};
    for (DateValue d : kDates) values.emplace_back(d);
    return values;
}

// 99 and 10000 lie just outside the years 100 to 9999, 101 and 9998 just inside. The limits come
// as numbers and as text, so that both conversions are reached.
const std::vector<Variant> kYears = {Missing, Variant(int16_t{99}), Variant(int16_t{100}), Variant(int16_t{101}),
                                     Variant(int16_t{9998}), Variant(int16_t{9999}), Variant(int32_t{10000}),
                                     Variant("100"), Variant("9999"), Variant("10000")};
// Besides the ordinary weeks these straddle the 16-bit limit of a day offset: (4682 - 1) * 7 is
// 32767 and still fits, (4683 - 1) * 7 is 32774 and does not; likewise -4680 gives -32767 and
// -4681 gives -32774.
const std::vector<int16_t> kWeeks = {INT16_MIN, -4681, -4680, -1, 0, 1, 52, 53, 54, 4682, 4683, INT16_MAX};
// Weekday codes run from 1 to 7; -1, 0 and 8 lie outside them.
const std::vector<int32_t> kWeekStarts = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8};
// The range spans about 3.62 million days, so 3700000 days either way leads out of it from any
// date inside.
const std::vector<double> kDayNumbers = {-3700000, -1, 0, 1, 366, 3700000};

// Today at either end of the range, and on an ordinary day.
const std::vector<DateValue> kTodays = {kFirstDay, At(DateValue::kLastDay, 86399), DateOf(45000)};

// Runs `call`: an answer or a DateError are both fine, anything else escaping is a fault.
void AnswersOrRaisesDateError(const std::function<void()>& call, const std::function<std::string()>& label) {
    // Handlers are tried in order, so the one for DateError must stay ahead of the general one.
    // Something thrown that is not a std::exception passes through to GoogleTest.
    try {
        call();
    } catch (const DateError&) {
    } catch (const std::exception& e) {
        // The failure is not fatal, so the remaining arguments still run. The label is built only
        // here, which spares the many calls that pass from formatting their arguments.
        ADD_FAILURE() << label() << " let escape: " << e.what();
    }
}

// One entry of the table: callAll runs its operation over all its argument combinations, and
// entries that need no Variant dates ignore the parameter.
struct Operation {
    const char* name;
    std::function<void(const Values& dates)> callAll;
};

// Missing and null values are sorted out first, so CStr is called with neither.
std::string Shown(const Variant& v) { return v.IsMissing() ? "Missing" : VariantKindName(v.Kind()) + std::string(" ") + (v.IsNull() ? "" : CStr(v)); }

// The test walks this table, so a new operation is covered by adding an entry.
const Operation kOperations[] = {
    {"RetBusDays",
     [](const Values&) {
         // All 81 ordered pairs, so equal dates and a first date later than the second occur too.
         for (DateValue a : kDates)
             for (DateValue b : kDates)
                 AnswersOrRaisesDateError([&] { du.RetBusDays(a, b); }, [&] { return DateToText(a) + ", " + DateToText(b); });
     }},
    {"RetAge",
     [](const Values&) {
         for (DateValue a : kDates) {
             AnswersOrRaisesDateError([&] { du.RetAge(a); }, [&] { return DateToText(a); });
             for (DateValue b : kDates)
                 AnswersOrRaisesDateError([&] { du.RetAge(a, b); }, [&] { return DateToText(a) + ", " + DateToText(b); });
         }
     }},
    {"RetBeginOfWeek",
     [](const Values&) {
         for (DateValue a : kDates)
             for (int32_t ws : kWeekStarts)
                 AnswersOrRaisesDateError([&] { du.RetBeginOfWeek(a, ws); }, [&] { return DateToText(a) + ", " + std::to_string(ws); });
     }},
    {"WeeksInAYear",
     [](const Values& dates) {
         for (const Variant& f : dates)
             for (const Variant& y : kYears)
                 for (int32_t ws : kWeekStarts)
                     AnswersOrRaisesDateError([&] { du.WeeksInAYear(f, y, ws); },
                                              [&] { return Shown(f) + ", " + Shown(y) + ", " + std::to_string(ws); });
     }},
    {"RetShift",
     [](const Values& dates) {
         for (const Variant& v : dates) AnswersOrRaisesDateError([&] { du.RetShift(v); }, [&] { return Shown(v); });
     }},
    {"RetFirstDay and RetLastDay",
     [](const Values& dates) {
         // 12 weeks, 20 first days, 10 years and 10 week starts make 24000 combinations for each
         // pinned today.
         for (int16_t week : kWeeks)
             for (const Variant& f : dates)
                 for (const Variant& y : kYears)
                     for (int32_t ws : kWeekStarts) {
                         const auto label = [&] {
                             return std::to_string(week) + ", " + Shown(f) + ", " + Shown(y) + ", " + std::to_string(ws);
                         };
                         // Each call has its own guard, so a DateError from RetFirstDay does not
                         // keep RetLastDay from running.
                         AnswersOrRaisesDateError([&] { du.RetFirstDay(week, f, y, ws); }, label);
                         AnswersOrRaisesDateError([&] { du.RetLastDay(week, f, y, ws); }, label);
                     }
     }},
    {"WeekDaysInMonth",
     [](const Values&) {
         for (DateValue a : kDates)
             for (int32_t ws : kWeekStarts)
                 AnswersOrRaisesDateError([&] { du.WeekDaysInMonth(a, ws); }, [&] { return DateToText(a) + ", " + std::to_string(ws); });
     }},
    {"RetWeekNumber",
     [](const Values& dates) {
         // RetWeekNumber can replace a week start of 0 with the weekday it used. The loop variable
         // ws is a copy made for each step, so the table keeps its 0.
         for (DateValue a : kDates)
             for (const Variant& f : dates)
                 for (int32_t ws : kWeekStarts)
                     AnswersOrRaisesDateError([&] { du.RetWeekNumber(a, f, ws); },
                                              [&] { return DateToText(a) + ", " + Shown(f) + ", " + std::to_string(ws); });
     }},
    {"FillControlDates",
     [](const Values& dates) {
         for (const Variant& f : dates)
             for (const Variant& y : kYears)
                 for (int32_t ws : kWeekStarts)
                     for (bool setToDay : {false, true}) {
                         // A new list each time, so no items carry over. FakeList checks indexes
                         // with at(), so item data asked for at a bad index throws
                         // std::out_of_range and counts as a fault.
                         testing::FakeList list;
                         AnswersOrRaisesDateError([&] { du.FillControlDates(list, f, setToDay, true, y, ws); },
                                                  [&] { return Shown(f) + ", " + Shown(y) + ", " + std::to_string(ws); });
                     }
     }},
    {"Julian2WeekNo, Date2Julian and Julian2Date",
     [](const Values& dates) {
         for (const Variant& f : dates) {
             for (double n : kDayNumbers) {
                 AnswersOrRaisesDateError([&] { du.Julian2WeekNo(n); }, [&] { return std::to_string(n); });
                 for (const Variant& y : kYears) {
                     // Julian2Date takes the year as a variable, so it gets a copy and the table
                     // stays as it is.
                     Variant year = y;
                     AnswersOrRaisesDateError([&] { du.Julian2Date(n, f, year); },
                                              [&] { return std::to_string(n) + ", " + Shown(f) + ", " + Shown(y); });
                 }
             }
             for (const Variant& d : dates)
                 AnswersOrRaisesDateError([&] { du.Date2Julian(d, f); }, [&] { return Shown(d) + ", " + Shown(f); });
         }
     }},
    {"PlusKey",
     [](const Values& dates) {
         for (const Variant& f : dates)
             for (const char* text : {"1/1/100", "01/01/100", "12/31/9999", "12/30/9999", "1/2/100", ""})
                 for (int16_t key : {int16_t{43}, int16_t{45}, int16_t{13}})
                     for (bool limit : {false, true}) {
                         testing::FakeText box(text);
                         // The call gets its own copy of the key, so the label still names the key
                         // that was sent.
                         int16_t code = key;
                         AnswersOrRaisesDateError([&] { du.PlusKey(box, code, limit, true, f); },
                                                  [&] { return std::string(text) + ", key " + std::to_string(key) + ", " + Shown(f); });
                     }
     }},
    {"IsLeapYear",
     [](const Values&) {
         for (int16_t y : std::vector<int16_t>{INT16_MIN, 0, 100, 9999, INT16_MAX}) {
             AnswersOrRaisesDateError([&] { du.IsLeapYear(y); }, [&] { return std::to_string(y); });
         }
     }},
    {"RetFirstDayOfYear",
     [](const Values&) {
         for (int32_t ws : kWeekStarts)
             for (const Variant& y : kYears)
                 AnswersOrRaisesDateError([&] { du.RetFirstDayOfYear(ws, y); }, [&] { return std::to_string(ws) + ", " + Shown(y); });
     }},
    {"EndOfMonth",
     [](const Values&) {
         for (DateValue a : kDates) AnswersOrRaisesDateError([&] { du.EndOfMonth(a); }, [&] { return DateToText(a); });
     }},
};

// Runs the whole table once for each pinned today. Results are not compared with expected values;
// only the kind of failure matters.
TEST(RangeEnds, EveryOperationAnswersOrRaisesTheDateError) {
    const std::vector<Variant> dates = DateArguments();
    for (DateValue today : kTodays) {
        // The pin lives for one pass of the loop, so it is gone before the next today is pinned.
        environment::ScopedPin pin(today, 2);
        for (const Operation& op : kOperations) {
            // The labels hold only the arguments; this trace adds the operation and the pinned
            // today to each failure.
            SCOPED_TRACE(std::string(op.name) + " with today " + DateToText(today));
            op.callAll(dates);
        }
    }
}

}  // namespace
}  // namespace kalendo::sweeps
