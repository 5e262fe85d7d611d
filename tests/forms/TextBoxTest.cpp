/*
 * Checks how a TextBox handles text set by the program, typed keys and mouse moves. A typed key
 * goes to KeyPress first, which may change or cancel it, then into the text, which raises Change;
 * what the box does not use can go on to the form. The fixture logs each Change with the text at
 * that moment, and TestForm logs what reaches the window.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "kalendo/platform/forms/TextBox.h"
#include "tests/forms/TestForm.h"

namespace kalendo::forms {
namespace {

class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.Move(300, 300, 2000, 315);
        box.SetTabIndex(0);
        other.Move(300, 900, 2000, 315);
        other.SetTabIndex(1);
        box.Change = [this] { changes.push_back(box.Text()); };
        ASSERT_TRUE(test::ShowActive(form));
        // The tests send keys to the window, which passes them to the focus widget, so box must
        // have the focus; its tab index 0 provides that.
        ASSERT_EQ(QApplication::focusWidget(), &box);
    }


    test::TestForm form;
    TextBox box{&form};
    TextBox other{&form};
    std::vector<std::string> changes;
    std::vector<int16_t> presses;
};

TEST_F(TextBoxTest, ChangeOnlyForADifferentTextAndBeforeTheAssignmentReturns) {
    box.SetText("03/15/2009");
    EXPECT_EQ(changes, std::vector<std::string>{"03/15/2009"});
    box.SetText("03/15/2009");
    EXPECT_EQ(changes.size(), 1u) << "the same text raised Change";
    box.SetText("");
    EXPECT_EQ(changes, (std::vector<std::string>{"03/15/2009", ""}));
}

TEST_F(TextBoxTest, TypingRaisesKeyPressThenChange) {
    box.KeyPress = [this](int16_t& KeyAscii) {
        presses.push_back(KeyAscii);
        // Checked inside the handler, because afterwards both lists are filled and the order can
        // no longer be seen.
        EXPECT_TRUE(changes.empty()) << "Change came before KeyPress";
    };
    QTest::keyClick(form.windowHandle(), Qt::Key_7);
    EXPECT_EQ(presses, std::vector<int16_t>{55});
    EXPECT_EQ(box.Text(), "7");
    EXPECT_EQ(changes, std::vector<std::string>{"7"});
}

TEST_F(TextBoxTest, KeyAsciiSetToZeroSwallowsTheKey) {
    box.SetText("12");
    // SetText raised a Change of its own, which would make the check for an empty list fail.
    changes.clear();
    box.KeyPress = [this](int16_t& KeyAscii) {
        presses.push_back(KeyAscii);
        KeyAscii = 0;
    };
    // These give 43, 97, 8 and 13. A Backspace that got through would have cut "12" to "1".
    for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_A, Qt::Key_Backspace, Qt::Key_Return}) {
        QTest::keyClick(form.windowHandle(), key);
    }
    EXPECT_EQ(presses, (std::vector<int16_t>{43, 97, 8, 13}));
    EXPECT_EQ(box.Text(), "12");
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(form.keys.empty()) << "a swallowed key reached the window";
}

TEST_F(TextBoxTest, KeyAsciiSetToAnotherCharacterTypesThatOne) {
    box.KeyPress = [](int16_t& KeyAscii) {
        // KeyAscii is a reference, so the box reads back what the handler left in it.
        if (KeyAscii == 'a') KeyAscii = 'b';
    };
    QTest::keyClick(form.windowHandle(), Qt::Key_A);
    EXPECT_EQ(box.Text(), "b");
}

TEST_F(TextBoxTest, LockedBoxStillRaisesKeyPressButTakesNoText) {
    box.SetLocked(true);
    box.KeyPress = [this](int16_t& KeyAscii) { presses.push_back(KeyAscii); };
    QTest::keyClick(form.windowHandle(), Qt::Key_5);
    EXPECT_EQ(presses, std::vector<int16_t>{53});
    EXPECT_EQ(box.Text(), "");
    // Locking stops typing only; text set by the program goes in and raises Change.
    box.SetText("set from code");
    EXPECT_EQ(changes, std::vector<std::string>{"set from code"});
}

TEST_F(TextBoxTest, TabMovesTheFocusWithoutKeyPress) {
    box.KeyPress = [this](int16_t& KeyAscii) { presses.push_back(KeyAscii); };
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(QApplication::focusWidget(), &other);
}

TEST_F(TextBoxTest, EnterThatTheBoxLeavesAloneReachesTheWindow) {
    // box has no KeyPress handler here, and Enter goes on to Form_KeyPress as 13.
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(form.keys, std::vector<int16_t>{13});
}

TEST_F(TextBoxTest, MouseMoveInTwipsAndNotOnTheWindow) {
    std::vector<std::pair<double, double>> moves;
    box.MouseMove = [&](int16_t Button, int16_t Shift, double X, double Y) {
        EXPECT_EQ(Button, 0);
        EXPECT_EQ(Shift, 0);
        moves.emplace_back(X, Y);
    };
    // 10 and 4 pixels times 15 give 150 and 60 twips.
    QTest::mouseMove(&box, QPoint(10, 4));
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), std::make_pair(150.0, 60.0));
    EXPECT_TRUE(form.mouseMoves.empty()) << "a move over the box reached the window";
    // y = 200 lies below both boxes, as other ends at 1215 twips, 81 pixels; x gives 3 * 15 = 45.
    QTest::mouseMove(&form, QPoint(3, 200));
    ASSERT_FALSE(form.mouseMoves.empty());
    EXPECT_EQ(form.mouseMoves.back(), 45.0);
}

}  // namespace
}  // namespace kalendo::forms
