#pragma once

#include <QPalette>
#include <QWidget>
#include <cstdint>
#include <string>

#include "kalendo/platform/forms/Event.h"
#include "kalendo/platform/forms/FormsExport.h"

class QMouseEvent;

namespace kalendo::forms {

// Border styles of windows, labels, frames and picture boxes.
enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };

// Labels, frames and picture boxes have no border or a single one: whether `style` asks for one.
// Other styles are an std::invalid_argument naming `what`.
KALENDO_FORMS_EXPORT bool SingleBorder(BorderStyle style, const char* what);
// Draws a single border: a one-pixel line in the window-frame colour along the widget's edge.
KALENDO_FORMS_EXPORT void PaintSingleBorder(QWidget& widget);

// What every control of a window shares: place and size in twips relative to its container,
// visibility, enabling, tab order, tool tip, colours and MouseMove.
//
// Places are laid out from the container's left edge, as the windows' layout tables give them;
// in a right-to-left layout the whole window is mirrored: each control stands as far from its
// container's right edge (Left keeps reading the laid-out place). The direction is taken when a
// control is placed: set it (QApplication::setLayoutDirection, -reverse) before windows are made.
//
// Mouse events belong to the control under the pointer alone: a move over a control never
// reaches its container or the window, whether the control handles MouseMove or not.
class KALENDO_FORMS_EXPORT Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void Move(double Left, double Top, double Width, double Height);
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double Left);
    void SetTop(double Top);
    void SetWidth(double Width);
    void SetHeight(double Height);

    // Whether the control is shown when its window is; hidden controls take no focus.
    bool Visible() const;
    void SetVisible(bool Visible);
    bool Enabled() const;
    void SetEnabled(bool Enabled);

    // Place in the window's tab order; the focus starts on the lowest one that can take it, and
    // controls that never take the focus (labels, frames) only hold their place.
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int TabIndex) { tabIndex_ = TabIndex; }

    std::string ToolTipText() const;
    void SetToolTipText(const std::string& ToolTipText);

    uint32_t BackColor() const { return backColor_; }
    void SetBackColor(uint32_t BackColor);
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t ForeColor);

    // Button (1 left, 2 right, 4 middle), Shift (1 Shift, 2 Ctrl, 4 Alt), X and Y in twips
    // from the control's top left corner.
    Event<int16_t, int16_t, double, double> MouseMove;

    // The Qt widget behind the control, for tests and for what the layer does not wrap.
    QWidget& Widget() const { return widget_; }

protected:
    // backRole and foreRole are the palette roles the widget draws its back and fore colours
    // with; the colours start as the given (system) colours.
    Control(QWidget& widget, QPalette::ColorRole backRole, QPalette::ColorRole foreRole, uint32_t backColor,
            uint32_t foreColor);
    // Out of line, so that the class has its vtable and typeinfo in the forms library alone.
    virtual ~Control();

    void RaiseMouseMove(const QMouseEvent& event) const;
    // A new size in pixels that keeps the laid-out place (in a right-to-left layout, the right edge).
    void Resize(const QSize& size);

private:
    // The widget's place as laid out from the container's left edge, and placing it from there.
    QRect Laid() const;
    void Place(const QRect& laid);

    QWidget& widget_;
    QPalette::ColorRole backRole_;
    QPalette::ColorRole foreRole_;
    uint32_t backColor_;
    uint32_t foreColor_;
    int tabIndex_ = -1;
};

}  // namespace kalendo::forms
