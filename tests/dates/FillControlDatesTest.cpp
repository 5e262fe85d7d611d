/*
 * Checks how FillControlDates fills a list with one item per week of a week-year, stores each
 * week's number as item data and selects an item. Fake lists record what was written, and two
 * variants change the order of the items or refuse a selection. The order of work matters to
 * callers: the week start is checked first, then the list is emptied and filled, and the selection
 * comes last. A failure therefore leaves the list as it was, emptied, or filled but unselected,
 * depending on the step.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/dates/TestSupport.h"

namespace kalendo {
namespace {

using testing::D;
using testing::ExpectDateError;
using testing::FakeList;
using testing::Text;
using testing::Year16;

const clsDateUtilities du;
const Variant first2009(D(2009, 1, 5));  // a Monday; the week-year has 52 weeks

// A list that sorts its items newest first, so an item's index is not its week.
class NewestFirstList : public FakeList {
public:
    void AddItem(const std::string& text) override {
        // Text and data are both inserted at the front so that they stay paired by index.
        items.insert(items.begin(), text);
        data.insert(data.begin(), 0);
    }
    // The newest item sits at the front, so its index is 0 after each insertion.
    int32_t NewIndex() const override { return 0; }
};

// A list whose selection cannot be set.
class UnselectableList : public FakeList {
public:
    void SetListIndex(int32_t) override { throw std::runtime_error("no selection"); }
};

// Week 52 starts 51 * 7 = 357 days after 5 January, on 28 December, and ends on 3 January 2010, so
// the last item may carry a date of the next calendar year.
TEST(FillControlDates, ListsTheFirstOrLastDayOfEveryWeekWithItsNumber) {
    environment::ScopedPin pin(D(2009, 3, 11));
    for (bool showFirst : {true, false}) {
        FakeList list;
        du.FillControlDates(list, first2009, false, showFirst);
        ASSERT_EQ(list.ListCount(), 52) << showFirst;
        EXPECT_EQ(list.items.front(), showFirst ? "01/05/2009" : "01/11/2009");
        EXPECT_EQ(list.items[1], showFirst ? "01/12/2009" : "01/18/2009");
        EXPECT_EQ(list.items.back(), showFirst ? "12/28/2009" : "01/03/2010");
        for (int32_t i = 0; i < 52; ++i) EXPECT_EQ(list.ItemData(i), i + 1) << showFirst << " item " << i;
    }
}

// Weeks are added from 1 to 52, so here week 52 ends up at index 0. Using the week count as the
// index would put the numbers on the wrong items.
TEST(FillControlDates, StoresTheWeekNumberAtTheIndexTheListReports) {
    NewestFirstList list;
    du.FillControlDates(list, first2009, false, true);
    ASSERT_EQ(list.ListCount(), 52);
    EXPECT_EQ(list.items.front(), "12/28/2009");
    EXPECT_EQ(list.ItemData(0), 52);
    EXPECT_EQ(list.ItemData(51), 1);
}

// 11 March is 65 days after 5 January, and 65 / 7 is 9 whole weeks, so it lies in week 10 at index
// 9. A today in the year 9000 expects the first item, not the last.
TEST(FillControlDates, SelectsTodaysWeekOrTheNearestEnd) {
    struct Case {
        const char* label;
        DateValue today;
        bool setToDay;
        int32_t expectedIndex;
    } cases[] = {
        {"today in week 10", D(2009, 3, 11), true, 9},
        {"today before the year", D(2008, 6, 1), true, 0},
        {"today after the year", D(2010, 6, 1), true, 51},
        {"today far after the year", D(9000, 6, 1), true, 0},
        {"not asked for", D(2009, 3, 11), false, 0},
    };
    for (const Case& c : cases) {
        environment::ScopedPin pin(c.today);
        FakeList list;
        du.FillControlDates(list, first2009, c.setToDay, true);
        EXPECT_EQ(list.ListIndex(), c.expectedIndex) << c.label;
    }
    environment::ScopedPin pin(D(2009, 3, 11));
    FakeList list;
    du.FillControlDates(list, first2009, true, true);
    EXPECT_EQ(list.items[static_cast<size_t>(list.ListIndex())], "03/09/2009");
}

// Week 1 needs at least six days in its year. For Monday weeks, 2024 starts on 1 January and 2025
// on 6 January, 371 days later, which makes 53 weeks. A week start of 0 takes the regional day,
// pinned here to Sunday.
TEST(FillControlDates, WithoutAFirstDayFindsItForTheWeekStartAndYear) {
    environment::ScopedPin pin(D(2024, 3, 11), 1);
    struct Case {
        const char* label;
        Variant year;
        int32_t weekStart;
        const char* firstItem;
        int32_t weeks;
    } cases[] = {
        {"Monday weeks of 2009", Year16(2009), 2, "01/05/2009", 52},
        {"Monday weeks of 2024", Text("2024"), 2, "01/01/2024", 53},
        {"regional Sunday weeks of 2009", Year16(2009), 0, "01/04/2009", 52},
        {"current year", Missing, 2, "01/01/2024", 53},
    };
    for (const Case& c : cases) {
        FakeList list;
        int32_t weekStart = c.weekStart;
        du.FillControlDates(list, Missing, false, true, c.year, weekStart);
        EXPECT_EQ(list.ListCount(), c.weeks) << c.label;
        EXPECT_EQ(list.items.front(), c.firstItem) << c.label;
        EXPECT_EQ(weekStart, c.weekStart) << c.label << ": the week start is passed on, never written";
    }
}

TEST(FillControlDates, AGivenFirstDaySetsTheWeeksWhateverTheWeekStartOrYear) {
    FakeList list;
    du.FillControlDates(list, first2009, false, true, Year16(2024), 1);
    EXPECT_EQ(list.ListCount(), 52);
    EXPECT_EQ(list.items.front(), "01/05/2009");

    // The list still holds the first call's 52 items, so a count of 52 also shows that it was
    // emptied again.
    du.FillControlDates(list, first2009, false, true, Missing, 9);
    EXPECT_EQ(list.ListCount(), 52) << "an unused week start is not checked";
}

TEST(FillControlDates, ReplacesWhatTheListHeld) {
    FakeList list;
    list.AddItem("old");
    list.AddItem("older");
    du.FillControlDates(list, first2009, false, true);
    EXPECT_EQ(list.ListCount(), 52);
    EXPECT_EQ(list.items.front(), "01/05/2009");
}

TEST(FillControlDates, ABadWeekStartFailsBeforeTheListIsEmptied) {
    for (int32_t weekStart : {8, -1}) {
        FakeList list;
        list.AddItem("kept");
        ExpectDateError(DateErrorKind::InvalidArgument,
                        [&] { du.FillControlDates(list, Missing, false, true, Year16(2009), weekStart); },
                        std::to_string(weekStart));
        EXPECT_EQ(list.items, std::vector<std::string>{"kept"}) << weekStart;
    }
}

TEST(FillControlDates, OtherErrorsReachTheCallerWithTheListEmptied) {
    FakeList list;
    list.AddItem("gone");
    ExpectDateError(DateErrorKind::Conversion, [&] { du.FillControlDates(list, Text("abc")); }, "first day of letters");
    EXPECT_EQ(list.ListCount(), 0);
    // Fifty-two weeks from 4 January 9999 would run to 2 January 10000, past the last valid date.
    ExpectDateError(DateErrorKind::Range, [&] { du.FillControlDates(list, Variant(D(9999, 1, 4))); }, "9999");
}

// Both settings are tried because an item is selected even when today's week is not asked for.
TEST(FillControlDates, AFailingSelectionIsIgnored) {
    for (bool setToDay : {true, false}) {
        UnselectableList list;
        du.FillControlDates(list, first2009, setToDay, true);
        EXPECT_EQ(list.ListCount(), 52) << setToDay;
        EXPECT_EQ(list.ListIndex(), -1) << setToDay;
    }
}

}  // namespace
}  // namespace kalendo
