/*
 * Checks the conversion between twips and pixels, for single lengths and for a rectangle, and the
 * screen size in twips. The factor 15 used throughout holds only at 96 logical DPI.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "kalendo/platform/forms/Twips.h"

namespace kalendo::forms {
namespace {

// The offscreen platform's screen has 96 logical DPI: 15 twips a pixel.
TEST(Twips, FifteenTwipsAPixelAt96Dpi) {
    // Stops the test at another DPI, where the numbers below would not hold.
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
    struct Case {
        double twips;
        int pixels;
    };
    // Lengths round to the nearest pixel: 7 / 15 is about 0.47 and gives 0, 8 / 15 is about 0.53
    // and gives 1.
    for (const Case c : {Case{0, 0}, Case{15, 1}, Case{1440, 96}, Case{6495, 433}, Case{5175, 345}, Case{7, 0},
                         Case{8, 1}, Case{-300, -20}}) {
        EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips << " twips";
    }
    EXPECT_EQ(PixelsToTwips(433), 6495);
    EXPECT_EQ(TwipsToPixels(3120, 2430, 6495, 5175), QRect(208, 162, 433, 345));
}

TEST(Twips, ScreenSizeInTwips) {
    const QSize pixels = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(Screen::Width(), pixels.width() * 15.0);
    EXPECT_EQ(Screen::Height(), pixels.height() * 15.0);
}

}  // namespace
}  // namespace kalendo::forms
