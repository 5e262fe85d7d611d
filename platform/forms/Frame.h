#pragma once

#include <QGroupBox>
#include <string>

#include "platform/forms/Control.h"

namespace kalendo::forms {

// A container with a border and a caption on it. Places of its controls are relative to its
// top left corner, border and caption included. With BorderStyle None it draws neither.
class Frame : public QGroupBox, public Control {
public:
    explicit Frame(QWidget* container);

    std::string Caption() const;
    void SetCaption(const std::string& Caption);
    // None or FixedSingle.
    void SetBorderStyle(BorderStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool bordered_ = true;
};

}  // namespace kalendo::forms
