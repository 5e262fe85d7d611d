// Ages between any two day counts: std::out_of_range outside std::chrono's years and nothing else
// escaping; inside them AgeOn(a, b) == -AgeOn(b, a), months 0 to 11 and days below 31 in size,
// and the birth moved on by the years and months of the age and then its days is the reference
// date or, where that month lacks the birth's day, within the days the rule moves it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "fuzz/Check.h"
#include "kalendo/Age.h"

using namespace kalendo;
using namespace std::chrono;
using kalendo::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 17) return 0;
    int64_t a = 0, b = 0;
    std::memcpy(&a, data, sizeof a);
    std::memcpy(&b, data + 8, sizeof b);
    // Mostly days near the range, sometimes any count at all.
    if (data[16] & 1) a %= 24'000'000;
    if (data[16] & 2) b %= 24'000'000;
    const LeapDayBirthday leapDay = data[16] & 4 ? LeapDayBirthday::March1 : LeapDayBirthday::February28;
    const sys_days birth{days{a}}, reference{days{b}};
    const bool inRange = birth >= sys_days{year::min() / January / 1} && birth <= sys_days{year::max() / December / 31} &&
                         reference >= sys_days{year::min() / January / 1} &&
                         reference <= sys_days{year::max() / December / 31};
    const auto pair = [&] { return std::to_string(a) + " and " + std::to_string(b); };
    Age age;
    try {
        age = AgeOn(birth, reference, leapDay);
    } catch (const std::out_of_range&) {
        Require(!inRange, [&] { return "AgeOn refuses the days " + pair() + ", which lie in its range"; });
        return 0;
    }
    Require(inRange, [&] { return "AgeOn answers for the days " + pair() + ", which lie outside its range"; });
    const Age back = AgeOn(reference, birth, leapDay);
    Require(back == -age, [&] { return "AgeOn is not antisymmetric for " + pair(); });
    Require(std::abs(age.months) <= 11 && std::abs(age.days) <= 30, [&] { return "months or days too large for " + pair(); });
    Require((age.years >= 0 && age.months >= 0 && age.days >= 0) || (age.years <= 0 && age.months <= 0 && age.days <= 0),
            [&] { return "the parts of the age differ in sign for " + pair(); });
    if (reference >= birth) {
        const year_month_day from{birth};
        const year_month month = from.year() / from.month() + months{age.years * 12 + age.months};
        const year_month_day landed = month / from.day();
        const sys_days completed = landed.ok() ? sys_days{landed} : sys_days{month / last} + days{1};
        Require(completed + days{age.days} - reference <= days{1} && completed + days{age.days} >= reference - days{1},
                [&] { return "the age does not lead from the birth to the reference date for " + pair(); });
    }
    return 0;
}
