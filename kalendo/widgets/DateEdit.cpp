#include "kalendo/DateEdit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "kalendo/CalendarWidget.h"
#include "kalendo/widgets/Contrast.h"
#include "kalendo/widgets/QtDates.h"
#include "kalendo/platform/datelib/Conversions.h"

namespace kalendo {

namespace {

// The locale's short date with the year in four digits: two would leave the century to guess.
QString FieldFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The date a typed text names: the locale's form first, then the month-first form.
std::optional<QDate> DateOfText(const QString& text) {
    const QDate local = QLocale().toDate(text.trimmed(), FieldFormat());
    if (local.isValid()) return local;
    if (const std::optional<DateValue> value = TryDateFromText(text.trimmed().toStdString())) {
        return widgets::ToQDate(value->ToYearMonthDay());
    }
    return std::nullopt;
}

}  // namespace

struct DateEdit::Parts {
    QLineEdit* edit = nullptr;
    QToolButton* button = nullptr;
    QWidget* popup = nullptr;
    CalendarWidget* calendar = nullptr;  // the popup's, which the user moves in before choosing
    QDate date;
    bool acceptable = true;
};

DateEdit::DateEdit(QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) {
    parts_->edit = new QLineEdit(this);
    parts_->edit->setAccessibleName(QStringLiteral("Date"));
    parts_->button = new QToolButton(this);
    parts_->button->setArrowType(Qt::DownArrow);
    parts_->button->setAccessibleName(QStringLiteral("Open the calendar"));
    parts_->button->setToolTip(QStringLiteral("Calendar (Alt+Down)"));
    parts_->button->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(parts_->edit, 1);
    layout->addWidget(parts_->button);
    setFocusProxy(parts_->edit);

    // The popup: a window of its own that closes when the user clicks outside it.
    parts_->popup = new QWidget(this, Qt::Popup);
    parts_->calendar = new CalendarWidget(parts_->popup);
    auto* popupLayout = new QVBoxLayout(parts_->popup);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    popupLayout->addWidget(parts_->calendar);
    parts_->popup->installEventFilter(this);
    parts_->calendar->installEventFilter(this);

    connect(parts_->edit, &QLineEdit::editingFinished, this, &DateEdit::ReadText);
    connect(parts_->button, &QToolButton::clicked, this, &DateEdit::showPopup);
    connect(parts_->calendar, &CalendarWidget::clicked, this, &DateEdit::Take);
    connect(parts_->calendar, &CalendarWidget::activated, this, &DateEdit::Take);
    parts_->edit->installEventFilter(this);
    parts_->date = parts_->calendar->selectedDate();
    ShowDate();
}

DateEdit::~DateEdit() = default;

QDate DateEdit::date() const { return parts_->date; }

void DateEdit::setDate(QDate date) {
    if (!date.isValid() || date < minimumDate() || date > maximumDate()) return;
    const bool changed = date != parts_->date;
    parts_->date = date;
    ShowDate();
    if (changed) emit dateChanged(date);
}

QDate DateEdit::minimumDate() const { return parts_->calendar->minimumDate(); }
QDate DateEdit::maximumDate() const { return parts_->calendar->maximumDate(); }
void DateEdit::setMinimumDate(QDate date) { setDateRange(date, std::max(date, maximumDate())); }
void DateEdit::setMaximumDate(QDate date) { setDateRange(std::min(date, minimumDate()), date); }

void DateEdit::setDateRange(QDate first, QDate last) {
    parts_->calendar->setDateRange(first, last);
    // The date is brought into the range as the calendar brings its selection.
    setDate(std::clamp(parts_->date, parts_->calendar->minimumDate(), parts_->calendar->maximumDate()));
}

WeekRule DateEdit::weekRule() const { return parts_->calendar->weekRule(); }
void DateEdit::setWeekRule(WeekRule rule) { parts_->calendar->setWeekRule(rule); }

bool DateEdit::hasAcceptableInput() const { return parts_->acceptable; }
QLineEdit* DateEdit::lineEdit() const { return parts_->edit; }
CalendarWidget* DateEdit::calendar() const { return parts_->calendar; }
bool DateEdit::isPopupVisible() const { return parts_->popup->isVisible(); }

void DateEdit::ShowDate() {
    parts_->edit->setText(QLocale().toString(date(), FieldFormat()));
    parts_->acceptable = true;
    parts_->edit->setPalette(QPalette());
    parts_->edit->setAccessibleDescription(QString());
}

void DateEdit::ReadText() {
    const std::optional<QDate> typed = DateOfText(parts_->edit->text());
    if (typed && *typed >= minimumDate() && *typed <= maximumDate()) {
        setDate(*typed);  // shows the date in the field's own form, changed or not
        return;
    }
    // Left for correcting, and marked: the text in a red that keeps the contrast text needs, and
    // a description for screen readers.
    parts_->acceptable = false;
    QPalette marked = parts_->edit->palette();
    marked.setColor(QPalette::Text, widgets::Readable(Qt::red, marked.color(QPalette::Base), widgets::kDrawnTextContrast));
    parts_->edit->setPalette(marked);
    parts_->edit->setAccessibleDescription(
        typed ? QStringLiteral("Outside the dates that may be chosen") : QStringLiteral("Not a date"));
}

void DateEdit::Take(QDate date) {
    hidePopup();
    setDate(date);
}

void DateEdit::showPopup() {
    QWidget& popup = *parts_->popup;
    parts_->calendar->setSelectedDate(parts_->date);
    popup.adjustSize();
    const QRect screen = (this->screen() != nullptr ? this->screen() : QApplication::primaryScreen())->availableGeometry();
    const QPoint below = mapToGlobal(QPoint(0, height()));
    QPoint at = below;
    // Above the field where the screen ends below it; shifted left where it ends on the right.
    if (at.y() + popup.height() > screen.bottom() + 1) at.setY(mapToGlobal(QPoint(0, 0)).y() - popup.height());
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - popup.width())));
    at.setY(std::max(at.y(), screen.top()));
    popup.move(at);
    popup.show();
    parts_->calendar->setFocus(Qt::PopupFocusReason);
}

// The popup's Hide gives the focus back to the field (see eventFilter).
void DateEdit::hidePopup() { parts_->popup->hide(); }

bool DateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool opens = key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier));
        if (watched == parts_->edit && opens) {
            showPopup();
            return true;
        }
        if (watched != parts_->edit && key->key() == Qt::Key_Escape) {
            hidePopup();
            return true;
        }
    }
    // A click outside closes the popup without a change; the focus comes back to the field.
    if (watched == parts_->popup && event->type() == QEvent::Hide) parts_->edit->setFocus(Qt::PopupFocusReason);
    return QWidget::eventFilter(watched, event);
}

}  // namespace kalendo
