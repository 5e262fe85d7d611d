// The random walks: through frmKalendo and the picker, and through the widgets for layouts.
// KALENDO_WALK_SEED picks a walk (and replays a failed one), KALENDO_WALK_ACTIONS its length;
// a value that is no number fails the walk with a message.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/walk/Walk.h"
#include "tests/walk/WalkSettings.h"
#include "tests/walk/WidgetWalk.h"

namespace kalendo::walk {
namespace {

// The sanitizers slow the windows down many times; there the walks are shorter.
#ifdef KALENDO_WALK_SHORT
constexpr uint64_t kActions = 5000;
constexpr uint64_t kWidgetActions = 1500;
#else
constexpr uint64_t kActions = 20000;
constexpr uint64_t kWidgetActions = 6000;
#endif

// The seed and the length of a walk, from the environment; a fatal failure when either is no number.
std::pair<uint64_t, int> Settings(uint64_t seed, uint64_t actions) {
    const auto s = WalkSetting("KALENDO_WALK_SEED", seed, UINT64_MAX);
    const auto a = WalkSetting("KALENDO_WALK_ACTIONS", actions, INT_MAX);
    if (const auto* error = std::get_if<std::string>(&s)) ADD_FAILURE() << *error;
    if (const auto* error = std::get_if<std::string>(&a)) ADD_FAILURE() << *error;
    if (!std::holds_alternative<uint64_t>(s) || !std::holds_alternative<uint64_t>(a)) return {0, -1};
    return {std::get<uint64_t>(s), static_cast<int>(std::get<uint64_t>(a))};
}

TEST(RandomWalk, EveryActionKeepsTheWindowsRight) {
    const auto [seed, actions] = Settings(20251221, kActions);
    if (actions < 0) return;
    Walk walk(seed, actions);
    const auto failure = walk.Run();
    EXPECT_FALSE(failure) << *failure;
    std::printf("walk with seed %llu: %d actions, %d pickers opened\n", static_cast<unsigned long long>(seed),
                walk.ActionsDone(), walk.PickersOpened());
}

TEST(RandomWalk, EveryActionKeepsTheWidgetsRight) {
    const auto [seed, actions] = Settings(20270103, kWidgetActions);
    if (actions < 0) return;
    WidgetWalk walk(seed, actions);
    const auto failure = walk.Run();
    EXPECT_FALSE(failure) << *failure;
    std::printf("widget walk with seed %llu: %d actions, %d popups opened\n", static_cast<unsigned long long>(seed),
                walk.ActionsDone(), walk.PopupsOpened());
}

// A walk variable that is no number is an error that says so, never a walk of no actions.
TEST(WalkSettings, AVariableThatIsNoNumberIsAnError) {
    struct Case {
        const char* value;
        std::variant<uint64_t, std::string> expected;
    };
    const std::string error = "KALENDO_WALK_ACTIONS=\"{}\" is not a whole number from 0 to 2147483647; set it to one, or "
                              "unset it for the default (7)";
    const auto Error = [&](const std::string& value) {
        std::string e = error;
        return e.replace(e.find("{}"), 2, value);
    };
    const Case cases[] = {
        {nullptr, uint64_t{7}},        {"", uint64_t{7}},         {"0", uint64_t{0}},
        {"250", uint64_t{250}},        {"2147483647", uint64_t{2147483647}},
        {"abc", Error("abc")},         {"12abc", Error("12abc")}, {"-5", Error("-5")},
        {" 12", Error(" 12")},         {"2147483648", Error("2147483648")},
        {"99999999999999999999999", Error("99999999999999999999999")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WalkSetting("KALENDO_WALK_ACTIONS", c.value, 7, INT_MAX), c.expected)
            << (c.value != nullptr ? c.value : "unset");
    }
}

}  // namespace
}  // namespace kalendo::walk
