#pragma once

#include <QEvent>
#include <QObject>
#include <optional>
#include <ostream>

#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/platform/forms/Twips.h"
#include "tests/calendar/PickerOptions.h"

namespace kalendo::test {

// What the options change in the picker's layout, places in whole pixels.
struct PickerLayout {
    bool weekColumn = false;  // the week numbers and their header shown
    bool yearList = false;
    bool yearButtons = false;
    bool timeFields = false;
    int okTop = 0;
    int statusTop = 0;
    // The client area's height. Without the time fields the window is made 4800 twips high, frame
    // included; before the window system has put a frame round it (before it is mapped, and
    // always without a window manager) that is all client area.
    int clientHeight = 0;

    bool operator==(const PickerLayout&) const = default;
};

inline void PrintTo(const PickerLayout& layout, std::ostream* os) {
    *os << "{week column " << (layout.weekColumn ? "shown" : "hidden") << ", year list " << (layout.yearList ? "enabled" : "disabled")
        << ", year buttons " << (layout.yearButtons ? "shown" : "hidden") << ", time fields "
        << (layout.timeFields ? "shown" : "hidden") << ", Ok at " << layout.okTop << " px, status line at "
        << layout.statusTop << " px, client area " << layout.clientHeight << " px high}";
}

inline PickerLayout LayoutOf(const frmCalendar& form) {
    PickerLayout layout;
    layout.weekColumn = form.grdDays.WeekNumbersVisible();
    layout.yearList = form.cmbYear.Enabled();
    layout.yearButtons = form.cmdYRPrevNext(0).Visible() && form.cmdYRPrevNext(1).Visible();
    layout.timeFields = form.fraTime.Visible();
    layout.okTop = form.cmdSelect.Widget().y();
    layout.statusTop = form.lblDate(42).Widget().y();
    layout.clientHeight = form.height();
    return layout;
}

// The layout the options ask for, on a window with no frame yet: without the time fields Ok and
// the status line move up to where the fields would be, and the window is 4800 twips high.
inline PickerLayout LayoutFor(const PickerOptions& options) {
    using forms::TwipsToPixels;
    return {
        .weekColumn = options.ShowWeeks,
        .yearList = options.ShowYear,
        .yearButtons = options.ShowYear,
        .timeFields = options.ShowTime,
        .okTop = TwipsToPixels(options.ShowTime ? 4575 : 3795),
        .statusTop = TwipsToPixels(options.ShowTime ? 4605 : 3795),
        .clientHeight = TwipsToPixels(options.ShowTime ? 5475 : 4800),
    };
}

// Takes the picker's layout when the picker is first painted.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(frmCalendar& form) : form_(form) { form_.installEventFilter(this); }

    std::optional<PickerLayout> layout;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &form_ && event->type() == QEvent::Paint && !layout) layout = LayoutOf(form_);
        return false;
    }

private:
    frmCalendar& form_;
};

}  // namespace kalendo::test
