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
