#pragma once

#include <QCheckBox>
#include <cstdint>
#include <string>

#include "kalendo/platform/forms/Control.h"
#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// A check box whose caption wraps onto further lines when it is wider than the box. The whole
// box, caption included, toggles it.
class KALENDO_FORMS_EXPORT CheckBox : public QCheckBox, public Control {
public:
    explicit CheckBox(QWidget* container);

    std::string Caption() const;
    void SetCaption(const std::string& Caption);

    // 0 clear, 1 checked.
    int16_t Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int16_t Value) { setChecked(Value != 0); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace kalendo::forms
