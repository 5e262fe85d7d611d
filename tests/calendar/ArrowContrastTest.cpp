#include <QApplication>
#include <QImage>
#include <ostream>
#include <string>

#include "kalendo/calendar/Contrast.h"
#include "tests/calendar/PickerFixture.h"
#include "tests/calendar/Themes.h"

namespace kalendo::test {
namespace {

using picker::ContrastRatio;

// A dark scheme as qt6ct's "darker" gives it: mid-grey buttons, under which black arrows measured
// only about 3:1.
QPalette QtCtDarkPalette() {
    QPalette dark = DarkPalette();
    dark.setColor(QPalette::Window, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Button, QColor(0x5c, 0x5c, 0x5c));
    dark.setColor(QPalette::ButtonText, QColor(0xff, 0xff, 0xff));
    dark.setColor(QPalette::Light, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Midlight, QColor(0x70, 0x70, 0x70));
    dark.setColor(QPalette::Mid, QColor(0x4a, 0x4a, 0x4a));
    return dark;
}

struct Theme {
    const char* name;
    QPalette palette;
    const char* styleSheet;
};

void PrintTo(const Theme& theme, std::ostream* os) { *os << theme.name; }

// The picker's four arrow buttons in a theme, measured on their grabbed pixels: the arrow's own
// colour (the pixel of the triangle that stands out most) against the button's face beside it.
class ArrowContrast : public PickerTest, public ::testing::WithParamInterface<Theme> {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        palette_ = QApplication::palette();
        QApplication::setPalette(GetParam().palette);
        qApp->setStyleSheet(QString::fromLatin1(GetParam().styleSheet));
    }
    void TearDown() override {
        qApp->setStyleSheet(QString());
        QApplication::setPalette(palette_);
        PickerTest::TearDown();
    }

private:
    QPalette palette_;
};

TEST_P(ArrowContrast, ArrowsStandOutFromTheirButtons) {
    frmCalendar& form = Open(CivilDay(2003, 3, 15), {.ShowYear = true});
    for (auto* pair : {&form.cmdMonPrevNext, &form.cmdYRPrevNext}) {
        for (const int16_t index : {0, 1}) {
            picker::ArrowButton& button = (*pair)(index);
            const QImage image = button.grab().toImage();
            const QPoint middle = image.rect().center();
            // The triangle is 6 x 14 pixels in the middle; the face is sampled above and below it.
            const QRect arrow(middle.x() - 4, middle.y() - 8, 9, 17);
            const QColor above = image.pixelColor(middle.x(), middle.y() - 10);
            const QColor below = image.pixelColor(middle.x(), middle.y() + 10);
            QColor ink = above;
            for (int y = arrow.top(); y <= arrow.bottom(); ++y) {
                for (int x = arrow.left(); x <= arrow.right(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    if (ContrastRatio(pixel, above) > ContrastRatio(ink, above)) ink = pixel;
                }
            }
            const std::string which = std::string(pair == &form.cmdMonPrevNext ? "month " : "year ") +
                                      (index == 0 ? "back" : "on");
            EXPECT_EQ(ink.rgb(), button.ArrowColor().rgb())
                << which << ": the arrow is drawn in the button-text colour";
            EXPECT_GE(ContrastRatio(ink, above), picker::kMarkContrast) << which << " against the face above it";
            EXPECT_GE(ContrastRatio(ink, below), picker::kMarkContrast) << which << " against the face below it";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ArrowContrast,
                         ::testing::Values(Theme{"Light", QPalette(), ""}, Theme{"DarkPalette", DarkPalette(), ""},
                                           Theme{"QtCtDark", QtCtDarkPalette(), ""},
                                           Theme{"DarkStyleSheet", QPalette(), kDarkStyleSheet}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalendo::test
