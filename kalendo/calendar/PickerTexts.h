#pragma once

#include <QString>
#include <chrono>
#include <string>

#include "kalendo/platform/datelib/DateValue.h"

namespace kalendo::picker {

// The picker's names of days and months and its status-line date, in the user's language
// (QLocale()): the English texts the picker has always shown when that language is English or
// the locale is C or POSIX, the locale's own names otherwise. The texts the picker writes into
// its caller's box never change with the language: callers read them back.
bool UsesEnglishTexts();
// The day-name header of a column: "Sun" ... "Sat", or the locale's short name.
std::string DayCaption(std::chrono::weekday day);
// A month list entry: "January" ... "December", or the locale's name of the month on its own.
std::string MonthCaption(int month);
// The date on the status line: "Saturday - March 15, 2003", or the locale's long date.
std::string StatusLineDate(DateValue date);

// A date as a screen reader says it: "Saturday, 15 March 2003", or the locale's long date.
QString SpokenDate(DateValue date);

// The windows write every number (days, weeks, years, times, results) in Latin digits, in every
// language: their texts are read back by the date library, whose readers take Latin digits only,
// and one window never mixes two sets of digits. This turns any other decimal digits of a text
// (Arabic-Indic ones from an Arabic locale's long date, say) into Latin ones.
QString LatinDigits(QString text);

}  // namespace kalendo::picker
