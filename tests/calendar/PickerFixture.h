#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kalendo/calendar/cfCalendar.h"
#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/platform/controls/TextControl.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateValue.h"
#include "kalendo/platform/environment/Environment.h"
#include "kalendo/platform/forms/Colors.h"
#include "tests/calendar/PickerOptions.h"

namespace kalendo::test {

inline DateValue CivilDay(int32_t year, int32_t month, int32_t day) {
    return DateValue::FromDayNumber(DayNumberFromCivil(year, month, day));
}

// The time every picker test runs at, unless it pins another: 10:30:15.
inline constexpr double kTestTime = (10 * 3600 + 30 * 60 + 15) / 86400.0;

// A text box of another program: ShowCalendar needs only its text.
class PlainText final : public TextControl {
public:
    explicit PlainText(std::string text = {}) : text_(std::move(text)) {}
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override {
        text_ = text;
        writes.push_back(text);
    }
    std::vector<std::string> writes;

private:
    std::string text_;
};

// Clicks and double clicks as a user makes them.
inline void Click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }
inline void DoubleClick(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton);
    QTest::mousePress(&widget, Qt::LeftButton);
    QTest::mouseDClick(&widget, Qt::LeftButton);
    QTest::mouseRelease(&widget, Qt::LeftButton);
}
// A key pressed on a window, delivered to the control with the focus.
inline void Press(QWidget& window, Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

// Tab pressed until `control` has the focus, as a keyboard user reaches it; fails when a whole
// round of the tab order does not get there.
inline void TabTo(QWidget& window, QWidget& control) {
    for (int presses = 0; presses < 20 && QApplication::focusWidget() != &control; ++presses) Press(window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &control) << "Tab does not reach it";
}

// Clicks and double clicks on a day cell of the grid, at its middle.
inline void ClickCell(frmCalendar& form, int cell) {
    QTest::mouseClick(&form.grdDays, Qt::LeftButton, {}, form.grdDays.CellRect(cell).center());
}
inline void DoubleClickCell(frmCalendar& form, int cell) {
    const QPoint at = form.grdDays.CellRect(cell).center();
    QTest::mouseClick(&form.grdDays, Qt::LeftButton, {}, at);
    QTest::mousePress(&form.grdDays, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&form.grdDays, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&form.grdDays, Qt::LeftButton, {}, at);
}

// The date a cell holds, if any.
inline std::optional<DateValue> CellDate(const frmCalendar& form, int cell) {
    const auto& month = form.grdDays.Month();
    if (!month || !month->HasDate(cell)) return std::nullopt;
    return DateValue::FromChrono(month->CellDay(cell));
}

// The cells whose background is the window-background colour.
inline std::vector<int16_t> SelectedCells(const frmCalendar& form) {
    std::vector<int16_t> cells;
    for (int16_t i = 0; i < 42; ++i) {
        if (form.grdDays.CellBackColor(i) == forms::WindowBackground) cells.push_back(i);
    }
    return cells;
}

// Index of the cell that holds a date; -1 when none does.
inline int16_t CellOf(const frmCalendar& form, DateValue date) {
    for (int16_t i = 0; i < 42; ++i) {
        if (CellDate(form, i) == date) return i;
    }
    return -1;
}

// The six rows' week numbers.
inline std::vector<std::string> WeekColumn(const frmCalendar& form) {
    std::vector<std::string> weeks;
    for (int16_t row = 0; row < 6; ++row) weeks.push_back(form.grdDays.WeekCaption(row));
    return weeks;
}

// The clock pinned to a day at kTestTime; a handler error, which the forms layer would only
// report, fails the test.
class PickerTest : public ::testing::Test {
protected:
    void SetUp() override { ::testing::internal::CaptureStderr(); }

    void TearDown() override {
        if (picker && picker->Loaded()) picker->Unload();
        picker.reset();
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors.find("event handler failed"), std::string::npos) << errors;
    }

    void Today(int32_t year, int32_t month, int32_t day) { pin_.emplace(CivilDay(year, month, day) + kTestTime); }

    // A picker not yet shown, options and PassDate set as ShowCalendar sets them.
    frmCalendar& Create(const Variant& passDate, const PickerOptions& options = {}) {
        if (!pin_) Today(2003, 3, 15);
        picker = std::make_shared<frmCalendar>();
        picker->PassDate = passDate;
        picker->ShowTime = options.ShowTime;
        picker->ShowYear = options.ShowYear;
        picker->ShowWeeks = options.ShowWeeks;
        picker->cfFirstday = options.cfFirstday;
        return *picker;
    }

    // The picker shown modelessly and active.
    frmCalendar& Open(const Variant& passDate, const PickerOptions& options = {}) {
        Create(passDate, options).Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(picker.get()));
        return *picker;
    }

    // Runs `open`, which shows the shared picker modally, and `steps` on the picker while it is
    // shown. A picker that the steps leave open fails the test and is hidden, so that `open`
    // returns.
    void WhileShown(const std::function<void()>& open, const std::function<void(frmCalendar&)>& steps) {
        if (!pin_) Today(2003, 3, 15);
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            picker = SharedCalendar().Get();
            if (!QTest::qWaitForWindowActive(picker.get())) ADD_FAILURE() << "the picker did not become active";
            steps(*picker);
            if (picker->isVisible()) {
                ADD_FAILURE() << "the picker is still open";
                picker->Hide();
            }
        });
        open();
        EXPECT_TRUE(ran) << "the picker was not shown";
        EXPECT_FALSE(SharedCalendar().Exists()) << "the shared picker is not cleared";
    }

    // Calls ShowCalendar and runs `steps` on the picker while it is shown.
    void Show(TextControl& box, const PickerOptions& options, const std::function<void(frmCalendar&)>& steps) {
        WhileShown(
            [&] {
                cfCalendar::ShowCalendar(box, options.ShowTime, options.ShowYear, options.ShowWeeks,
                                         options.cfFirstday);
            },
            steps);
    }

    // The shown date, as the picker holds it.
    DateValue Shown() const { return DateFromText(picker->txtCurDate.Text()); }

    std::shared_ptr<frmCalendar> picker;

private:
    std::optional<environment::ScopedPin> pin_;
};

}  // namespace kalendo::test
