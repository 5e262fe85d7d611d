/*
 * Drives a CalendarWidget through its setters, its properties and simulated mouse and key events,
 * then checks the selection, page, signals, texts and pixels that result. The fixture pins today,
 * shows the widget and offers helpers that turn a date into a point in the inner MonthView.
 * SignalLog records signals as short strings, so order and content are compared in one step; a
 * test empties it with Take() after its setup, acts, and calls Take() again for the signals of
 * that action alone. Where the behaviour should equal Qt's, a QCalendarWidget gets the same calls
 * and serves as the expected value.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalendo/CalendarWidget.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/environment/Environment.h"
#include "kalendo/widgets/Contrast.h"
#include "kalendo/widgets/MonthView.h"
#include "kalendo/widgets/QtDates.h"
#include "tests/widgets/PointsRight.h"

// Dates in failure messages.
inline void PrintTo(const QDate& date, std::ostream* out) { *out << date.toString(Qt::ISODate).toStdString(); }

namespace kalendo {
namespace {

using widgets::MonthView;
using widgets::ToSysDays;

// Writes down the page and selection signals of either calendar, in order.
template <typename Calendar>
class SignalLog {
public:
    // The lambdas capture this and are connected without a context object, so the end of the log
    // does not disconnect them. A log must therefore live for as long as its calendar may still
    // emit one of these signals.
    explicit SignalLog(Calendar& calendar) {
        // Year and month are written without padding, so April 2003 reads "page 2003-4", while the
        // days below are ISO dates such as "clicked 2025-01-03". Expected strings must follow both
        // forms.
        QObject::connect(&calendar, &Calendar::currentPageChanged,
                         [this](int y, int m) { seen_.push_back("page " + std::to_string(y) + "-" + std::to_string(m)); });
        QObject::connect(&calendar, &Calendar::selectionChanged, [this] { seen_.push_back("selection"); });
        QObject::connect(&calendar, &Calendar::clicked,
                         [this](QDate d) { seen_.push_back("clicked " + d.toString(Qt::ISODate).toStdString()); });
        QObject::connect(&calendar, &Calendar::activated,
                         [this](QDate d) { seen_.push_back("activated " + d.toString(Qt::ISODate).toStdString()); });
    }
    // Swapping hands over the list and leaves the log empty, so each call returns just the signals
    // since the one before. A second call with nothing in between returns an empty list.
    std::vector<std::string> Take() {
        std::vector<std::string> seen;
        seen.swap(seen_);
        return seen;
    }

private:
    std::vector<std::string> seen_;
};

using Signals = std::vector<std::string>;

// A calendar on 15 March 2003 (today, pinned), shown under the C locale.
class CalendarWidgetTest : public ::testing::Test {
protected:
    // The fixed size and the wait for exposure give the view its real geometry before a test asks
    // for cell rectangles, clicks or grabs. If the window is not exposed, the ASSERT fails in
    // SetUp and the test body does not run.
    void SetUp() override {
        calendar.resize(420, 320);
        calendar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    }

    MonthView& View() { return *calendar.findChild<MonthView*>(); }
    // Finds the day in the grid now shown, which also holds days of the neighbouring months. A day
    // that is not in it records a failure and falls back to cell 0, so the test goes on and fails
    // with the date in its message instead of reading an empty optional.
    QPoint CellPoint(QDate day) {
        const auto cell = View().month()->CellOf(ToSysDays(day));
        EXPECT_TRUE(cell.has_value()) << day.toString(Qt::ISODate).toStdString();
        return View().cellRect(cell.value_or(0)).center();
    }
    void Click(QDate day, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(&View(), Qt::LeftButton, modifiers, CellPoint(day));
    }
    // Gives the view the focus first, as a test may have used a button or another widget before.
    // The key is sent straight to the view, not to the calendar around it.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        View().setFocus();
        QTest::keyClick(&View(), key, modifiers);
    }
    QToolButton* Button(const char* name) { return calendar.findChild<QToolButton*>(QString::fromLatin1(name)); }
    QString Title() { return calendar.findChild<QLabel*>(QStringLiteral("kalendo_calendar_title"))->text(); }

    // Must stay declared before the calendar: members are built in order, so today is already
    // fixed when the calendar chooses its first date, and the pin is released after the calendar
    // is gone. The added 0.5 is a fraction of a day and leaves the date at 15 March.
    environment::ScopedPin today{DateFromText("03/15/2003") + 0.5};
    CalendarWidget calendar;
    // Declared last, so it connects to a finished calendar and does not see what is emitted during
    // construction. It is also destroyed first.
    SignalLog<CalendarWidget> log{calendar};
};

TEST_F(CalendarWidgetTest, StartsAsQCalendarWidgetDoes) {
    // A default QCalendarWidget supplies the expected values for the settings that both widgets
    // share.
    const QCalendarWidget qt;
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 3, 15));
    EXPECT_EQ(calendar.yearShown(), 2003);
    EXPECT_EQ(calendar.monthShown(), 3);
    // QCalendarWidget's reach QDate's ends; these, the dates that Kalendo takes.
    EXPECT_EQ(calendar.minimumDate(), QDate(100, 1, 1));
    EXPECT_EQ(calendar.maximumDate(), QDate(9999, 12, 31));
    EXPECT_EQ(calendar.firstDayOfWeek(), qt.firstDayOfWeek());
    EXPECT_EQ(calendar.weekRule(), WeekRule::Iso());  // the C locale
    // The two widgets declare their own enums, which cannot be compared directly, so the numeric
    // values are.
    EXPECT_EQ(int(calendar.selectionMode()), int(qt.selectionMode()));
    EXPECT_EQ(int(calendar.horizontalHeaderFormat()), int(qt.horizontalHeaderFormat()));
    EXPECT_EQ(calendar.verticalHeaderFormat(), CalendarWidget::WeekNumbers);
    EXPECT_EQ(qt.verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    EXPECT_EQ(calendar.isGridVisible(), qt.isGridVisible());
    EXPECT_EQ(calendar.isNavigationBarVisible(), qt.isNavigationBarVisible());
    EXPECT_EQ(Title(), "March 2003");
    // Focus given to the calendar lands on the view, which is where the keys are handled.
    EXPECT_EQ(calendar.focusProxy(), &View());
}

// One call on a calendar, as data. Select, Min and Max read a, Range reads a and b, and Page alone
// reads year and month, which is why its entry writes two empty dates first. The defaults let a
// step without arguments be just {Step::NextMonth}; a default QDate is invalid.
struct Step {
    enum Kind { Select, Range, Min, Max, Page, NextMonth, PreviousMonth, NextYear, PreviousYear, ShowSelected } kind;
    QDate a = {}, b = {};
    int year = 0, month = 0;
};

// The two calendar classes share method names but no common interface for them, hence a template.
// There is no default case: a kind added to Step without a case here would do nothing on either
// calendar, and its step would pass without testing anything.
template <typename Calendar>
void Apply(Calendar& calendar, const Step& step) {
    switch (step.kind) {
        case Step::Select: calendar.setSelectedDate(step.a); break;
        case Step::Range: calendar.setDateRange(step.a, step.b); break;
        case Step::Min: calendar.setMinimumDate(step.a); break;
        case Step::Max: calendar.setMaximumDate(step.a); break;
        case Step::Page: calendar.setCurrentPage(step.year, step.month); break;
        case Step::NextMonth: calendar.showNextMonth(); break;
        case Step::PreviousMonth: calendar.showPreviousMonth(); break;
        case Step::NextYear: calendar.showNextYear(); break;
        case Step::PreviousYear: calendar.showPreviousYear(); break;
        case Step::ShowSelected: calendar.showSelectedDate(); break;
    }
}

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failures instead of the raw bytes of the struct.
void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.name; }

// Inherits the whole fixture, so each case starts with a new calendar on 15 March 2003 and an
// empty page history.
class SameAsQCalendarWidget : public CalendarWidgetTest, public ::testing::WithParamInterface<SequenceCase> {};

// The same calls on both calendars leave the same selection, page and range after every step,
// with the same signals in the same order: invalid dates ignored, reversed ranges swapped, dates
// outside the range brought into it, page steps that keep the selection.
TEST_P(SameAsQCalendarWidget, StepByStep) {
    // Qt's calendar has to be brought to the same start by hand: its default range is wider, and
    // it begins on the system's date, not on the pinned one. Its log is connected only after that,
    // so the setup leaves no entries to be compared with the first step.
    QCalendarWidget qt;
    qt.setDateRange(calendar.minimumDate(), calendar.maximumDate());
    qt.setSelectedDate(QDate(2003, 3, 15));
    SignalLog<QCalendarWidget> qtLog(qt);
    log.Take();
    int index = 0;
    for (const Step& step : GetParam().steps) {
        Apply(calendar, step);
        Apply(qt, step);
        // The trace lasts until the end of this pass of the loop, so any of the checks below that
        // fails names the index of its step in the table.
        SCOPED_TRACE("step " + std::to_string(index++));
        EXPECT_EQ(calendar.selectedDate(), qt.selectedDate());
        EXPECT_EQ(calendar.yearShown(), qt.yearShown());
        EXPECT_EQ(calendar.monthShown(), qt.monthShown());
        EXPECT_EQ(calendar.minimumDate(), qt.minimumDate());
        EXPECT_EQ(calendar.maximumDate(), qt.maximumDate());
        // Emptying both logs at every step ties a missing, extra or misplaced signal to the step
        // that caused it, instead of comparing one long list at the end.
        EXPECT_EQ(log.Take(), qtLog.Take());
    }
}

// In RangeClampsTheSelection, 1 May is brought back to 20 April and 1 March up to 10 March. The
// minimum 25 April then lies past the maximum, which moves with it, and the maximum 1 March in
// turn pulls the minimum down. The lambda makes each case's name part of the test's name, so names
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SameAsQCalendarWidget,
    ::testing::Values(
        SequenceCase{"SelectionAndPages",
                     {{Step::Select, QDate(2003, 4, 2)},
                      {Step::Select, QDate(2003, 4, 2)},
                      {Step::NextMonth},
                      {Step::NextMonth},
                      {Step::ShowSelected},
                      {Step::PreviousYear},
                      {Step::NextYear},
                      {Step::Page, {}, {}, 2010, 12},
                      {Step::NextMonth},
                      {Step::PreviousMonth}}},
        SequenceCase{"RangeClampsTheSelection",
                     {{Step::Range, QDate(2003, 3, 10), QDate(2003, 4, 20)},
                      {Step::Select, QDate(2003, 5, 1)},
                      {Step::Select, QDate(2003, 3, 1)},
                      {Step::Min, QDate(2003, 4, 25)},
                      {Step::Max, QDate(2003, 3, 1)}}},
        SequenceCase{"InvalidDatesAreIgnored",
                     {{Step::Select, QDate()},
                      {Step::Min, QDate()},
                      {Step::Max, QDate()},
                      {Step::Range, QDate(), QDate(2003, 1, 1)},
                      {Step::Range, QDate(2003, 1, 1), QDate()}}},
        SequenceCase{"AReversedRangeIsSwapped", {{Step::Range, QDate(2003, 5, 31), QDate(2003, 5, 1)}}},
        // 2 January 2025 with the minimum 5 December 2024: the previous month is shown.
        SequenceCase{"PageStepToTheMinimumsMonth",
                     {{Step::Select, QDate(2025, 1, 2)}, {Step::Min, QDate(2024, 12, 5)}, {Step::PreviousMonth}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Page steps reach the months of the range's ends and go no further (QCalendarWidget shows
// months with no day to select beyond them).
TEST_F(CalendarWidgetTest, PageStepsStopAtTheMonthsOfTheRange) {
    calendar.setDateRange(QDate(2003, 2, 10), QDate(2003, 4, 5));
    log.Take();
    // A year on from March 2003 would be March 2004, past the maximum, so the page stops at April
    // 2003, the month of the range's end. The next step has nowhere to go and must not send a
    // signal either.
    calendar.showNextYear();
    EXPECT_EQ(log.Take(), (Signals{"page 2003-4"}));
    calendar.showNextMonth();
    EXPECT_TRUE(log.Take().empty());
    // The same limit at the other end: January 1990 becomes February 2003, the minimum's month.
    // The selection stays at 15 March, since only the page was asked to move.
    calendar.setCurrentPage(1990, 1);
    EXPECT_EQ(log.Take(), (Signals{"page 2003-2"}));
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 3, 15));
    // Neither 13 nor 0 is a month; the page is still February after both calls.
    calendar.setCurrentPage(2003, 13);
    calendar.setCurrentPage(2003, 0);
    EXPECT_EQ(calendar.monthShown(), 2);
}

// Keys and clicks through the view, beside QCalendarWidget's own view where Qt has the key.
TEST_F(CalendarWidgetTest, KeysAndClicksSendTheirSignalsInOrder) {
    QCalendarWidget qt;
    qt.setSelectedDate(QDate(2025, 1, 2));
    qt.setMinimumDate(QDate(2024, 12, 5));
    qt.show();
    // Qt's inner view is not a public class, so it is found through its public base and given the
    // keys directly.
    auto* qtView = qt.findChild<QAbstractItemView*>();
    calendar.setSelectedDate(QDate(2025, 1, 2));
    calendar.setMinimumDate(QDate(2024, 12, 5));
    log.Take();
    Key(Qt::Key_PageUp);  // 2 December, brought to the minimum
    qtView->setFocus();
    QTest::keyClick(qtView, Qt::Key_PageUp);
    EXPECT_EQ(calendar.selectedDate(), qt.selectedDate());
    EXPECT_EQ(calendar.selectedDate(), QDate(2024, 12, 5));
    // The page signal comes before the selection signal, so a slot on selectionChanged already
    // finds the new month shown.
    EXPECT_EQ(log.Take(), (Signals{"page 2024-12", "selection"}));

    Click(QDate(2025, 1, 3));  // a day of the next month in the grid's last row
    EXPECT_EQ(log.Take(), (Signals{"page 2025-1", "selection", "clicked 2025-01-03"}));
    QTest::mouseDClick(&View(), Qt::LeftButton, {}, CellPoint(QDate(2025, 1, 3)));
    // The day is already selected, so the log holds the activation alone, without another
    // selection or click.
    EXPECT_EQ(log.Take(), (Signals{"activated 2025-01-03"}));
    Key(Qt::Key_Right);
    EXPECT_EQ(log.Take(), (Signals{"selection"}));
    Key(Qt::Key_PageDown, Qt::ShiftModifier);  // a year
    // From 4 January 2025, where Right had led, the year step goes to 4 January 2026, a Sunday.
    // That makes it the last day of its Monday week, which is why End comes back to it below.
    EXPECT_EQ(log.Take(), (Signals{"page 2026-1", "selection"}));
    EXPECT_EQ(calendar.selectedDate(), QDate(2026, 1, 4));
    Key(Qt::Key_Home);  // the week's first day, Monday 29 December 2025
    EXPECT_EQ(calendar.selectedDate(), QDate(2025, 12, 29));
    Key(Qt::Key_End);
    EXPECT_EQ(calendar.selectedDate(), QDate(2026, 1, 4));
    // Drops the signals of Home and End, which went to December 2025 and back and so turned the
    // page as well.
    log.Take();
    Key(Qt::Key_Return);
    EXPECT_EQ(log.Take(), (Signals{"activated 2026-01-04"}));

    // A page step keeps the selection; the keys then start from the same day of the month shown.
    Button("kalendo_calendar_nextmonth")->click();
    EXPECT_EQ(log.Take(), (Signals{"page 2026-2"}));
    EXPECT_EQ(calendar.selectedDate(), QDate(2026, 1, 4));
    // The selection is still 4 January, but the focus went with the page to 4 February, so Right
    // selects 5 February. February is already shown, hence no page signal.
    Key(Qt::Key_Right);
    EXPECT_EQ(log.Take(), (Signals{"selection"}));
    EXPECT_EQ(calendar.selectedDate(), QDate(2026, 2, 5));
    calendar.showNextMonth();
    log.Take();
    Key(Qt::Key_Space);  // the focused day, 5 March
    // Space selects the focused day before it activates it. The selection was 5 February until
    // then, so a selection signal comes first.
    EXPECT_EQ(log.Take(), (Signals{"selection", "activated 2026-03-05"}));
    // A day outside the range cannot be clicked.
    calendar.setDateRange(QDate(2026, 2, 3), QDate(2026, 2, 20));
    // The new range ends before 5 March, so setting it moves the selection and the page to
    // February. Those signals are dropped here; the two clicks then fall on the days just outside
    // either end, both still present in the grid.
    log.Take();
    Click(QDate(2026, 2, 2));
    Click(QDate(2026, 2, 21));
    EXPECT_TRUE(log.Take().empty());
}

// The library catches nothing that a user's slot throws: it reaches the caller of the setter or
// of the view's request.
TEST_F(CalendarWidgetTest, ExceptionsFromSlotsReachTheCaller) {
    // The messages tell the two slots apart, but the checks below ask only for the type of the
    // exception.
    QObject::connect(&calendar, &CalendarWidget::activated, [](QDate) { throw std::runtime_error("activated"); });
    QObject::connect(&calendar, &CalendarWidget::currentPageChanged, [](int, int) { throw std::runtime_error("page"); });
    // The view's request, as Enter makes it (Qt's event delivery itself is no place to throw through).
    EXPECT_THROW(emit View().activateRequested(), std::runtime_error);
    // The step turns the page, so currentPageChanged is emitted inside the setter and its slot
    // throws through it.
    EXPECT_THROW(calendar.showNextMonth(), std::runtime_error);
    // 1 January 2004 lies on another page, so writing the property emits currentPageChanged too.
    // The exception has to pass through Qt's property call as well as the setter.
    EXPECT_THROW(calendar.setProperty("selectedDate", QDate(2004, 1, 1)), std::runtime_error);
}

// Qt's property conventions: invalid values ignored also through setProperty, RESET back to the
// defaults, NOTIFY signals when the value changes, setters reachable as slots.
TEST_F(CalendarWidgetTest, PropertiesKeepQtsConventions) {
    const QMetaObject& meta = CalendarWidget::staticMetaObject;
    for (const char* name : {"selectedDate", "minimumDate", "maximumDate", "weekRule", "firstDayOfWeek",
                             "minimalDaysInFirstWeek", "selectionMode", "horizontalHeaderFormat", "verticalHeaderFormat",
                             "gridVisible", "navigationBarVisible"}) {
        // A name that is not found gives index -1 and with it an invalid property, so a renamed or
        // missing property fails here with its name in the message.
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        EXPECT_TRUE(property.isValid() && property.isWritable() && property.isDesignable()) << name;
    }
    for (const char* name : {"selectedDate", "minimumDate", "maximumDate", "weekRule", "firstDayOfWeek", "minimalDaysInFirstWeek"}) {
        EXPECT_TRUE(meta.property(meta.indexOfProperty(name)).hasNotifySignal()) << name;
    }

    // The spies count real changes only. The minimum changes to 20 March, then follows the maximum
    // down to 1 March, then is reset: three signals. The maximum goes to 1 March and is reset:
    // two.
    QSignalSpy minimum(&calendar, &CalendarWidget::minimumDateChanged);
    QSignalSpy maximum(&calendar, &CalendarWidget::maximumDateChanged);
    QSignalSpy rule(&calendar, &CalendarWidget::weekRuleChanged);
    EXPECT_TRUE(calendar.setProperty("minimumDate", QDate(2003, 3, 20)));
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 3, 20));
    // setProperty returns true because the write was made, even though the setter ignored the
    // invalid date. Only the signal count below shows that nothing changed.
    EXPECT_TRUE(calendar.setProperty("minimumDate", QDate()));
    EXPECT_TRUE(calendar.setProperty("maximumDate", QDate(2003, 3, 1)));  // the minimum follows it down
    EXPECT_EQ(calendar.minimumDate(), QDate(2003, 3, 1));
    // Fatal on purpose, since the next line reads the second entry of the spy.
    ASSERT_EQ(minimum.count(), 2);
    EXPECT_EQ(minimum.at(1).at(0).toDate(), QDate(2003, 3, 1));
    EXPECT_EQ(maximum.count(), 1);
    // reset() calls the property's RESET function; that is the path Designer uses too, so it must
    // lead to the same values as a new widget.
    meta.property(meta.indexOfProperty("minimumDate")).reset(&calendar);
    meta.property(meta.indexOfProperty("maximumDate")).reset(&calendar);
    EXPECT_EQ(calendar.minimumDate(), QDate(100, 1, 1));
    EXPECT_EQ(calendar.maximumDate(), QDate(9999, 12, 31));
    EXPECT_EQ(minimum.count(), 3);
    EXPECT_EQ(maximum.count(), 2);

    // Changes only the weekday of the rule: ISO's Monday with 4 days becomes Sunday with 4 days,
    // and the grid's first column follows.
    EXPECT_TRUE(calendar.setProperty("firstDayOfWeek", QVariant::fromValue(Qt::Sunday)));
    EXPECT_EQ(calendar.weekRule(), WeekRule(std::chrono::Sunday, 4));
    EXPECT_EQ(View().month()->ColumnWeekday(0), std::chrono::Sunday);
    calendar.setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(0));  // no day
    EXPECT_EQ(calendar.firstDayOfWeek(), Qt::Sunday);
    // Sunday with at least 1 day in the first week is the US rule, so two separate properties have
    // now built a rule equal to WeekRule::Us().
    EXPECT_TRUE(calendar.setProperty("minimalDaysInFirstWeek", 1));
    EXPECT_EQ(calendar.weekRule(), WeekRule::Us());
    for (const int days : {0, 8}) calendar.setMinimalDaysInFirstWeek(days);  // no rule has them
    EXPECT_EQ(calendar.minimalDaysInFirstWeek(), 1);
    EXPECT_TRUE(calendar.setProperty("weekRule", QVariant::fromValue(WeekRule::Us())));
    meta.property(meta.indexOfProperty("weekRule")).reset(&calendar);
    EXPECT_EQ(calendar.weekRule(), WeekRule::Iso());
    // The three are Sunday with 4 days, Sunday with 1 day, and the reset to ISO. The refused
    // values 0 and 8, the cast weekday 0 and the US rule written over an equal one send nothing.
    EXPECT_EQ(rule.count(), 3);

    EXPECT_TRUE(calendar.setProperty("selectionMode", CalendarWidget::RangeSelection));
    EXPECT_EQ(calendar.selectionMode(), CalendarWidget::RangeSelection);
    // A number that the setter does not accept as a mode leaves the mode as it was.
    calendar.setSelectionMode(static_cast<CalendarWidget::SelectionMode>(3));
    EXPECT_EQ(calendar.selectionMode(), CalendarWidget::RangeSelection);
    EXPECT_TRUE(calendar.setProperty("verticalHeaderFormat", CalendarWidget::NoVerticalHeader));
    EXPECT_FALSE(View().weekNumbersVisible());
    EXPECT_TRUE(calendar.setProperty("horizontalHeaderFormat", CalendarWidget::LongDayNames));
    EXPECT_EQ(View().dayText(0), "Monday");
    EXPECT_TRUE(calendar.setProperty("gridVisible", true));
    EXPECT_TRUE(View().isGridVisible());
    EXPECT_TRUE(calendar.setProperty("navigationBarVisible", false));
    // The calendar itself is shown, so an invisible bar can come only from the property and not
    // from a hidden parent.
    EXPECT_FALSE(calendar.findChild<QWidget*>(QStringLiteral("kalendo_calendar_navigationbar"))->isVisible());

    log.Take();
    // invokeMethod looks the name up at run time and returns false if there is no such slot with
    // these argument types. The range is passed reversed to show that this way in swaps it as
    // well.
    EXPECT_TRUE(QMetaObject::invokeMethod(&calendar, "setDateRange", Q_ARG(QDate, QDate(2004, 6, 30)), Q_ARG(QDate, QDate(2004, 6, 1))));
    EXPECT_EQ(calendar.minimumDate(), QDate(2004, 6, 1));
    EXPECT_TRUE(QMetaObject::invokeMethod(&calendar, "setSelectedDate", Q_ARG(QDate, QDate(2004, 6, 10))));
    EXPECT_TRUE(QMetaObject::invokeMethod(&calendar, "setCurrentPage", Q_ARG(int, 2004), Q_ARG(int, 7)));
    EXPECT_EQ(calendar.monthShown(), 6);  // the range ends in June
    // Today is 15 March 2003, before the range begins, so the page stays at June 2004.
    EXPECT_TRUE(QMetaObject::invokeMethod(&calendar, "showToday"));
    EXPECT_EQ(calendar.monthShown(), 6);
    EXPECT_TRUE(QMetaObject::invokeMethod(&calendar, "showSelectedDate"));
    EXPECT_EQ(calendar.selectedDate(), QDate(2004, 6, 10));
    // The range is a single month, so these steps have nowhere to go; what counts is that each can
    // be called by name.
    for (const char* slot : {"showNextMonth", "showPreviousMonth", "showNextYear", "showPreviousYear"}) {
        EXPECT_TRUE(QMetaObject::invokeMethod(&calendar, slot)) << slot;
    }
}

TEST_F(CalendarWidgetTest, TextFormatsReachTheView) {
    QTextCharFormat red;
    red.setForeground(Qt::red);
    calendar.setDateTextFormat(QDate(2003, 3, 10), red);
    calendar.setWeekdayTextFormat(Qt::Saturday, red);
    EXPECT_EQ(calendar.dateTextFormat(QDate(2003, 3, 10)), red);
    EXPECT_EQ(calendar.dateTextFormat().size(), 1);
    // The calendar passes the format on to its view, which does the painting, so both must return
    // the same one.
    EXPECT_EQ(View().dateTextFormat(QDate(2003, 3, 10)), red);
    EXPECT_EQ(calendar.weekdayTextFormat(Qt::Saturday).foreground(), red.foreground());
    // An invalid date stands for all dates, as in QCalendarWidget: the call clears every date
    // format that was set.
    calendar.setDateTextFormat(QDate(), {});
    EXPECT_TRUE(calendar.dateTextFormat().isEmpty());
}

// The days of a range from an anchor: Shift+click, Shift with the arrows, a week number.
TEST_F(CalendarWidgetTest, RangeSelectionByClicksKeysAndWeeks) {
    calendar.setSelectionMode(CalendarWidget::RangeSelection);
    QSignalSpy ranges(&calendar, &CalendarWidget::rangeSelected);
    Click(QDate(2003, 3, 10));
    Click(QDate(2003, 3, 13), Qt::ShiftModifier);
    EXPECT_EQ(calendar.selectedRange(), std::pair(QDate(2003, 3, 10), QDate(2003, 3, 13)));
    // The plain click sends a range of one day, 10 to 10 March, and makes that day the anchor;
    // Shift+click sends the second, 10 to 13 March.
    ASSERT_EQ(ranges.count(), 2);
    EXPECT_EQ(ranges.at(1).at(0).toDate(), QDate(2003, 3, 10));
    EXPECT_EQ(ranges.at(1).at(1).toDate(), QDate(2003, 3, 13));
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // Shift+Right moves the free end from 13 to 14 March, while the anchor stays at the 10th.
    EXPECT_EQ(calendar.selectedRange(), std::pair(QDate(2003, 3, 10), QDate(2003, 3, 14)));
    EXPECT_EQ(View().accessibleDescription(), "Selected Monday, 10 March 2003 to Friday, 14 March 2003");
    // The run is drawn, over the days' own formats, which stay the caller's.
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    calendar.setDateTextFormat(QDate(2003, 3, 12), bold);
    // Reads the pixel 3 in from the cell's corner, clear of the cell's edge and of its number, so
    // it shows the background. The view is grabbed anew on each call, and the day must be in the
    // month shown.
    const auto back = [this](QDate day) {
        const QRect cell = View().cellRect(*View().month()->CellOf(ToSysDays(day)));
        return View().grab().toImage().pixelColor(cell.topLeft() + QPoint(3, 3));
    };
    const QColor base = View().palette().color(QPalette::Base);
    // 12 March has only a bold format of its own, yet it has the same background as 11 March. The
    // run's colour must be laid on while painting: written into the stored formats, it would show
    // up in what dateTextFormat returns, which the lines below rule out.
    EXPECT_NE(back(QDate(2003, 3, 12)), base);
    EXPECT_EQ(back(QDate(2003, 3, 12)), back(QDate(2003, 3, 11)));
    EXPECT_EQ(back(QDate(2003, 3, 20)), base);
    EXPECT_EQ(View().dateTextFormat(QDate(2003, 3, 12)).fontWeight(), QFont::Bold);
    EXPECT_EQ(calendar.dateTextFormat().size(), 1);
    EXPECT_FALSE(calendar.dateTextFormat(QDate(2003, 3, 12)).hasProperty(QTextFormat::BackgroundBrush));
    Key(Qt::Key_Up, Qt::ShiftModifier);
    Key(Qt::Key_Up, Qt::ShiftModifier);  // back past the anchor
    // From 14 March, two rows up are 7 March and 28 February. The anchor is now the later end, and
    // selectedRange still gives the earlier day first.
    EXPECT_EQ(calendar.selectedRange(), std::pair(QDate(2003, 2, 28), QDate(2003, 3, 10)));
    Key(Qt::Key_Left);  // without Shift: one day again
    EXPECT_EQ(calendar.selectedRange(), std::pair(QDate(2003, 2, 27), QDate(2003, 2, 27)));
    EXPECT_EQ(back(QDate(2003, 2, 28)), base);
    EXPECT_EQ(View().dateTextFormat(QDate(2003, 3, 12)), bold);

    // A week number: the rule's week, here a six-day Sunday week in a Sunday grid.
    calendar.setWeekRule(WeekRule::SixDay(std::chrono::Sunday));
    // Goes back from February to March, so that row 2 is the week of 9 March: the Sunday grid
    // begins with 23 February, then 2 March, then 9 March.
    calendar.setSelectedDate(QDate(2003, 3, 15));
    // The setters above may have sent ranges of their own; the counts below begin here.
    ranges.clear();
    QTest::mouseClick(&View(), Qt::LeftButton, {}, View().weekRect(2).center());
    EXPECT_EQ(calendar.selectedRange(), std::pair(QDate(2003, 3, 9), QDate(2003, 3, 15)));
    EXPECT_EQ(ranges.count(), 1);
    // 1 January 2003 is a Wednesday, so the Sunday week around it has just four days of the new
    // year, too few for this rule. Week 1 thus begins on 5 January, and 9 March, 63 days later,
    // begins week 10.
    EXPECT_EQ(View().month()->RowWeek(2).week, 10);
    // Ctrl+Enter on a day selects its week from the keyboard.
    Key(Qt::Key_Down);
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(calendar.selectedRange(), std::pair(QDate(2003, 3, 16), QDate(2003, 3, 22)));
    // One range from the click on the week number, one from Down, which moves a row on into the
    // week of 16 March, and one from Ctrl+Enter.
    EXPECT_EQ(ranges.count(), 3);
    // Back to one day: the run collapses.
    calendar.setSelectionMode(CalendarWidget::SingleSelection);
    EXPECT_EQ(calendar.selectedRange().first, calendar.selectedRange().second);
    // Also with a week number clicked, single selection must not grow into a run.
    QTest::mouseClick(&View(), Qt::LeftButton, {}, View().weekRect(3).center());
    EXPECT_EQ(calendar.selectedRange().first, calendar.selectedRange().second);
}

// Without selection the user moves the focus and the pages, never the selection.
TEST_F(CalendarWidgetTest, NoSelectionLetsOnlyTheProgramSelect) {
    calendar.setSelectionMode(CalendarWidget::NoSelection);
    log.Take();
    Click(QDate(2003, 3, 10));
    QTest::mouseDClick(&View(), Qt::LeftButton, {}, CellPoint(QDate(2003, 3, 10)));
    Key(Qt::Key_Return);
    // Not even clicked or activated is sent in this mode, so a caller cannot take the user's click
    // for a choice.
    EXPECT_TRUE(log.Take().empty());
    Key(Qt::Key_PageDown);
    // The page turns, but no selection signal follows it, unlike PageUp and PageDown in the other
    // modes.
    EXPECT_EQ(log.Take(), (Signals{"page 2003-4"}));
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 3, 15));
    calendar.setSelectedDate(QDate(2003, 5, 1));
    EXPECT_EQ(log.Take(), (Signals{"page 2003-5", "selection"}));
}

// Every text of the widget goes through tr() in its own context, and changes with the language.
class Brackets : public QTranslator {
public:
    // A QTranslator with nothing loaded counts as empty, and Qt does not announce an empty one
    // with a language change. Without this override the widget would not be told to renew its
    // texts.
    bool isEmpty() const override { return false; }
    // Puts brackets around each source text of the widget's own context, so a text that bypasses
    // tr(), or uses another context, shows up without them. For other contexts the null string
    // makes Qt look further and end with the source text.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) != "kalendo::CalendarWidget") return {};
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
};

TEST_F(CalendarWidgetTest, TextsAreTranslatable) {
    Brackets brackets;
    QCoreApplication::installTranslator(&brackets);
    // The language change reaches the widgets through the event queue, so it has to be processed
    // before their texts are read.
    QApplication::processEvents();
    EXPECT_EQ(Button("kalendo_calendar_prevmonth")->accessibleName(), "[Previous month]");
    EXPECT_EQ(Button("kalendo_calendar_nextyear")->toolTip(), "[Next year]");
    // One pair of brackets around the whole title shows that the pattern is translated before
    // month and year are put in; the month's name itself comes from the locale.
    EXPECT_EQ(Title(), "[March 2003]");  // the translation places month and year
    QCoreApplication::removeTranslator(&brackets);
    QApplication::processEvents();
    EXPECT_EQ(Button("kalendo_calendar_prevmonth")->accessibleName(), "Previous month");
}

// The widget's own locale names everything and gives the week rule, until a rule is set.
TEST_F(CalendarWidgetTest, FollowsItsOwnLocale) {
    const QLocale german(QLocale::German, QLocale::Germany);
    QCalendarWidget qt;
    qt.setLocale(german);
    calendar.setLocale(german);
    EXPECT_EQ(Title(), QString::fromUtf8("März 2003"));
    // The day names as QCalendarWidget's (whose column 0 holds the week numbers).
    const QAbstractItemModel* names = qt.findChild<QAbstractItemView*>()->model();
    // Row 0 of Qt's model holds the day names, so (0, 1) is the first weekday's name.
    EXPECT_EQ(View().dayText(0), names->data(names->index(0, 1)).toString());
    EXPECT_TRUE(View().accessibleCellName(*View().month()->CellOf(ToSysDays(QDate(2003, 3, 15)))).contains(QString::fromUtf8("März")));
    EXPECT_EQ(calendar.weekRule(), WeekRule::Iso());
    EXPECT_EQ(calendar.firstDayOfWeek(), qt.firstDayOfWeek());

    const QLocale american(QLocale::English, QLocale::UnitedStates);
    qt.setLocale(american);
    calendar.setLocale(american);
    EXPECT_EQ(calendar.weekRule(), WeekRule::Us());
    EXPECT_EQ(calendar.firstDayOfWeek(), qt.firstDayOfWeek());
    EXPECT_EQ(View().month()->ColumnWeekday(0), std::chrono::Sunday);
    EXPECT_EQ(Title(), "March 2003");

    // A rule set by the program wins over the locale: the change to German below must not replace
    // it.
    calendar.setWeekRule(WeekRule::SixDay(std::chrono::Monday));
    calendar.setLocale(german);
    EXPECT_EQ(calendar.weekRule(), WeekRule::SixDay(std::chrono::Monday));
    // Gives the choice back to the locale in force, now German, hence ISO again.
    calendar.unsetWeekRule();
    EXPECT_EQ(calendar.weekRule(), WeekRule::Iso());
    // The year without a group separator.
    calendar.setSelectedDate(QDate(2025, 1, 2));
    // German groups thousands with a dot, so a year formatted as an ordinary number would read
    // 2.025.
    EXPECT_EQ(Title(), QString::fromUtf8("Januar 2025"));
}

// The widget's own palette and style sheet colour the navigation bar and the days, not the
// application's.
TEST_F(CalendarWidgetTest, PaintsWithItsOwnPaletteAndStyleSheet) {
    // 20 March 2003 is a Thursday and not selected, so its cell shows the plain background without
    // a highlight or a weekend format.
    const auto dayPixel = [this] {
        const QRect cell = View().cellRect(*View().month()->CellOf(ToSysDays(QDate(2003, 3, 20))));
        return View().grab().toImage().pixelColor(cell.topLeft() + QPoint(3, 3));
    };
    QPalette palette = calendar.palette();
    palette.setColor(QPalette::Base, QColor(20, 30, 40));
    palette.setColor(QPalette::Highlight, QColor(200, 10, 10));
    calendar.setPalette(palette);
    EXPECT_EQ(dayPixel(), QColor(20, 30, 40));
    EXPECT_NE(QApplication::palette().color(QPalette::Base), QColor(20, 30, 40));
    QWidget* bar = calendar.findChild<QWidget*>(QStringLiteral("kalendo_calendar_navigationbar"));
    // The bar takes its background from the palette's Highlight, as the pixel just inside its
    // corner shows.
    EXPECT_EQ(bar->grab().toImage().pixelColor(1, 1), QColor(200, 10, 10));

    // Removes the palette set above, so that the next colour can come from the style sheet alone.
    calendar.setPalette(QPalette());
    // Style sheets write the :: of a C++ class name as --, so this selects
    // kalendo::widgets::MonthView.
    calendar.setStyleSheet(QStringLiteral("kalendo--widgets--MonthView { background-color: rgb(60, 70, 80); }"));
    EXPECT_EQ(dayPixel(), QColor(60, 70, 80));
}

// Right to left: the navigation bar mirrors and its arrows flip, as QCalendarWidget's do; the
// grid's columns run from the right.
TEST_F(CalendarWidgetTest, MirrorsRightToLeft) {
    QCalendarWidget qt;
    qt.setLayoutDirection(Qt::RightToLeft);
    qt.resize(420, 320);
    qt.show();
    const auto pointsRight = [this](const char* name) { return testing::PointsRight(Button(name)->grab().toImage()); };
    // Both arrows are read before the direction changes, to show that the flip below comes from
    // the layout direction.
    EXPECT_EQ(pointsRight("kalendo_calendar_prevmonth"), false);
    EXPECT_EQ(pointsRight("kalendo_calendar_prevyear"), false);
    calendar.setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();
    // Previous points to where the earlier months stand.
    EXPECT_EQ(pointsRight("kalendo_calendar_prevmonth"), true);
    EXPECT_EQ(pointsRight("kalendo_calendar_prevyear"), true);
    EXPECT_EQ(pointsRight("kalendo_calendar_nextmonth"), false);
    EXPECT_EQ(pointsRight("kalendo_calendar_nextyear"), false);
    // Takes the owner as a parameter so that the same measure serves Qt's calendar and this one.
    // The centres compare only within one bar, since geometry is relative to the parent.
    const auto x = [](QWidget& owner, const char* name) {
        return owner.findChild<QWidget*>(QString::fromLatin1(name))->geometry().center().x();
    };
    EXPECT_GT(x(qt, "qt_calendar_prevmonth"), x(qt, "qt_calendar_nextmonth"));
    EXPECT_GT(x(calendar, "kalendo_calendar_prevmonth"), x(calendar, "kalendo_calendar_nextmonth"));
    EXPECT_GT(x(calendar, "kalendo_calendar_prevyear"), x(calendar, "kalendo_calendar_prevmonth"));
    EXPECT_EQ(Button("kalendo_calendar_prevmonth")->arrowType(), Qt::RightArrow);
    EXPECT_EQ(Button("kalendo_calendar_nextmonth")->arrowType(), Qt::LeftArrow);
    // Cells 0 and 6 are the two ends of the first row; the index still runs from the week's first
    // day, only its place on the screen is mirrored.
    EXPECT_GT(View().cellRect(0).x(), View().cellRect(6).x());
    // Left goes to the later day, as the columns run.
    Key(Qt::Key_Left);
    EXPECT_EQ(calendar.selectedDate(), QDate(2003, 3, 16));

    // The way back has to work too: arrows and order must not stay mirrored once they have been.
    calendar.setLayoutDirection(Qt::LeftToRight);
    QApplication::processEvents();
    EXPECT_EQ(Button("kalendo_calendar_prevmonth")->arrowType(), Qt::LeftArrow);
    EXPECT_LT(x(calendar, "kalendo_calendar_prevmonth"), x(calendar, "kalendo_calendar_nextmonth"));
}

// A working calendar: its holidays named in the tooltip and to screen readers, its weekend days
// and holidays drawn apart from the business days, readable; with businessDaysOnly, clicks and
// moves go on to business days in their direction.
TEST_F(CalendarWidgetTest, ShowsAWorkingCalendarAndKeepsToItsBusinessDays) {
    calendar.setWorkCalendar(WorkCalendar::Named("TARGET"));
    calendar.setSelectedDate(QDate(2025, 12, 22));
    ASSERT_NE(calendar.workCalendar(), nullptr);
    const auto cellOf = [this](QDate day) { return *View().month()->CellOf(ToSysDays(day)); };
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&View());
    const int christmas = cellOf(QDate(2025, 12, 25));
    // The day cells begin at child 14 of the view's accessible interface, so a cell's index is
    // shifted by that much.
    EXPECT_EQ(list->child(14 + christmas)->text(QAccessible::Name), "Thursday, 25 December 2025, Christmas Day, week 52");
    EXPECT_EQ(list->child(14 + cellOf(QDate(2025, 12, 24)))->text(QAccessible::Name), "Wednesday, 24 December 2025, week 52");
    // The tooltip, through a real help event at the cell.
    const QPoint at = View().cellRect(christmas).center();
    QHelpEvent help(QEvent::ToolTip, at, View().mapToGlobal(at));
    QApplication::sendEvent(&View(), &help);
    EXPECT_EQ(QToolTip::text(), "Christmas Day");
    // A day without a holiday has an empty tooltip text.
    EXPECT_EQ(View().cellToolTip(cellOf(QDate(2025, 12, 23))), "");

    // The number's colour: a weekday's, a weekend day's, a holiday's, each readable on its cell.
    const QImage image = View().grab().toImage();
    // Finds a number's colour without knowing where its strokes lie. The cell is taken 4 pixels
    // in, its corner gives the background, and the pixel with the highest contrast to it is kept,
    // as the blended edges of the strokes contrast less. Despite its name, darkest would be the
    // lightest pixel on a dark cell. The start value 1 is the ratio of a colour to itself, so a
    // cell without a number fails the check on best.
    const auto ink = [&](QDate day) {
        const QRect area = View().cellRect(cellOf(day)).adjusted(4, 4, -4, -4);
        const QColor back = image.pixelColor(area.topLeft());
        QColor darkest = back;
        double best = 1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const double ratio = widgets::ContrastRatio(image.pixelColor(x, y), back);
                // The comma keeps both assignments under the if; best and its colour must change
                // together.
                if (ratio > best) best = ratio, darkest = image.pixelColor(x, y);
            }
        }
        EXPECT_GE(best, widgets::kDrawnTextContrast) << day.toString(Qt::ISODate).toStdString();
        return std::pair(darkest, back);
    };
    // A Tuesday, a Saturday and Christmas Day. None of them is the selected day, the 22nd, whose
    // highlight would hide these colours.
    const auto [weekday, weekdayBack] = ink(QDate(2025, 12, 23));
    const auto [saturday, saturdayBack] = ink(QDate(2025, 12, 27));
    const auto [holiday, holidayBack] = ink(QDate(2025, 12, 25));
    EXPECT_NE(weekday, saturday);
    EXPECT_NE(weekday, holiday);
    // A weekend day differs only in the colour of its number, a holiday in its background as well.
    EXPECT_EQ(weekdayBack, saturdayBack);
    EXPECT_NE(holidayBack, weekdayBack);

    calendar.setBusinessDaysOnly(true);
    EXPECT_TRUE(calendar.property("businessDaysOnly").toBool());
    log.Take();
    Click(QDate(2025, 12, 27));
    // 27 December is a Saturday, so the click goes on to Monday the 29th, and clicked reports that
    // day, not the one under the mouse.
    EXPECT_EQ(log.Take(), (Signals{"selection", "clicked 2025-12-29"}));
    Key(Qt::Key_Left);
    // Going left from the 29th passes Sunday, Saturday and the holidays on the 26th and 25th, and
    // ends on Wednesday the 24th. Right takes the same way back.
    EXPECT_EQ(calendar.selectedDate(), QDate(2025, 12, 24));
    Key(Qt::Key_Right);
    EXPECT_EQ(calendar.selectedDate(), QDate(2025, 12, 29));
    calendar.setSelectedDate(QDate(2026, 1, 1));
    // The program's setter is held to business days as well: New Year's Day moves forward to
    // Friday 2 January.
    EXPECT_EQ(calendar.selectedDate(), QDate(2026, 1, 2));
    calendar.setWorkCalendar(std::nullopt);
    EXPECT_EQ(calendar.workCalendar(), nullptr);
    EXPECT_EQ(list->child(14 + cellOf(QDate(2025, 12, 29)))->text(QAccessible::Name).contains("Christmas"), false);
}

// The week numbers follow the rule; the rows at a year's end carry their week-years' weeks.
TEST_F(CalendarWidgetTest, WeekNumbersFollowTheRule) {
    calendar.setWeekRule(WeekRule::SixDay(std::chrono::Monday));
    calendar.setSelectedDate(QDate(2024, 12, 30));
    // Both rules begin the week on Monday, so this row stays the right one after the rule changes
    // below.
    const int row = View().month()->SelectedCell() / 7;
    EXPECT_EQ(View().weekText(row), "53");
    // The week of 30 December has five days in 2025. That is too few for the six-day rule, so it
    // stays week 53 of 2024 and needs no year beside it. ISO asks for four, which makes it week 1
    // of 2025, and the row then names that year.
    EXPECT_EQ(View().weekYearText(row), "");
    calendar.setWeekRule(WeekRule::Iso());
    EXPECT_EQ(View().weekText(row), "1");
    EXPECT_EQ(View().weekYearText(row), "2025");
    EXPECT_EQ(calendar.selectedDate(), QDate(2024, 12, 30));
}

}  // namespace
}  // namespace kalendo
