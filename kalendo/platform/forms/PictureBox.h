#pragma once

#include <QWidget>

#include "kalendo/platform/forms/Control.h"
#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// A plain container with a background colour. Places of its controls are relative to its top
// left corner.
class KALENDO_FORMS_EXPORT PictureBox : public QWidget, public Control {
public:
    explicit PictureBox(QWidget* container);

    // None or FixedSingle: a one-pixel line in the window-frame colour.
    void SetBorderStyle(BorderStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool bordered_ = false;
};

}  // namespace kalendo::forms
