// The picker on a real X server with no window manager: nothing activates a new window there, so
// the picker has to be right without Activate; keys go to the focused control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "tests/calendar/PickerFixture.h"
#include "tests/calendar/PickerLayout.h"
#include "tests/xvfb/XvfbServer.h"

namespace kalendo::test {
namespace {

// Keys pressed on the picker go to the control that has its focus.
void Key(frmCalendar& form, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) {
        QWidget* focused = form.focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &form, key);
    }
}

void Type(frmCalendar& form, const char* text) {
    QWidget* focused = form.focusWidget();
    QTest::keyClicks(focused != nullptr ? focused : &form, text);
}

// The picker in front: the modal window shown last.
frmCalendar* ShownPicker() { return dynamic_cast<frmCalendar*>(QApplication::activeModalWidget()); }

class PickerOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb::XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not on the PATH; install it (package xvfb)";
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        pin_.emplace(CivilDay(2003, 3, 15) + kTestTime);
        ::testing::internal::CaptureStderr();
        capturing_ = true;
    }

    void TearDown() override {
        if (!capturing_) return;
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors.find("event handler failed"), std::string::npos) << errors;
    }

    // Calls ShowCalendar on `box` and runs `steps` on the picker once the server has mapped it.
    // A picker that the steps leave open fails the test and is hidden, so that the call returns.
    static void Show(TextControl& box, const PickerOptions& options, const std::function<void(frmCalendar&)>& steps) {
        bool ran = false;
        QTimer inside;
        inside.setSingleShot(true);
        QObject::connect(&inside, &QTimer::timeout, [&] {
            ran = true;
            frmCalendar* picker = ShownPicker();
            if (picker == nullptr || !QTest::qWaitForWindowExposed(picker)) {
                ADD_FAILURE() << "no picker was mapped";
                return;
            }
            steps(*picker);
            if (picker->isVisible()) {
                ADD_FAILURE() << "the picker is still open";
                picker->Hide();
            }
        });
        inside.start(0);
        cfCalendar::ShowCalendar(box, options.ShowTime, options.ShowYear, options.ShowWeeks, options.cfFirstday);
        EXPECT_TRUE(ran) << "the picker was not shown";
    }

private:
    std::optional<environment::ScopedPin> pin_;
    bool capturing_ = false;
};

struct LayoutCase {
    const char* name;
    PickerOptions options;
};

TEST_F(PickerOnXvfb, LaysOutTheOptionsBeforeTheFirstPaint) {
    const LayoutCase cases[] = {
        {"Nothing", {}},
        {"Weeks", {.ShowWeeks = true}},
        {"Year", {.ShowYear = true}},
        {"Time", {.ShowTime = true}},
        {"All", {.ShowTime = true, .ShowYear = true, .ShowWeeks = true}},
    };
    for (const LayoutCase& c : cases) {
        // ShowCalendar takes the shared picker that is there, not yet loaded.
        const FirstPaint paint(*SharedCalendar().Get());
        std::optional<PickerLayout> mapped;
        PlainText box("03/15/2003");
        Show(box, c.options, [&](frmCalendar& form) {
            if (!QTest::qWaitFor([&] { return paint.layout.has_value(); })) ADD_FAILURE() << c.name << ": no paint";
            mapped = LayoutOf(form);
            EXPECT_EQ(form.frameGeometry(), form.geometry()) << "a frame, with no window manager";
            Key(form, Qt::Key_Escape);
        });
        EXPECT_EQ(paint.layout, LayoutFor(c.options)) << c.name << ", at the first paint";
        EXPECT_EQ(mapped, LayoutFor(c.options)) << c.name << ", mapped";
        // Escape gives back the start, with the time of day when the caller asked for it.
        EXPECT_EQ(box.Text(), c.options.ShowTime ? "3/15/2003 10:30:15" : "03/15/2003") << c.name;
    }
}

struct KeysCase {
    const char* name;
    PickerOptions options;
    std::function<void(frmCalendar&)> keys;
    const char* written;
};

// From 15 March 2003 at 10:30:15; the focus starts in the month list, where the arrows walk the days.
TEST_F(PickerOnXvfb, EndsByKeys) {
    const KeysCase cases[] = {
        {"EscapeGivesBackTheStart", {.ShowYear = true},
         [](frmCalendar& f) {
             Key(f, Qt::Key_Right, 2);
             Key(f, Qt::Key_Escape);
         },
         "03/15/2003"},
        {"EnterGivesTheShownDate", {},
         [](frmCalendar& f) {
             Key(f, Qt::Key_Right, 2);
             Key(f, Qt::Key_Return);
         },
         "03/17/2003"},
        // From the month list: next month, previous year, year list, next year, day grid, then
        // hours, minutes and seconds with their buttons, Ok.
        {"OkByTabAndSpace", {.ShowTime = true, .ShowYear = true},
         [](frmCalendar& f) {
             Key(f, Qt::Key_Right);
             Key(f, Qt::Key_Tab, 15);
             EXPECT_EQ(f.focusWidget(), &f.cmdSelect);
             Key(f, Qt::Key_Space);
         },
         "3/16/2003 10:30:15"},
        {"EnterInTheHoursIsOk", {.ShowTime = true, .ShowYear = true},
         [](frmCalendar& f) {
             Key(f, Qt::Key_Tab, 6);
             EXPECT_EQ(f.focusWidget(), &f.txtHours);
             Type(f, "08");
             Key(f, Qt::Key_Return);
         },
         "3/15/2003 08:30:15"},
    };
    for (const KeysCase& c : cases) {
        PlainText box("03/15/2003");
        Show(box, c.options, c.keys);
        EXPECT_EQ(box.Text(), c.written) << c.name;
    }
}

// A second ShowCalendar from a timer while the first picker is shown opens a picker of its own;
// the first one, its options and its result stay as they were.
TEST_F(PickerOnXvfb, ACallFromATimerWhileAPickerIsShown) {
    PlainText first("03/15/2003"), second("7/4/2010");
    bool secondEnded = false;
    QTimer secondCall;
    secondCall.setSingleShot(true);
    QObject::connect(&secondCall, &QTimer::timeout, [&] {
        try {
            Show(second, {}, [](frmCalendar& inner) {
                EXPECT_EQ(inner.txtCurDate.Text(), "07/04/2010");
                EXPECT_EQ(LayoutOf(inner), LayoutFor({}));
                Key(inner, Qt::Key_Right);
                Key(inner, Qt::Key_Return);
            });
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the second call failed: " << error.what();
        }
        secondEnded = true;
    });
    const PickerOptions options{.ShowYear = true, .ShowWeeks = true};
    Show(first, options, [&](frmCalendar& outer) {
        Key(outer, Qt::Key_Right);
        secondCall.start(0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return secondEnded; })) << "the second call did not end";
        EXPECT_EQ(ShownPicker(), &outer);
        EXPECT_TRUE(outer.ShowYear && outer.ShowWeeks && !outer.ShowTime);
        EXPECT_EQ(LayoutOf(outer), LayoutFor(options));
        EXPECT_EQ(outer.txtCurDate.Text(), "3/16/2003");
        Key(outer, Qt::Key_Return);
    });
    EXPECT_EQ(first.Text(), "03/16/2003");
    EXPECT_EQ(second.Text(), "07/05/2010");
    EXPECT_FALSE(SharedCalendar().Exists());
}

}  // namespace
}  // namespace kalendo::test
