#include <QImage>

#include "kalendo/platform/forms/Colors.h"
#include "tests/demo/KalendoFixture.h"

namespace kalendo::test {
namespace {

// The frames' border lines show whole: no control inside paints over them. At every scale
// factor and font DPI (the suite runs this again under QT_SCALE_FACTOR and QT_FONT_DPI).
TEST_F(KalendoTest, FrameBordersShowWhole) {
    Start(2025, 12, 21);
    for (forms::Frame* frame : {&form->Frame1, &form->Frame2}) {
        const QImage image = frame->grab().toImage();
        const double ratio = image.devicePixelRatio();
        // The shadow line of the bottom border, two pixels above the frame's bottom edge.
        const int row = static_cast<int>((frame->height() - 2) * ratio);
        const QColor shadow = forms::ToQColor(forms::ButtonShadow);
        int covered = 0;
        for (int x = static_cast<int>(2 * ratio); x < static_cast<int>((frame->width() - 4) * ratio); ++x) {
            if (image.pixelColor(x, row).rgb() != shadow.rgb()) ++covered;
        }
        EXPECT_EQ(covered, 0) << frame->Caption() << ": " << covered << " pixels of the bottom border are covered";
    }
}

}  // namespace
}  // namespace kalendo::test
