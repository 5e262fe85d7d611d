/*
 * Checks reading dates from text and writing them back. A good text must satisfy both IsDate and
 * DateFromText, and a bad one must fail in both, with the error kind telling a text that is no
 * date from a year outside the range. The later tests send dates through DateToText and back, and
 * feed in very long or malformed input.
 */
#include <gtest/gtest.h>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "tests/platform/TestDates.h"

namespace kalendo {
namespace {

using testing::D;

// With a four-digit first part the order is year, month, day; otherwise the month comes first,
// whichever of the separators is used. A time without a date falls on day zero, so 17:30 is 17.5 /
// 24.
TEST(TextToDate, ReadsMonthFirstYearFirstAndTimeOfDay) {
    struct Case {
        const char* text;
        DateValue expected;
    } cases[] = {
        {"3/5/2009", D(2009, 3, 5)},
        {"03/05/2009", D(2009, 3, 5)},
        {"  12/31/2003  ", D(2003, 12, 31)},
        {"1/1/2003", D(2003, 1, 1)},
        {"2/29/2004", D(2004, 2, 29)},
        {"1/1/100", D(100, 1, 1)},
        {"12/31/9999", D(9999, 12, 31)},
        {"3-5-2009", D(2009, 3, 5)},
        {"3.5.2009", D(2009, 3, 5)},
        {"2009-03-05", D(2009, 3, 5)},
        {"03/15/2009 10:30", D(2009, 3, 15, 10, 30)},
        {"3/15/2003 09:05:00", D(2003, 3, 15, 9, 5)},
        {"3/15/2003 2:30:15 PM", D(2003, 3, 15, 14, 30, 15)},
        {"3/15/2003 12:00 am", D(2003, 3, 15)},
        {"3/15/2003 12:00 PM", D(2003, 3, 15, 12)},
        {"17:30", DateValue::FromLinear(17.5 / 24)},
        {"16:00:01", DateValue::FromLinear((16 * 3600 + 1) / 86400.0)},
        // Two-digit years: 00 to 29 are this century's, 30 to 99 the last one's.
        {"1/1/03", D(2003, 1, 1)},
        {"1/1/29", D(2029, 1, 1)},
        {"1/1/30", D(1930, 1, 1)},
        {"1/1/99", D(1999, 1, 1)},
        {"1/1/0", D(2000, 1, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsDate(c.text)) << c.text;
        EXPECT_EQ(DateFromText(c.text), c.expected) << c.text;
    }
}

// Near misses matter most here: days the month lacks, mixed separators as in "3/5-2009", too many
// digits, a missing space before the time, and 13:00 with PM. Bare numbers such as "37000" are
// refused too, although a numeric Variant of that value converts as a serial.
TEST(TextToDate, RejectsTextsThatAreNoDate) {
    const char* notDates[] = {
        "", " ", "abc", "2/30/2003", "2/29/2003", "13/1/2003", "0/1/2003", "1/0/2003", "1/32/2003", "3/5", "3/5/",
        "/3/5/2009", "3/5-2009", "3/5/20090", "003/5/2009", "3/5/2009x", "3/5/2009 25:00", "3/5/2009 10:60",
        "3/5/200910:30", "13:00 PM", "2009", "37000", "1.5", "--", "3/5/2009 10:30 10:30",
    };
    for (const char* text : notDates) {
        EXPECT_FALSE(IsDate(text)) << text;
        EXPECT_FALSE(TryDateFromText(text)) << text;
        try {
            static_cast<void>(DateFromText(text));
            ADD_FAILURE() << "\"" << text << "\" was read as a date";
        } catch (const DateError& e) {
            EXPECT_EQ(e.Kind(), DateErrorKind::Conversion) << text;
        }
    }
}

// A year written with four digits is taken literally: "0099" is the year 99, below the first year
// 100, whereas "99" means 1999. The text has the shape of a date, so the kind is Range and not
// Conversion.
TEST(TextToDate, YearsOutsideTheRangeAreRangeErrors) {
    for (const char* text : {"1/1/0099", "12/31/0050", "1/1/0000"}) {
        EXPECT_FALSE(IsDate(text)) << text;
        try {
            static_cast<void>(DateFromText(text));
            ADD_FAILURE() << text;
        } catch (const DateError& e) {
            EXPECT_EQ(e.Kind(), DateErrorKind::Range) << text;
        }
    }
}

// The default text leaves out a midnight time, and leaves out the date on day zero. Day zero at
// midnight would then have nothing to show, so it is written as 12/30/1899.
TEST(TextToDate, TheDefaultTextReadsBackUnchanged) {
    struct Case {
        DateValue date;
        const char* text;
    } cases[] = {
        {D(2024, 1, 1), "1/1/2024"},
        {D(2003, 3, 15, 9, 5), "3/15/2003 09:05:00"},
        {D(100, 1, 1), "1/1/100"},
        {D(9999, 12, 31, 23, 59, 59), "12/31/9999 23:59:59"},
        {D(1899, 12, 30), "12/30/1899"},
        {DateValue::FromLinear(17.5 / 24), "17:30:00"},
        {DateValue::FromSerial(-1.25), "12/29/1899 06:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateToText(c.date), c.text);
        EXPECT_EQ(DateFromText(DateToText(c.date)), c.date) << c.text;
    }
    // Samples the whole range, every 997th day. The time of day comes from the day number itself,
    // so it varies without random input; adding 86400 before the second remainder keeps it from
    // going negative, as -1 gives 86399, the second before midnight.
    for (int64_t n = DateValue::kFirstDay; n <= DateValue::kLastDay; n += 997) {
        DateValue d = DateValue::FromDayNumber(n, (n % 86400 + 86400) % 86400 / 86400.0);
        // ASSERT stops at the first mismatch, so one broken rule does not print thousands of
        // failures.
        ASSERT_EQ(DateFromText(DateToText(d)), d) << DateToText(d);
    }
}

TEST(TextToDate, SurvivesHostileTexts) {
    std::string longDigits(100000, '9');
    std::string manySlashes(100000, '/');
    // The length of 9 keeps the null character in the string. Without it the text would end at
    // "3/5/2009", which is a good date, and the check would test nothing.
    std::string nul("3/5/2009\0", 9);
    for (const std::string& text : {longDigits, manySlashes, nul, std::string("\xff\xfe/\x80/2009")}) {
        EXPECT_FALSE(IsDate(text));
    }
}

}  // namespace
}  // namespace kalendo
