// The date library in real environments: child processes under a locale or a clock of their own,
// since the faults of this kind hide behind the test's own pinned, C-locale process.
#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "tests/environment/ChildProcess.h"
#include "tests/support/ControlDoubles.h"

namespace kalendo {
namespace {

using testing::BesideThisProgram;
using testing::RunChild;
using Environment = std::map<std::string, std::string>;
using Report = std::map<std::string, std::string>;

Report Parse(const std::string& output) {
    Report report;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) report[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return report;
}

Report Probe(const std::string& program, const std::vector<std::string>& arguments, const Environment& environment) {
    const testing::ChildResult child = RunChild(BesideThisProgram(program), arguments, environment);
    EXPECT_EQ(child.exitCode, 0) << child.output;
    return Parse(child.output);
}

// Fails, with what to do, when the machine lacks the locale: a skipped locale would hide the faults.
void RequireLocale(const std::string& name) {
    locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(0));
    ASSERT_NE(locale, static_cast<locale_t>(0)) << "the locale " << name
                                               << " is not installed; scripts/setup installs locales-all";
    freelocale(locale);
}

// What the operations that fall back on the regional first day give for an explicit week start.
Report ExpectedRegional(int32_t code) {
    const clsDateUtilities du;
    const DateValue saturday = DateSerial(2003, 3, 15);
    testing::FakeList list;
    du.FillControlDates(list, Missing, false, true, 2003, code);
    return {{"first", std::to_string(code)},
            {"beginOfWeek", Format(du.RetBeginOfWeek(saturday, code), "mm/dd/yyyy")},
            {"weekdaysInMonth", CStr(du.WeekDaysInMonth(saturday, code))},
            {"weekNumber", CStr(du.RetWeekNumber(saturday, Missing, code))},
            {"firstDay", Format(du.RetFirstDay(1, Missing, 2003, code), "mm/dd/yyyy")},
            {"lastDay", Format(du.RetLastDay(1, Missing, 2003, code), "mm/dd/yyyy")},
            {"fill", list.items.front()}};
}

struct LocaleCase {
    const char* name;
    Environment environment;
    int32_t firstDayOfWeek;  // 1 Sunday ... 7 Saturday
    int32_t minimalDays;     // the fewest days of the new year in week 1, as glibc's `week` data says
};

void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }

class RegionalFirstDay : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(RegionalFirstDay, IsTheLocalesFirstWeekday) {
    const LocaleCase& c = GetParam();
    for (const auto& [variable, locale] : c.environment) RequireLocale(locale);
    const Report expected = ExpectedRegional(c.firstDayOfWeek);
    const Report got = Probe("kalendo_environment_probe", {"regional"}, c.environment);
    for (const auto& [name, value] : expected) EXPECT_EQ(got.at(name), value) << c.name << ": " << name;
    EXPECT_EQ(got.at("minimal"), std::to_string(c.minimalDays)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, RegionalFirstDay,
    ::testing::Values(LocaleCase{"de_DE", {{"LANG", "de_DE.UTF-8"}}, 2, 4},
                      LocaleCase{"en_GB", {{"LANG", "en_GB.UTF-8"}}, 2, 4},
                      LocaleCase{"fr_FR", {{"LANG", "fr_FR.UTF-8"}}, 2, 4},
                      LocaleCase{"ru_RU", {{"LANG", "ru_RU.UTF-8"}}, 2, 1},
                      LocaleCase{"en_US", {{"LANG", "en_US.UTF-8"}}, 1, 1},
                      LocaleCase{"ja_JP", {{"LANG", "ja_JP.UTF-8"}}, 1, 1},
                      LocaleCase{"he_IL", {{"LANG", "he_IL.UTF-8"}}, 1, 1},
                      LocaleCase{"ar_EG", {{"LANG", "ar_EG.UTF-8"}}, 7, 1},
                      LocaleCase{"fa_IR", {{"LANG", "fa_IR"}}, 7, 1},
                      LocaleCase{"C", {{"LANG", "C"}}, 1, 4},
                      LocaleCase{"POSIX", {{"LC_ALL", "POSIX"}}, 1, 4},
                      LocaleCase{"LC_TIME over LANG", {{"LANG", "en_US.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}}, 2, 4},
                      LocaleCase{"LC_ALL over LC_TIME", {{"LC_ALL", "en_US.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}}, 1, 1}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(RegionalFirstDay, FollowsTheLocaleTheProgramSets) {
    RequireLocale("de_DE.UTF-8");
    RequireLocale("ar_EG.UTF-8");
    // Started in the C locale with no locale in its environment, the program sets its own twice.
    const Report got = Probe("kalendo_environment_probe", {"setlocale", "de_DE.UTF-8", "ar_EG.UTF-8"}, {});
    EXPECT_EQ(got.at("firstAfterA"), "2");
    EXPECT_EQ(got.at("firstAfterB"), "7");
}

#ifdef KALENDO_QT_PROBE
TEST(RegionalFirstDay, OfAQtProgramIsItsLocales) {
    RequireLocale("de_DE.UTF-8");
    const Report got = Probe("kalendo_qt_environment_probe", {"regional"}, {{"LANG", "de_DE.UTF-8"}});
    EXPECT_EQ(got.at("first"), "2");
}

// A Qt program sets LC_NUMERIC from the environment; the library's number texts must not follow it.
TEST(NumberTexts, OfAQtProgramUnderAGermanLocaleAreTheCLocales) {
    RequireLocale("de_DE.UTF-8");
    const Report c = Probe("kalendo_environment_probe", {"numbers"}, {{"LANG", "C"}});
    const Report german = Probe("kalendo_qt_environment_probe", {"numbers"}, {{"LANG", "de_DE.UTF-8"}});
    EXPECT_EQ(german.at("cstr"), "7.5");
    EXPECT_EQ(german.at("readBack"), "7.5");
    EXPECT_EQ(german.at("julianWeek"), "2");
    EXPECT_EQ(german, c);
}
#endif

#ifdef KALENDO_QT_PROBE
struct PickerLocaleCase {
    const char* name;
    const char* lang;
    std::string firstDayCaption, january, march, status, cell;
};

void PrintTo(const PickerLocaleCase& c, std::ostream* os) { *os << c.name; }

class PickerInALocale : public ::testing::TestWithParam<PickerLocaleCase> {};

// The picker names days and months in the user's language, starts its weeks on the locale's
// first day when the caller gives none, and writes the date back in the one form callers read.
TEST_P(PickerInALocale, SpeaksTheUsersLanguage) {
    const PickerLocaleCase& c = GetParam();
    if (std::string(c.lang) != "C") RequireLocale(c.lang);
    const Report got = Probe("kalendo_picker_probe", {}, {{"LANG", c.lang}, {"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(got.at("day0"), c.firstDayCaption);
    EXPECT_EQ(got.at("month1"), c.january);
    EXPECT_EQ(got.at("month3"), c.march);
    EXPECT_EQ(got.at("status"), c.status);
    EXPECT_EQ(got.at("cell"), c.cell);
    EXPECT_EQ(got.at("written"), "3/15/2003");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, PickerInALocale,
    ::testing::Values(
        PickerLocaleCase{"C", "C", "Sun", "January", "March", "[Today]   Saturday - March 15, 2003",
                         "Saturday, 15 March 2003, week 10"},
        PickerLocaleCase{"en_US", "en_US.UTF-8", "Sun", "January", "March", "[Today]   Saturday - March 15, 2003",
                         "Saturday, 15 March 2003, week 10"},
        // English texts, the British first day.
        PickerLocaleCase{"en_GB", "en_GB.UTF-8", "Mon", "January", "March", "[Today]   Saturday - March 15, 2003",
                         "Saturday, 15 March 2003, week 10"},
        PickerLocaleCase{"de_DE", "de_DE.UTF-8", "Mo.", "Januar", "M\u00e4rz", "[Today]   Samstag, 15. M\u00e4rz 2003",
                         "Samstag, 15. M\u00e4rz 2003, week 10"},
        PickerLocaleCase{"fr_FR", "fr_FR.UTF-8", "lun.", "janvier", "mars", "[Today]   samedi 15 mars 2003",
                         "samedi 15 mars 2003, week 10"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DateEditLocaleCase {
    const char* name;
    const char* lang;
    const char* shown;  // 15 March 2003 as the field shows it
    std::vector<std::pair<std::string, std::string>> typed;  // text, then the ISO date or "refused"
    bool reverse = false;  // run with -reverse: the button on the left, the popup at the right edge
};

void PrintTo(const DateEditLocaleCase& c, std::ostream* os) { *os << c.name; }

class DateEditInALocale : public ::testing::TestWithParam<DateEditLocaleCase> {};

// The field takes its order from the environment's locale, as a user's program starts under
// LANG and LC_ALL: dates typed by keys, in one and two digits and each separator.
TEST_P(DateEditInALocale, ReadsTypedDatesInTheLocalesOrder) {
    const DateEditLocaleCase& c = GetParam();
    RequireLocale(c.lang);
    std::vector<std::string> texts;
    for (const auto& [text, read] : c.typed) texts.push_back(text);
    if (c.reverse) texts.insert(texts.begin(), "-reverse");
    const Report got = Probe("kalendo_dateedit_probe", texts,
                             {{"LANG", c.lang}, {"LC_ALL", c.lang}, {"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(got.at("shown"), c.shown);
    EXPECT_EQ(got.at("button"), c.reverse ? "left" : "right");
    EXPECT_EQ(got.at("popup"), c.reverse ? "right" : "left");
    for (const auto& [text, read] : c.typed) EXPECT_EQ(got.at(text), read) << "typed \"" << text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DateEditInALocale,
    ::testing::Values(
        DateEditLocaleCase{"de_DE", "de_DE.UTF-8", "15.03.2003",
                           {{"5.6.2025", "2025-06-05"}, {"5/6/2025", "2025-06-05"}, {"05.06.2025", "2025-06-05"},
                            {"5-6-25", "2025-06-05"}, {"2025-06-05", "2025-06-05"}, {"3/21/2003", "refused"},
                            {"31.2.2025", "refused"}}},
        DateEditLocaleCase{"en_GB", "en_GB.UTF-8", "15/03/2003",
                           {{"1/4/2003", "2003-04-01"}, {"01/04/2003", "2003-04-01"}, {"1.4.03", "2003-04-01"},
                            {"4/13/2003", "refused"}}},
        DateEditLocaleCase{"fr_FR", "fr_FR.UTF-8", "15/03/2003",
                           {{"1/4/2003", "2003-04-01"}, {"1 4 2003", "2003-04-01"}, {"13/13/2003", "refused"}}},
        DateEditLocaleCase{"en_US", "en_US.UTF-8", "3/15/2003",
                           {{"4/1/2003", "2003-04-01"}, {"04-01-03", "2003-04-01"}, {"13/4/2003", "refused"}}},
        DateEditLocaleCase{"ja_JP", "ja_JP.UTF-8", "2003/03/15",
                           {{"2003/4/1", "2003-04-01"}, {"03/4/1", "2003-04-01"}, {"1/4/2003", "refused"}}},
        // Right to left, with the locale's own digits and direction marks in the field.
        DateEditLocaleCase{"ar_EG_reverse", "ar_EG.UTF-8", "\u0661\u0665\u200f/\u0663\u200f/\u0662\u0660\u0660\u0663",
                           {{"5/6/2025", "2025-06-05"}, {"05.06.25", "2025-06-05"}, {"6/13/2025", "refused"}},
                           true}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

#ifdef KALENDO_FAKETIME
// The environment for a child whose system clock starts at `moment` (local time, UTC here) and runs on.
Environment ClockAt(const std::string& moment) {
    return {{"LD_PRELOAD", KALENDO_FAKETIME}, {"FAKETIME", "@" + moment}, {"TZ", "UTC"}};
}
#endif

TEST(RealClock, TodayIsTheSystemsDate) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Report got = Probe("kalendo_environment_probe", {"clock"}, {});
        // A run across midnight may see two dates; the next run does not.
        if (got.at("date") != got.at("system") && attempt == 0) continue;
        EXPECT_EQ(got.at("date"), got.at("system"));
        EXPECT_EQ(got.at("nowDate"), got.at("system"));
    }
}

TEST(RealClock, TheLastSecondOfTheYearIsStillToday) {
#if defined(KALENDO_SANITIZED)
    GTEST_SKIP() << "libfaketime hangs the start of a sanitized program (its clock_gettime runs before "
                    "AddressSanitizer is ready); the unsanitized build runs this test";
#elif !defined(KALENDO_FAKETIME)
    FAIL() << "libfaketime is not installed; scripts/setup installs it";
#else
    ASSERT_TRUE(std::filesystem::exists(KALENDO_FAKETIME)) << KALENDO_FAKETIME << " is missing; run scripts/setup";
    // The clock starts 0.6 s into the year's last second: rounded, it would be next year.
    const Report got = Probe("kalendo_environment_probe", {"clock"}, ClockAt("2026-12-31 23:59:59.6"));
    EXPECT_EQ(got.at("system"), "12/31/2026");
    EXPECT_EQ(got.at("date"), "12/31/2026");
    EXPECT_EQ(got.at("nowDate"), "12/31/2026");
    EXPECT_EQ(got.at("time"), "23:59:59");
    EXPECT_EQ(got.at("shift"), "2");
    EXPECT_EQ(got.at("firstDayOfYear"), "01/05/2026");
#endif
}

}  // namespace
}  // namespace kalendo
