/*
 * Checks ControlArray, which passes an element's index to a shared handler, and SharedForm, which
 * makes a form on first use and forgets it when that form unloads. ArrayForm binds its handlers
 * once per array and logs each call with the index; the tests send mouse events to the elements
 * and compare the log. The SharedForm tests compare pointers to tell instances apart.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "kalendo/platform/forms/CommandButton.h"
#include "kalendo/platform/forms/ControlArray.h"
#include "kalendo/platform/forms/Label.h"
#include "kalendo/platform/forms/SharedForm.h"
#include "tests/forms/TestForm.h"

namespace kalendo::forms {
namespace {

class ArrayForm : public test::TestForm {
public:
    ArrayForm() {
        // Neighbours start 600 twips apart but are 615 wide, so they overlap by 15 twips, one
        // pixel at 96 DPI.
        for (int16_t i = 0; i < 3; ++i) lblDate.Add(i, this).Move(300 + 600 * i, 300, 615, 495);
        lblDate.Bind(&Label::Click, this, &ArrayForm::lblDate_Click);
        lblDate.Bind(&Label::DblClick, this, &ArrayForm::lblDate_DblClick);
        // Added after both Bind calls; its click must still arrive at lblDate_Click, with 42.
        lblDate.Add(42, this).Move(300, 1200, 3000, 255);
        cmdPrevNext.Add(0, this).Move(300, 2000, 330, 435);
        cmdPrevNext.Add(1, this).Move(900, 2000, 330, 435);
        cmdPrevNext.Bind(&CommandButton::Click, this, &ArrayForm::cmdPrevNext_Click);
        cmdPrevNext.Bind(&CommandButton::MouseMove, this, &ArrayForm::cmdPrevNext_MouseMove);
    }

    ControlArray<Label> lblDate;
    ControlArray<CommandButton> cmdPrevNext;
    std::vector<std::pair<const char*, int16_t>> events;

    void lblDate_Click(int16_t Index) { events.emplace_back("lblDate_Click", Index); }
    void lblDate_DblClick(int16_t Index) { events.emplace_back("lblDate_DblClick", Index); }
    void cmdPrevNext_Click(int16_t Index) { events.emplace_back("cmdPrevNext_Click", Index); }
    void cmdPrevNext_MouseMove(int16_t Index, int16_t, int16_t, double, double) {
        events.emplace_back("cmdPrevNext_MouseMove", Index);
    }
};

using Events = std::vector<std::pair<const char*, int16_t>>;

TEST(ControlArray, EventsCarryTheIndexAlsoForElementsAddedLater) {
    ArrayForm form;
    ASSERT_TRUE(test::ShowActive(form));
    QTest::mouseClick(&form.lblDate(2), Qt::LeftButton);
    // The double click adds lblDate_DblClick and no second lblDate_Click to the log.
    QTest::mouseDClick(&form.lblDate(2), Qt::LeftButton);
    QTest::mouseClick(&form.lblDate(42), Qt::LeftButton);
    QTest::mouseClick(&form.cmdPrevNext(1), Qt::LeftButton);
    // Moves over the button may be logged too and are not part of this comparison.
    form.events.erase(std::remove_if(form.events.begin(), form.events.end(),
                                     [](const auto& e) { return std::string(e.first) == "cmdPrevNext_MouseMove"; }),
                      form.events.end());
    EXPECT_EQ(form.events, (Events{{"lblDate_Click", 2}, {"lblDate_DblClick", 2}, {"lblDate_Click", 42},
                                   {"cmdPrevNext_Click", 1}}));
    form.events.clear();
    QTest::mouseMove(&form.cmdPrevNext(0), QPoint(3, 3));
    ASSERT_FALSE(form.events.empty());
    EXPECT_EQ(form.events.back(), (std::pair<const char*, int16_t>{"cmdPrevNext_MouseMove", 0}));
    form.Unload();
}

TEST(ControlArray, MissingAndDoubleIndexesAreErrors) {
    ArrayForm form;
    EXPECT_TRUE(form.lblDate.Contains(42));
    EXPECT_FALSE(form.lblDate.Contains(3));
    // Indexes 0, 1, 2 and 42 make four elements; the gap between them is not counted.
    EXPECT_EQ(form.lblDate.Count(), 4u);
    try {
        form.lblDate(3);
        FAIL() << "element 3 found";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "control array has no element 3");
    }
    // Index 0 has been taken since the constructor ran, so a second Add throws.
    EXPECT_THROW(form.lblDate.Add(0, &form), std::invalid_argument);
}

TEST(SharedForm, CreatedOnFirstUseAndForgottenOnUnload) {
    SharedForm<test::TestForm> shared;
    EXPECT_FALSE(shared.Exists());
    const std::shared_ptr<test::TestForm> held = shared.Get();
    EXPECT_EQ(shared.Get(), held);
    held->Show();
    // Set after Show, whose Form_Load would add one to it; 41 marks this instance, as a fresh form
    // shown once has 1.
    held->loads = 41;
    held->Unload();
    EXPECT_FALSE(shared.Exists());
    EXPECT_EQ(held->loads, 41) << "the held instance must stay readable";
    // held still owns the old form, so the new one cannot reuse its address and comparing the
    // pointers is meaningful.
    const std::shared_ptr<test::TestForm> fresh = shared.Get();
    EXPECT_NE(fresh, held);
    fresh->Show();
    EXPECT_EQ(fresh->loads, 1);
    fresh->Unload();
}

// An instance of its own, beside the shared one: its unload leaves the shared reference alone.
TEST(SharedForm, CreateMakesAnInstanceThatIsNotShared) {
    SharedForm<test::TestForm> shared;
    const std::shared_ptr<test::TestForm> held = shared.Get();
    held->Show();
    const std::shared_ptr<test::TestForm> own = SharedForm<test::TestForm>::Create();
    EXPECT_NE(own, held);
    own->Show();
    own->Unload();
    // own was unloaded, and the shared form must stay known until its own Unload below.
    EXPECT_TRUE(shared.Exists());
    EXPECT_EQ(shared.Get(), held);
    held->Unload();
    EXPECT_FALSE(shared.Exists());
}

}  // namespace
}  // namespace kalendo::forms
