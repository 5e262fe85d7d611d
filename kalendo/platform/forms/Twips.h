#pragma once

#include <QRect>

#include "kalendo/platform/forms/FormsExport.h"
class QWidget;

namespace kalendo::forms {

// Places and sizes are in twips, 1/1440 inch. This is the one place that turns them into
// pixels, at the primary screen's logical DPI: 15 twips a pixel at 96 DPI.
KALENDO_FORMS_EXPORT int TwipsToPixels(double twips);
KALENDO_FORMS_EXPORT double PixelsToTwips(double pixels);
KALENDO_FORMS_EXPORT QRect TwipsToPixels(double left, double top, double width, double height);

// Where a rectangle laid out from the container's left edge lies on a container laid out right
// to left: as far from its right edge (width - left - its width); unchanged left to right. The
// same turn takes a placed rectangle back to its layout, so windows keep their twips tables in
// every direction. The direction is the widget's own, inherited from its container.
KALENDO_FORMS_EXPORT QRect Mirrored(const QWidget& widget, const QRect& rect);

// The primary screen's size in twips.
class KALENDO_FORMS_EXPORT Screen {
public:
    static double Width();
    static double Height();
};

}  // namespace kalendo::forms
