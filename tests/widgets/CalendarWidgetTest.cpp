#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "kalendo/CalendarWidget.h"
#include "kalendo/calendar/MonthGridView.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/environment/Environment.h"

namespace kalendo {
namespace {

// A calendar on 15 March 2003 (today, pinned), shown, with every signal written down in order.
class CalendarWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        calendar.setWeekRule(WeekRule::SixDay(std::chrono::Monday));
        calendar.setWeekNumbersVisible(true);
        calendar.resize(420, 300);
        calendar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
        QObject::connect(&calendar, &CalendarWidget::selectionChanged, [this] { Note("selectionChanged"); });
        QObject::connect(&calendar, &CalendarWidget::currentPageChanged,
                         [this](int y, int m) { Note("currentPageChanged " + std::to_string(y) + "-" + std::to_string(m)); });
        QObject::connect(&calendar, &CalendarWidget::clicked,
                         [this](QDate d) { Note("clicked " + d.toString(Qt::ISODate).toStdString()); });
        QObject::connect(&calendar, &CalendarWidget::activated,
                         [this](QDate d) { Note("activated " + d.toString(Qt::ISODate).toStdString()); });
    }

    void Note(const std::string& signal) { signals_.push_back(signal); }
    std::vector<std::string> Signals() {
        std::vector<std::string> seen;
        seen.swap(signals_);
        return seen;
    }

    picker::MonthGridView& Grid() { return *dynamic_cast<picker::MonthGridView*>(calendar.focusProxy()); }
    QPoint CellOf(QDate day) {
        const auto cell = Grid().Month()->CellOf(std::chrono::sys_days{std::chrono::year{day.year()} /
                                                                     std::chrono::month{static_cast<unsigned>(day.month())} /
                                                                     std::chrono::day{static_cast<unsigned>(day.day())}});
        EXPECT_TRUE(cell.has_value());
        return Grid().CellRect(cell.value_or(0)).center();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Grid().setFocus();
        QTest::keyClick(&Grid(), key, modifiers);
    }

    environment::ScopedPin today{DateFromText("03/15/2003") + 0.5};
    CalendarWidget calendar;
    std::vector<std::string> signals_;
};

TEST_F(CalendarWidgetTest, StartsOnTodayWithItsProperties) {
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 3, 15));
    EXPECT_EQ(calendar.property("selectedDate").toDate(), QDate(2003, 3, 15));
    EXPECT_EQ(calendar.yearShown(), 2003);
    EXPECT_EQ(calendar.monthShown(), 3);
    EXPECT_EQ(calendar.firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(calendar.minimumDate(), QDate(100, 1, 1));
    EXPECT_EQ(calendar.maximumDate(), QDate(9999, 12, 31));
    EXPECT_TRUE(calendar.property("weekNumbersVisible").toBool());
    EXPECT_EQ(calendar.property("weekRule").value<WeekRule>(), WeekRule::SixDay(std::chrono::Monday));
    EXPECT_TRUE(calendar.setProperty("weekRule", QVariant::fromValue(WeekRule::Us())));
    EXPECT_EQ(calendar.weekRule(), WeekRule::Us());
    EXPECT_EQ(calendar.firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(Grid().DayCaption(0), "Sun");
}

TEST_F(CalendarWidgetTest, SignalsComeInTheirOrder) {
    calendar.setProperty("selectedDate", QDate(2003, 4, 2));
    EXPECT_EQ(Signals(), (std::vector<std::string>{"selectionChanged", "currentPageChanged 2003-4"}));
    calendar.setSelectedDate(QDate(2003, 4, 2));
    EXPECT_TRUE(Signals().empty());

    QTest::mouseClick(&Grid(), Qt::LeftButton, {}, CellOf(QDate(2003, 4, 10)));
    EXPECT_EQ(Signals(), (std::vector<std::string>{"selectionChanged", "clicked 2003-04-10"}));
    QTest::mouseDClick(&Grid(), Qt::LeftButton, {}, CellOf(QDate(2003, 4, 10)));
    EXPECT_EQ(Signals(), (std::vector<std::string>{"activated 2003-04-10"}));

    Key(Qt::Key_Right);
    EXPECT_EQ(Signals(), (std::vector<std::string>{"selectionChanged"}));
    Key(Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(Signals(), (std::vector<std::string>{"selectionChanged", "currentPageChanged 2004-4"}));
    Key(Qt::Key_Return);
    EXPECT_EQ(Signals(), (std::vector<std::string>{"activated 2004-04-11"}));
    calendar.showPreviousMonth();
    EXPECT_EQ(Signals(), (std::vector<std::string>{"selectionChanged", "currentPageChanged 2004-3"}));
}

TEST_F(CalendarWidgetTest, TheRangeClampsNavigationAndRefusesDatesOutsideIt) {
    calendar.setDateRange(QDate(2003, 3, 10), QDate(2003, 4, 20));
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 3, 15));
    Signals();
    calendar.setSelectedDate(QDate(2003, 5, 1));
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 3, 15));
    calendar.showPreviousMonth();
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 3, 15));
    Key(Qt::Key_Up);  // 8 March
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 3, 15));
    EXPECT_TRUE(Signals().empty());
    // A day before the range is shown but cannot be clicked.
    QTest::mouseClick(&Grid(), Qt::LeftButton, {}, CellOf(QDate(2003, 3, 9)));
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 3, 15));
    EXPECT_TRUE(Signals().empty());
    calendar.showNextMonth();
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 4, 15));
    // A narrower range brings the selection into it.
    calendar.setMaximumDate(QDate(2003, 4, 1));
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 4, 1));
    EXPECT_THROW(calendar.setDateRange(QDate(2003, 5, 1), QDate(2003, 4, 1)), std::invalid_argument);
}

// The week numbers follow the rule; the rows at a year's end carry their week-years' weeks.
TEST_F(CalendarWidgetTest, WeekNumbersFollowTheRule) {
    calendar.setSelectedDate(QDate(2024, 12, 30));
    const int row = Grid().Month()->SelectedCell() / 7;
    EXPECT_EQ(Grid().WeekCaption(row), "53");
    EXPECT_EQ(Grid().WeekYearCaption(row), "");
    calendar.setWeekRule(WeekRule::Iso());
    EXPECT_EQ(Grid().WeekCaption(row), "1");
    EXPECT_EQ(calendar.selectedDate(), QDate(2024, 12, 30));
}

// A row of another week-year than the shown year names it, on screen and to a screen reader,
// and the smallest calendar has room for it under the number.
TEST_F(CalendarWidgetTest, RowsOfAnotherWeekYearShowIt) {
    calendar.setWeekRule(WeekRule::Iso());
    calendar.setSelectedDate(QDate(2021, 1, 15));
    EXPECT_EQ(Grid().WeekCaption(0), "53");
    EXPECT_EQ(Grid().WeekYearCaption(0), "2020");
    EXPECT_EQ(Grid().WeekYearCaption(1), "");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Grid());
    ASSERT_NE(table, nullptr);
    QAccessibleTableCellInterface* first = table->tableInterface()->cellAt(0, 0)->tableCellInterface();
    EXPECT_EQ(first->rowHeaderCells().front()->text(QAccessible::Name), "Week 53 of 2020");
    EXPECT_EQ(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "Monday, 28 December 2020, week 53");
    EXPECT_EQ(table->tableInterface()->cellAt(1, 0)->text(QAccessible::Name), "Monday, 4 January 2021, week 1");

    calendar.setSelectedDate(QDate(2024, 12, 15));
    EXPECT_EQ(Grid().WeekYearCaption(5), "2025");
    EXPECT_EQ(table->tableInterface()->cellAt(5, 0)->text(QAccessible::Name), "Monday, 30 December 2024, week 1 of 2025");

    calendar.resize(calendar.minimumSizeHint());
    QApplication::processEvents();
    const int needed = Grid().fontMetrics().height() + QFontMetrics(Grid().font()).height() * 4 / 5;
    EXPECT_GE(Grid().WeekRect(5).height(), needed);
}

}  // namespace
}  // namespace kalendo
