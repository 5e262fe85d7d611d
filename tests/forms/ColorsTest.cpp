/*
 * Checks how ToQColor turns a 32-bit colour number into a QColor. A plain number is split into its
 * bytes, a number with the top bit set picks a role of the application's palette, and an index
 * past the last system colour throws.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <stdexcept>

#include "kalendo/platform/forms/Colors.h"

namespace kalendo::forms {
namespace {

TEST(Colors, PlainColoursAreBlueGreenRed) {
    struct Case {
        uint32_t color;
        QColor expected;
    };
    // Red is the lowest byte and blue the highest of the three: 0x00123456 gives red 0x56, green
    // 0x34 and blue 0x12.
    for (const Case c : {Case{Red, QColor(255, 0, 0)}, Case{0x00C0FFFF, QColor(255, 255, 192)},
                         Case{0x00FF0000, QColor(0, 0, 255)}, Case{0x00123456, QColor(0x56, 0x34, 0x12)},
                         Case{Black, QColor(0, 0, 0)}}) {
        EXPECT_EQ(ToQColor(c.color), c.expected) << std::hex << c.color;
    }
}

TEST(Colors, SystemColoursComeFromThePalette) {
    const QPalette palette = QApplication::palette();
    struct Case {
        uint32_t color;
        QPalette::ColorRole role;
    };
    for (const Case c : {Case{WindowBackground, QPalette::Base}, Case{WindowText, QPalette::Text},
                         Case{ButtonFace, QPalette::Button}, Case{ButtonShadow, QPalette::Dark},
                         Case{ButtonText, QPalette::ButtonText}, Case{ButtonHighlight, QPalette::Light}}) {
        EXPECT_EQ(ToQColor(c.color), palette.color(QPalette::Active, c.role)) << std::hex << c.color;
    }
    // The window background and the button shadow must differ, or windows lose their look.
    EXPECT_NE(ToQColor(WindowBackground), ToQColor(ButtonShadow));
}

TEST(Colors, UnknownSystemColourIsAnError) {
    // 0x18 is 24, the last index that exists; 0x19 below is 25, the first that must throw.
    EXPECT_NO_THROW(ToQColor(0x80000018));
    try {
        ToQColor(0x80000019);
        FAIL() << "index 25 accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "system colour index 25 does not exist; system colours are 0x80000000 plus 0 to 24");
    }
}

}  // namespace
}  // namespace kalendo::forms
