/*
 * Converts weekends between lists of weekdays, weekmasks, spreadsheet codes and a bit mask.
 * Inside, bit 0 is Sunday and bit 6 Saturday, and a set bit means a day off, whereas the text
 * forms run from Monday. The factories start from None and replace its mask, and the queries only
 * read it. Bits above the seventh must stay clear, as Count counts all that are set.
 */
#include <bit>
#include <stdexcept>
#include <string>

#include "kalendo/WorkCalendar.h"

namespace kalendo {

namespace {

constexpr const char* kShortNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The C encoding (0 Sunday) of the i-th day of a Monday-first mask.
constexpr unsigned MondayFirst(unsigned i) { return (i + 1) % 7; }

// A seven-character mask of '0' and '1', Monday first, as bits (0 Sunday) of the days whose
// character is `off`; std::invalid_argument naming `what` otherwise.
unsigned MaskOfDigits(std::string_view text, char off, const char* what) {
    // Also refuses an empty text; the loop below relies on there being exactly seven characters.
    if (text.size() != 7 || text.find_first_not_of("01") != std::string_view::npos) {
        throw std::invalid_argument(std::string(what) + " must be seven digits 0 or 1, Monday first, not \"" +
                                    std::string(text.substr(0, 16)) + (text.size() > 16 ? "...\"" : "\""));
    }
    unsigned mask = 0;
    for (unsigned i = 0; i < 7; ++i) {
        // With '0' as the off character, 1111100 sets bit 6 for Saturday and bit 0 for Sunday,
        // 0x41.
        if (text[i] == off) mask |= 1u << MondayFirst(i);
    }
    return mask;
}

}  // namespace

unsigned Weekend::MaskOf(std::span<const std::chrono::weekday> days) {
    unsigned mask = 0;
    for (std::chrono::weekday day : days) {
        // A weekday object can hold values past 6, which would set bits outside the week. Repeated
        // days do no harm, and an empty list gives 0.
        if (!day.ok()) {
            throw std::invalid_argument("a weekend day must be a weekday, Sunday (0) to Saturday (6), not " +
                                        std::to_string(day.c_encoding()));
        }
        mask |= 1u << day.c_encoding();
    }
    return mask;
}

Weekend Weekend::None() { return Weekend(std::span<const std::chrono::weekday>{}); }

Weekend Weekend::FromWeekmask(std::string_view weekmask) {
    Weekend weekend = None();
    // An empty weekmask also takes this branch and is refused for its length.
    if (weekmask.find_first_not_of("01") == std::string_view::npos) {
        weekend.mask_ = MaskOfDigits(weekmask, '0', "a weekmask");
        return weekend;
    }
    // Names of the working days, as numpy also takes them: "Mon Tue Wed Thu Fri".
    unsigned works = 0;
    std::size_t at = 0;
    while (at < weekmask.size()) {
        if (weekmask[at] == ' ') {
            ++at;
            continue;
        }
        const std::string_view name = weekmask.substr(at, 3);
        unsigned day = 0;
        while (day < 7 && name != kShortNames[day]) ++day;
        // A name must end at a space or at the end of the text, so Monday in full is refused, as
        // is mon, since case counts.
        if (day == 7 || (at + 3 < weekmask.size() && weekmask[at + 3] != ' ')) {
            throw std::invalid_argument(
                "a weekmask is seven digits 0 or 1, Monday first (\"1111100\"), or the working days' names "
                "(\"Mon Tue Wed Thu Fri\"), not \"" +
                std::string(weekmask.substr(0, 40)) + (weekmask.size() > 40 ? "...\"" : "\""));
        }
        works |= 1u << day;
        at += 3;
    }
    // Names list working days but the mask holds days off, so it is inverted within seven bits:
    // Monday to Friday is 0x3E and leaves 0x41.
    weekend.mask_ = ~works & 0x7fu;
    return weekend;
}

Weekend Weekend::FromSpreadsheetCode(int code) {
    Weekend weekend = None();
    if (code >= 1 && code <= 7) {
        // 1 is Saturday and Sunday, each next code the pair one day later.
        const unsigned saturdayAndOn = static_cast<unsigned>(code - 1);
        // Code 1 gives bits 6 and 0, code 2 bits 0 and 1 (Sunday and Monday), and code 7 bits 5
        // and 6 (Friday and Saturday).
        weekend.mask_ = 1u << ((6 + saturdayAndOn) % 7) | 1u << ((7 + saturdayAndOn) % 7);
    } else if (code >= 11 && code <= 17) {
        weekend.mask_ = 1u << static_cast<unsigned>(code - 11);  // 11 Sunday, 12 Monday, ... 17 Saturday
    } else {
        throw std::invalid_argument("a spreadsheet weekend number is 1 to 7 (two days, 1 Saturday-Sunday) or 11 to "
                                    "17 (one day, 11 Sunday), not " +
                                    std::to_string(code));
    }
    return weekend;
}

Weekend Weekend::FromSpreadsheetCode(std::string_view code) {
    Weekend weekend = None();
    // Here 1 marks a day off, the reverse of a weekmask: 0000011 is Saturday and Sunday.
    weekend.mask_ = MaskOfDigits(code, '1', "a spreadsheet weekend string");
    return weekend;
}

// An invalid weekday is never in the weekend; testing that first also bounds the shift.
bool Weekend::Contains(std::chrono::weekday day) const { return day.ok() && (mask_ >> day.c_encoding() & 1u) != 0; }

// Monday comes first and Sunday last, although Sunday is the lowest bit.
std::vector<std::chrono::weekday> Weekend::Days() const {
    std::vector<std::chrono::weekday> days;
    for (unsigned i = 0; i < 7; ++i) {
        if ((mask_ >> MondayFirst(i) & 1u) != 0) days.push_back(std::chrono::weekday{MondayFirst(i)});
    }
    return days;
}

// Gives the digit form that FromWeekmask reads back to the same mask.
std::string Weekend::Weekmask() const {
    std::string mask(7, '1');
    for (unsigned i = 0; i < 7; ++i) {
        if ((mask_ >> MondayFirst(i) & 1u) != 0) mask[i] = '0';
    }
    return mask;
}

std::size_t Weekend::Count() const { return static_cast<std::size_t>(std::popcount(mask_)); }

}  // namespace kalendo
