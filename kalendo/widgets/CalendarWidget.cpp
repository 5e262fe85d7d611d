#include "kalendo/CalendarWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>
#include <optional>
#include <stdexcept>

#include "kalendo/MonthModel.h"
#include "kalendo/widgets/MonthView.h"
#include "kalendo/widgets/QtDates.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo {

namespace {

using namespace std::chrono;

using widgets::ToQDate;
using widgets::ToSysDays;

sys_days Today() { return Date().ToSysDays(); }

QToolButton* StepButton(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setAccessibleName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(name));
    return button;
}

}  // namespace

struct CalendarWidget::Parts {
    Parts(QWidget* owner, WeekRule rule) : grid(owner), month(Today(), rule.FirstDay(), rule) {}

    widgets::MonthView grid;
    MonthModel month;
    QLabel* title = nullptr;
};

CalendarWidget::CalendarWidget(QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>(this, WeekRule::FromLocale())) {
    auto* header = new QHBoxLayout;
    QToolButton* previousYear = StepButton(this, Qt::LeftArrow, "Previous year");
    QToolButton* previousMonth = StepButton(this, Qt::LeftArrow, "Previous month");
    QToolButton* nextMonth = StepButton(this, Qt::RightArrow, "Next month");
    QToolButton* nextYear = StepButton(this, Qt::RightArrow, "Next year");
    previousYear->setText(QStringLiteral("«"));
    nextYear->setText(QStringLiteral("»"));
    previousYear->setToolButtonStyle(Qt::ToolButtonTextOnly);
    nextYear->setToolButtonStyle(Qt::ToolButtonTextOnly);
    parts_->title = new QLabel(this);
    parts_->title->setAlignment(Qt::AlignCenter);
    header->addWidget(previousYear);
    header->addWidget(previousMonth);
    header->addWidget(parts_->title, 1);
    header->addWidget(nextMonth);
    header->addWidget(nextYear);
    connect(previousYear, &QToolButton::clicked, this, &CalendarWidget::showPreviousYear);
    connect(previousMonth, &QToolButton::clicked, this, &CalendarWidget::showPreviousMonth);
    connect(nextMonth, &QToolButton::clicked, this, &CalendarWidget::showNextMonth);
    connect(nextYear, &QToolButton::clicked, this, &CalendarWidget::showNextYear);

    widgets::MonthView& grid = parts_->grid;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addWidget(&grid, 1);
    setFocusProxy(&grid);

    connect(&grid, &widgets::MonthView::cellClicked, this, [this](int cell) {
        const MonthModel& month = parts_->month;
        if (!month.Selectable(cell)) return;
        const QDate day = ToQDate(month.CellDay(cell));
        setSelectedDate(day);
        emit clicked(day);
    });
    connect(&grid, &widgets::MonthView::cellDoubleClicked, this, [this](int cell) {
        if (parts_->month.Selectable(cell)) emit activated(selectedDate());
    });
    connect(&grid, &widgets::MonthView::moveRequested, this, [this](GridMove move) { Move(move); });
    connect(&grid, &widgets::MonthView::activateRequested, this, [this] { emit activated(selectedDate()); });
    parts_->month.SetToday(Today());
    Changed(selectedDate(), 0, 0);
}

CalendarWidget::~CalendarWidget() = default;

void CalendarWidget::Changed(QDate before, int yearBefore, int monthBefore) {
    MonthModel& month = parts_->month;
    parts_->grid.setMonth(month);
    parts_->title->setText(QLocale().standaloneMonthName(monthShown()) + QStringLiteral(" %1").arg(yearShown()));
    if (selectedDate() != before) emit selectionChanged();
    if (yearShown() != yearBefore || monthShown() != monthBefore) emit currentPageChanged(yearShown(), monthShown());
}

QDate CalendarWidget::selectedDate() const { return ToQDate(parts_->month.Selected()); }

void CalendarWidget::setSelectedDate(QDate date) {
    if (!date.isValid()) return;
    const QDate before = selectedDate();
    const int yearBefore = yearShown(), monthBefore = monthShown();
    if (parts_->month.Select(ToSysDays(date))) Changed(before, yearBefore, monthBefore);
}

QDate CalendarWidget::minimumDate() const { return ToQDate(parts_->month.RangeFirst()); }
QDate CalendarWidget::maximumDate() const { return ToQDate(parts_->month.RangeLast()); }
void CalendarWidget::setMinimumDate(QDate date) { setDateRange(date, std::max(date, maximumDate())); }
void CalendarWidget::setMaximumDate(QDate date) { setDateRange(std::min(date, minimumDate()), date); }

void CalendarWidget::setDateRange(QDate first, QDate last) {
    if (!first.isValid() || !last.isValid() || last < first) {
        throw std::invalid_argument("CalendarWidget::setDateRange: the last date must be a date on or after the first");
    }
    const QDate before = selectedDate();
    const int yearBefore = yearShown(), monthBefore = monthShown();
    parts_->month.SetRange(ToSysDays(first), ToSysDays(last));
    Changed(before, yearBefore, monthBefore);
}

WeekRule CalendarWidget::weekRule() const { return parts_->month.Rule(); }

void CalendarWidget::setWeekRule(WeekRule rule) {
    MonthModel& old = parts_->month;
    MonthModel month(old.Selected(), rule.FirstDay(), rule);
    month.SetRange(old.RangeFirst(), old.RangeLast());
    month.SetToday(old.Today());
    parts_->month = month;
    Changed(selectedDate(), yearShown(), monthShown());
}

Qt::DayOfWeek CalendarWidget::firstDayOfWeek() const {
    return static_cast<Qt::DayOfWeek>(weekRule().FirstDay().iso_encoding());
}

bool CalendarWidget::weekNumbersVisible() const { return parts_->grid.weekNumbersVisible(); }
void CalendarWidget::setWeekNumbersVisible(bool visible) { parts_->grid.setWeekNumbersVisible(visible); }

int CalendarWidget::yearShown() const { return static_cast<int>(parts_->month.Shown().year()); }
int CalendarWidget::monthShown() const { return static_cast<int>(static_cast<unsigned>(parts_->month.Shown().month())); }

void CalendarWidget::Move(GridMove move) {
    const QDate before = selectedDate();
    const int yearBefore = yearShown(), monthBefore = monthShown();
    if (parts_->month.Move(move)) Changed(before, yearBefore, monthBefore);
}

void CalendarWidget::showNextMonth() { Move(GridMove::NextMonth); }
void CalendarWidget::showPreviousMonth() { Move(GridMove::PreviousMonth); }
void CalendarWidget::showNextYear() { Move(GridMove::NextYear); }
void CalendarWidget::showPreviousYear() { Move(GridMove::PreviousYear); }
void CalendarWidget::showToday() { setSelectedDate(ToQDate(Today())); }

}  // namespace kalendo
