/*
 * Drives a combo box in a shown window and checks its list, selection, text, Click and KeyUp. The
 * fixture's cases run once per ComboStyle, each with a fresh form and box and a Click handler that
 * logs into a vector the cases compare. Input comes through the box's own calls or as keys sent to
 * the form's window, which go to the control with the focus. Two separate tests cover selection by
 * text and the drawing of the editable box.
 */
#include <gtest/gtest.h>

#include <QCompleter>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>
#include <utility>
#include <vector>

#include "kalendo/platform/forms/ComboBox.h"
#include "tests/forms/TestForm.h"

namespace kalendo::forms {
namespace {

class ComboBoxTest : public ::testing::TestWithParam<ComboStyle> {
protected:
    void SetUp() override {
        combo.Move(300, 300, 1620, 315);
        combo.SetTabIndex(0);
        // The index is read inside the handler, so the log shows whether the selection has already
        // changed when Click runs.
        combo.Click = [this] { clicks.push_back(combo.ListIndex()); };
        // A failure here skips the test body; the key cases need the window active.
        ASSERT_TRUE(test::ShowActive(form));
    }

    // The data is one more than the index: "week 3" sits at index 2 with data 3, so mixing up the
    // two shows.
    void AddWeeks(int n) {
        for (int k = 1; k <= n; ++k) {
            combo.AddItem("week " + std::to_string(k));
            combo.SetItemData(combo.NewIndex(), k);
        }
    }

    // Declared before the box and so destroyed after it; a form going first would delete its
    // child, which is a member and not on the heap.
    test::TestForm form;
    ComboBox combo{&form, GetParam()};
    std::vector<int32_t> clicks;
};

TEST_P(ComboBoxTest, AddingItemsSelectsNoneAndRaisesNoClick) {
    // The list style throws std::invalid_argument for a text that no entry has, so only the
    // editable box gets one.
    if (GetParam() == ComboStyle::DropdownCombo) combo.SetText("Combo1");
    AddWeeks(3);
    EXPECT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.NewIndex(), 2);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(combo.List(1), "week 2");
    EXPECT_EQ(combo.ItemData(2), 3);
    if (GetParam() == ComboStyle::DropdownCombo) {
        EXPECT_EQ(combo.Text(), "Combo1");
    }
}

TEST_P(ComboBoxTest, ClickOnlyForAnotherEntryAndBeforeTheAssignmentReturns) {
    AddWeeks(3);
    combo.SetListIndex(1);
    // No events are processed before this check, so a Click queued for later would fail it.
    EXPECT_EQ(clicks, std::vector<int32_t>{1});
    EXPECT_EQ(combo.Text(), "week 2");
    combo.SetListIndex(1);
    EXPECT_EQ(clicks.size(), 1u) << "the selected entry raised Click";
    combo.SetListIndex(-1);
    EXPECT_EQ(clicks.size(), 1u) << "selecting no entry raised Click";
    combo.SetListIndex(0);
    EXPECT_EQ(clicks, (std::vector<int32_t>{1, 0}));
}

TEST_P(ComboBoxTest, ClearEmptiesTheListAndItsSelection) {
    AddWeeks(2);
    combo.SetListIndex(1);
    clicks.clear();
    combo.Clear();
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.NewIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_TRUE(clicks.empty());
}

TEST_P(ComboBoxTest, IndexesOutsideTheListAreErrors) {
    AddWeeks(2);
    // With two entries -1 to 1 are valid, so 2 and -2 are the nearest refused values.
    EXPECT_THROW(combo.SetListIndex(2), std::out_of_range);
    EXPECT_THROW(combo.SetListIndex(-2), std::out_of_range);
    EXPECT_THROW(combo.SetItemData(5, 1), std::out_of_range);
    try {
        combo.ItemData(2);
        FAIL() << "ItemData(2) of 2 items";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "ItemData index 2 is outside the list's 2 items");
    }
    EXPECT_EQ(combo.ListIndex(), -1);
}

TEST_P(ComboBoxTest, KeyUpGivesKeyCodes) {
    std::vector<std::pair<int16_t, int16_t>> keys;
    combo.KeyUp = [&](int16_t& KeyCode, int16_t Shift) { keys.emplace_back(KeyCode, Shift); };
    QTest::keyClick(form.windowHandle(), Qt::Key_Left);
    QTest::keyClick(form.windowHandle(), Qt::Key_Right, Qt::ShiftModifier);
    // The Shift key has a release of its own.
    EXPECT_EQ(keys, (std::vector<std::pair<int16_t, int16_t>>{{37, 0}, {39, 1}, {16, 0}}));
}

TEST_P(ComboBoxTest, DownArrowSelectsTheNextEntryWithClick) {
    AddWeeks(3);
    combo.SetListIndex(0);
    // Drops the Click raised by selecting entry 0, leaving only what the key raises.
    clicks.clear();
    QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(clicks, std::vector<int32_t>{1});
}

INSTANTIATE_TEST_SUITE_P(BothKinds, ComboBoxTest,
                         ::testing::Values(ComboStyle::DropdownCombo, ComboStyle::DropdownList),
                         [](const auto& info) {
                             return info.param == ComboStyle::DropdownCombo ? "Editable" : "List";
                         });

TEST(ComboBoxText, ListTextSelectsItsEntry) {
    test::TestForm form;
    ComboBox years(&form, ComboStyle::DropdownList);
    int clicks = 0;
    years.Click = [&] { ++clicks; };
    years.AddItem("2003");
    years.AddItem("2004");
    years.SetText("2004");
    EXPECT_EQ(years.ListIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // A text without an entry is refused and leaves "2004" selected.
    EXPECT_THROW(years.SetText("1899"), std::invalid_argument);
    EXPECT_EQ(years.Text(), "2004");
}

// The editable box gets its line edit without QComboBox::setEditable, and no completer; it looks
// exactly as a box made editable by setEditable (with the completer taken away) in the same
// colours, pixel for pixel.
TEST(EditableComboBox, LooksAsOneMadeBySetEditableAndHasNoCompleter) {
    test::TestForm form;
    ComboBox combo(&form, ComboStyle::DropdownCombo);
    combo.Move(300, 300, 1620, 315);
    combo.SetText("Combo1");
    QComboBox plain(&form);
    plain.setPalette(combo.palette());
    plain.setEditable(true);
    plain.setInsertPolicy(QComboBox::NoInsert);
    plain.setCompleter(nullptr);
    plain.setGeometry(combo.geometry().translated(0, combo.height() + 10));
    plain.setEditText(QStringLiteral("Combo1"));
    QLineEdit focus(&form);  // holds the focus, so that neither box shows a focus frame or a cursor
    focus.move(0, 200);
    ASSERT_TRUE(test::ShowActive(form));
    focus.setFocus();
    QCoreApplication::processEvents();

    EXPECT_EQ(combo.completer(), nullptr);
    EXPECT_TRUE(combo.lineEdit()->findChildren<QCompleter*>().isEmpty()) << "the completer Qt made is kept";
    const QImage ours = combo.grab().toImage(), theirs = plain.grab().toImage();
    // Fatal, because the loop takes its bounds from one image and reads both with them.
    ASSERT_EQ(ours.size(), theirs.size());
    int differing = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) differing += ours.pixel(x, y) != theirs.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace kalendo::forms
