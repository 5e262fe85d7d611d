#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "kalendo/demo/frmKalendo.h"
#include "kalendo/platform/datelib/DateValue.h"
#include "kalendo/platform/environment/Environment.h"

namespace kalendo::test {

inline DateValue CivilDay(int32_t year, int32_t month, int32_t day) {
    return DateValue::FromDayNumber(DayNumberFromCivil(year, month, day));
}

// frmKalendo started on a pinned day (at 10:30, so that nothing depends on midnight), shown and
// active. A handler that fails, which the forms layer would only report, fails the test.
class KalendoTest : public ::testing::Test {
protected:
    void Start(int32_t year, int32_t month, int32_t day) {
        pin_.emplace(CivilDay(year, month, day) + 0.4375);
        form = std::make_unique<frmKalendo>();
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void SetUp() override { ::testing::internal::CaptureStderr(); }

    void TearDown() override {
        if (form) form->Unload();
        form.reset();
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors.find("event handler failed"), std::string::npos) << errors;
    }

    QWindow* Window() const { return form->windowHandle(); }
    static QWidget* Focus() { return QApplication::focusWidget(); }

    // A key pressed on the window, delivered to the control with the focus.
    void Press(char key) const { QTest::keyClick(Window(), key); }
    void Press(Qt::Key key) const { QTest::keyClick(Window(), key); }

    static void ProcessQueuedKeys() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<frmKalendo> form;

private:
    std::optional<environment::ScopedPin> pin_;
};

}  // namespace kalendo::test
