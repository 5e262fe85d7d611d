/*
 * Checks how a Variant turns into a date, a number, a text or a Boolean, and which error kind
 * comes out when it cannot. Expected failures go through KindOf, which runs a small lambda and
 * hands back the kind of the DateError it throws, so one equality check covers both the throw and
 * its reason. The last test looks at the Variant itself: which constructor argument gives which
 * kind, and what equality means.
 */
#include <gtest/gtest.h>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"
#include "tests/platform/TestDates.h"

namespace kalendo {
namespace {

using testing::D;

// Catches DateError alone: an exception of another type leaves the function and fails the test in
// GoogleTest. The callers cast their results to void because only the throw matters.
template <class F>
DateErrorKind KindOf(F f) {
    try {
        f();
    } catch (const DateError& e) {
        return e.Kind();
    }
    // Reached only when f threw nothing. The failure must be recorded here, since the Conversion
    // returned next would satisfy a caller that expects that very kind.
    ADD_FAILURE() << "no error";
    return DateErrorKind::Conversion;
}

TEST(Conversions, EveryKindToDate) {
    EXPECT_EQ(CDate(Variant()), DateValue());
    // Serials count days from 30 December 1899, so 2 is 1 January 1900.
    EXPECT_EQ(CDate(Variant(int16_t{2})), D(1900, 1, 1));
    EXPECT_EQ(CDate(Variant(37695)), D(2003, 3, 15));
    EXPECT_EQ(CDate(Variant(-1.25)), DateValue::FromSerial(-1.25));
    EXPECT_EQ(CDate(Variant(D(2003, 1, 6))), D(2003, 1, 6));
    // True counts as -1, hence the day before day zero.
    EXPECT_EQ(CDate(Variant(true)), D(1899, 12, 29));
    EXPECT_EQ(CDate(Variant("1/1/2003")), D(2003, 1, 1));
    EXPECT_EQ(KindOf([] { static_cast<void>(CDate(Variant("abc"))); }), DateErrorKind::Conversion);
    EXPECT_EQ(KindOf([] { static_cast<void>(CDate(Missing)); }), DateErrorKind::Conversion);
    EXPECT_EQ(KindOf([] { static_cast<void>(CDate(Variant::Null())); }), DateErrorKind::InvalidUseOfNull);
    // A number too large for a date is a Range error, while one too large for an integer type is
    // an Overflow.
    EXPECT_EQ(KindOf([] { static_cast<void>(CDate(Variant(1e9))); }), DateErrorKind::Range);
}

TEST(Conversions, NumbersRoundHalfToEvenAndOverflowRatherThanWrap) {
    EXPECT_EQ(CInt(Variant(2.5)), 2);
    EXPECT_EQ(CInt(Variant(3.5)), 4);
    EXPECT_EQ(CInt(Variant(-2.5)), -2);
    EXPECT_EQ(CInt(Variant("  17 ")), 17);
    EXPECT_EQ(CInt(Variant(32767)), 32767);
    EXPECT_EQ(CInt(Variant(D(1900, 1, 1))), 2);
    EXPECT_EQ(KindOf([] { static_cast<void>(CInt(Variant(32768))); }), DateErrorKind::Overflow);
    // The limit applies after rounding: -32768.6 rounds to -32769, one below the smallest 16-bit
    // value.
    EXPECT_EQ(KindOf([] { static_cast<void>(CInt(Variant(-32768.6))); }), DateErrorKind::Overflow);
    EXPECT_EQ(KindOf([] { static_cast<void>(CLng(Variant(3e9))); }), DateErrorKind::Overflow);
    EXPECT_EQ(KindOf([] { static_cast<void>(CInt(Variant("12abc"))); }), DateErrorKind::Conversion);
    EXPECT_EQ(KindOf([] { static_cast<void>(CDbl(Variant::Null())); }), DateErrorKind::InvalidUseOfNull);
    EXPECT_EQ(ToInteger16(-32768), -32768);
    EXPECT_EQ(KindOf([] { static_cast<void>(ToInteger16(32768)); }), DateErrorKind::Overflow);
}

// A null character pointer is no text; it fails as the library's own conversion error, which the
// callers catch, not as the standard library's logic error.
TEST(Conversions, ANullCharacterPointerIsAConversionError) {
    const char* none = nullptr;
    EXPECT_EQ(KindOf([&] { Variant v(none); }), DateErrorKind::Conversion);
}

TEST(Conversions, TextsOfEveryKind) {
    EXPECT_EQ(CStr(Variant()), "");
    EXPECT_EQ(CStr(Variant(int16_t{-7})), "-7");
    EXPECT_EQ(CStr(Variant(1.5)), "1.5");
    EXPECT_EQ(CStr(Variant(-7.0)), "-7");
    EXPECT_EQ(CStr(Variant(0.1)), "0.1");
    EXPECT_EQ(CStr(Variant(1e20)), "1E+20");
    EXPECT_EQ(CStr(Variant(D(2024, 2, 29))), "2/29/2024");
    EXPECT_EQ(CStr(Variant(true)), "True");
    EXPECT_EQ(KindOf([] { static_cast<void>(CStr(Variant::Null())); }), DateErrorKind::InvalidUseOfNull);
    EXPECT_EQ(KindOf([] { static_cast<void>(CStr(Missing)); }), DateErrorKind::Conversion);
}

TEST(Conversions, NumberTextsArePlainDecimals) {
    EXPECT_EQ(TryNumberFromText(" -12.5 "), -12.5);
    EXPECT_EQ(TryNumberFromText("+3"), 3);
    EXPECT_EQ(TryNumberFromText(".5"), 0.5);
    EXPECT_EQ(TryNumberFromText("1e3"), 1000);
    // The whole text must be a finite decimal number: signs or points without digits, an exponent
    // without digits, hexadecimal, trailing letters and values beyond a double give no value.
    for (const char* text : {"", "-", ".", "1e", "inf", "nan", "0x10", "1 2", "12abc", "1e999"}) {
        EXPECT_FALSE(TryNumberFromText(text)) << text;
    }
}

TEST(Conversions, BooleansFromWordsAndNumbers) {
    EXPECT_TRUE(CBool(Variant("TRUE")));
    EXPECT_FALSE(CBool(Variant("false")));
    EXPECT_TRUE(CBool(Variant(-1)));
    EXPECT_FALSE(CBool(Variant()));
    EXPECT_EQ(KindOf([] { static_cast<void>(CBool(Variant("maybe"))); }), DateErrorKind::Conversion);
}

TEST(Variant, KindsAndAccess) {
    EXPECT_EQ(Variant().Kind(), VariantKind::Empty);
    EXPECT_EQ(Missing.Kind(), VariantKind::Missing);
    EXPECT_EQ(Variant(int16_t{1}).Kind(), VariantKind::Integer);
    EXPECT_EQ(Variant(1).Kind(), VariantKind::Long);
    EXPECT_EQ(Variant("x").Kind(), VariantKind::String);  // not Boolean
    EXPECT_EQ(Variant(std::string_view("x")).Kind(), VariantKind::String);
    EXPECT_EQ(Variant(D(2003, 1, 1)).Kind(), VariantKind::Date);
    EXPECT_EQ(Variant(int16_t{5}), Variant(int16_t{5}));
    // Equality compares the kind as well as the number, so an Integer 5 is not a Long 5.
    EXPECT_FALSE(Variant(int16_t{5}) == Variant(5));
    EXPECT_EQ(KindOf([] { static_cast<void>(Variant(5).Integer()); }), DateErrorKind::Conversion);
}

}  // namespace
}  // namespace kalendo
