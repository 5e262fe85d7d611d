#pragma once

#include <QImage>
#include <QPushButton>
#include <cstdint>
#include <string>

#include "kalendo/platform/forms/Control.h"
#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// A push button. Click: by the mouse, by Space, or by Enter while the button has the focus.
class KALENDO_FORMS_EXPORT CommandButton : public QPushButton, public Control {
public:
    explicit CommandButton(QWidget* container);

    std::string Caption() const;
    void SetCaption(const std::string& Caption);

    // Makes the button graphical: the picture is drawn in its middle, at its own size, without
    // the pixels of the mask colour (0x00BBGGRR), through which the button's face shows.
    void SetPicture(const QImage& Picture, uint32_t MaskColor);

    Event<> Click;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The picture with the pixels of one colour made transparent.
KALENDO_FORMS_EXPORT QPixmap MaskedPicture(const QImage& picture, uint32_t maskColor);

}  // namespace kalendo::forms
