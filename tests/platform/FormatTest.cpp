/*
 * Checks Format, which picks its way of writing from both the value and the pattern. Date patterns
 * turn dates, texts that read as dates and serial numbers into date text, while patterns of zeros
 * and number signs write numbers. Texts that fit neither come back unchanged. The last test covers
 * calls without a pattern and the values that are special or refused.
 */
#include <gtest/gtest.h>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "tests/platform/TestDates.h"

namespace kalendo {
namespace {

using testing::D;

// The same "mm" means the month or the minute depending on its place: after an hour it is the
// minute, so "mm/dd/yyyy hh:mm" uses it both ways. An AM/PM or a/p marker switches the hour to the
// 12-hour clock, where 0:30 is written 12:30. Characters that are not codes, and quoted text, are
// copied.
TEST(Format, DatePatterns) {
    struct Case {
        Variant value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {D(2003, 1, 13), "mm/dd/yyyy", "01/13/2003"},
        {D(100, 1, 1), "mm/dd/yyyy", "01/01/0100"},
        {D(2003, 3, 15), "mm/1/yyyy", "03/1/2003"},
        {D(2003, 3, 15), "/dd/yyyy", "/15/2003"},
        {D(2003, 3, 5), "mm/dd/", "03/05/"},
        {D(2003, 3, 15), "dddd - mmmm d, yyyy", "Saturday - March 15, 2003"},
        {D(2003, 3, 15), "dddd", "Saturday"},
        {D(2003, 3, 15), "ddd d mmm yy", "Sat 15 Mar 03"},
        {D(2003, 3, 5), "d", "5"},
        {D(2003, 3, 5), "mm", "03"},
        {D(2003, 3, 5), "mmmm", "March"},
        {D(2003, 3, 5, 9, 5, 7), "hh:mm:ss", "09:05:07"},
        {D(2003, 3, 5, 16, 0, 1), "hh:mm:ss", "16:00:01"},
        {D(2003, 3, 5, 23, 59, 59), "hh:mm:ss", "23:59:59"},
        {D(2003, 3, 5, 14, 30), "h:nn AM/PM", "2:30 PM"},
        {D(2003, 3, 5, 0, 30), "h:mm a/p", "12:30 a"},
        {D(2003, 3, 5), "\"Week\" ww", "Week 10"},
        {D(2003, 3, 5), "yyyy-mm-dd", "2003-03-05"},
        {DateValue::FromSerial(-1.25), "mm/dd/yyyy hh:mm", "12/29/1899 06:00"},
        // Texts are formatted as the date they denote.
        {"03/15/2003", "mm/dd/yyyy", "03/15/2003"},
        {"3/15/2003 10:30", "dddd", "Saturday"},
        {"17:30", "hh:mm:ss", "17:30:00"},
        {"not a date", "dddd", "not a date"},
        // A number is read as a date serial.
        {37695, "mm/dd/yyyy", "03/15/2003"},
    };
    for (const Case& c : cases) {
        // The week start and first-week rule are given explicitly so that "ww" does not depend on
        // the locale; 5 March 2003 is then in week 10.
        EXPECT_EQ(Format(c.value, c.pattern, 1, 1), c.expected) << c.pattern;
    }
}

// A 0 writes a digit even when there is none to show; a # leaves it out. So 0.5 under "#.##" has
// no leading zero, and 3 under "0.##" loses its decimal point as well.
TEST(Format, NumberPatternsWriteAtLeastTheZerosTheSignCounting) {
    struct Case {
        Variant value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {5, "00", "05"}, {int16_t{0}, "00", "00"}, {149, "00", "149"}, {-6, "00", "-6"}, {-16, "00", "-16"},
        {"7", "00", "07"}, {"24", "00", "24"}, {"abc", "00", "abc"}, {5.5, "00", "06"}, {2.345, "0.00", "2.35"},
        {1234567, "#,##0", "1,234,567"}, {0.5, "#.##", ".5"}, {3.0, "0.##", "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << CStr(c.value) << " " << c.pattern;
    }
}

TEST(Format, NoPatternGivesTheDefaultText) {
    EXPECT_EQ(Format(Variant(D(2024, 1, 1))), "1/1/2024");
    EXPECT_EQ(Format(Variant(1.5)), "1.5");
    EXPECT_EQ(Format(Variant(true)), "True");
    // Null formats as an empty text, although CStr raises an error for it; Missing is still an
    // error.
    EXPECT_EQ(Format(Variant::Null(), "dddd"), "");
    EXPECT_THROW(static_cast<void>(Format(Missing, "dddd")), DateError);
    EXPECT_THROW(static_cast<void>(Format(Variant(D(2024, 1, 1)), "dddd", 9)), DateError);
}

}  // namespace
}  // namespace kalendo
