// The month view in real environments: a program of its own (kalendo_month_view_probe) under a
// locale from LANG and with Qt's -reverse, as users start it.
#include <gtest/gtest.h>
#include <locale.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/environment/ChildProcess.h"

namespace kalendo::test {
namespace {

// One launch of the probe: its LANG, its arguments and the report lines that must come back, by
// name.
struct EnvironmentCase {
    const char* name;
    const char* lang;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> expected;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }

class MonthViewEnvironment : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(MonthViewEnvironment, NamesAndDirection) {
    const EnvironmentCase& c = GetParam();
    // Creating the locale only tests that it is installed. Without this check, a missing locale
    // would show up later as puzzling wrong names in the report.
    locale_t locale = newlocale(LC_ALL_MASK, c.lang, static_cast<locale_t>(0));
    ASSERT_NE(locale, static_cast<locale_t>(0)) << "the locale " << c.lang << " is not installed; scripts/setup installs locales-all";
    freelocale(locale);
    // The offscreen platform lets the probe run without a display.
    const testing::ChildResult child = testing::RunChild(testing::BesideThisProgram("kalendo_month_view_probe"), c.arguments,
                                                         {{"LANG", c.lang}, {"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_EQ(child.exitCode, 0) << child.output;
    std::map<std::string, std::string> report;
    std::istringstream lines(child.output);
    for (std::string line; std::getline(lines, line);) {
        // The probe prints name=value lines. The split is at the first equals sign, so a value may
        // contain more of them, and lines without one are passed over.
        const auto equals = line.find('=');
        if (equals != std::string::npos) report[line.substr(0, equals)] = line.substr(equals + 1);
    }
    // A name the probe didn't print reads as an empty string and fails the comparison; names it
    // printed beyond the expected ones are ignored.
    for (const auto& [name, value] : c.expected) EXPECT_EQ(report[name], value) << name << " in:\n" << child.output;
}

// The Left key follows the screen, not the calendar: from the 10th it goes to the 9th in the
// German case, but to the 11th in the mirrored ones, where later days lie to the left.
INSTANTIATE_TEST_SUITE_P(
    Environments, MonthViewEnvironment,
    ::testing::Values(
        EnvironmentCase{"German",
                        "de_DE.UTF-8",
                        {},
                        {{"day0", "Mo."},
                         {"table", "Februar 2026"},
                         {"cell", "Dienstag, 10. Februar 2026, week 7"},
                         {"mirrored", "no"},
                         {"firstRightOfSecond", "no"},
                         {"afterLeft", "9"}}},
        EnvironmentCase{"Reversed",
                        "en_US.UTF-8",
                        {"-reverse"},
                        {{"day0", "Mon"},
                         {"mirrored", "yes"},
                         {"firstRightOfSecond", "yes"},
                         {"weekColumnRight", "yes"},
                         {"afterLeft", "11"}}},
        EnvironmentCase{"ArabicReversed",
                        "ar_EG.UTF-8",
                        {"-reverse"},
                        {{"number", "\u0661\u0660"}, {"mirrored", "yes"}, {"weekColumnRight", "yes"}, {"afterLeft", "11"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalendo::test
