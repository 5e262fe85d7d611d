/*
 * Paints the date picker in a light theme and two dark ones and measures, on the pixels drawn,
 * whether its texts and marks have enough contrast. The fixture sets the theme for the whole
 * application before a form is opened; each test then focuses the grid and grabs it as an image.
 * The grid's own rectangles say where to look: one pixel gives a background, and the most
 * contrasting pixel of an area stands for the glyph or line drawn there.
 */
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

enum class Theme { Light, DarkPalette, DarkStyleSheet };

void PrintTo(Theme theme, std::ostream* os) {
    *os << (theme == Theme::Light ? "light" : theme == Theme::DarkPalette ? "dark palette" : "dark style sheet");
}

// The colour in `area` that stands out most from `background`: a glyph's or a line's own colour.
QColor MostDistinct(const QImage& image, const QRect& area, const QColor& background) {
    // Starting from the background means that an area with nothing drawn in it returns the
    // background itself, so a missing text or ring fails the caller's check. Blended pixels at a
    // glyph's edges lose to its full colour.
    QColor best = background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (ContrastRatio(pixel, background) > ContrastRatio(best, background)) best = pixel;
        }
    }
    return best;
}

// The picker drawn in a theme, the grid focused; contrasts measured on the pixels drawn.
class ThemeContrast : public PickerTest, public ::testing::WithParamInterface<Theme> {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        // Saved before any change, for TearDown to restore. The light theme changes nothing and
        // runs with this palette.
        palette_ = QApplication::palette();
        if (GetParam() == Theme::DarkPalette) QApplication::setPalette(DarkPalette());
        if (GetParam() == Theme::DarkStyleSheet) qApp->setStyleSheet(kDarkStyleSheet);
    }
    void TearDown() override {
        // Both settings belong to the application and would colour later tests, so they are undone
        // whichever theme ran.
        qApp->setStyleSheet(QString());
        QApplication::setPalette(palette_);
        PickerTest::TearDown();
    }

    // The grid, focused, as it is painted.
    QImage Painted(frmCalendar& form) {
        // The focus ring that the second test measures is drawn only while the grid has the focus.
        TabTo(form, form.grdDays);
        return form.grdDays.grab().toImage();
    }

private:
    QPalette palette_;
};

TEST_P(ThemeContrast, DaysAndNamesAreReadable) {
    frmCalendar& form = Open(CivilDay(2003, 3, 15), {.ShowYear = true, .ShowWeeks = true});
    const QImage image = Painted(form);
    const picker::MonthGridView& grid = form.grdDays;
    for (int cell = 0; cell < 42; ++cell) {
        const QRect area = grid.CellRect(cell);
        // Below the caption and inside the rings of the selected day.
        const QColor background = image.pixelColor(area.center().x(), area.bottom() - 7);
        const QRect caption(area.left() + 2, area.top() + 2, 20, 15);
        EXPECT_GE(ContrastRatio(MostDistinct(image, caption, background), background), picker::kTextContrast)
            << "cell " << cell << " (" << grid.CellCaption(cell) << ")";
    }
    for (int column = 0; column < 7; ++column) {
        const QRect area = grid.DayRect(column);
        const QColor background = image.pixelColor(area.topLeft());
        EXPECT_GE(ContrastRatio(MostDistinct(image, area, background), background), picker::kTextContrast)
            << grid.DayCaption(column);
    }
    for (int row = 0; row < 6; ++row) {
        const QRect area = grid.WeekRect(row);
        const QColor background = image.pixelColor(area.topLeft());
        EXPECT_GE(ContrastRatio(MostDistinct(image, area, background), background), picker::kTextContrast)
            << "week " << grid.WeekCaption(row);
    }
}

TEST_P(ThemeContrast, SelectionAndFocusStandOutFromTheCells) {
    frmCalendar& form = Open(CivilDay(2003, 3, 15), {.ShowYear = true});
    const QImage image = Painted(form);
    const picker::MonthGridView& grid = form.grdDays;
    const int selected = CellOf(form, CivilDay(2003, 3, 15));
    // The 15th has fourteen days of its month before it, so a cell precedes it whichever weekday
    // starts the grid.
    const QRect area = grid.CellRect(selected), neighbour = grid.CellRect(selected - 1);
    const QColor cells = image.pixelColor(neighbour.center().x(), neighbour.bottom() - 7);
    const QColor inside = image.pixelColor(area.center().x(), area.bottom() - 7);
    // The selection ring, two pixels inside the border, against the other cells.
    const QColor selection = image.pixelColor(area.left() + 2, area.center().y());
    EXPECT_GE(ContrastRatio(selection, cells), picker::kMarkContrast);
    // The focus ring, a dotted line further in, against the selected day's own background.
    const QRect focusLine(area.left() + 4, area.top() + 6, 1, area.height() - 12);
    EXPECT_GE(ContrastRatio(MostDistinct(image, focusLine, inside), inside), picker::kMarkContrast);
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeContrast,
                         ::testing::Values(Theme::Light, Theme::DarkPalette, Theme::DarkStyleSheet),
                         [](const auto& info) {
                             // GoogleTest does not allow spaces in test names, so the texts of
                             // PrintTo cannot serve here.
                             return std::string(info.param == Theme::Light         ? "Light"
                                                : info.param == Theme::DarkPalette ? "DarkPalette"
                                                                                   : "DarkStyleSheet");
                         });

}  // namespace
}  // namespace kalendo::test
