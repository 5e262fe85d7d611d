#pragma once

#include <QLocale>

#include "kalendo/Week.h"

namespace kalendo::widgets {

// The week rule of a QLocale: its first day of the week, and the fewest days of the new year
// that its territory's week 1 holds. The C locale gives ISO 8601.
WeekRule LocaleWeekRule(const QLocale& locale);

}  // namespace kalendo::widgets
