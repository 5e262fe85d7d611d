#include "kalendo/calendar/cfCalendar.h"

#include <memory>
#include <string>
#include <string_view>

#include "kalendo/calendar/LineEditText.h"
#include "kalendo/calendar/PickDate.h"
#include "kalendo/widgets/QtDates.h"
#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo::cfCalendar {

namespace {

// The date library reads a time of day only as h:mm[:ss], so a date text with a colon has one.
bool CarriesTimeOfDay(std::string_view text) { return text.find(':') != std::string_view::npos; }

// The picker for one call. A shared picker that is loaded but hidden belongs to an earlier call
// that has left its Show and not yet unloaded it (a nested event loop can start this call in
// between): that picker is done, and this call starts from a fresh one rather than from its
// leftovers. A shared picker that is shown belongs to a call still waiting in its Show (this
// call comes from a timer, a socket or a nested event loop): this call opens a picker of its
// own and leaves that one, its options and its result alone.
std::shared_ptr<frmCalendar> PickerForThisCall() {
    if (SharedCalendar().Exists()) {
        const std::shared_ptr<frmCalendar> previous = SharedCalendar().Get();
        if (previous->Loaded() && previous->isVisible()) return forms::SharedForm<frmCalendar>::Create();
        if (previous->Loaded()) previous->Unload();
    }
    return SharedCalendar().Get();
}

// Shows the picker for the box and returns it once it has ended, still loaded.
std::shared_ptr<frmCalendar> RunPicker(TextControl& TxtBox, bool ShowTime, bool ShowYear, bool ShowWeeks,
                                       DateValue cfFirstday) {
    // Held until the end: the instance stays readable after its window has unloaded.
    std::shared_ptr<frmCalendar> picker = PickerForThisCall();
    picker->ShowTime = ShowTime;
    picker->ShowYear = ShowYear;
    picker->ShowWeeks = ShowWeeks;
    picker->cfFirstday = cfFirstday;

    const std::string text = TxtBox.Text();
    if (!text.empty() && IsDate(text)) {
        const DateValue date = DateFromText(text);
        picker->PassDate = CarriesTimeOfDay(text) ? date : date + Time().Linear();
    }

    picker->Show(forms::ShowStyle::Modal);
    return picker;
}

// The box's text for the picker's result; the caller's ShowTime decides the form (the picker
// has reset its own options on Ok).
std::string ResultText(const frmCalendar& picker, bool ShowTime) {
    return ShowTime ? CStr(picker.PassDate) : Format(picker.PassDate, "mm/dd/yyyy");
}

}  // namespace

void ShowCalendar(TextControl& TxtBox, bool ShowTime, bool ShowYear, bool ShowWeeks, DateValue cfFirstday) {
    const std::shared_ptr<frmCalendar> picker = RunPicker(TxtBox, ShowTime, ShowYear, ShowWeeks, cfFirstday);
    TxtBox.SetText(ResultText(*picker, ShowTime));
    picker->Unload();
}

void ShowCalendar(QLineEdit& TxtBox, bool ShowTime, bool ShowYear, bool ShowWeeks, DateValue cfFirstday) {
    LineEditText box(TxtBox);
    ShowCalendar(box, ShowTime, ShowYear, ShowWeeks, cfFirstday);
}

std::optional<QDate> PickDate(TextControl& box, bool showTime, bool showYear, bool showWeeks, DateValue firstDay) {
    const std::shared_ptr<frmCalendar> picker = RunPicker(box, showTime, showYear, showWeeks, firstDay);
    std::optional<QDate> chosen;
    if (picker->Chosen) {
        box.SetText(ResultText(*picker, showTime));
        chosen = widgets::ToQDate(CDate(picker->PassDate).ToYearMonthDay());
    }
    picker->Unload();
    return chosen;
}

std::optional<QDate> PickDate(QLineEdit& box, bool showTime, bool showYear, bool showWeeks, DateValue firstDay) {
    LineEditText text(box);
    return PickDate(text, showTime, showYear, showWeeks, firstDay);
}

}  // namespace kalendo::cfCalendar
