#pragma once

#include <QWidget>
#include <optional>

#include "kalendo/platform/forms/Event.h"
#include "kalendo/platform/forms/TextBox.h"

namespace kalendo::picker {

// One of the picker's time-of-day fields: a text box of two digits that holds hours (0 to 23),
// minutes or seconds (0 to 59). Assistive technology sees a spin button named after the field
// ("Hours"), its value the number typed, from 0 to Last. A value that Ok refused is told with the
// reason as the field's description, which a screen reader speaks with the field when the focus
// comes back to it, until the text is changed. (Qt 6.4 has no invalid-entry state to report.)
//   Step  for Up (+1) and Down (-1) without modifiers, as a spin button steps; the window runs
//         the field's "+" or "-" there, and the value change tells the screen reader the new value.
class TimeField : public forms::TextBox {
public:
    TimeField(QWidget* container, int last);

    forms::Event<int> Step;

    int Last() const { return last_; }
    // The whole number from 0 to Last that the field holds, if it holds one.
    std::optional<int> Value() const;

    // The reason told when the field's value is refused, its %1 the field's last value: a whole
    // sentence for each field, as languages inflect the field's name in it.
    void SetRefusal(const QString& reason) { refusal_ = reason; }
    bool Refused() const { return refused_; }
    // Marks the field's value as refused and says why.
    void Refuse();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Changed();

    int last_;
    QString refusal_;
    bool refused_ = false;
};

// Makes the picker's time fields spin buttons for assistive technology; once per program.
void InstallTimeFieldAccessibility();

}  // namespace kalendo::picker
