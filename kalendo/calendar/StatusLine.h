#pragma once

#include <QFont>

namespace kalendo::picker {

// The font for the status line, "[Today]   " and a date as "dddd - mmmm d, yyyy": `font`, made
// smaller in half points where needed so that the longest such line (the widest weekday and
// month names, a two-digit day) fits on one line `width` pixels wide. A date never wraps onto
// a second line that the status line has no room for.
QFont StatusLineFont(const QFont& font, int width);

}  // namespace kalendo::picker
