/*
 * Reads one part of a time of day from typed text as a bounded whole number, and presents the box
 * to assistive technology as a spin button. Value() judges the text when asked, and Refuse()
 * attaches a reason that lasts until the text changes. Plain Up and Down only raise Step; the
 * handler bound to it changes the number, and the changed text then reports the new value.
 */
#include "kalendo/calendar/TimeField.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <cmath>
#include <mutex>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/forms/Accessible.h"

namespace kalendo::picker {

TimeField::TimeField(QWidget* container, int last) : forms::TextBox(container), last_(last) {
    // textChanged, unlike textEdited, also fires for text set by the program, so values written by
    // a step are announced too.
    connect(this, &QLineEdit::textChanged, this, &TimeField::Changed);
}

std::optional<int> TimeField::Value() const {
    const std::optional<double> value = TryNumberFromText(Text());
    // With last_ at 23, "23" gives 23, while "24", "-1" and "7.5" give nothing. The range is
    // checked before the cast, so the conversion to int cannot overflow.
    if (!value || *value != std::floor(*value) || *value < 0 || *value > last_) return std::nullopt;
    return static_cast<int>(*value);
}

void TimeField::Refuse() {
    refused_ = true;
    setAccessibleDescription(refusal_.arg(last_));
}

void TimeField::keyPressEvent(QKeyEvent* event) {
    // Arrow keys on the numeric keypad carry KeypadModifier, which must not count as a modifier
    // here.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        event->accept();
        Step.Raise(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    forms::TextBox::keyPressEvent(event);
}

void TimeField::Changed() {
    if (refused_) {
        // A changed text is a new try: no longer refused.
        refused_ = false;
        setAccessibleDescription(QString());
    }
    QAccessibleValueChangeEvent event(this, TryNumberFromText(Text()).value_or(0));
    QAccessible::updateAccessibility(&event);
}

namespace {

class TimeFieldAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TimeFieldAccessible(TimeField* field)
        : QAccessibleWidget(field, QAccessible::SpinBox), shown_([field] { return field->text(); }, field) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The casts pick the right base subobject: with several bases, a bare void pointer to this
        // could point at the wrong one.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(&shown_);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Field()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Field()->isReadOnly();
        return state;
    }

    // QAccessibleValueInterface: the number typed, whether in range or not; 0 for no number.
    QVariant currentValue() const override { return TryNumberFromText(Field()->Text()).value_or(0); }
    void setCurrentValue(const QVariant& value) override {
        Field()->SetText(QString::asprintf("%02d", value.toInt()).toStdString());
    }
    QVariant maximumValue() const override { return Field()->Last(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TimeField* Field() const { return static_cast<TimeField*>(widget()); }

    forms::ShownText shown_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Qt asks factories again for each class name up the inheritance chain, so the field is
    // matched at QLineEdit and the cast tells it from other line edits.
    if (className != QLatin1String("QLineEdit")) return nullptr;
    auto* field = dynamic_cast<TimeField*>(object);
    return field != nullptr ? new TimeFieldAccessible(field) : nullptr;
}

}  // namespace

void InstallTimeFieldAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

}  // namespace kalendo::picker
