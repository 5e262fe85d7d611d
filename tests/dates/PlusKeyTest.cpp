/*
 * Checks the key handler of a date text box. Plus and minus step the date by a day, Enter and Tab
 * accept it and queue a {TAB}, and other keys are filtered. The handler takes the key by reference
 * and sets it to 0 to swallow it, so the tests check text, key and queued keys together. With the
 * year limit on, a step that leaves the 52-week window is moved back towards it by 364 days.
 */
#include <gtest/gtest.h>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/dates/TestSupport.h"

namespace kalendo {
namespace {

using testing::D;
using testing::FakeKeys;
using testing::FakeText;
using testing::Text;

const clsDateUtilities du;

constexpr int16_t kTab = 9, kEnter = 13, kPlus = '+', kMinus = '-', kBackspace = 8;

struct Case {
    const char* label;
    const char* text;
    int16_t key;
    bool limitToYear;
    // First day of the 52-week window, used when limitToYear is set.
    Variant firstDay;
    const char* expectedText;
    // 0 means the key was swallowed; a key let through keeps its code.
    int16_t expectedKey;
    size_t tabs;
};

// Today is Saturday 7 March 2009.
class PlusKey : public ::testing::TestWithParam<Case> {
protected:
    environment::ScopedPin pin{D(2009, 3, 7, 11, 20)};
    // PlusKey is not handed this object, so it must exist before the call to record the queued
    // keys.
    FakeKeys keys;
};

TEST_P(PlusKey, StepsAcceptsOrFiltersTheKey) {
    const Case& c = GetParam();
    FakeText box(c.text);
    int16_t key = c.key;
    du.PlusKey(box, key, c.limitToYear, true, c.firstDay);
    EXPECT_EQ(box.Text(), c.expectedText);
    EXPECT_EQ(key, c.expectedKey);
    EXPECT_EQ(keys.queued.size(), c.tabs);
    for (const std::string& queued : keys.queued) EXPECT_EQ(queued, "{TAB}");
}

const Variant kLateDecember2008(D(2008, 12, 29));

// From 29 December 2008 the window's 364 days end on 27 December 2009. Only one jump is made per
// key press: 15 June 2011 steps to the 16th, and 364 days less is 17 June 2010, still outside. The
// jump comes before the range check, so 31 December 9999 can wrap to 2 January 9999, while without
// a window the text stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Steps, PlusKey,
    ::testing::Values(
        Case{"plus", "03/15/2009", kPlus, false, Missing, "03/16/2009", 0, 0},
        Case{"into the next year", "12/31/2009", kPlus, false, Missing, "01/01/2010", 0, 0},
        Case{"back to 29 February", "03/01/2008", kMinus, false, Missing, "02/29/2008", 0, 0},
        Case{"short form rewritten", "3/5/2009", kPlus, false, Missing, "03/06/2009", 0, 0},
        Case{"no date becomes today first", "abc", kMinus, false, Missing, "03/06/2009", 0, 0},
        Case{"time of day dropped", "03/15/2009 10:30", kPlus, false, Missing, "03/16/2009", 0, 0},
        Case{"window end wraps to its start", "12/27/2009", kPlus, true, kLateDecember2008, "12/29/2008", 0, 0},
        Case{"window start wraps to its end", "12/29/2008", kMinus, true, kLateDecember2008, "12/27/2009", 0, 0},
        Case{"inside the window", "06/15/2009", kPlus, true, kLateDecember2008, "06/16/2009", 0, 0},
        Case{"outside moves one jump nearer", "06/15/2011", kPlus, true, kLateDecember2008, "06/17/2010", 0, 0},
        Case{"window from a text", "12/27/2009", kPlus, true, Text("12/29/2008"), "12/29/2008", 0, 0},
        Case{"53rd week lies outside", "12/29/2003", kPlus, true, Variant(D(2002, 12, 31)), "12/31/2002", 0, 0},
        Case{"past 31 December 9999", "12/31/9999", kPlus, false, Missing, "12/31/9999", 0, 0},
        Case{"before 1 January 100", "1/1/100", kMinus, false, Missing, "1/1/100", 0, 0},
        Case{"window brings it back from 10000", "12/31/9999", kPlus, true, Variant(D(9999, 1, 1)), "01/02/9999", 0,
             0}));

// Text that is no date is replaced by today, but a valid date is left as typed, without padding.
INSTANTIATE_TEST_SUITE_P(
    Accepts, PlusKey,
    ::testing::Values(Case{"enter on empty text", "", kEnter, false, Missing, "03/07/2009", 0, 1},
                      Case{"tab keeps a date as typed", "3/5/2009", kTab, false, Missing, "3/5/2009", 0, 1},
                      Case{"enter on letters", "abc", kEnter, true, Missing, "03/07/2009", 0, 1}));

// The handler never inserts a typed character itself, so the text stays the same even for keys it
// lets through. Control combinations arrive as character codes, such as 3 for Ctrl+C, and are
// swallowed like letters.
INSTANTIATE_TEST_SUITE_P(
    Filters, PlusKey,
    ::testing::Values(Case{"digit", "03/1", '7', false, Missing, "03/1", '7', 0},
                      Case{"slash", "03", '/', false, Missing, "03", '/', 0},
                      Case{"backspace", "03/15", kBackspace, false, Missing, "03/15", kBackspace, 0},
                      Case{"letter", "03/15", 'a', false, Missing, "03/15", 0, 0},
                      Case{"full stop", "03/15", '.', false, Missing, "03/15", 0, 0},
                      Case{"space", "03/15", ' ', false, Missing, "03/15", 0, 0},
                      Case{"ctrl+c", "03/15", 3, false, Missing, "03/15", 0, 0},
                      Case{"ctrl+v", "03/15", 22, false, Missing, "03/15", 0, 0},
                      Case{"letters stay letters", "abc", 'x', false, Missing, "abc", 0, 0}));

// Week 1 of 2003 starts on 6 January, so the window ends on 4 January 2004 and a plus there wraps
// to its start.
TEST(PlusKeyWindow, WithoutAFirstDayStartsAtWeek1OfThisYearForMondayWeeks) {
    environment::ScopedPin pin(D(2003, 5, 20));
    FakeText box("01/04/2004");
    int16_t key = kPlus;
    du.PlusKey(box, key, true);
    EXPECT_EQ(box.Text(), "01/06/2003");
    EXPECT_EQ(key, 0);
}

TEST(PlusKeyEditing, WithoutEditingOnlyTheStepAndAcceptKeysWork) {
    environment::ScopedPin pin(D(2009, 3, 7));
    FakeKeys keys;
    for (int16_t typed : {int16_t{'7'}, int16_t{'/'}, kBackspace}) {
        FakeText box("03/15/2009");
        int16_t key = typed;
        du.PlusKey(box, key, false, false);
        EXPECT_EQ(key, 0) << typed;
        EXPECT_EQ(box.Text(), "03/15/2009") << typed;
    }
    FakeText box("03/15/2009");
    int16_t key = kPlus;
    du.PlusKey(box, key, false, false);
    EXPECT_EQ(box.Text(), "03/16/2009");
    // The plus step has set key to 0, so it needs a new value before the next call.
    key = kEnter;
    du.PlusKey(box, key, false, false);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(keys.queued.size(), 1u);
}

}  // namespace
}  // namespace kalendo
