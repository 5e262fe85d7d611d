#pragma once

#include <QWidget>
#include <cstdint>

#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// A line drawn on its container, one pixel wide. It takes no mouse events: they go to whatever
// lies under it.
class KALENDO_FORMS_EXPORT Line : public QWidget {
public:
    explicit Line(QWidget* container);

    // The two ends, in twips relative to the container.
    void SetEnds(double X1, double Y1, double X2, double Y2);
    void SetBorderColor(uint32_t BorderColor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    uint32_t color_;
};

}  // namespace kalendo::forms
