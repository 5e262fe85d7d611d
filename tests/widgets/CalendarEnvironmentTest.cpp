// CalendarWidget in real environments: a child Qt program under a locale of its own and with
// -reverse, since the test's own process runs under C, left to right.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/environment/ChildProcess.h"

namespace kalendo {
namespace {

// One environment and what the probe should print in it. The numbers are kept as text because they
// are compared with the probe's output lines.
struct EnvironmentCase {
    const char* name;
    const char* lang;
    bool reverse;
    const char* title;
    const char* firstDay;  // 1 Monday ... 7 Sunday
    const char* minimalDays;
    const char* day0;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in messages instead
// of its raw bytes.
void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.name; }

class CalendarInAnEnvironment : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(CalendarInAnEnvironment, TakesItsLocaleAndDirection) {
    const EnvironmentCase& c = GetParam();
    std::vector<std::string> arguments;
    if (c.reverse) arguments.push_back("-reverse");
    const testing::ChildResult child = testing::RunChild(testing::BesideThisProgram("kalendo_calendar_widget_probe"),
                                                         arguments, {{"LANG", c.lang}, {"QT_QPA_PLATFORM", "offscreen"}});
    // Stops here on failure, since the output of a failed probe would only add misleading
    // mismatches below.
    ASSERT_EQ(child.exitCode, 0) << child.output;
    std::map<std::string, std::string> got;
    std::istringstream lines(child.output);
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first equals sign and skips lines without one. A name that was never
        // printed reads as an empty string from the map, so its comparison fails without a crash.
        const auto equals = line.find('=');
        if (equals != std::string::npos) got[line.substr(0, equals)] = line.substr(equals + 1);
    }
    EXPECT_EQ(got["title"], c.title);
    EXPECT_EQ(got["firstDay"], c.firstDay);
    // Qt's own calendar, run in the same process, serves as a second reference beside the table.
    EXPECT_EQ(got["firstDay"], got["qtFirstDay"]);
    EXPECT_EQ(got["minimalDays"], c.minimalDays);
    EXPECT_EQ(got["day0"], c.day0);
    const std::string side = c.reverse ? "right" : "left";
    EXPECT_EQ(got["previous"], side);
    EXPECT_EQ(got["qtPrevious"], side);
    // These two come from the drawn arrows, not from positions; an arrow the probe reports as
    // "blank" fails in either direction.
    EXPECT_EQ(got["prevmonth"], c.reverse ? "right" : "left");
    EXPECT_EQ(got["prevyear"], c.reverse ? "right" : "left");
    EXPECT_EQ(got["firstColumn"], side);
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Locales, CalendarInAnEnvironment,
    ::testing::Values(EnvironmentCase{"GermanReversed", "de_DE.UTF-8", true, "März 2003", "1", "4", "Mo."},
                      EnvironmentCase{"American", "en_US.UTF-8", false, "March 2003", "7", "1", "Sun"},
                      EnvironmentCase{"British", "en_GB.UTF-8", false, "March 2003", "1", "4", "Mon"},
                      EnvironmentCase{"ArabicReversed", "ar_EG.UTF-8", true, "مارس ٢٠٠٣", "6", "1", "السبت"},
                      EnvironmentCase{"C", "C", false, "March 2003", "1", "4", "Mon"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalendo
