#pragma once

#include <QColor>

namespace kalendo::widgets {

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same) to 21 (black on
// white): the lighter relative luminance plus 0.05 over the darker plus 0.05.
double ContrastRatio(const QColor& a, const QColor& b);

// `wanted` where it has at least `ratio` against `background`, else the nearest mix of it with
// black or white (whichever reaches further from the background) that has it.
QColor Readable(const QColor& wanted, const QColor& background, double ratio);

// The ratios the month view keeps: text against its background, and the selection and focus rings
// against the cells around them. Text is drawn at the enhanced ratio, so that the softened edges
// of small anti-aliased glyphs still keep the required one.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kDrawnTextContrast = 7.0;
inline constexpr double kMarkContrast = 3.0;

}  // namespace kalendo::widgets
