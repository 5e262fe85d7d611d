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

// Runs the walk `W` with the seed and the length from the environment (a failure when either is
// no number) and prints `summary` of it.
template <class W, class Summary>
void RunWalk(uint64_t seed, uint64_t actions, Summary summary) {
    const auto s = WalkSetting("KALENDO_WALK_SEED", seed, UINT64_MAX);
    const auto a = WalkSetting("KALENDO_WALK_ACTIONS", actions, INT_MAX);
    for (const auto* setting : {&s, &a}) {
        if (const auto* error = std::get_if<std::string>(setting)) ADD_FAILURE() << *error;
    }
    if (!std::holds_alternative<uint64_t>(s) || !std::holds_alternative<uint64_t>(a)) return;
    W walk(std::get<uint64_t>(s), static_cast<int>(std::get<uint64_t>(a)));
    const auto failure = walk.Run();
    EXPECT_FALSE(failure) << *failure;
    std::printf("%s\n", summary(std::get<uint64_t>(s), walk).c_str());
}

TEST(RandomWalk, EveryActionKeepsTheWindowsRight) {
    RunWalk<Walk>(20251221, kActions, [](uint64_t seed, const Walk& walk) {
        return "walk with seed " + std::to_string(seed) + ": " + std::to_string(walk.ActionsDone()) + " actions, " +
               std::to_string(walk.PickersOpened()) + " pickers opened";
    });
}

TEST(RandomWalk, EveryActionKeepsTheWidgetsRight) {
    RunWalk<WidgetWalk>(20270103, kWidgetActions, [](uint64_t seed, const WidgetWalk& walk) {
        return "widget walk with seed " + std::to_string(seed) + ": " + std::to_string(walk.ActionsDone()) + " actions, " +
               std::to_string(walk.PopupsOpened()) + " popups opened";
    });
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
