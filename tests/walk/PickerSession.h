#pragma once

#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "kalendo/calendar/cfCalendar.h"
#include "kalendo/calendar/frmCalendar.h"
#include "tests/dates/TestSupport.h"
#include "tests/walk/HandlerErrors.h"

namespace kalendo::walk {

// Opens the picker through ShowCalendar on `box` and runs `inside` on it while it is shown; the
// picker is then closed with Escape. Returns what failed handlers reported meanwhile.
inline std::string WithPicker(testing::FakeText& box, bool showYear, const std::function<void(frmCalendar&)>& inside) {
    HandlerErrors errors;
    QTimer::singleShot(0, [&] {
        frmCalendar& picker = *SharedCalendar().Get();
        inside(picker);
        QTest::keyClick(picker.windowHandle(), Qt::Key_Escape);
        if (picker.isVisible()) picker.Hide();
    });
    cfCalendar::ShowCalendar(box, false, showYear, true, DateValue{});
    return errors.Since().value_or("");
}

}  // namespace kalendo::walk
