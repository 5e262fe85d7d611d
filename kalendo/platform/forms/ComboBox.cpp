/*
 * Puts a checked list interface on top of QComboBox, whose own calls pass over bad indexes and
 * move the selection by themselves. Click hangs on Qt's currentIndexChanged, so code that shifts
 * the selection internally has to block signals. An editable box keeps its text in a separate line
 * edit, so text is read and written there, and mouse moves over it are brought back through
 * eventFilter.
 */
#include "kalendo/platform/forms/ComboBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <stdexcept>

#include "kalendo/platform/forms/Colors.h"
#include "kalendo/platform/forms/Keys.h"

namespace kalendo::forms {

ComboBox::ComboBox(QWidget* container, ComboStyle style)
    : QComboBox(container), Control(*this, QPalette::Base, QPalette::Text, WindowBackground, WindowText) {
    if (style == ComboStyle::DropdownCombo) {
        // A line edit of its own makes the box editable without setEditable's extra set-up (a
        // palette copied into the line edit, the list's scrollers); Qt still gives it a completer,
        // which the box does not complete with: setCompleter(nullptr) deletes it.
        auto* edit = new QLineEdit(this);
        edit->setMouseTracking(true);
        edit->installEventFilter(this);
        setLineEdit(edit);
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
    }
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) Click.Raise();
    });
}

void ComboBox::Clear() {
    clear();
    newIndex_ = -1;
}

void ComboBox::AddItem(const std::string& text) {
    // Qt selects the first item added to an empty list; the list keeps its selection instead.
    const int selected = currentIndex();
    const QString edited = isEditable() ? lineEdit()->text() : QString();
    {
        // Adding to an empty list moves Qt's index from -1 to 0, and the next step moves it back;
        // unblocked, the first move would raise a Click nobody made. Both moves also rewrite the
        // line edit, so the text typed so far is put back last.
        const QSignalBlocker quiet(this);
        addItem(QString::fromStdString(text));
        if (currentIndex() != selected) setCurrentIndex(selected);
        if (isEditable()) lineEdit()->setText(edited);
    }
    newIndex_ = count() - 1;
}

// Qt answers a bad index with an empty value, not an error, so item access checks here first:
// index 5 in a list of three throws "List index 5 is outside the list's 3 items".
void ComboBox::CheckIndex(int32_t index, const char* what) const {
    if (index < 0 || index >= count()) {
        throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " is outside the list's " +
                                std::to_string(count()) + " items");
    }
}

int32_t ComboBox::ItemData(int32_t index) const {
    CheckIndex(index, "ItemData index");
    return itemData(index).toInt();
}

void ComboBox::SetItemData(int32_t index, int32_t data) {
    CheckIndex(index, "ItemData index");
    setItemData(index, data);
}

void ComboBox::SetListIndex(int32_t index) {
    // -1 is let through because it deselects; the constructor's handler raises no Click for it.
    if (index != -1) CheckIndex(index, "ListIndex");
    setCurrentIndex(index);
}

std::string ComboBox::List(int32_t index) const {
    CheckIndex(index, "List index");
    return itemText(index).toStdString();
}

std::string ComboBox::Text() const {
    return (isEditable() ? lineEdit()->text() : currentText()).toStdString();
}

void ComboBox::SetText(const std::string& Text) {
    const QString text = QString::fromStdString(Text);
    if (isEditable()) {
        // Changes the text alone: ListIndex stays as it was, even if an entry has this text.
        lineEdit()->setText(text);
        return;
    }
    const int index = findText(text, Qt::MatchExactly);
    if (index < 0) throw std::invalid_argument("\"" + Text + "\" is no entry of this list");
    setCurrentIndex(index);
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // The list's own drop-down taking the focus is no leaving.
    if (event->reason() != Qt::PopupFocusReason) LostFocus.Raise();
}

void ComboBox::keyReleaseEvent(QKeyEvent* event) {
    int16_t KeyCode = KeyCodeOf(*event);
    KeyUp.Raise(KeyCode, ShiftStateOf(event->modifiers()));
    // Tells a key the handler cancelled from one that has no code: a left arrow starts as 37 and
    // is swallowed if the handler sets 0, while a key whose code is 0 from the start still goes to
    // Qt.
    if (KeyCode == 0 && KeyCodeOf(*event) != 0) {
        event->accept();
        return;
    }
    QComboBox::keyReleaseEvent(event);
}

void ComboBox::mouseMoveEvent(QMouseEvent* event) {
    QComboBox::mouseMoveEvent(event);
    RaiseMouseMove(*event);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // The move arrives in the line edit's coordinates, but MouseMove reports from the box's
        // corner: with the line edit at (4, 2), a move at (10, 5) is raised as (14, 7).
        const QPointF at = lineEdit()->mapTo(this, move->position());
        const QMouseEvent moved(QEvent::MouseMove, at, move->globalPosition(), move->button(), move->buttons(),
                                move->modifiers());
        RaiseMouseMove(moved);
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace kalendo::forms
