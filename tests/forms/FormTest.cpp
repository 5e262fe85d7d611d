/*
 * Exercises the life of a form: loading, showing, activating, modal display, unloading and the end
 * of the event loop, and also its measures in twips and its tab order. TestForm counts the
 * handlers the layer calls, and the tests compare those counts after the steps. A modal Show and
 * the event loop block the caller, so the steps that must happen meanwhile are queued on a timer
 * before the blocking call.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "kalendo/platform/controls/SendKeys.h"
#include "kalendo/platform/forms/CheckBox.h"
#include "kalendo/platform/forms/CommandButton.h"
#include "kalendo/platform/forms/Frame.h"
#include "kalendo/platform/forms/Label.h"
#include "kalendo/platform/forms/TextBox.h"
#include "tests/forms/CasePrinter.h"
#include "tests/forms/TestForm.h"

namespace kalendo::forms {
namespace {

using kalendo::test::PrintTo;

using test::TestForm;

// Runs `step` from the event loop once the modal Show has started.
void WhileModal(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

TEST(Form, LoadRunsOnceUntilUnloadAndAgainAfterIt) {
    TestForm form;
    int listened = 0;
    form.AddUnloadListener([&] { ++listened; });
    // Show then finds the window loaded already and must not run Form_Load again, so loads stays
    // 1.
    form.Load();
    form.Show();
    EXPECT_EQ(form.loads, 1);
    EXPECT_TRUE(form.Loaded());
    form.Unload();
    EXPECT_EQ(form.unloads, 1);
    EXPECT_EQ(listened, 1);
    EXPECT_FALSE(form.Loaded());
    EXPECT_TRUE(form.isHidden());
    form.Unload();
    EXPECT_EQ(form.unloads, 1) << "unloading an unloaded window ran Form_Unload";
    form.Show();
    EXPECT_EQ(form.loads, 2);
    form.Unload();
}

TEST(Form, ActivateWhenTheWindowBecomesActive) {
    TestForm form;
    ASSERT_TRUE(test::ShowActive(form));
    // At least one, since the platform may activate the window more than once.
    EXPECT_GE(form.activates, 1);
    form.Unload();
}

// Form_Showing runs whenever Show puts the window on the screen, before it is drawn, so that
// what must be right at the first paint does not wait for an activation that may never come.
TEST(Form, ShowingRunsEachTimeTheWindowIsAboutToAppear) {
    TestForm form;
    form.Show();
    EXPECT_EQ(form.showings, 1);
    EXPECT_FALSE(form.visibleWhenShowing);
    form.Show();
    EXPECT_EQ(form.showings, 1) << "a window that is shown already does not appear again";
    // A modal Show of a visible window throws, so it is hidden first. The Hide queued next ends
    // the modal Show, which would otherwise not return.
    form.Hide();
    WhileModal([&] { form.Hide(); });
    form.Show(ShowStyle::Modal);
    EXPECT_EQ(form.showings, 2);
    EXPECT_FALSE(form.visibleWhenShowing);
    form.Unload();
}

// One way for a modal window to go: end runs while it is shown, and unloaded tells whether the
// form must be unloaded afterwards or merely hidden.
struct ModalEnd {
    const char* name;
    std::function<void(TestForm&)> end;
    bool unloaded;
};

class ModalShow : public ::testing::TestWithParam<ModalEnd> {};

// Show with style 1 handles the application's events and returns once the window is hidden or unloaded.
TEST_P(ModalShow, ReturnsWhenTheWindowGoes) {
    TestForm form;
    bool ran = false;
    WhileModal([&] {
        ran = true;
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isModal());
        GetParam().end(form);
    });
    form.Show(ShowStyle::Modal);
    // Without this check, a Show that returned at once would skip the expectations in the queued
    // step unnoticed.
    EXPECT_TRUE(ran);
    EXPECT_TRUE(form.isHidden());
    EXPECT_EQ(form.Loaded(), !GetParam().unloaded);
    EXPECT_EQ(form.unloads, GetParam().unloaded ? 1 : 0);
    EXPECT_FALSE(form.isModal()) << "the window stays modal after its modal Show";
    // Needed after the Hide case; after the other two the form is unloaded already and Form_Unload
    // does not run again.
    form.Unload();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ModalShow,
    ::testing::Values(ModalEnd{"Hide", [](TestForm& f) { f.Hide(); }, false},
                      ModalEnd{"Unload", [](TestForm& f) { f.Unload(); }, true},
                      ModalEnd{"CloseBox", [](TestForm& f) { f.close(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Form, ModalShowOfAShownWindowIsAnError) {
    TestForm form;
    form.Show();
    EXPECT_THROW(form.Show(ShowStyle::Modal), std::logic_error);
    form.Unload();
}

TEST(Form, ClientAreaAndOuterSizeInTwips) {
    TestForm form;
    form.SetClientArea(3120, 2430, 6495, 5175);
    // At 15 twips a pixel, 3120 / 15 = 208, 2430 / 15 = 162, 6495 / 15 = 433 and 5175 / 15 = 345.
    EXPECT_EQ(form.geometry(), QRect(208, 162, 433, 345));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "a fixed border must not be resizable";
    form.SetHeight(4800);
    EXPECT_EQ(form.Height(), 4800);
    form.Move(1500, 750);
    EXPECT_EQ(form.Left(), 1500);
    EXPECT_EQ(form.Top(), 750);
}

// Controls in several containers, numbered out of their order of creation.
class TabOrderTest : public ::testing::Test {
protected:
    // The indexes run frame 0, label 1, first 2, second 3, hidden 4, third 5, check 6, one
    // sequence across the form and the frame. The frame and the label take no focus and hidden is
    // not visible, which leaves first, second, third and check.
    void SetUp() override {
        frame.Move(0, 0, 5000, 2000);
        frame.SetTabIndex(0);
        second.Move(100, 300, 1000, 315);
        second.SetTabIndex(3);
        first.Move(100, 800, 1000, 315);
        first.SetTabIndex(2);
        label.Move(100, 1300, 1000, 255);
        label.SetTabIndex(1);
        hidden.SetTabIndex(4);
        hidden.SetVisible(false);
        third.Move(100, 2500, 1000, 375);
        third.SetTabIndex(5);
        check.Move(1500, 2500, 1000, 375);
        check.SetTabIndex(6);
        ASSERT_TRUE(test::ShowActive(form));
    }

    TestForm form;
    Frame frame{&form};
    TextBox second{&frame};
    TextBox first{&frame};
    Label label{&frame};
    CommandButton hidden{&form};
    CommandButton third{&form};
    CheckBox check{&form};
};

TEST_F(TabOrderTest, FocusStartsOnTheLowestAndTabFollowsTheOrder) {
    EXPECT_EQ(QApplication::focusWidget(), &first);
    const QWidget* expected[] = {&second, &third, &check, &first};
    for (const QWidget* next : expected) {
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << "after Tab";
    }
}

TEST_F(TabOrderTest, SendKeysTabMovesTheFocusAfterTheHandlerReturns) {
    SendKeys("{TAB}");
    EXPECT_EQ(QApplication::focusWidget(), &first) << "the Tab was not queued";
    test::ProcessEvents();
    EXPECT_EQ(QApplication::focusWidget(), &second);
    SendKeys("{TAB}");
    test::ProcessEvents();
    EXPECT_EQ(QApplication::focusWidget(), &third);
    // Not every key name is accepted: an unsupported one throws instead of being queued.
    EXPECT_THROW(SendKeys("{ENTER}"), std::invalid_argument);
}

TEST(Form, TheLastUnloadEndsTheApplication) {
    TestForm form;
    form.Show();
    QTimer::singleShot(0, [&] { form.close(); });
    // 0 comes from the unload; RunEventLoop's watchdog would give 1 after ten seconds.
    EXPECT_EQ(test::RunEventLoop(), 0) << "the event loop went on after the last window unloaded";
}

TEST(Form, AnotherLoadedWindowKeepsTheApplicationRunning) {
    TestForm main;
    TestForm other;
    main.Show();
    other.Show();
    QTimer::singleShot(0, [&] { other.close(); });
    // A 7 from exec shows that this timer ended the loop. Had closing other ended it, exec would
    // have returned earlier with 0, as in the test above.
    QTimer::singleShot(50, [&] { QCoreApplication::exit(7); });
    EXPECT_EQ(QCoreApplication::exec(), 7);
    main.Unload();
}

TEST(Form, AFailingHandlerIsReportedAndTheProgramGoesOn) {
    TestForm form;
    form.onLoad = [] { throw std::runtime_error("no date"); };
    ::testing::internal::CaptureStderr();
    // The exception from Form_Load does not pass through Show: it is written to the error output,
    // and the form still counts as loaded.
    form.Show();
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(report, "kalendo: an event handler failed and was left: no date\n");
    EXPECT_TRUE(form.Loaded());
    form.Unload();
}

}  // namespace
}  // namespace kalendo::forms
