#pragma once

#include <ostream>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateValue.h"

namespace kalendo::test {

// The options ShowCalendar hands to the picker.
struct PickerOptions {
    bool ShowTime = false;
    bool ShowYear = false;
    bool ShowWeeks = false;
    DateValue cfFirstday{};
};

// Field by field: the struct has padding bytes, which a byte dump would read uninitialised.
inline void PrintTo(const PickerOptions& options, std::ostream* os) {
    *os << "{ShowTime " << options.ShowTime << ", ShowYear " << options.ShowYear << ", ShowWeeks "
        << options.ShowWeeks << ", cfFirstday " << DateToText(options.cfFirstday) << "}";
}

}  // namespace kalendo::test
