#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace kalendo::walk {

// A walk variable (KALENDO_WALK_SEED, KALENDO_WALK_ACTIONS): `fallback` when it is unset or
// empty, its value when it is a whole number from 0 to `largest`, else a message that says
// what is wrong with it.
std::variant<uint64_t, std::string> WalkSetting(const char* name, const char* value, uint64_t fallback, uint64_t largest);

// The same, read from the environment.
std::variant<uint64_t, std::string> WalkSetting(const char* name, uint64_t fallback, uint64_t largest);

}  // namespace kalendo::walk
