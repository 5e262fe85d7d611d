/*
 * Puts a navigation bar over a month grid and joins both to one MonthModel, which holds the
 * selection, the page, the date range and the week rule. Clicks, keys, buttons and setters that
 * alter these follow one path: Before copies the state, the model is changed, then Changed hands
 * the model to the view and emits signals for what differs. The model may settle on another day
 * than the one asked for, so the outcome is compared, not the request. Appearance settings such as
 * the grid and the text formats go straight to the view.
 */
#include "kalendo/CalendarWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <utility>

#include "kalendo/MonthModel.h"
#include "kalendo/platform/environment/Environment.h"
#include "kalendo/widgets/LocaleWeekRule.h"
#include "kalendo/widgets/MonthView.h"
#include "kalendo/widgets/QtDates.h"

namespace kalendo {

namespace {

using namespace std::chrono;

using widgets::ToQDate;
using widgets::ToSysDays;

sys_days Today() { return environment::Today(); }

// The moves that Shift extends under RangeSelection; with Shift, PageUp and PageDown step years.
bool Extends(GridMove move) {
    switch (move) {
        case GridMove::PreviousDay:
        case GridMove::NextDay:
        case GridMove::PreviousWeek:
        case GridMove::NextWeek:
        case GridMove::WeekStart:
        case GridMove::WeekEnd: return true;
        default: return false;
    }
}

QToolButton* NavigationButton(QWidget* parent, const char* objectName) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoRaise(true);
    // A click on a button leaves the keyboard focus where it is, so the arrow keys go on working
    // in the grid.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The header format is cast straight from one enum to the other in horizontalHeaderFormat and its
// setter, so the build must stop if a value ever differs.
static_assert(int(CalendarWidget::ShortDayNames) == int(QCalendarWidget::ShortDayNames) &&
              int(CalendarWidget::LongDayNames) == int(QCalendarWidget::LongDayNames) &&
              int(CalendarWidget::SingleLetterDayNames) == int(QCalendarWidget::SingleLetterDayNames) &&
              int(CalendarWidget::NoHorizontalHeader) == int(QCalendarWidget::NoHorizontalHeader));

}  // namespace

// The widgets are plain pointers because their Qt parents own and delete them; the model is held
// by value and must be built with a rule, before any widget exists.
struct CalendarWidget::Parts {
    explicit Parts(WeekRule rule) : month(Today(), rule.FirstDay(), rule) {}

    MonthModel month;
    widgets::MonthView* view = nullptr;
    QWidget* bar = nullptr;
    QToolButton* previousYear = nullptr;
    QToolButton* previousMonth = nullptr;
    QToolButton* nextMonth = nullptr;
    QToolButton* nextYear = nullptr;
    QLabel* title = nullptr;
    SelectionMode mode = SingleSelection;
    bool ruleSet = false;  // by the caller; until then the locale's
};

// What Changed compares to decide which signals to emit. A new property of the model that has its
// own signal needs a field here, a value in Before and a comparison in Changed.
struct CalendarWidget::State {
    sys_days selected, anchor;
    year_month shown;
    sys_days first, last;
    WeekRule rule;
};

// Builds the widgets first and fills them last: Retranslate and the view's first setMonth need the
// title, the buttons and the view in place. The month is handed over directly, not through
// Changed, so construction emits none of the change signals.
CalendarWidget::CalendarWidget(QWidget* parent)
    : QWidget(parent), parts_(std::make_unique<Parts>(widgets::LocaleWeekRule(locale()))) {
    Parts& parts = *parts_;
    parts.bar = new QWidget(this);
    parts.bar->setObjectName(QStringLiteral("kalendo_calendar_navigationbar"));
    parts.bar->setAutoFillBackground(true);
    parts.bar->setBackgroundRole(QPalette::Highlight);
    parts.bar->setForegroundRole(QPalette::HighlightedText);
    parts.previousYear = NavigationButton(parts.bar, "kalendo_calendar_prevyear");
    parts.previousMonth = NavigationButton(parts.bar, "kalendo_calendar_prevmonth");
    parts.nextMonth = NavigationButton(parts.bar, "kalendo_calendar_nextmonth");
    parts.nextYear = NavigationButton(parts.bar, "kalendo_calendar_nextyear");
    parts.previousYear->setToolButtonStyle(Qt::ToolButtonTextOnly);
    parts.nextYear->setToolButtonStyle(Qt::ToolButtonTextOnly);

    parts.title = new QLabel(parts.bar);
    parts.title->setObjectName(QStringLiteral("kalendo_calendar_title"));
    parts.title->setAlignment(Qt::AlignCenter);
    parts.title->setForegroundRole(QPalette::HighlightedText);
    // A right-to-left layout puts the previous steps on the right by itself; the month arrows
    // flip in Retranslate.
    auto* bar = new QHBoxLayout(parts.bar);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->addWidget(parts.previousYear);
    bar->addWidget(parts.previousMonth);
    // Only the title stretches, which keeps the buttons at the two ends of the bar.
    bar->addWidget(parts.title, 1);
    bar->addWidget(parts.nextMonth);
    bar->addWidget(parts.nextYear);
    connect(parts.previousYear, &QToolButton::clicked, this, &CalendarWidget::showPreviousYear);
    connect(parts.previousMonth, &QToolButton::clicked, this, &CalendarWidget::showPreviousMonth);
    connect(parts.nextMonth, &QToolButton::clicked, this, &CalendarWidget::showNextMonth);
    connect(parts.nextYear, &QToolButton::clicked, this, &CalendarWidget::showNextYear);

    parts.view = new widgets::MonthView(this);
    parts.view->setObjectName(QStringLiteral("kalendo_calendar_view"));
    parts.view->setFocusPolicy(Qt::StrongFocus);
    parts.view->setWeekNumbersVisible(true);
    parts.view->setGridVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(parts.bar);
    layout->addWidget(parts.view, 1);
    // Focus given to the calendar goes on to the grid, which is where keys are handled.
    setFocusProxy(parts.view);
    setFocusPolicy(Qt::StrongFocus);

    connect(parts.view, &widgets::MonthView::cellClicked, this, [this](int cell, Qt::KeyboardModifiers modifiers) {
        MonthModel& month = parts_->month;
        if (parts_->mode == NoSelection || !month.Selectable(cell)) return;
        const State before = Before();
        // Shift counts only under RangeSelection, where the run grows or shrinks to the clicked
        // day; in SingleSelection a Shift click is a plain click.
        if (parts_->mode == RangeSelection && modifiers.testFlag(Qt::ShiftModifier)) {
            month.ExtendTo(month.CellDay(cell));
        } else {
            month.Select(month.CellDay(cell));
        }
        Changed(before);
        // The day clicked, or the business day the click went on to.
        emit clicked(selectedDate());
    });
    connect(parts.view, &widgets::MonthView::cellDoubleClicked, this, [this](int cell) {
        const MonthModel& month = parts_->month;
        // The cell must still hold the selected day. If the first click went on to a business day,
        // or turned the page so that the cell now holds another day, the double click activates
        // nothing.
        if (parts_->mode != NoSelection && month.Selectable(cell) && month.CellDay(cell) == month.Selected()) {
            emit activated(selectedDate());
        }
    });
    connect(parts.view, &widgets::MonthView::weekClicked, this, &CalendarWidget::SelectWeek);
    // As a filter, this object sees the view's key presses before the view does, which lets
    // eventFilter take Ctrl+Enter away from it.
    parts.view->installEventFilter(this);
    connect(parts.view, &widgets::MonthView::moveRequested, this, [this](GridMove move, Qt::KeyboardModifiers modifiers) {
        MonthModel& month = parts_->month;
        const State before = Before();
        // Without a selection the keys still move the focus, so the grid can be read and paged
        // from the keyboard.
        if (parts_->mode == NoSelection) {
            month.MoveFocus(move);
        } else if (parts_->mode == RangeSelection && modifiers.testFlag(Qt::ShiftModifier) && Extends(move)) {
            month.ExtendBy(move);
        } else {
            // Shift with a move that Extends refuses, such as a page step, also lands here and
            // moves as the step does.
            month.Move(move);
        }
        Changed(before);
    });
    connect(parts.view, &widgets::MonthView::activateRequested, this, [this] {
        if (parts_->mode == NoSelection) return;
        // After a page step the focus is on the same day of the month shown: that day is chosen.
        MonthModel& month = parts_->month;
        // Selecting again would cut a run of days down to one, so Enter on the day already
        // selected only activates it.
        if (month.Focused() != month.Selected()) {
            const State before = Before();
            month.Select(month.Focused());
            Changed(before);
        }
        emit activated(selectedDate());
    });

    parts.month.SetToday(Today());
    parts.view->setMonth(parts.month);
    Retranslate();
}

CalendarWidget::~CalendarWidget() = default;

// Rows count from 0 at the top of the grid. Both the click on a week number and Ctrl+Enter come
// through here, so the check of the mode covers both.
void CalendarWidget::SelectWeek(int row) {
    if (parts_->mode != RangeSelection) return;
    const State before = Before();
    parts_->month.SelectWeek(row);
    Changed(before);
}

bool CalendarWidget::eventFilter(QObject* watched, QEvent* event) {
    // The week numbers take no focus of their own: Ctrl+Enter on a day selects its row's week,
    // as a click on the row's number does.
    if (watched == parts_->view && event->type() == QEvent::KeyPress && parts_->mode == RangeSelection) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both are
        // taken.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers().testFlag(Qt::ControlModifier)) {
            // Cells run row by row, seven to a row: cell 17 is in row 17 / 7 = 2, the third.
            SelectWeek(parts_->month.FocusedCell() / 7);
            // True ends the event here; otherwise the view would also get the key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Must be called before the model is touched: a copy taken afterwards equals the new state, and
// Changed would emit nothing.
CalendarWidget::State CalendarWidget::Before() const {
    const MonthModel& month = parts_->month;
    return {month.Selected(), month.Anchor(), month.Shown(), month.RangeFirst(), month.RangeLast(), month.Rule()};
}

// Refreshes the view and the title before the first signal, so a slot that looks at the calendar
// finds it already up to date. The view gets the model even when nothing compared here differs,
// since other things it draws, such as today, may have changed.
void CalendarWidget::Changed(const State& before) {
    const MonthModel& month = parts_->month;
    parts_->view->setMonth(month);
    const bool pageChanged = month.Shown() != before.shown;
    if (pageChanged) ShowTitle();
    // The cause first (the range, the rule), then what it did: the page, then the selection.
    if (month.RangeFirst() != before.first) emit minimumDateChanged(minimumDate());
    if (month.RangeLast() != before.last) emit maximumDateChanged(maximumDate());
    if (month.Rule() != before.rule) emit weekRuleChanged(month.Rule());
    if (pageChanged) emit currentPageChanged(yearShown(), monthShown());
    // A run can change at its anchor alone: when 3 to 9 shrinks to just 9, the selected day stays
    // 9 and only the anchor moves from 3 to 9.
    if (month.Selected() != before.selected || month.Anchor() != before.anchor) {
        emit selectionChanged();
        if (parts_->mode == RangeSelection) {
            const auto [first, last] = selectedRange();
            // Screen readers get the run in words; a run of one day clears the text, so no earlier
            // run stays described.
            parts_->view->setAccessibleDescription(
                first == last ? QString() : tr("Selected %1 to %2").arg(locale().toString(first, QLocale::LongFormat),
                                                                        locale().toString(last, QLocale::LongFormat)));
            emit rangeSelected(first, last);
        }
    }
}

void CalendarWidget::ShowTitle() {
    QLocale numbers = locale();
    // A year is not a quantity: without this option a locale that groups digits could show 2025 as
    // 2,025. The locale's own digits are kept.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    // The numbered places let a translation put the year before the month.
    parts_->title->setText(tr("%1 %2", "the navigation bar's title: the month's name, the year")
                               .arg(locale().standaloneMonthName(monthShown()), numbers.toString(yearShown())));
}

// Sets everything that depends on language, locale or direction. It can be run again at any time,
// since it replaces texts and arrows and creates nothing.
void CalendarWidget::Retranslate() {
    Parts& parts = *parts_;
    ShowTitle();
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Previous points to where the earlier months are: left, or right under a right-to-left layout.
    parts.previousMonth->setArrowType(rightToLeft ? Qt::RightArrow : Qt::LeftArrow);
    parts.nextMonth->setArrowType(rightToLeft ? Qt::LeftArrow : Qt::RightArrow);
    // The year glyphs are chosen here too, between left-to-right marks: text drawing would
    // mirror them by the application's direction, not the widget's.
    const auto glyph = [](const char16_t* text) { return QString::fromUtf16(u"\u200E") + QString::fromUtf16(text) + QString::fromUtf16(u"\u200E"); };
    // Both pairs swap with the direction, so the marks point outwards from the title either way:
    // the previous year is « on the left, or » on the right.
    parts.previousYear->setText(glyph(rightToLeft ? u"»" : u"«"));
    parts.nextYear->setText(glyph(rightToLeft ? u"«" : u"»"));
    const auto name = [](QToolButton* button, const QString& text) {
        button->setToolTip(text);
        button->setAccessibleName(text);
    };
    name(parts.previousYear, tr("Previous year"));
    name(parts.previousMonth, tr("Previous month"));
    name(parts.nextMonth, tr("Next month"));
    name(parts.nextYear, tr("Next year"));
}

// Keeps the texts and the default week rule in step with the widget's locale. A rule set by the
// caller outlives a locale change, while the title and names are renewed in either case.
void CalendarWidget::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::LocaleChange:
            if (!parts_->ruleSet) ApplyRule(widgets::LocaleWeekRule(locale()));
            Retranslate();
            break;
        case QEvent::LanguageChange:
        case QEvent::LayoutDirectionChange: Retranslate(); break;
        default: break;
    }
    QWidget::changeEvent(event);
}

QDate CalendarWidget::selectedDate() const { return ToQDate(parts_->month.Selected()); }

std::pair<QDate, QDate> CalendarWidget::selectedRange() const {
    return {ToQDate(parts_->month.SelectionFirst()), ToQDate(parts_->month.SelectionLast())};
}

// An invalid date is ignored and does not clear the selection. The mode is not checked, so code
// can set the date under NoSelection too, where clicks and keys cannot.
void CalendarWidget::setSelectedDate(QDate date) {
    if (!date.isValid()) return;
    const State before = Before();
    parts_->month.Select(ToSysDays(date));
    Changed(before);
}

QDate CalendarWidget::minimumDate() const { return ToQDate(parts_->month.RangeFirst()); }
QDate CalendarWidget::maximumDate() const { return ToQDate(parts_->month.RangeLast()); }

// The new limit wins: with a maximum of 10 June, a minimum of 20 June moves the maximum to 20 June
// as well. Without the std::max, setDateRange would swap the two and leave 10 to 20 June.
void CalendarWidget::setMinimumDate(QDate date) {
    if (date.isValid()) setDateRange(date, std::max(date, maximumDate()));
}

// The mirror of setMinimumDate: a maximum before the current minimum pulls the minimum down to the
// same day.
void CalendarWidget::setMaximumDate(QDate date) {
    if (date.isValid()) setDateRange(std::min(date, minimumDate()), date);
}

// Clearing means going back to the model's outermost day, so minimumDate stays a valid date and
// the change is signalled like any other.
void CalendarWidget::clearMinimumDate() { setMinimumDate(ToQDate(MonthModel::kFirstDay)); }
void CalendarWidget::clearMaximumDate() { setMaximumDate(ToQDate(MonthModel::kLastDay)); }

// Both limits change in one step, so a slot on either signal already sees the whole new range. If
// one date is invalid, neither limit changes; reversed dates are swapped.
void CalendarWidget::setDateRange(QDate min, QDate max) {
    if (!min.isValid() || !max.isValid()) return;
    if (max < min) std::swap(min, max);
    const State before = Before();
    parts_->month.SetRange(ToSysDays(min), ToSysDays(max));
    Changed(before);
}

WeekRule CalendarWidget::weekRule() const { return parts_->month.Rule(); }

void CalendarWidget::setWeekRule(WeekRule rule) {
    // Set even when the rule equals the current one: the caller has chosen it, and a later locale
    // change must not replace it.
    parts_->ruleSet = true;
    ApplyRule(rule);
}

void CalendarWidget::unsetWeekRule() {
    // From here on the locale decides again, starting with its present rule.
    parts_->ruleSet = false;
    ApplyRule(widgets::LocaleWeekRule(locale()));
}

// Leaves ruleSet alone, so that changeEvent can apply a locale's rule without marking it as the
// caller's.
void CalendarWidget::ApplyRule(WeekRule rule) {
    const State before = Before();
    parts_->month.SetWeeks(rule.FirstDay(), rule);
    Changed(before);
}

Qt::DayOfWeek CalendarWidget::firstDayOfWeek() const {
    // The ISO encoding counts Monday as 1 to Sunday as 7, the same values as Qt::DayOfWeek, so a
    // cast is enough.
    return static_cast<Qt::DayOfWeek>(weekRule().FirstDay().iso_encoding());
}

void CalendarWidget::setFirstDayOfWeek(Qt::DayOfWeek day) {
    if (day < Qt::Monday || day > Qt::Sunday) return;
    // The weekday type takes 7 as Sunday, just as it takes 0, so Qt's number needs no conversion.
    // The minimal days are carried over, and the whole rule then counts as set by the caller.
    setWeekRule({weekday{static_cast<unsigned>(day)}, weekRule().MinimalDays()});
}

int CalendarWidget::minimalDaysInFirstWeek() const { return weekRule().MinimalDays(); }

void CalendarWidget::setMinimalDaysInFirstWeek(int days) {
    // A week has seven days, so no other count could be met; such a value leaves the rule as it
    // was.
    if (days < 1 || days > 7) return;
    setWeekRule({weekRule().FirstDay(), days});
}

CalendarWidget::SelectionMode CalendarWidget::selectionMode() const { return parts_->mode; }

// The mode is stored before the day is selected again: Changed then sees the new mode and reports
// the shortened run by selectionChanged alone, without rangeSelected.
void CalendarWidget::setSelectionMode(SelectionMode mode) {
    if (mode < NoSelection || mode > RangeSelection || mode == parts_->mode) return;
    parts_->mode = mode;
    // One day stays of a run of days.
    if (mode != RangeSelection) setSelectedDate(selectedDate());
    // Changed writes this text only under RangeSelection, so on leaving that mode the last run
    // would otherwise stay described.
    parts_->view->setAccessibleDescription(QString());
}

CalendarWidget::HorizontalHeaderFormat CalendarWidget::horizontalHeaderFormat() const {
    return static_cast<HorizontalHeaderFormat>(parts_->view->horizontalHeaderFormat());
}

void CalendarWidget::setHorizontalHeaderFormat(HorizontalHeaderFormat format) {
    if (format < NoHorizontalHeader || format > LongDayNames) return;
    parts_->view->setHorizontalHeaderFormat(static_cast<QCalendarWidget::HorizontalHeaderFormat>(format));
}

// Derived from the week numbers' visibility and not stored, so the two properties cannot disagree.
CalendarWidget::VerticalHeaderFormat CalendarWidget::verticalHeaderFormat() const {
    return weekNumbersVisible() ? WeekNumbers : NoVerticalHeader;
}

void CalendarWidget::setVerticalHeaderFormat(VerticalHeaderFormat format) {
    if (format == NoVerticalHeader || format == WeekNumbers) setWeekNumbersVisible(format == WeekNumbers);
}

bool CalendarWidget::weekNumbersVisible() const { return parts_->view->weekNumbersVisible(); }
void CalendarWidget::setWeekNumbersVisible(bool visible) { parts_->view->setWeekNumbersVisible(visible); }
bool CalendarWidget::isGridVisible() const { return parts_->view->isGridVisible(); }
void CalendarWidget::setGridVisible(bool visible) { parts_->view->setGridVisible(visible); }
// Asks whether the bar was hidden explicitly. With isVisible the answer would be false until the
// window itself is shown.
bool CalendarWidget::isNavigationBarVisible() const { return !parts_->bar->isHidden(); }
void CalendarWidget::setNavigationBarVisible(bool visible) { parts_->bar->setVisible(visible); }

QMap<QDate, QTextCharFormat> CalendarWidget::dateTextFormat() const { return parts_->view->dateTextFormat(); }
QTextCharFormat CalendarWidget::dateTextFormat(QDate date) const { return parts_->view->dateTextFormat(date); }
void CalendarWidget::setDateTextFormat(QDate date, const QTextCharFormat& format) { parts_->view->setDateTextFormat(date, format); }

QTextCharFormat CalendarWidget::weekdayTextFormat(Qt::DayOfWeek day) const { return parts_->view->weekdayTextFormat(day); }

void CalendarWidget::setWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format) {
    if (day >= Qt::Monday && day <= Qt::Sunday) parts_->view->setWeekdayTextFormat(day, format);
}

// An empty optional takes the calendar away. If the model moves the selection to suit the new
// calendar, Changed reports it as it would a click.
void CalendarWidget::setWorkCalendar(std::optional<WorkCalendar> calendar) {
    const State before = Before();
    parts_->month.SetWorkCalendar(std::move(calendar));
    Changed(before);
}

const WorkCalendar* CalendarWidget::workCalendar() const { return parts_->month.WorkingCalendar(); }

bool CalendarWidget::businessDaysOnly() const { return parts_->month.KeepsToBusinessDays(); }

void CalendarWidget::setBusinessDaysOnly(bool only) {
    const State before = Before();
    parts_->month.KeepToBusinessDays(only);
    Changed(before);
}

int CalendarWidget::yearShown() const { return static_cast<int>(parts_->month.Shown().year()); }
// A chrono month converts only to unsigned, hence the two casts.
int CalendarWidget::monthShown() const { return static_cast<int>(static_cast<unsigned>(parts_->month.Shown().month())); }

// A month outside 1 to 12 is refused, while a year is brought to the nearest allowed one: 12000
// becomes 9999. That is done before the conversion to a chrono year, which cannot hold every int.
void CalendarWidget::setCurrentPage(int year, int month) {
    if (month < 1 || month > 12) return;
    // The pages end with the months of the range, inside the years 100 to 9999.
    const int shownYear = std::clamp(year, 100, 9999);
    const State before = Before();
    parts_->month.ShowPage(std::chrono::year{shownYear} / std::chrono::month{static_cast<unsigned>(month)});
    Changed(before);
}

// Years go as twelve months, so the four navigation buttons share one path.
void CalendarWidget::StepPage(int count) {
    const State before = Before();
    parts_->month.StepPage(months{count});
    Changed(before);
}

void CalendarWidget::showNextMonth() { StepPage(1); }
void CalendarWidget::showPreviousMonth() { StepPage(-1); }
void CalendarWidget::showNextYear() { StepPage(12); }
void CalendarWidget::showPreviousYear() { StepPage(-12); }

void CalendarWidget::showSelectedDate() {
    const QDate selected = selectedDate();
    setCurrentPage(selected.year(), selected.month());
}

void CalendarWidget::showToday() {
    // Today is renewed first because the day may have changed since the calendar was built. The
    // Changed inside setCurrentPage then passes it to the view, even when the page stays the same.
    parts_->month.SetToday(Today());
    const QDate today = ToQDate(Today());
    setCurrentPage(today.year(), today.month());
}

}  // namespace kalendo
