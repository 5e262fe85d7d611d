/*
 * Translates between what windows use (twips, places counted from the left edge, colour numbers)
 * and what Qt holds (pixels, mirrored geometry, palettes). Horizontal places are read through Laid
 * and written through Place, so callers never see the mirroring. Colours are kept as given beside
 * the palette, so a system colour reads back as its number and not as the colour it resolved to.
 */
#include "kalendo/platform/forms/Control.h"

#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>
#include <string>

#include "kalendo/platform/forms/Colors.h"
#include "kalendo/platform/forms/Keys.h"
#include "kalendo/platform/forms/Twips.h"

namespace kalendo::forms {

namespace {

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, uint32_t color) {
    QPalette palette = widget.palette();
    palette.setColor(role, ToQColor(color));
    widget.setPalette(palette);
}

// A control's starting colours, in one palette change (each change resolves the palette anew
// for the widget and its children).
void SetStartingColors(QWidget& widget, QPalette::ColorRole backRole, uint32_t back, QPalette::ColorRole foreRole,
                       uint32_t fore) {
    QPalette palette = widget.palette();
    palette.setColor(backRole, ToQColor(back));
    palette.setColor(foreRole, ToQColor(fore));
    widget.setPalette(palette);
}

}  // namespace

bool SingleBorder(BorderStyle style, const char* what) {
    if (style != BorderStyle::None && style != BorderStyle::FixedSingle) {
        throw std::invalid_argument(std::string("the border of ") + what + " is None or FixedSingle");
    }
    return style == BorderStyle::FixedSingle;
}

void PaintSingleBorder(QWidget& widget) {
    QPainter painter(&widget);
    painter.setPen(ToQColor(WindowFrame));
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so a widget
    // of 100 by 30 needs 99 by 29; otherwise the right and bottom lines would fall outside it.
    painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
}

// The widget must already be constructed, since the body calls into it: a derived class has to
// list its Qt base before Control, as CheckBox and ComboBox do.
Control::Control(QWidget& widget, QPalette::ColorRole backRole, QPalette::ColorRole foreRole, uint32_t backColor,
                 uint32_t foreColor)
    : widget_(widget), backRole_(backRole), foreRole_(foreRole), backColor_(backColor), foreColor_(foreColor) {
    // Without tracking, Qt sends moves only while a button is held down.
    widget_.setMouseTracking(true);
    widget_.setAttribute(Qt::WA_NoMousePropagation);
    SetStartingColors(widget_, backRole_, backColor_, foreRole_, foreColor_);
}

Control::~Control() = default;

void Control::Move(double Left, double Top, double Width, double Height) {
    Place(TwipsToPixels(Left, Top, Width, Height));
}

QRect Control::Laid() const { return Mirrored(widget_, widget_.geometry()); }
void Control::Place(const QRect& laid) { widget_.setGeometry(Mirrored(widget_, laid)); }
// Keeping the laid-out corner moves the real one in a right-to-left layout: in a container 400
// wide, a control laid out at 20 and 100 wide stands at 280; widened to 150 it goes to 230, and
// its right edge stays at 380.
void Control::Resize(const QSize& size) { Place(QRect(Laid().topLeft(), size)); }

double Control::Left() const { return PixelsToTwips(Laid().x()); }
double Control::Top() const { return PixelsToTwips(widget_.y()); }
double Control::Width() const { return PixelsToTwips(widget_.width()); }
double Control::Height() const { return PixelsToTwips(widget_.height()); }
void Control::SetLeft(double Left) { Place(QRect(QPoint(TwipsToPixels(Left), widget_.y()), widget_.size())); }
void Control::SetTop(double Top) { Place(QRect(QPoint(Laid().x(), TwipsToPixels(Top)), widget_.size())); }
void Control::SetWidth(double Width) { Resize(QSize(TwipsToPixels(Width), widget_.height())); }
void Control::SetHeight(double Height) { Resize(QSize(widget_.width(), TwipsToPixels(Height))); }

bool Control::Visible() const {
    // isVisible() would be false for as long as the window is hidden; asking relative to the
    // parent gives the control's own setting.
    return widget_.parentWidget() != nullptr ? widget_.isVisibleTo(widget_.parentWidget()) : !widget_.isHidden();
}

void Control::SetVisible(bool Visible) { widget_.setVisible(Visible); }
bool Control::Enabled() const { return widget_.isEnabled(); }
void Control::SetEnabled(bool Enabled) { widget_.setEnabled(Enabled); }

std::string Control::ToolTipText() const { return widget_.toolTip().toStdString(); }
void Control::SetToolTipText(const std::string& ToolTipText) {
    widget_.setToolTip(QString::fromStdString(ToolTipText));
}

void Control::SetBackColor(uint32_t BackColor) {
    // An invalid system colour throws here, before the number is stored, so BackColor() keeps
    // matching the palette.
    SetPaletteColor(widget_, backRole_, BackColor);
    backColor_ = BackColor;
}

void Control::SetForeColor(uint32_t ForeColor) {
    SetPaletteColor(widget_, foreRole_, ForeColor);
    foreColor_ = ForeColor;
}

// The event's position must be relative to this control, which is why ComboBox maps its line
// edit's moves before calling.
void Control::RaiseMouseMove(const QMouseEvent& event) const {
    const QPointF at = event.position();
    MouseMove.Raise(MouseButtonsOf(event.buttons()), ShiftStateOf(event.modifiers()), PixelsToTwips(at.x()),
                    PixelsToTwips(at.y()));
}

}  // namespace kalendo::forms
