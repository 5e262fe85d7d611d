#include <string>
#include <vector>

#include "Installed.h"
#include "tests/calendar/PickerFixture.h"

// The picker's texts are its own and fixed: with the widgets' German catalogue installed, its
// day names, week header and status line stay as they are.

namespace kalendo::test {

class PickerUnderCatalogue : public PickerTest {};

TEST_F(PickerUnderCatalogue, KeepsItsFixedTexts) {
    const Installed german("de_DE");
    ASSERT_NE(german.translator, nullptr);
    frmCalendar& form = Open(CivilDay(2003, 9, 24), {.ShowWeeks = true});
    std::vector<std::string> days;
    for (int16_t i = 0; i < 7; ++i) days.push_back(form.grdDays.DayCaption(i));
    EXPECT_EQ(days, (std::vector<std::string>{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    EXPECT_EQ(form.grdDays.weekHeaderText(), QStringLiteral("Wk"));
    EXPECT_EQ(form.lblDate(42).Caption(), "[Today]   Wednesday - September 24, 2003");
}

}  // namespace kalendo::test

namespace kalendo::test {

// Under the user's German locale (the test PickerHeardInGerman runs this under LANG=de_DE.UTF-8),
// the catalogue the demo installs for that locale makes the picker say its controls in German,
// while the texts it shows stay its own.
TEST_F(PickerUnderCatalogue, SaysItsControlsInTheUsersLanguage) {
    if (QLocale().language() != QLocale::German) GTEST_SKIP() << "runs under LANG=de_DE.UTF-8 (test PickerHeardInGerman)";
    QTranslator* german = installTranslator(*QCoreApplication::instance());
    ASSERT_NE(german, nullptr);
    frmCalendar& form = Open(CivilDay(2003, 9, 24) + kTestTime, {.ShowTime = true, .ShowWeeks = true});
    EXPECT_EQ(form.cmbMonth.accessibleName(), QStringLiteral("Monat"));
    EXPECT_EQ(form.txtHours.accessibleName(), QStringLiteral("Stunden"));
    EXPECT_EQ(form.lblDate(42).accessibleName(), QStringLiteral("Zu heute wechseln; angezeigt: Mittwoch, 24. September 2003"));
    EXPECT_EQ(form.grdDays.weekHeaderText(), QStringLiteral("Wk"));
    EXPECT_EQ(form.lblDate(42).Caption().rfind("[Today]   ", 0), 0u) << form.lblDate(42).Caption();
    // The reason for a refused time is a whole German sentence, its noun capitalised.
    form.txtMin.SetText("60");
    Click(form.cmdSelect);
    EXPECT_EQ(form.txtMin.accessibleDescription(), QStringLiteral("Keine Uhrzeit: Minuten reichen von 00 bis 59"));
    QCoreApplication::removeTranslator(german);
    delete german;
}

}  // namespace kalendo::test
