#pragma once

#include <string>

namespace kalendo::core {

// A day counted from 1 January 1970 as a person reads it in an error: "31 December 32767" (any
// year, also beyond std::chrono's); a count beyond every civil year stays a count.
[[nodiscard]] std::string DayText(long long days);

}  // namespace kalendo::core
