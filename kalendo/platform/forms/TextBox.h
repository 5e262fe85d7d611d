#pragma once

#include <QLineEdit>
#include <cstdint>
#include <string>

#include "kalendo/platform/controls/TextControl.h"
#include "kalendo/platform/forms/Control.h"
#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// A one-line text box.
//   Change    after its text has become a different text, by typing or from code; setting the
//             text it already holds raises none. A change from code raises it before SetText returns.
//   KeyPress  for each character key before the box sees it (see KeyAsciiOf); the handler may set
//             KeyAscii to 0 to swallow the key or to another character to type that instead.
//             Tab moves the focus and raises no KeyPress.
class KALENDO_FORMS_EXPORT TextBox : public QLineEdit, public Control, public TextControl {
public:
    explicit TextBox(QWidget* container);

    std::string Text() const override;
    void SetText(const std::string& Text) override;

    // A locked box cannot be typed into; its keys still raise KeyPress.
    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool Locked) { setReadOnly(Locked); }

    Event<> Change;
    Event<int16_t&> KeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace kalendo::forms
