#pragma once

#include <QRect>

namespace kalendo::forms {

// Places and sizes are in twips, 1/1440 inch. This is the one place that turns them into
// pixels, at the primary screen's logical DPI: 15 twips a pixel at 96 DPI.
int TwipsToPixels(double twips);
double PixelsToTwips(double pixels);
QRect TwipsToPixels(double left, double top, double width, double height);

// The primary screen's size in twips.
class Screen {
public:
    static double Width();
    static double Height();
};

}  // namespace kalendo::forms
