// The date field's popup on a real X server with no window manager: where it opens at the
// screen's edges, and how a click outside closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "kalendo/CalendarWidget.h"
#include "kalendo/DateEdit.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/Environment.h"
#include "tests/xvfb/XvfbServer.h"

namespace kalendo {
namespace {

// Places a small window with a date field at a given spot on the screen and compares the popup's
// place with the field's, both in screen coordinates.
class DateEditOnXvfb : public ::testing::Test {
protected:
    // Without Xvfb the skip leaves here before the field is made, and the test body does not run.
    // The field is 160 wide in a window of 200, which leaves a strip at its right that a test can
    // click.
    void SetUp() override {
        if (!xvfb::XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not on the PATH; install it (package xvfb)";
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        screen = QGuiApplication::primaryScreen()->availableGeometry();
        edit = new DateEdit(&window);
        edit->resize(160, edit->sizeHint().height());
        window.resize(200, 60);
    }

    // The window with the field placed at `at` on the screen, shown and the field focused.
    void ShowAt(QPoint at) {
        window.move(at);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        edit->setFocus();
        // Runs the event loop for a moment, so that the activation and focus events from the
        // server are handled before any key is sent.
        QTest::qWait(50);
    }

    QRect Popup() const { return edit->calendar()->window()->frameGeometry(); }

    environment::ScopedPin today{DateFromText("03/15/2003") + 0.5};
    QRect screen;
    QWidget window;
    DateEdit* edit = nullptr;
};

TEST_F(DateEditOnXvfb, OpensBelowTheFieldWhereThereIsRoom) {
    ShowAt({100, 100});
    QTest::keyClick(edit->lineEdit(), Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isPopupVisible(); }));
    EXPECT_EQ(Popup().top(), edit->mapToGlobal(QPoint(0, edit->height())).y());
    EXPECT_EQ(Popup().left(), edit->mapToGlobal(QPoint(0, 0)).x());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(edit->isPopupVisible());
    EXPECT_EQ(QApplication::focusWidget(), edit->lineEdit());
}

TEST_F(DateEditOnXvfb, OpensAboveOrShiftedWhereTheScreenEnds) {
    // On a screen of 1280 by 1024 this is the point (1159, 953). The field, 160 wide, runs past
    // the right edge, so a popup aligned with its left side needs shifting, and little height is
    // left below.
    ShowAt({screen.right() - 120, screen.bottom() - 70});
    edit->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isPopupVisible(); }));
    // QRect::bottom() is the last row inside the rectangle, so one more gives the row where the
    // field has to begin.
    EXPECT_EQ(Popup().bottom() + 1, edit->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_LE(Popup().right(), screen.right());
    EXPECT_GE(Popup().left(), screen.left());
    edit->hidePopup();
}

TEST_F(DateEditOnXvfb, AClickOutsideClosesItWithoutAChange) {
    ShowAt({100, 100});
    edit->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isPopupVisible(); }));
    // Moves the calendar to 16 March, so that the field's unchanged date at the end shows the move
    // was dropped.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // A real click of the X server's pointer on the field's window, outside the popup.
    const QPoint outside = window.mapToGlobal(QPoint(190, 10));
    // The point lies to the right of the field, which ends at 160. If the popup covered it, the
    // click would land inside and prove nothing.
    ASSERT_FALSE(Popup().contains(outside));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(outside.x()),
                                                           QString::number(outside.y()), QStringLiteral("click"),
                                                           QStringLiteral("1")}),
              0)
        << "xdotool failed; scripts/setup installs it";
    // The click comes from another process through the server, so its effect has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !edit->isPopupVisible(); }));
    EXPECT_EQ(edit->date(), QDate(2003, 3, 15));
    EXPECT_EQ(QApplication::focusWidget(), edit->lineEdit());
}

// On a real X server the focus and the popup's grab are given back by the window system: deleting
// the field with an edited text and the focus in it, or with its popup open, must not call back
// into it.
TEST_F(DateEditOnXvfb, DeletingItWithTheFocusOrThePopupIsSafe) {
    ShowAt({100, 100});
    for (const bool popup : {false, true}) {
        auto* field = new DateEdit(&window);
        field->move(0, 30);
        field->show();
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field->lineEdit(); }));
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), QStringLiteral("4/1/2003"));
        if (popup) {
            field->showPopup();
            ASSERT_TRUE(QTest::qWaitFor([&] { return field->isPopupVisible(); }));
        }
        int emitted = 0;
        QObject::connect(field, &DateEdit::dateChanged, [&] { ++emitted; });
        QObject::connect(field, &DateEdit::editingFinished, [&] { ++emitted; });
        delete field;
        QTest::qWait(50);
        EXPECT_EQ(emitted, 0) << (popup ? "with the popup open" : "with the focus in the field");
    }
}

}  // namespace
}  // namespace kalendo
