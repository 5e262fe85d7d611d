#include "kalendo/calendar/StatusLine.h"

#include <QFontMetrics>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <map>
#include <utility>

#include "kalendo/calendar/PickerTexts.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo::picker {

namespace {

// Below this the text is no longer legible; the line is clipped instead.
constexpr double kSmallestPoints = 6.0;

// Every weekday falls on a two-digit day of every month of the years 2000 to 2006; the widest line
// is among theirs. Worked out once for each font and language.
int WidestLine(const QFont& font) {
    static std::map<std::pair<QString, QString>, int> known;
    const auto key = std::make_pair(font.toString(), QLocale().name());
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int32_t year = 2000; year <= 2006; ++year) {
        for (int32_t month = 1; month <= 12; ++month) {
            for (int32_t day = 22; day <= 28; ++day) {
                const std::string line = "[Today]   " + StatusLineDate(DateSerial(year, month, day));
                widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
            }
        }
    }
    known.emplace(key, widest);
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
