#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

// The seed of the core's random tests: KALENDO_CORE_SEED when set, so a failure replays, else a
// fixed one.
namespace kalendo::testing {

inline uint64_t CoreSeed() {
    const char* value = std::getenv("KALENDO_CORE_SEED");
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : 20251223;
}

inline std::string SeedTrace(uint64_t seed) {
    return "seed " + std::to_string(seed) + " (replay with KALENDO_CORE_SEED=" + std::to_string(seed) + ")";
}

}  // namespace kalendo::testing
