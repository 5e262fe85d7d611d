// The random walk through frmKalendo and the picker. KALENDO_WALK_SEED picks the walk (and
// replays a failed one), KALENDO_WALK_ACTIONS its length.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/walk/Walk.h"

namespace kalendo::walk {
namespace {

uint64_t FromEnvironment(const char* name, uint64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

// The sanitizers slow the windows down many times; there the walk is shorter.
#ifdef KALENDO_WALK_SHORT
constexpr uint64_t kActions = 5000;
#else
constexpr uint64_t kActions = 20000;
#endif

TEST(RandomWalk, EveryActionKeepsTheWindowsRight) {
    const uint64_t seed = FromEnvironment("KALENDO_WALK_SEED", 20251221);
    const int actions = static_cast<int>(FromEnvironment("KALENDO_WALK_ACTIONS", kActions));
    Walk walk(seed, actions);
    const auto failure = walk.Run();
    EXPECT_FALSE(failure) << *failure;
    std::printf("walk with seed %llu: %d actions, %d pickers opened\n", static_cast<unsigned long long>(seed),
                walk.ActionsDone(), walk.PickersOpened());
}

}  // namespace
}  // namespace kalendo::walk
