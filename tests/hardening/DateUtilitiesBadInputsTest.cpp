// Bad inputs of clsDateUtilities, as tables: each case names the error kind it must raise (or
// that it must answer) and what the caller's own variables, list or text box hold afterwards.
// The operations' own error cases are in tests/dates; these are the rules about what a failed
// or odd call may leave behind.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/dates/TestSupport.h"

namespace kalendo {
namespace {

using testing::D;
using testing::FakeKeys;
using testing::FakeList;
using testing::FakeText;
using testing::Text;
using testing::Year16;

const clsDateUtilities du;
const Variant first2003(D(2003, 1, 6));  // a Monday
const Variant firstIn9999(D(9999, 1, 4));

// The outcome of a call: nothing (it answered) or the kind of its DateError.
template <class Call>
std::optional<DateErrorKind> Outcome(Call call) {
    try {
        call();
        return std::nullopt;
    } catch (const DateError& e) {
        return e.Kind();
    }
}

std::string Shown(std::optional<DateErrorKind> kind) { return kind ? DateErrorKindName(*kind) : "an answer"; }

// The four operations that resolve a first day of the year write a week start of 0 back as the
// weekday of a given first day, also when a later step fails; otherwise they write nothing.
TEST(WeekStartVariable, KeepsOrTakesTheValueTheOperationsAllow) {
    // `on` is the date RetWeekNumber numbers, in the year of the first day.
    using Resolving = std::function<void(const Variant& first, DateValue on, int32_t& weekStart)>;
    const struct {
        const char* name;
        bool countsWeeks;  // needs the next year's first day, which a first day in 9999 lacks (a week number only caps by the count)
        Resolving call;
    } operations[] = {
        {"WeeksInAYear", true, [](const Variant& f, DateValue, int32_t& ws) { du.WeeksInAYear(f, Year16(2003), ws); }},
        {"RetWeekNumber", false, [](const Variant& f, DateValue on, int32_t& ws) { du.RetWeekNumber(on, f, ws); }},
        {"RetFirstDay", false, [](const Variant& f, DateValue, int32_t& ws) { du.RetFirstDay(10, f, Year16(2003), ws); }},
        {"RetLastDay", false, [](const Variant& f, DateValue, int32_t& ws) { du.RetLastDay(10, f, Year16(2003), ws); }},
    };
    const struct {
        const char* label;
        Variant first;
        int32_t before;
        std::optional<DateErrorKind> error;
        int32_t after;
    } cases[] = {
        {"0 with a first day takes its weekday", first2003, 0, std::nullopt, 2},
        {"0 with a first day in 9999 takes its weekday, then counting the weeks fails", firstIn9999, 0,
         DateErrorKind::Range, 2},
        {"0 with a first day of letters stays 0", Text("abc"), 0, DateErrorKind::Conversion, 0},
        {"0 with a null first day stays 0", Variant::Null(), 0, DateErrorKind::InvalidUseOfNull, 0},
        {"0 without a first day stays 0", Missing, 0, std::nullopt, 0},
        {"5 with a first day stays 5", first2003, 5, std::nullopt, 5},
        {"8 with a first day is refused and kept", first2003, 8, DateErrorKind::InvalidArgument, 8},
        {"-1 without a first day is refused and kept", Missing, -1, DateErrorKind::InvalidArgument, -1},
        {"a 32-bit extreme is refused and kept", Missing, std::numeric_limits<int32_t>::min(),
         DateErrorKind::InvalidArgument, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& op : operations) {
        for (const auto& c : cases) {
            const bool answersIn9999 = c.first == firstIn9999 && !op.countsWeeks;
            int32_t weekStart = c.before;
            const DateValue on = c.first == firstIn9999 ? D(9999, 3, 1) : D(2003, 3, 1);
            const auto outcome = Outcome([&] { op.call(c.first, on, weekStart); });
            EXPECT_EQ(outcome, answersIn9999 ? std::nullopt : c.error) << op.name << ", " << c.label << ": " << Shown(outcome);
            EXPECT_EQ(weekStart, c.after) << op.name << ", " << c.label;
        }
    }
}

// tWeekDay, WhatDay and WhatWeekDay are passed by reference but only read, also when refused.
TEST(ReadOnlyWeekdays, AreNeverWritten) {
    const struct {
        const char* label;
        std::function<void(int32_t&)> call;
        int32_t before;
        std::optional<DateErrorKind> error;
    } cases[] = {
        {"RetFirstDayOfYear, tWeekDay 0", [](int32_t& d) { du.RetFirstDayOfYear(d, Year16(2003)); }, 0,
         DateErrorKind::InvalidArgument},
        {"RetFirstDayOfYear, tWeekDay 8", [](int32_t& d) { du.RetFirstDayOfYear(d, Year16(2003)); }, 8,
         DateErrorKind::InvalidArgument},
        {"RetFirstDayOfYear, year of letters", [](int32_t& d) { du.RetFirstDayOfYear(d, Text("abc")); }, 2,
         DateErrorKind::Conversion},
        {"RetBeginOfWeek, WhatDay 0", [](int32_t& d) { du.RetBeginOfWeek(D(2003, 3, 5), d); }, 0, std::nullopt},
        {"RetBeginOfWeek, WhatDay -1", [](int32_t& d) { du.RetBeginOfWeek(D(2003, 3, 5), d); }, -1,
         DateErrorKind::InvalidArgument},
        {"WeekDaysInMonth, WhatWeekDay 0", [](int32_t& d) { du.WeekDaysInMonth(D(2009, 3, 5), d); }, 0, std::nullopt},
        {"WeekDaysInMonth, WhatWeekDay 9", [](int32_t& d) { du.WeekDaysInMonth(D(2009, 3, 5), d); }, 9,
         DateErrorKind::InvalidArgument},
    };
    for (const auto& c : cases) {
        int32_t day = c.before;
        const auto outcome = Outcome([&] { c.call(day); });
        EXPECT_EQ(outcome, c.error) << c.label << ": " << Shown(outcome);
        EXPECT_EQ(day, c.before) << c.label;
    }
}

// FillControlDates passes its week start on unchanged and never writes it. A given first day
// makes the week start and the year unused, so even bad ones do no harm; without one, a bad
// week start is refused before the list is emptied, and any later failure leaves it emptied.
TEST(FillControlDatesBadInputs, TheListAndTheWeekStartHoldWhatTheRulesAllow) {
    enum class List { Kept, Emptied, Filled };
    const struct {
        const char* label;
        Variant first;
        Variant year;
        int32_t weekStart;
        std::optional<DateErrorKind> error;
        List list;
    } cases[] = {
        {"first day given, week start 0", first2003, Missing, 0, std::nullopt, List::Filled},
        {"first day given, week start 8 is not used", first2003, Missing, 8, std::nullopt, List::Filled},
        {"first day given, year of letters is not used", first2003, Text("abc"), 2, std::nullopt, List::Filled},
        {"no first day, week start 0 is the regional first day", Missing, Year16(2003), 0, std::nullopt, List::Filled},
        {"no first day, week start 8", Missing, Year16(2003), 8, DateErrorKind::InvalidArgument, List::Kept},
        {"no first day, week start -1 and a year of letters", Missing, Text("abc"), -1, DateErrorKind::InvalidArgument,
         List::Kept},
        {"no first day, year of letters", Missing, Text("abc"), 2, DateErrorKind::Conversion, List::Emptied},
        {"no first day, year 10000", Missing, Variant(int32_t{10000}), 2, DateErrorKind::Conversion, List::Emptied},
        {"no first day, null year", Missing, Variant::Null(), 2, DateErrorKind::InvalidUseOfNull, List::Emptied},
        {"null first day", Variant::Null(), Missing, 2, DateErrorKind::InvalidUseOfNull, List::Emptied},
        {"first day beyond the range", Variant(DateValue::kLastDay + 1.0), Missing, 2, DateErrorKind::Range,
         List::Emptied},
        {"first day in 9999: the weeks cannot be counted", firstIn9999, Missing, 2, DateErrorKind::Range,
         List::Emptied},
    };
    environment::ScopedPin pin(D(2003, 3, 11), 2);
    for (const auto& c : cases) {
        FakeList list;
        list.AddItem("kept");
        list.SetItemData(0, 99);
        list.SetListIndex(0);
        int32_t weekStart = c.weekStart;
        const auto outcome = Outcome([&] { du.FillControlDates(list, c.first, true, true, c.year, weekStart); });
        EXPECT_EQ(outcome, c.error) << c.label << ": " << Shown(outcome);
        EXPECT_EQ(weekStart, c.weekStart) << c.label;
        switch (c.list) {
            case List::Kept:
                EXPECT_EQ(list.items, std::vector<std::string>{"kept"}) << c.label;
                EXPECT_EQ(list.data, std::vector<int32_t>{99}) << c.label;
                EXPECT_EQ(list.ListIndex(), 0) << c.label;
                break;
            case List::Emptied:
                EXPECT_EQ(list.ListCount(), 0) << c.label;
                EXPECT_EQ(list.ListIndex(), -1) << c.label;
                break;
            case List::Filled:
                EXPECT_TRUE(list.ListCount() == 52 || list.ListCount() == 53) << c.label;
                EXPECT_EQ(list.ListIndex(), 9) << c.label << ": today, 11 March 2003, is in week 10";
                break;
        }
    }
}

// Julian2Date stores the current year into CurrentYear only when both it and FirstDayOfYear are
// left out, and keeps it stored when a later step fails.
TEST(Julian2DateBadInputs, CurrentYearIsWrittenOnlyWhenBothAreLeftOut) {
    const struct {
        const char* label;
        Variant day;
        Variant first;
        Variant year;
        std::optional<DateErrorKind> error;
        Variant yearAfter;
    } cases[] = {
        {"both left out, a day of letters", Text("abc"), Missing, Missing, DateErrorKind::Conversion, Year16(2003)},
        {"both left out, a null day", Variant::Null(), Missing, Missing, DateErrorKind::InvalidUseOfNull, Year16(2003)},
        {"both left out, a day beyond 9999", Variant(4e6), Missing, Missing, DateErrorKind::Range, Year16(2003)},
        {"a first day given, year left out", Year16(1), first2003, Missing, std::nullopt, Missing},
        {"a first day of letters, year left out", Year16(1), Text("x"), Missing, DateErrorKind::Conversion, Missing},
        {"a year of letters is kept", Year16(1), Missing, Text("abc"), DateErrorKind::Conversion, Text("abc")},
        {"an empty year is kept", Year16(1), Missing, Variant(), DateErrorKind::Conversion, Variant()},
    };
    environment::ScopedPin pin(D(2003, 7, 4));
    for (const auto& c : cases) {
        Variant year = c.year;
        const auto outcome = Outcome([&] { du.Julian2Date(c.day, c.first, year); });
        EXPECT_EQ(outcome, c.error) << c.label << ": " << Shown(outcome);
        EXPECT_EQ(year, c.yearAfter) << c.label;
    }
}

// Values of every kind where a first day of the year or a year is read: each converts as its
// text after "1/1/" would, or fails with the kind a person can act on.
TEST(YearArguments, EveryKindConvertsOrFailsWithItsOwnKind) {
    const struct {
        const char* label;
        Variant year;
        std::optional<DateErrorKind> error;
    } cases[] = {
        {"empty", Variant(), DateErrorKind::Conversion},
        {"Boolean", Variant(true), DateErrorKind::Conversion},
        {"a date", Variant(D(2003, 3, 5)), DateErrorKind::Conversion},
        {"a negative year", Year16(-1), DateErrorKind::Conversion},
        {"a two-digit year is widened", Year16(3), std::nullopt},
        {"year 99 is widened to 1999", Year16(99), std::nullopt},
        {"year 100 for weeks from its own weekday", Year16(100), std::nullopt},
        {"a 32-bit year", Variant(int32_t{2003}), std::nullopt},
        {"a whole double", Variant(2003.0), std::nullopt},
        {"a text year", Text("2003"), std::nullopt},
        {"a text year with blanks", Text(" 2003"), DateErrorKind::Conversion},
        {"Missing is the current year", Missing, std::nullopt},
    };
    environment::ScopedPin pin(D(2003, 7, 4));
    // 1 January 100 was a Friday: the year 100 has a first day for Friday weeks only.
    int32_t friday = 6;
    for (const auto& c : cases) {
        const auto outcome = Outcome([&] { du.RetFirstDayOfYear(friday, c.year); });
        EXPECT_EQ(outcome, c.error) << "RetFirstDayOfYear, " << c.label << ": " << Shown(outcome);
        const auto counted = Outcome([&] { du.WeeksInAYear(Missing, c.year, friday); });
        EXPECT_EQ(counted, c.error) << "WeeksInAYear, " << c.label << ": " << Shown(counted);
    }
}

// RetAge and RetShift never fail, and Julian2WeekNo yields a number for every value but null and
// the numbers that are not finite.
TEST(NeverFailing, RetAgeRetShiftAndJulian2WeekNoAnswerAnyValue) {
    const DateValue ends[] = {D(100, 1, 1), D(100, 1, 1, 23, 59, 59), D(9999, 12, 31),
                              DateValue::FromLinear(DateValue::kLastDay + 0.9999999)};
    for (DateValue a : ends) {
        for (DateValue b : ends) {
            EXPECT_NO_THROW(du.RetAge(a, b)) << DateToText(a) << ", " << DateToText(b);
        }
    }
    environment::ScopedPin pin(D(9999, 12, 31, 23, 59, 59));
    EXPECT_NO_THROW(du.RetAge(D(100, 1, 1))) << "today at the end of the range";

    const double max = std::numeric_limits<double>::max();
    const Variant values[] = {Missing,
                              Variant(),
                              Variant::Null(),
                              Variant(true),
                              Variant(max),
                              Variant(-max),
                              Variant(std::numeric_limits<double>::quiet_NaN()),
                              Variant(std::numeric_limits<double>::infinity()),
                              Variant(DateValue::FromLinear(DateValue::kLastDay + 0.9999999)),
                              Variant(D(100, 1, 1)),
                              Text("12/31/9999 23:59:59"),
                              Text("\xff\xfe"),
                              Text(std::string(10000, '9').c_str())};
    for (const Variant& v : values) {
        Variant shift;
        ASSERT_NO_THROW(shift = du.RetShift(v)) << VariantKindName(v.Kind());
        EXPECT_TRUE(shift.Kind() == VariantKind::Integer && shift.Integer() >= 1 && shift.Integer() <= 3);
    }
    const struct {
        const char* label;
        Variant day;
    } numbers[] = {
        {"empty", Variant()},      {"Boolean", Variant(true)},          {"a date", Variant(D(2003, 3, 5))},
        {"largest", Variant(max)}, {"a long run of digits", Text(std::string(300, '9').c_str())},
    };
    for (const auto& c : numbers) {
        Variant week;
        EXPECT_NO_THROW(week = du.Julian2WeekNo(c.day)) << c.label;
        EXPECT_EQ(week.Kind(), VariantKind::Double) << c.label;
    }
    // Read through its text a day that is not finite would be week 0; it is out of range as in
    // every other operation.
    for (double notFinite : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        const auto outcome = Outcome([&] { du.Julian2WeekNo(notFinite); });
        EXPECT_EQ(outcome, DateErrorKind::Range) << notFinite << ": " << Shown(outcome);
    }
}

// PlusKey: a window start that is no date fails only where the window is used; a failed call
// leaves a date in the box and the key code as they were; stepping out of the range leaves the
// text and swallows the key.
TEST(PlusKeyBadInputs, TheTextAndTheKeyCodeHoldWhatTheRulesAllow) {
    const struct {
        const char* label;
        const char* text;
        int16_t key;
        bool limitToYear;
        Variant first;
        std::optional<DateErrorKind> error;
        const char* textAfter;
        int16_t keyAfter;
    } cases[] = {
        {"window start of letters, no window", "03/15/2009", '+', false, Text("abc"), std::nullopt, "03/16/2009", 0},
        {"window start of letters, filtered key", "03/15/2009", '7', true, Text("abc"), std::nullopt, "03/15/2009", '7'},
        {"window start of letters, accepted", "03/15/2009", 13, true, Text("abc"), std::nullopt, "03/15/2009", 0},
        {"window start of letters", "03/15/2009", '+', true, Text("abc"), DateErrorKind::Conversion, "03/15/2009", '+'},
        {"null window start", "03/15/2009", '-', true, Variant::Null(), DateErrorKind::InvalidUseOfNull, "03/15/2009",
         '-'},
        {"window at the range's start, stepping back", "1/1/100", '-', true, Variant(D(100, 1, 1)), std::nullopt,
         "12/30/0100", 0},
        {"window at the range's start, a date outside it", "6/1/100", '+', true, Variant(D(100, 1, 1)), std::nullopt,
         "06/02/0100", 0},
        {"window at the range's end, stepping on", "12/31/9999", '+', true, Variant(D(9999, 12, 31)), std::nullopt,
         "12/31/9999", 0},
        {"window at the range's end, stepping back", "12/31/9999", '-', true, Variant(D(9999, 12, 31)), std::nullopt,
         "12/31/9999", 0},
        {"the last moment of the range", "12/31/9999 23:59:59", '+', false, Missing, std::nullopt,
         "12/31/9999 23:59:59", 0},
    };
    environment::ScopedPin pin(D(2009, 3, 7));
    for (const auto& c : cases) {
        FakeKeys keys;
        FakeText box(c.text);
        int16_t key = c.key;
        const auto outcome = Outcome([&] { du.PlusKey(box, key, c.limitToYear, true, c.first); });
        EXPECT_EQ(outcome, c.error) << c.label << ": " << Shown(outcome);
        EXPECT_EQ(box.Text(), c.textAfter) << c.label;
        EXPECT_EQ(key, c.keyAfter) << c.label;
    }
}

}  // namespace
}  // namespace kalendo
