#pragma once

#include <QLabel>
#include <string>

#include "kalendo/platform/forms/Control.h"
#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

enum class Alignment { LeftJustify = 0, RightJustify = 1, Center = 2 };
enum class BackStyle { Transparent = 0, Opaque = 1 };

// A caption that takes no focus. The text wraps at word boundaries and starts at the top.
//   Click     when the left button is released over the label after it was pressed there
//   DblClick  on a double click, which first raises Click for its first press and release; its
//             second release raises no Click
class KALENDO_FORMS_EXPORT Label : public QLabel, public Control {
public:
    explicit Label(QWidget* container);

    std::string Caption() const;
    void SetCaption(const std::string& Caption);

    // Any text the window keeps with the label.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string Tag) { tag_ = std::move(Tag); }

    void SetAlignment(Alignment alignment);
    // None or FixedSingle: a one-pixel line in the window-frame colour, whatever the ForeColor.
    void SetBorderStyle(BorderStyle style);
    // Transparent: the container shows through behind the text.
    void SetBackStyle(BackStyle style);
    // On: the label takes the size of its caption, on one line, whenever the caption changes.
    void SetAutoSize(bool AutoSize);

    Event<> Click;
    Event<> DblClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FitCaption();

    std::string tag_;
    Alignment alignment_ = Alignment::LeftJustify;
    bool bordered_ = false;
    bool autoSize_ = false;
    bool pressed_ = false;
    bool secondClick_ = false;
};

}  // namespace kalendo::forms
