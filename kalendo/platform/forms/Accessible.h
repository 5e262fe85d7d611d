#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QString>
#include <functional>

#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// The text a control shows, for assistive technology to read as the control's value (a screen
// reader speaks a list's or a spin button's shown text through it). The cursor and the selection
// are the line edit's when there is one; otherwise the text is read-only and has no cursor.
class KALENDO_FORMS_EXPORT ShownText : public QAccessibleTextInterface {
public:
    ShownText(std::function<QString()> text, QLineEdit* edit) : text_(std::move(text)), edit_(edit) {}

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    std::function<QString()> text_;
    QLineEdit* edit_;
};

// What assistive technology is told of the forms layer's controls, beyond Qt's own:
//   a ComboBox is named by its accessible name ("Month") where it has one, else by its entry,
//     which is its value and its text; a change of entry is a value change (Qt sends it)
//   a Frame is a grouping named by its caption, so that its controls are known by their group
// Installed once per program, when the first window is made.
//
// A screen reader speaks a new description of the control it is on at once: the windows tell
// what has just changed (a stepped field's value, a result) through descriptions.
KALENDO_FORMS_EXPORT void InstallAccessibility();

// Says `words` through the screen reader now, whatever control has the focus: a notification of
// the control's window appears with them (an invisible one-pixel child that assistive technology
// sees as a notification; Qt 6.4 has no announcement event, and a screen reader does not speak
// the new name or description of the control it is on, which Qt 6.4 sends without the text).
KALENDO_FORMS_EXPORT void Announce(QWidget& control, const QString& words);

}  // namespace kalendo::forms
