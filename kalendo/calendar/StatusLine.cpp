#include "kalendo/calendar/StatusLine.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo::picker {

namespace {

// Below this the text is no longer legible; the line is clipped instead.
constexpr double kSmallestPoints = 6.0;

int WidestLine(const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int32_t weekday = 1; weekday <= 7; ++weekday) {
        for (int32_t month = 1; month <= 12; ++month) {
            const std::string line = "[Today]   " + WeekdayName(weekday) + " - " + MonthName(month) + " 28, 2000";
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
        }
    }
    return widest;
}

}  // namespace

QFont StatusLineFont(const QFont& font, int width) {
    QFont fitted = font;
    while (WidestLine(fitted) > width && fitted.pointSizeF() - 0.5 >= kSmallestPoints) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    }
    return fitted;
}

}  // namespace kalendo::picker
