/*
 * Checks a Label's mouse events and its appearance settings on a shown form. The fixture logs
 * Click and DblClick in one list, so the tests can compare their order as well as their number.
 * The settings are read back through the label's own getters and through the Qt widget beneath,
 * which shows that they took effect there.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "kalendo/platform/forms/Colors.h"
#include "kalendo/platform/forms/Label.h"
#include "tests/forms/TestForm.h"

namespace kalendo::forms {
namespace {

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        label.Move(300, 300, 1500, 495);
        label.Click = [this] { events.push_back("Click"); };
        label.DblClick = [this] { events.push_back("DblClick"); };
        ASSERT_TRUE(test::ShowActive(form));
    }

    test::TestForm form;
    Label label{&form};
    std::vector<std::string> events;
};

TEST_F(LabelTest, ClickComesBeforeDblClickAndTheSecondReleaseIsNoClick) {
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(events, std::vector<std::string>{"Click"});
    // The second press of a double click, then the double click, then its release.
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mouseDClick(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<std::string>{"Click", "DblClick"}));
    // An ordinary click afterwards counts again, so the double click leaves no state behind.
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<std::string>{"Click", "DblClick", "Click"}));
}

TEST_F(LabelTest, NoClickForTheRightButtonOrAReleaseElsewhere) {
    QTest::mouseClick(&label, Qt::RightButton);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    // The label is 1500 twips wide, 100 pixels at 96 DPI, so x = 500 lies outside it.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(500, 5));
    EXPECT_TRUE(events.empty());
}

TEST_F(LabelTest, CaptionTagColoursAndBorderSettings) {
    label.SetCaption("15");
    label.SetTag("3/15/2003");
    label.SetBackColor(WindowBackground);
    label.SetForeColor(Red);
    EXPECT_EQ(label.Caption(), "15");
    EXPECT_EQ(label.Tag(), "3/15/2003");
    // The getter returns the number that was set, while the palette holds the colour it resolves
    // to.
    EXPECT_EQ(label.BackColor(), WindowBackground);
    EXPECT_EQ(label.palette().color(QPalette::Window), ToQColor(WindowBackground));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(label.autoFillBackground());
    label.SetBackStyle(BackStyle::Transparent);
    // A transparent label no longer fills its background, so what lies behind shows through.
    EXPECT_FALSE(label.autoFillBackground());
    label.SetAlignment(Alignment::Center);
    EXPECT_EQ(label.alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_THROW(label.SetBorderStyle(BorderStyle::FixedDialog), std::invalid_argument);
}

TEST_F(LabelTest, AutoSizeTakesTheSizeOfTheCaption) {
    label.SetAutoSize(true);
    // Auto size is already on, so changing the caption resizes the label. Its leading and trailing
    // spaces count in the expected width.
    label.SetCaption(" Time: ");
    const QSize text = label.fontMetrics().size(Qt::TextSingleLine, " Time: ");
    EXPECT_EQ(label.size(), text);
    EXPECT_EQ(label.Left(), 300) << "an autosized label keeps its place";
}

TEST_F(LabelTest, VisibleFollowsSetVisibleWhileTheWindowIsHidden) {
    form.Hide();
    // Visible reports the label's own setting; Qt's isVisible would be false here because the
    // window is hidden.
    EXPECT_TRUE(label.Visible());
    label.SetVisible(false);
    EXPECT_FALSE(label.Visible());
    label.SetVisible(true);
    EXPECT_TRUE(label.Visible());
}

}  // namespace
}  // namespace kalendo::forms
