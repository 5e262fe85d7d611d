// The month view on a real X server: the pixels the server shows of a view with a palette of its
// own, beside a neighbour that keeps the application's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTest>

#include "kalendo/widgets/Contrast.h"
#include "tests/calendar/Themes.h"
#include "tests/widgets/MonthViewOwner.h"
#include "tests/xvfb/XvfbServer.h"

namespace kalendo::test {
namespace {

using namespace std::chrono;

// Two views of the same day share one window and only one gets a palette, so a colour leaking
// either way shows up as a wrong pixel.
TEST(MonthViewOnXvfb, ItsOwnPaletteOnTheScreen) {
    if (!xvfb::XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not on the PATH; install it (package xvfb)";
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // Declared after the window and so destroyed before it: the views leave their parent before it
    // would delete its remaining children.
    MonthViewOwner dark(sys_days{2026y / February / 10}), plain(sys_days{2026y / February / 10});
    dark.view.setPalette(DarkPalette());
    layout->addWidget(&dark.view);
    layout->addWidget(&plain.view);
    window.move(40, 40);
    window.resize(800, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Exposure does not promise that the painted pixels have reached the screen yet.
    QTest::qWait(100);

    const auto onScreen = [](widgets::MonthView& view, QPoint at) {
        const QPoint global = view.mapToGlobal(at);
        // Window 0 is the whole screen, hence the global coordinates.
        return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    const int selected = dark.month.SelectedCell();
    // The 11th, next to the selected 10th, has no selection ring and shows the plain cell colour.
    const QRect cell = dark.view.cellRect(selected + 1), ringed = dark.view.cellRect(selected);
    EXPECT_EQ(onScreen(dark.view, cell.topLeft() + QPoint(2, 2)), DarkPalette().color(QPalette::Base));
    // The dark view's cell rectangle serves here too, as the layout gives both views like sizes.
    EXPECT_EQ(onScreen(plain.view, cell.topLeft() + QPoint(2, 2)), QApplication::palette().color(QPalette::Base));
    // At mid-height, two pixels in, the point lies on the ring's left side.
    const QColor ring = onScreen(dark.view, QPoint(ringed.left() + 2, ringed.center().y()));
    EXPECT_GE(widgets::ContrastRatio(ring, DarkPalette().color(QPalette::Base)), widgets::kMarkContrast);
}

}  // namespace
}  // namespace kalendo::test
