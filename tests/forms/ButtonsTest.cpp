/*
 * Drives a command button and a check box on a shown form with simulated mouse and key events,
 * then checks click counts, values, focus and the keys that reach the form. SetUp makes the form
 * active with the button focused, which the key tests rely on.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "kalendo/platform/forms/CheckBox.h"
#include "kalendo/platform/forms/Colors.h"
#include "kalendo/platform/forms/CommandButton.h"
#include "tests/forms/TestForm.h"

namespace kalendo::forms {
namespace {

class ButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        button.Move(300, 300, 1860, 375);
        button.SetCaption("Week Number");
        button.SetTabIndex(0);
        check.Move(300, 900, 1530, 465);
        check.SetCaption("Show Week Numbers");
        check.SetTabIndex(1);
        button.Click = [this] { ++clicks; };
        // Key events go to the focused widget of an active window, so a failure here stops the
        // test before it can mislead.
        ASSERT_TRUE(test::ShowActive(form));
        ASSERT_EQ(QApplication::focusWidget(), &button);
    }

    // Declared first and so destroyed last, after the controls built on it.
    test::TestForm form;
    CommandButton button{&form};
    CheckBox check{&form};
    int clicks = 0;
};

TEST_F(ButtonsTest, ClickByMouseSpaceAndEnter) {
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // The key is sent to the window, not to the button, so it takes the route of real input
    // through the focus.
    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(form.keys.empty()) << "Enter on a button reached the window";
}

TEST_F(ButtonsTest, EscapeOnAButtonReachesTheWindow) {
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(clicks, 0);
    // The form records key codes; 27 is Escape, which the button passes on without a click.
    EXPECT_EQ(form.keys, std::vector<int16_t>{27});
}

TEST_F(ButtonsTest, CaptionCanBeRewritten) {
    button.SetCaption("Week: 12");
    EXPECT_EQ(button.Caption(), "Week: 12");
}

TEST_F(ButtonsTest, PictureWithoutItsMaskColour) {
    // This format has no transparency of its own, so a clear pixel can come only from the mask.
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    picture.setPixel(2, 0, qRgb(254, 0, 0));
    const QImage masked = MaskedPicture(picture, Red).toImage();
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
    EXPECT_EQ(masked.pixel(1, 0), qRgb(0, 0, 255));
    // The mask matches exactly: a red of 254 stays, only 255 is removed.
    EXPECT_EQ(masked.pixel(2, 0), qRgb(254, 0, 0));
    button.SetPicture(picture, Red);
    EXPECT_EQ(button.iconSize(), QSize(3, 1));
}

TEST_F(ButtonsTest, CheckBoxValueAndAClickOnItsCaption) {
    // Starting from ticked, the click must clear the box and the space bar must tick it again, so
    // both directions are covered.
    check.SetValue(1);
    EXPECT_EQ(check.Value(), 1);
    // Far right, on the wrapped caption rather than the box.
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(check.width() - 4, check.height() / 2));
    EXPECT_EQ(check.Value(), 0);
    ASSERT_EQ(QApplication::focusWidget(), &check) << "the click gave the box the focus";
    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(check.Value(), 1);
}

}  // namespace
}  // namespace kalendo::forms
