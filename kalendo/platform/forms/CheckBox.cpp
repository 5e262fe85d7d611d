/*
 * Paints a check box in two parts: the style draws the indicator, and the wrapped caption is drawn
 * by hand in the space left beside it. Place and colours come from Control, which works on this
 * same widget. Hit testing goes by the whole of rect(), so a click on a further caption line
 * counts too.
 */
#include "kalendo/platform/forms/CheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "kalendo/platform/forms/Colors.h"

namespace kalendo::forms {

namespace {

constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

}  // namespace

CheckBox::CheckBox(QWidget* container)
    : QCheckBox(container), Control(*this, QPalette::Window, QPalette::WindowText, ButtonFace, WindowText) {
    setAutoFillBackground(true);
}

std::string CheckBox::Caption() const { return text().toStdString(); }

void CheckBox::SetCaption(const std::string& Caption) { setText(QString::fromStdString(Caption)); }

void CheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    // The caption takes the rest of the box beyond the indicator, which a right-to-left layout
    // puts at the right: laid out from the left edge first, then turned to the box's direction.
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    // visualRect undoes itself, so one call turns a place to the left-edge layout and back. In a
    // right-to-left box 200 wide, an indicator at 187 to 199 becomes 0 to 12; with a spacing of 6
    // the caption runs from 19 to 199, and turned back from 0 to 180.
    const QRect indicatorLaid = QStyle::visualRect(layoutDirection(), rect(), indicator.rect);
    const QRect captionArea = QStyle::visualRect(layoutDirection(), rect(),
                                                 rect().adjusted(indicatorLaid.right() + 1 + spacing, 0, 0, 0));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionArea, kCaptionFlags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(captionArea, kCaptionFlags, text()).adjusted(-1, 0, 1, 0) & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void CheckBox::mouseMoveEvent(QMouseEvent* event) {
    QCheckBox::mouseMoveEvent(event);
    RaiseMouseMove(*event);
}

}  // namespace kalendo::forms
