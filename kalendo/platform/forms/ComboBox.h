#pragma once

#include <QComboBox>
#include <cstdint>
#include <string>

#include "kalendo/platform/controls/ListControl.h"
#include "kalendo/platform/forms/Control.h"
#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

enum class ComboStyle { DropdownCombo = 0, DropdownList = 2 };

// A drop-down list, with an editable text part (DropdownCombo) or without (DropdownList).
// Items are kept in the order they are added. Adding items selects none; a new list has
// ListIndex -1.
//   Click  when another entry becomes selected, by the user or by SetListIndex (before it
//          returns); selecting the entry already selected, or none, raises no Click.
//   KeyUp  when a key is released while the list has the focus: KeyCode (see KeyCodeOf; 37 left
//          and 39 right arrow) and Shift. A handler may set KeyCode to 0 to keep the key from the list.
//   LostFocus  when the focus leaves the list for another control of the window or another window.
class KALENDO_FORMS_EXPORT ComboBox : public QComboBox, public Control, public ListControl {
public:
    ComboBox(QWidget* container, ComboStyle style);

    void Clear() override;
    void AddItem(const std::string& text) override;
    int32_t NewIndex() const override { return newIndex_; }
    // Out-of-range indexes are an std::out_of_range.
    int32_t ItemData(int32_t index) const override;
    void SetItemData(int32_t index, int32_t data) override;
    int32_t ListCount() const override { return count(); }
    int32_t ListIndex() const override { return currentIndex(); }
    void SetListIndex(int32_t index) override;
    std::string List(int32_t index) const;

    // The editable text, or the selected entry's text for a DropdownList. Setting a
    // DropdownList's text selects the entry of that text; a text that no entry has is an
    // std::invalid_argument.
    std::string Text() const;
    void SetText(const std::string& Text);

    Event<> Click;
    Event<int16_t&, int16_t> KeyUp;
    Event<> LostFocus;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Moves over the editable text part are moves over the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CheckIndex(int32_t index, const char* what) const;

    int32_t newIndex_ = -1;
};

}  // namespace kalendo::forms
