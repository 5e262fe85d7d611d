#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "kalendo/platform/datelib/ByRef.h"
#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/Variant.h"

namespace kalendo {
namespace {

// A by-reference week start, as the operations take it: writes reach the caller's variable.
void SetToFive(ByRef<int32_t> weekStart) { *weekStart = 5; }

// Only a variable of the parameter's own type binds: any other would be converted into a
// temporary, and the callee's write would be lost without a word.
static_assert(std::is_convertible_v<int32_t&, ByRef<int32_t>>);
static_assert(!std::is_convertible_v<int16_t&, ByRef<int32_t>>);
static_assert(!std::is_convertible_v<long&, ByRef<int32_t>>);
static_assert(!std::is_convertible_v<double&, ByRef<int32_t>>);
static_assert(!std::is_convertible_v<int32_t&, ByRef<Variant>>);
// Values (literals, temporaries, constants) still give the form that owns its copy.
static_assert(std::is_convertible_v<int, ByRef<int32_t>>);
static_assert(std::is_convertible_v<int16_t, ByRef<int32_t>>);
static_assert(std::is_convertible_v<const int16_t&, ByRef<int32_t>>);
static_assert(std::is_convertible_v<double, ByRef<int32_t>>);
static_assert(std::is_convertible_v<int, ByRef<Variant>>);
static_assert(std::is_convertible_v<const Variant&, ByRef<Variant>>);

TEST(ByRef, AVariableOfItsTypeReceivesTheWrite) {
    int32_t weekStart = 0;
    SetToFive(weekStart);
    EXPECT_EQ(weekStart, 5);
    SetToFive(2);  // a literal: the write goes to the parameter's own copy
}

TEST(ByRef, ValuesOfOtherTypesAreConvertedWithARangeCheck) {
    const struct {
        double value;
        int32_t expected;
    } cases[] = {{2.0, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2147483647.0, 2147483647}, {-2147483648.0, -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(*ByRef<int32_t>(c.value), c.expected) << c.value;
    EXPECT_EQ(*ByRef<int16_t>(int32_t{-32768}), -32768);

    for (const double outside : {4294967298.0, 2147483648.0, -2147483649.0, 1e300}) {
        try {
            ByRef<int32_t> weekStart(outside);
            ADD_FAILURE() << outside << " was taken as " << *weekStart;
        } catch (const DateError& e) {
            EXPECT_EQ(e.Kind(), DateErrorKind::Overflow) << e.what();
        }
    }
    EXPECT_THROW(ByRef<int16_t>(int32_t{40000}), DateError);
    EXPECT_THROW(ByRef<int32_t>(int64_t{1} << 40), DateError);
}

}  // namespace
}  // namespace kalendo
