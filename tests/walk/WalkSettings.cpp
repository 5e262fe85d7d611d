/*
 * Parses an optional environment variable into a bounded whole number, or returns an error text
 * for the caller to report.
 */
#include "tests/walk/WalkSettings.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace kalendo::walk {

std::variant<uint64_t, std::string> WalkSetting(const char* name, const char* value, uint64_t fallback, uint64_t largest) {
    if (value == nullptr || *value == '\0') return fallback;
    const char* end = value + std::strlen(value);
    uint64_t number = 0;
    const auto [stop, error] = std::from_chars(value, end, number);
    // `error` catches "abc", " 12", "-5" and 64-bit overflow; `stop` catches the tail of "12abc";
    // `largest` catches numbers that parsed but are too big.
    if (error != std::errc() || stop != end || number > largest) {
        return std::string(name) + "=\"" + value + "\" is not a whole number from 0 to " + std::to_string(largest) +
               "; set it to one, or unset it for the default (" + std::to_string(fallback) + ")";
    }
    return number;
}

std::variant<uint64_t, std::string> WalkSetting(const char* name, uint64_t fallback, uint64_t largest) {
    // getenv returns null for an unset variable, which selects the fallback.
    return WalkSetting(name, std::getenv(name), fallback, largest);
}

}  // namespace kalendo::walk
