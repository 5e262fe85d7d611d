#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kalendo/platform/forms/Control.h"
#include "kalendo/platform/forms/FormsExport.h"

class QEventLoop;

namespace kalendo::forms {

enum class ShowStyle { Modeless = 0, Modal = 1 };

// A window. A window class builds its controls in its constructor (its design) and overrides the
// handlers it needs:
//
//   Form_Load        once, when the window is loaded (by Load or its first Show), before it is drawn
//   Form_Showing     each time Show is about to put the window on the screen, before it is drawn:
//                    for what must be right at the first paint, whether or not the window system
//                    ever makes the window active
//   Form_Unload      when it is unloaded: by Unload or by its close box
//   Form_Activate    whenever it becomes the active window; Form_Deactivate when it stops being it
//   Form_KeyPress    for the character of a key that reaches the window itself: a key pressed while
//                    no control has the focus, or one that the focused control leaves alone (Enter
//                    or Escape on a button). The window does not preview its controls' keys.
//   Form_MouseMove   for moves over the window's own background
//
// The window is a plain top-level widget, not a dialog: Enter and Escape mean nothing to it unless
// Form_KeyPress gives them a meaning. Enter or Space on a focused button clicks the button.
// The application ends when its last loaded window unloads.
class KALENDO_FORMS_EXPORT Form : public QWidget {
public:
    ~Form() override;

    // Loads the window without showing it; nothing happens when it is loaded already.
    void Load();
    // Loads the window if needed and shows it. Modal: returns only when the window has been hidden
    // or unloaded, handling the application's events meanwhile; the other windows take no input.
    void Show(ShowStyle style = ShowStyle::Modeless);
    void Hide();
    // Runs Form_Unload, hides the window and forgets its loaded state; a later Load starts again.
    void Unload();
    bool Loaded() const { return loaded_; }

    std::string Caption() const;
    void SetCaption(const std::string& Caption);

    // Outer place and size of the window (frame included, as far as the window system tells), in twips.
    void Move(double Left, double Top);
    void Move(double Left, double Top, double Width, double Height);
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetWidth(double Width);
    void SetHeight(double Height);

    // Design settings; call them in the constructor.
    // The client area, the part inside the frame, in twips on the screen.
    void SetClientArea(double Left, double Top, double Width, double Height);
    // FixedSingle and FixedDialog: a border that cannot be resized, a close box, no minimise or
    // maximise button.
    void SetBorderStyle(BorderStyle style);
    void SetShowInTaskbar(bool ShowInTaskbar);
    void SetBackColor(uint32_t BackColor);
    // The control the focus starts on when it can take it, whatever its place in the tab order;
    // without one, the lowest tab index that can.
    void SetStartFocus(QWidget* control) { startFocus_ = control; }

    // Called after every Unload; lets an owner forget the window (see SharedForm).
    void AddUnloadListener(std::function<void()> listener);

protected:
    Form();

    virtual void Form_Load() {}
    virtual void Form_Showing() {}
    virtual void Form_Unload() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_KeyPress(int16_t&) {}
    virtual void Form_MouseMove(int16_t, int16_t, double, double) {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowActive(bool firstShow);
    void ApplyWindowFlags();
    void ApplyTabOrder();
    void FocusFirstControl();
    bool FixedSize() const;
    QSize FrameExtra() const;

    bool loaded_ = false;
    bool shownSinceLoad_ = false;
    QWidget* startFocus_ = nullptr;
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    bool showInTaskbar_ = true;
    QEventLoop* modalLoop_ = nullptr;
    std::vector<std::function<void()>> unloadListeners_;
};

}  // namespace kalendo::forms
