#include <algorithm>
#include <stdexcept>
#include <string>

#include "kalendo/calendar/PickerTexts.h"
#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/core/Civil.h"
#include "kalendo/dates/WeekYear.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/environment/Environment.h"

namespace kalendo {

DateValue frmCalendar::ShownDate() const { return DateFromText(txtCurDate.Text()); }

void frmCalendar::SetShownDate(DateValue date) { txtCurDate.SetText(DateToText(date)); }

void frmCalendar::MoveShownDate(int32_t days) {
    const int64_t day = ShownDate().DayNumber() + days;
    if (day >= DateValue::kFirstDay && day <= DateValue::kLastDay) SetShownDate(DateValue::FromDayNumber(day));
}

void frmCalendar::txtCurDate_Change() {
    const std::string text = txtCurDate.Text();
    if (!IsDate(text)) return;
    if (!ShowYear) {
        // The year lock: month and day as shown, the year of PassDate.
        txtCurDate.SetText(Format(text, "mm/dd/") + Format(PassDate, "yyyy"));
        // A different text has been drawn by the Change it raised, before SetText returned.
        if (txtCurDate.Text() != text) return;
    }
    const DateValue shown = DateFromText(text);
    FillMonth(shown);
    lblDate(42).SetCaption("[Today]   " + picker::StatusLineDate(shown));
}

void frmCalendar::txtCurDate_KeyPress(int16_t& KeyAscii) {
    // The box is invisible and holds only what the handlers write.
    KeyAscii = 0;
}

void frmCalendar::FillMonth(DateValue d) {
    SelectYear(Year(d));

    cfFirstday = GetFirstDayOfYear(d);
    Grid.emplace(d.ToSysDays(), civil::WeekdayFromCode(WeekStart), Rule());
    Grid->LockYear(!ShowYear);

    Grid->SetToday(Date().ToSysDays());
    grdDays.SetMonth(*Grid);
    SelectedCell = static_cast<int16_t>(Grid->SelectedCell());

    cmbMonth.SetListIndex(Month(d) - 1);
}

DateValue frmCalendar::GetFirstDayOfYear(DateValue p) {
    const int32_t y = p != DateValue{} ? Year(p) : Year(CDate(PassDate));
    // Without one from the caller, weeks begin on the regional first day (Sunday under C).
    if (cfFirstWeekDay == 0) cfFirstWeekDay = static_cast<int16_t>(environment::FirstDayOfWeek());
    if (cfFirstWeekDay < 1 || cfFirstWeekDay > 7) {
        throw std::invalid_argument("cfFirstWeekDay is " + std::to_string(cfFirstWeekDay) +
                                    "; give a week start from 1 (Sunday) to 7 (Saturday), or 0 for the default");
    }
    // Week 1 of the year 100 may begin on 31 December 99, before the first date there is; 1 January
    // 100 stands for it, which numbers the same weeks.
    return DateValue::FromDayNumber(std::max<int64_t>(weekyear::FirstDayOfYear(y, cfFirstWeekDay), DateValue::kFirstDay));
}

WeekRule frmCalendar::Rule() const {
    return WeekRule::SixDay(civil::WeekdayFromCode(cfFirstWeekDay));
}

void frmCalendar::SelectYear(int32_t y) {
    for (int32_t i = 0; i < cmbYear.ListCount(); ++i) {
        if (cmbYear.ItemData(i) == y) {
            cmbYear.SetListIndex(i);
            return;
        }
    }
}

}  // namespace kalendo
