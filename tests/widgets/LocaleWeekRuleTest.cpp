/*
 * Checks the week rule derived from a QLocale twice: against a short table of known locales, for
 * the first weekday and the length of week 1 together, and against ICU for the locales Qt lists
 * with a territory, for the length alone.
 */
#include <gtest/gtest.h>

#include <unicode/calendar.h>
#include <unicode/locid.h>

#include <QLocale>
#include <memory>
#include <string>

#include "kalendo/widgets/LocaleWeekRule.h"

namespace kalendo::widgets {
namespace {

using namespace std::chrono;

struct LocaleCase {
    const char* name;
    WeekRule expected;
};

TEST(LocaleWeekRule, TakesTheLocalesFirstDayAndItsTerritorysWeek1) {
    const LocaleCase cases[] = {
        {"de_DE", WeekRule::Iso()},      {"en_GB", WeekRule::Iso()},    {"fr_FR", WeekRule::Iso()},
        {"en_US", WeekRule::Us()},       {"ja_JP", WeekRule::Us()},     {"pt_BR", WeekRule::Us()},
        {"ar_EG", {Saturday, 1}},        {"en_IE", WeekRule::Iso()},    {"de_AT", WeekRule::Iso()},
        {"C", WeekRule::Iso()},
    };
    for (const LocaleCase& c : cases) EXPECT_EQ(LocaleWeekRule(QLocale(QString::fromLatin1(c.name))), c.expected) << c.name;
}

// ICU's week data is the same CLDR table, by territory: every locale Qt knows agrees with it.
TEST(LocaleWeekRule, AgreesWithIcuForEveryTerritory) {
    int checked = 0;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // ICU is asked by territory, so locales without one have nothing to compare.
        if (locale.language() == QLocale::C || locale.territory() == QLocale::AnyTerritory) continue;
        const std::string territory = QLocale::territoryToCode(locale.territory()).toStdString();
        UErrorCode status = U_ZERO_ERROR;
        // The undetermined language "und" leaves the territory alone to decide the answer.
        const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icu::Locale("und", territory.c_str()), status));
        ASSERT_TRUE(U_SUCCESS(status)) << territory;
        EXPECT_EQ(LocaleWeekRule(locale).MinimalDays(), calendar->getMinimalDaysInFirstWeek())
            << locale.name().toStdString();
        ++checked;
    }
    // Keeps the test from passing on an empty or nearly empty list.
    EXPECT_GT(checked, 300);
}

}  // namespace
}  // namespace kalendo::widgets
