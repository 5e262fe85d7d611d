#include "kalendo/DateEdit.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "kalendo/CalendarWidget.h"
#include "kalendo/widgets/QtDates.h"
#include "kalendo/platform/environment/Environment.h"
#include "kalendo/widgets/DateLineEdit.h"
#include "kalendo/widgets/DateSections.h"
#include "kalendo/widgets/DateText.h"

namespace kalendo {

namespace {

const QDate kFirstDate(100, 1, 1);
const QDate kLastDate(9999, 12, 31);

QDate Today() { return widgets::ToQDate(environment::Today()); }

}  // namespace

struct DateEdit::Parts {
    widgets::DateLineEdit* edit = nullptr;
    QToolButton* button = nullptr;
    QAction* clearAction = nullptr;
    QWidget* popup = nullptr;
    CalendarWidget* calendar = nullptr;  // the popup's, which the user moves in before choosing
    QDate date;
    QDate minimum = kFirstDate;
    QDate maximum = kLastDate;
    int wantedDay = 1;  // the day a month or year step keeps where the month has it
    QString displayFormat;
    QString shown;  // the text the field was last given for the date
    bool acceptable = true;
    bool monthFirst = false;
    bool clearButton = false;
};

DateEdit::DateEdit(QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) { Init(Today()); }

DateEdit::DateEdit(QDate date, QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) {
    Init(date.isValid() ? date : Today());
}

void DateEdit::Init(QDate date) {
    Parts& p = *parts_;
    p.edit = new widgets::DateLineEdit(this);
    p.edit->setAccessibleName(tr("Date"));
    p.button = new QToolButton(this);
    p.button->setArrowType(Qt::DownArrow);
    p.button->setAccessibleName(tr("Open the calendar"));
    p.button->setToolTip(tr("Calendar (Alt+Down)"));
    p.button->setFocusPolicy(Qt::NoFocus);
    p.clearAction = new QAction(style()->standardIcon(QStyle::SP_LineEditClearButton), tr("Clear the date"), this);
    p.edit->addAction(p.clearAction, QLineEdit::TrailingPosition);
    // Hidden once added: the line edit hides the action's button only on a change of the action.
    p.clearAction->setVisible(false);
    // The layout puts the button after the field in the reading direction: on the left under
    // right-to-left.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(p.edit, 1);
    layout->addWidget(p.button);
    setFocusProxy(p.edit);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The popup: a window of its own that closes when the user clicks outside it, with no frame
    // that a platform might add around it.
    p.popup = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
    p.calendar = new CalendarWidget(p.popup);
    p.calendar->setWeekNumbersVisible(true);
    auto* popupLayout = new QVBoxLayout(p.popup);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    popupLayout->addWidget(p.calendar);
    p.popup->installEventFilter(this);
    p.calendar->installEventFilter(this);
    p.edit->installEventFilter(this);

    connect(p.edit, &QLineEdit::editingFinished, this, [this] {
        ReadText();
        emit editingFinished();
    });
    connect(p.edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        parts_->clearAction->setVisible(parts_->clearButton && !parts_->edit->isReadOnly() && !text.isEmpty());
    });
    connect(p.clearAction, &QAction::triggered, this, &DateEdit::clear);
    connect(p.button, &QToolButton::clicked, this, &DateEdit::showPopup);
    connect(p.calendar, &CalendarWidget::clicked, this, &DateEdit::Take);
    connect(p.calendar, &CalendarWidget::activated, this, &DateEdit::Take);
    p.date = std::clamp(date, kFirstDate, kLastDate);
    p.wantedDay = p.date.day();
    ShowDate();
}

// Qt's focus cleanup and the popup's closing reach the field while its children are destroyed,
// after this destructor: nothing of theirs may call back into the half-destroyed field.
DateEdit::~DateEdit() {
    Parts& p = *parts_;
    for (QObject* sender : std::initializer_list<QObject*>{p.edit, p.button, p.clearAction, p.calendar, p.popup}) {
        disconnect(sender, nullptr, this, nullptr);
        sender->removeEventFilter(this);
    }
    delete p.popup;
}

QDate DateEdit::date() const { return parts_->date; }

void DateEdit::setDate(QDate date) {
    if (!date.isValid()) return;
    const QDate clamped = std::clamp(date, parts_->minimum, parts_->maximum);
    parts_->wantedDay = clamped.day();
    Change(clamped);
    ShowDate();
}

void DateEdit::Change(QDate date) {
    if (date == parts_->date) return;
    parts_->date = date;
    // In QDateEdit's order: the date property's own signal first.
    emit userDateChanged(date);
    emit dateChanged(date);
}

void DateEdit::clear() {
    Change(QDate());
    ShowDate();
}

QDate DateEdit::minimumDate() const { return parts_->minimum; }
QDate DateEdit::maximumDate() const { return parts_->maximum; }

void DateEdit::setMinimumDate(QDate date) {
    if (date.isValid()) setDateRange(date, std::max(date, parts_->maximum));
}

void DateEdit::setMaximumDate(QDate date) {
    if (date.isValid()) setDateRange(std::min(date, parts_->minimum), date);
}

void DateEdit::clearMinimumDate() { setMinimumDate(kFirstDate); }
void DateEdit::clearMaximumDate() { setMaximumDate(kLastDate); }

void DateEdit::setDateRange(QDate first, QDate last) {
    if (!first.isValid() || !last.isValid()) return;
    first = std::clamp(first, kFirstDate, kLastDate);
    // A reversed range collapses to its first date, as QDateEdit's does.
    last = std::clamp(last, first, kLastDate);
    Parts& p = *parts_;
    const bool minimumChanged = first != p.minimum, maximumChanged = last != p.maximum;
    p.minimum = first;
    p.maximum = last;
    p.calendar->setDateRange(first, last);
    if (p.date.isValid()) setDate(p.date);
    if (minimumChanged) emit minimumDateChanged(first);
    if (maximumChanged) emit maximumDateChanged(last);
}

WeekRule DateEdit::weekRule() const { return parts_->calendar->weekRule(); }
void DateEdit::setWeekRule(WeekRule rule) { parts_->calendar->setWeekRule(rule); }
Qt::DayOfWeek DateEdit::firstDayOfWeek() const { return parts_->calendar->firstDayOfWeek(); }
void DateEdit::setFirstDayOfWeek(Qt::DayOfWeek day) { parts_->calendar->setFirstDayOfWeek(day); }
int DateEdit::minimalDaysInFirstWeek() const { return parts_->calendar->minimalDaysInFirstWeek(); }
void DateEdit::setMinimalDaysInFirstWeek(int days) { parts_->calendar->setMinimalDaysInFirstWeek(days); }

QString DateEdit::displayFormat() const { return parts_->displayFormat; }

void DateEdit::setDisplayFormat(const QString& format) {
    parts_->displayFormat = format;
    ShowDate();
}

void DateEdit::clearDisplayFormat() { setDisplayFormat(QString()); }

bool DateEdit::isReadOnly() const { return parts_->edit->isReadOnly(); }

void DateEdit::setReadOnly(bool readOnly) {
    parts_->edit->setReadOnly(readOnly);
    parts_->button->setEnabled(!readOnly);
    parts_->clearAction->setVisible(parts_->clearButton && !readOnly && !parts_->edit->text().isEmpty());
}

QString DateEdit::specialValueText() const { return parts_->edit->placeholderText(); }
void DateEdit::setSpecialValueText(const QString& text) { parts_->edit->setPlaceholderText(text); }

bool DateEdit::isClearButtonEnabled() const { return parts_->clearButton; }

void DateEdit::setClearButtonEnabled(bool enabled) {
    parts_->clearButton = enabled;
    parts_->clearAction->setVisible(enabled && !isReadOnly() && !parts_->edit->text().isEmpty());
}

bool DateEdit::isMonthFirstAccepted() const { return parts_->monthFirst; }
void DateEdit::setMonthFirstAccepted(bool accepted) { parts_->monthFirst = accepted; }

bool DateEdit::hasAcceptableInput() const { return parts_->acceptable; }
QString DateEdit::text() const { return parts_->edit->text(); }
QLineEdit* DateEdit::lineEdit() const { return parts_->edit; }
CalendarWidget* DateEdit::calendar() const { return parts_->calendar; }
bool DateEdit::isPopupVisible() const { return parts_->popup->isVisible(); }

// The locale's short date, with the year in four digits: two would leave the century to guess.
QString DateEdit::Format() const {
    if (!parts_->displayFormat.isEmpty()) return parts_->displayFormat;
    QString format = locale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

void DateEdit::ShowDate() {
    Parts& p = *parts_;
    p.shown = p.date.isValid() ? locale().toString(p.date, Format()) : QString();
    p.edit->setText(p.shown);
    p.acceptable = true;
    p.edit->SetMarked(false);
    p.edit->setToolTip(QString());
    p.edit->setAccessibleDescription(QString());
}

void DateEdit::Mark(const QString& why) {
    Parts& p = *parts_;
    p.acceptable = false;
    p.edit->SetMarked(true);
    p.edit->setToolTip(why);
    p.edit->setAccessibleDescription(why);
}

void DateEdit::ReadText() {
    Parts& p = *parts_;
    const QString text = p.edit->text();
    if (p.edit->isReadOnly() || (p.acceptable && text == p.shown)) return;
    const QLocale here = locale();
    // In the form the user sees: the locale's short date, or the display format where one is set.
    widgets::DateReading reading = widgets::ReadDateText(text, Format(), p.monthFirst);
    // A display format with names ("5 Jun 2025") reads back through it.
    if (reading.kind == widgets::DateReading::Kind::NotADate) {
        const QDate named = here.toDate(text.trimmed(), Format());
        if (named.isValid() && named >= kFirstDate && named <= kLastDate) reading = {widgets::DateReading::Kind::Date, named, {}};
    }
    const QString first = here.toString(p.minimum, Format()), last = here.toString(p.maximum, Format());
    switch (reading.kind) {
        case widgets::DateReading::Kind::Empty:
            clear();
            return;
        case widgets::DateReading::Kind::Date:
            if (reading.date < p.minimum || reading.date > p.maximum) {
                //: %1 the typed date in words; %2 and %3 the first and last date that can be chosen
                Mark(tr("%1 is outside the dates that can be chosen, %2 to %3.")
                         .arg(here.toString(reading.date, QLocale::LongFormat), first, last));
                return;
            }
            p.wantedDay = reading.date.day();
            Change(reading.date);
            ShowDate();
            return;
        case widgets::DateReading::Kind::Ambiguous:
            //: %1 the typed text; %2 and %3 its two readings in words; %4 the first as yyyy-mm-dd; %5 and %6 the range
            Mark(tr("\"%1\" could be %2 or %3: type the year first, as %4, to say which. Dates from %5 to %6 can be chosen.")
                     .arg(text.trimmed(), here.toString(reading.date, QLocale::LongFormat),
                          here.toString(reading.other, QLocale::LongFormat), reading.date.toString(Qt::ISODate), first, last));
            return;
        case widgets::DateReading::Kind::NotADate:
            //: %1 the typed text; %2 and %3 the first and last date that can be chosen; %4 an example
            Mark(tr("\"%1\" is not a date. Type a date from %2 to %3, such as %4.")
                     .arg(text.trimmed(), first, last, here.toString(std::clamp(Today(), p.minimum, p.maximum), Format())));
            return;
    }
}

// The section under the cursor stepped, as QDateEdit steps it; a step that would leave the
// range does nothing. The stepped section is selected, so that the next key steps it again.
void DateEdit::Step(int steps) {
    Parts& p = *parts_;
    if (p.edit->isReadOnly()) return;
    const int cursor = p.edit->cursorPosition();
    ReadText();
    if (!p.acceptable || !p.date.isValid()) return;
    const std::optional<widgets::DateSection> section = widgets::SectionAt(Format(), locale(), p.date, cursor);
    if (!section) return;
    const QDate stepped = widgets::StepDate(p.date, section->kind, steps, p.wantedDay);
    if (stepped >= p.minimum && stepped <= p.maximum) {
        if (section->kind == widgets::DateSection::Kind::Day) p.wantedDay = stepped.day();
        Change(stepped);
        ShowDate();
    }
    if (const auto now = widgets::SectionAt(Format(), locale(), p.date, cursor)) p.edit->setSelection(now->start, now->length);
}

void DateEdit::Take(QDate date) {
    hidePopup();
    setDate(date);
}

void DateEdit::showPopup() {
    Parts& p = *parts_;
    if (p.edit->isReadOnly()) return;
    ReadText();
    QWidget& popup = *p.popup;
    p.calendar->setSelectedDate(p.date.isValid() ? p.date : std::clamp(Today(), p.minimum, p.maximum));
    // The popup is a window of its own, which takes neither from its field by itself.
    if (popup.layoutDirection() != layoutDirection()) popup.setLayoutDirection(layoutDirection());
    if (popup.locale() != locale()) popup.setLocale(locale());
    popup.ensurePolished();
    popup.adjustSize();
    const QRect screen = (this->screen() != nullptr ? this->screen() : QApplication::primaryScreen())->availableGeometry();
    // Below the field, at its leading edge: the left one, the right one under right-to-left.
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (layoutDirection() == Qt::RightToLeft) at.setX(mapToGlobal(QPoint(width(), 0)).x() - popup.width());
    // Above the field where the screen ends below it; shifted where it ends at a side.
    if (at.y() + popup.height() > screen.bottom() + 1) at.setY(mapToGlobal(QPoint(0, 0)).y() - popup.height());
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - popup.width())));
    at.setY(std::max(at.y(), screen.top()));
    popup.move(at);
    popup.show();
    p.calendar->setFocus(Qt::PopupFocusReason);
}

// The popup's Hide gives the focus back to the field (see eventFilter).
void DateEdit::hidePopup() { parts_->popup->hide(); }

bool DateEdit::eventFilter(QObject* watched, QEvent* event) {
    Parts& p = *parts_;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == p.edit) {
            const bool alt = key->modifiers() & Qt::AltModifier;
            if (key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && alt)) {
                showPopup();
                return true;
            }
            // Up/Down step by one, PageUp/PageDown by ten, as a spin box's keys do.
            const int steps = key->key() == Qt::Key_Up       ? 1
                              : key->key() == Qt::Key_Down     ? -1
                              : key->key() == Qt::Key_PageUp   ? 10
                              : key->key() == Qt::Key_PageDown ? -10
                                                               : 0;
            if (steps != 0 && !alt) {
                Step(steps);
                return true;
            }
        } else if (key->key() == Qt::Key_Escape) {
            hidePopup();
            return true;
        }
    }
    if (watched == p.edit && event->type() == QEvent::Wheel) {
        const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        if (notches != 0) Step(notches);
        return true;
    }
    // A click outside closes the popup without a change; the focus comes back to the field.
    if (watched == p.popup && event->type() == QEvent::Hide) p.edit->setFocus(Qt::PopupFocusReason);
    return QWidget::eventFilter(watched, event);
}

void DateEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // The popup, a window of its own, takes the field's locale and with it the default week
        // rule at once, not only when it opens.
        parts_->popup->setLocale(locale());
        // The field's text follows its locale while it shows the date.
        if (parts_->acceptable) ShowDate();
    }
    QWidget::changeEvent(event);
}

}  // namespace kalendo
