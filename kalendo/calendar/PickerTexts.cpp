/*
 * Supplies the picker's weekday, month and date texts, fixed English ones or the locale's own.
 * QLocale() is read again on each call, so a new default locale takes effect with the next text.
 */
#include "kalendo/calendar/PickerTexts.h"

#include <QLocale>

#include "kalendo/widgets/QtDates.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo::picker {

namespace {

const char* const kDayCaptions[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

}  // namespace

bool UsesEnglishTexts() {
    const QLocale locale;
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

std::string DayCaption(std::chrono::weekday day) {
    // c_encoding runs from 0 for Sunday to 6 for Saturday, the order of the table.
    if (UsesEnglishTexts()) return kDayCaptions[day.c_encoding()];
    // Qt numbers the days 1 Monday ... 7 Sunday.
    return QLocale().dayName(static_cast<int>(day.iso_encoding()), QLocale::ShortFormat).toStdString();
}

std::string MonthCaption(int month) {
    if (UsesEnglishTexts()) return MonthName(month);
    return QLocale().standaloneMonthName(month, QLocale::LongFormat).toStdString();
}

std::string StatusLineDate(DateValue date) {
    if (UsesEnglishTexts()) return Format(date, "dddd - mmmm d, yyyy");
    return QLocale().toString(widgets::ToQDate(date.ToYearMonthDay()), QLocale::LongFormat).toStdString();
}

}  // namespace kalendo::picker
