#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "kalendo/platform/forms/Control.h"
#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// A container with an etched border and its caption on the border's top line, near the left.
// Places of its controls are relative to its top left corner, border and caption included.
// With BorderStyle None it draws neither.
class KALENDO_FORMS_EXPORT Frame : public QWidget, public Control {
public:
    explicit Frame(QWidget* container);

    std::string Caption() const { return caption_.toStdString(); }
    void SetCaption(const std::string& Caption);
    // None or FixedSingle.
    void SetBorderStyle(BorderStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString caption_;
    bool bordered_ = true;
};

}  // namespace kalendo::forms
