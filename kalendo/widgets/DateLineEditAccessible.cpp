// The accessible interface of DateEdit's text field. Qt 6.4 keeps its own line-edit interface
// private, so the field's is written here: an editable text whose state says "invalid" while
// the field holds a text that is no date, with the text and editing interfaces screen readers
// read a line edit through.
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include "kalendo/widgets/DateLineEdit.h"

namespace kalendo::widgets {

namespace {

// Keeps no copy of the field's text, mark or selection: answers are read from the widget through
// Edit() when asked, so nothing here needs updating when the field changes.
class DateLineEditAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit DateLineEditAccessible(DateLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Edit().text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invalid = Edit().IsMarked();
        state.selectable = true;
        if (Edit().isReadOnly()) state.readOnly = true;
        else state.editable = true;
        if (Edit().hasSelectedText()) state.selected = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller takes the void pointer for the interface it asked for. The bases of this
        // class lie at different addresses, so each needs its own cast; a plain this would point
        // at the wrong one.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, at index 0. For another index, or with nothing
        // selected, both offsets stay 0, not the -1 that selectionStart() would give.
        if (selectionIndex != 0 || !Edit().hasSelectedText()) return;
        *startOffset = Edit().selectionStart();
        *endOffset = Edit().selectionEnd();
    }
    int selectionCount() const override { return Edit().hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Edit().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // QLineEdit wants a start and a length: offsets 2 to 5 become start 2, length 3.
        if (selectionIndex == 0) Edit().setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit().cursorPosition(); }
    void setCursorPosition(int position) override { Edit().setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // Without this, offsets 3 and 2 would give mid() the length -1, which means the rest of
        // the text.
        if (startOffset > endOffset) return {};
        return Edit().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit().text().size()); }
    QRect characterRect(int offset) const override {
        const QLineEdit& edit = Edit();
        QStyleOptionFrame option;
        option.initFrom(&edit);
        const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                                   .marginsRemoved(edit.textMargins());
        const QFontMetrics metrics = edit.fontMetrics();
        const QString text = edit.displayText();
        // The width of the text before the offset gives the left edge. At the end of the text
        // mid() is empty, so the rectangle has no width.
        const int x = contents.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(x, contents.top(), metrics.horizontalAdvance(text.mid(offset, 1)), contents.height());
        return QRect(edit.mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override { return Edit().cursorPositionAt(Edit().mapFromGlobal(point)); }
    void scrollToSubstring(int startIndex, int) override { Edit().setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // The editing interface.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // setText() changes a read-only field too, so the refusal has to be here; it covers
        // deleteText() and insertText() as well.
        if (Edit().isReadOnly()) return;
        QString now = Edit().text();
        Edit().setText(now.replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because the constructor takes only a DateLineEdit.
    DateLineEdit& Edit() const { return *static_cast<DateLineEdit*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Qt asks with the object's class name and then those of its base classes, so a class derived
    // from DateLineEdit gets this interface too. Null leaves the object to other factories.
    if (className != QLatin1String(DateLineEdit::staticMetaObject.className()) || !object->isWidgetType()) return nullptr;
    return new DateLineEditAccessible(static_cast<DateLineEdit*>(object));
}

}  // namespace

void InstallDateLineEditAccessible() {
    // The initialiser runs in the first call only, so the constructor of each field can call this
    // without adding the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace kalendo::widgets
