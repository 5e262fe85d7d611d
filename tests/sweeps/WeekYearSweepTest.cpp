// Every date from 1 January 100 to 31 December 9999, for every week start: inside a week-year
// the week number rises by one every seven days from week 1 on the first day of the year to
// the last week WeeksInAYear counts; RetFirstDay and RetLastDay of a date's week bracket it;
// RetBeginOfWeek falls on the week start at most six days back; Julian2Date undoes
// Date2Julian, and Julian2WeekNo of the day number is the week number. Week-years whose first or next first day lies outside the range (in the years
// 100 and 9999) may instead fail with the range error, and nothing else.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"
#include "tests/sweeps/CalendarOracle.h"

namespace kalendo::sweeps {
namespace {

const clsDateUtilities du;

// The result of `call`, or nothing when it fails with the range error and `mayFail` allows that.
template <class Call>
auto AnswerOrRangeError(bool mayFail, Call call) -> std::optional<decltype(call())> {
    try {
        return call();
    } catch (const DateError& e) {
        if (!mayFail || e.Kind() != DateErrorKind::Range) throw;
        return std::nullopt;
    }
}

class WeekYearSweep : public ::testing::TestWithParam<int32_t> {};

TEST_P(WeekYearSweep, EveryDateKeepsTheWeekYearInvariants) {
    const int32_t ws = GetParam();
    for (int32_t year = 100; year <= 9999; ++year) {
        if (!Swept(year)) continue;
        const bool atRangeEnd = year == 100 || year == 9999;
        const std::string label = "week start " + std::to_string(ws) + ", week-year " + std::to_string(year);
        const int64_t first = FirstDayOfYear(year, ws), next = FirstDayOfYear(year + 1, ws);

        int32_t weekDay = ws;
        const auto found = AnswerOrRangeError(atRangeEnd, [&] { return du.RetFirstDayOfYear(weekDay, Variant(int16_t(year))); });
        if (!found) continue;
        ASSERT_EQ(found->Date(), DateOf(first)) << label;
        const Variant firstDay(DateOf(first));

        const int32_t weeks = static_cast<int32_t>((next - first) / 7);
        const auto counted = AnswerOrRangeError(atRangeEnd, [&] { return du.WeeksInAYear(firstDay, Missing, ws); });
        if (counted) {
            ASSERT_EQ(*counted, weeks) << label;
        }

        std::optional<DateValue> firstOfWeek, lastOfWeek;  // of the week of `day`, as RetFirstDay and RetLastDay give them
        for (int64_t day = first; day < next && day <= DateValue::kLastDay; ++day) {
            const DateValue date = DateOf(day);
            const int32_t week = static_cast<int32_t>((day - first) / 7) + 1;
            const auto text = [day] { return MonthDayYear(day); };

            const auto number = AnswerOrRangeError(atRangeEnd, [&] { return du.RetWeekNumber(date, firstDay, ws); });
            if (number) {
                ASSERT_EQ(number->Integer(), week) << label << ", " << text();
            }

            if ((day - first) % 7 == 0) {
                // A week start of 0 takes the weekday of the first day of the year.
                int32_t zero = 0;
                const auto byZero = AnswerOrRangeError(atRangeEnd, [&] { return du.RetWeekNumber(date, firstDay, zero); });
                if (byZero) {
                    ASSERT_EQ(byZero->Integer(), week) << label << ", " << text() << ", week start 0";
                }
                ASSERT_EQ(zero, ws) << label << ", " << text();

                const auto from = AnswerOrRangeError(atRangeEnd, [&] { return du.RetFirstDay(int16_t(week), firstDay, Missing, ws); });
                const auto to = AnswerOrRangeError(atRangeEnd, [&] { return du.RetLastDay(int16_t(week), firstDay, Missing, ws); });
                ASSERT_TRUE(to || day + 6 > DateValue::kLastDay) << label << ", week " << week;
                if (from) {
                    ASSERT_TRUE(IsMonthDayYear(from->String(), day)) << label << ": " << from->String() << ", week " << week;
                }
                if (to) {
                    ASSERT_TRUE(IsMonthDayYear(to->String(), day + 6)) << label << ": " << to->String() << ", week " << week;
                }
                firstOfWeek = from ? std::optional(DateFromText(from->String())) : std::nullopt;
                lastOfWeek = to ? std::optional(DateFromText(to->String())) : std::nullopt;
            }
            // The week's first and last day bracket every date of it.
            if (firstOfWeek && lastOfWeek) {
                ASSERT_TRUE(*firstOfWeek <= date && date <= *lastOfWeek) << label << ", " << text();
            }

            int32_t whatDay = ws;
            const auto begin = AnswerOrRangeError(day - 6 < DateValue::kFirstDay, [&] { return du.RetBeginOfWeek(date, whatDay); });
            if (begin) {
                const int64_t back = day - begin->Date().DayNumber();
                ASSERT_TRUE(back >= 0 && back <= 6 && WeekdayCode(begin->Date().DayNumber()) == ws)
                    << label << ", " << text() << ": RetBeginOfWeek gives " << DateToText(begin->Date());
            }

            const Variant julian = du.Date2Julian(Variant(date), firstDay);
            ASSERT_EQ(julian.Double(), double(day - first + 1)) << label << ", " << text();
            ASSERT_EQ(du.Julian2WeekNo(julian).Double(), week) << label << ", " << text();
            const std::string back = du.Julian2Date(julian, firstDay).String();
            ASSERT_TRUE(IsMonthDayYear(back, day)) << label << ", day " << julian.Double() << " is " << back << ", not " << text();
        }
    }
}

std::string WeekStartName(const ::testing::TestParamInfo<int32_t>& info) {
    static const char* const kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return kNames[info.param - 1];
}

INSTANTIATE_TEST_SUITE_P(EveryWeekStart, WeekYearSweep, ::testing::Range(1, 8), WeekStartName);

}  // namespace
}  // namespace kalendo::sweeps
