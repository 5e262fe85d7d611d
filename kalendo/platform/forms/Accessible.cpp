/*
 * Supplies the interfaces through which Qt describes lists, frames and announcements to assistive
 * technology. Once InstallAccessibility has registered it, Factory picks an interface by class
 * name and dynamic_cast, and returns null to leave other objects to Qt. ShownText serves a
 * control's text and takes the cursor and selection from a line edit if it was given one;
 * ComboBoxAccessible holds one without an edit. Announce speaks through a one-pixel child widget
 * that Factory presents as a notification, so the factory has to be installed before Qt first asks
 * for that child's interface.
 */
#include "kalendo/platform/forms/Accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <mutex>

#include "kalendo/platform/forms/ComboBox.h"
#include "kalendo/platform/forms/Frame.h"

namespace kalendo::forms {

void ShownText::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // The offsets are already 0 here, so the caller gets an empty range when there is no edit, no
    // selection or an index other than 0.
    if (edit_ == nullptr || selectionIndex != 0 || !edit_->hasSelectedText()) return;
    *startOffset = edit_->selectionStart();
    *endOffset = edit_->selectionEnd();
}

int ShownText::selectionCount() const { return edit_ != nullptr && edit_->hasSelectedText() ? 1 : 0; }

// A line edit holds a single selection, so adding one replaces what was selected.
void ShownText::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void ShownText::removeSelection(int selectionIndex) {
    if (edit_ != nullptr && selectionIndex == 0) edit_->deselect();
}

void ShownText::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // The edit takes a start and a length: offsets 2 to 5 become start 2, length 3.
    if (edit_ != nullptr && selectionIndex == 0) edit_->setSelection(startOffset, endOffset - startOffset);
}

int ShownText::cursorPosition() const { return edit_ != nullptr ? edit_->cursorPosition() : 0; }

void ShownText::setCursorPosition(int position) {
    if (edit_ != nullptr) edit_->setCursorPosition(position);
}

QString ShownText::text(int startOffset, int endOffset) const {
    const QString all = text_();
    if (startOffset < 0 || startOffset > all.size()) return QString();
    // A negative or too large end means the end of the text: in "March", 1 to 3 gives "ar" and 1
    // to -1 gives "arch".
    if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
    return all.mid(startOffset, endOffset - startOffset);
}

int ShownText::characterCount() const { return static_cast<int>(text_().size()); }

QRect ShownText::characterRect(int) const { return QRect(); }

int ShownText::offsetAtPoint(const QPoint&) const { return -1; }

QString ShownText::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return QString();
}

namespace {

// A list named for what it holds, whose shown entry is its value.
class ComboBoxAccessible final : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(ComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox),
          shown_([list] { return list->currentText(); }, nullptr) {}

    // Without a name of its own a list is named by its entry, as Qt names lists on Linux.
    QString text(QAccessible::Text t) const override {
        // A list with the accessible name "Month" showing "March" has that name and the value
        // "March"; without the name, both are "March".
        if (t == QAccessible::Value || (t == QAccessible::Name && widget()->accessibleName().isEmpty())) {
            return List()->currentText();
        }
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast comes before the conversion to void* because the caller turns the pointer back
        // into exactly this interface type. It points at a member, so it lives only as long as
        // this object.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(&shown_);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        // Starting from Qt's own state keeps its other flags, such as focused and disabled.
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        state.editable = List()->isEditable();
        return state;
    }

private:
    // The cast relies on the constructor accepting only a ComboBox.
    ComboBox* List() const { return static_cast<ComboBox*>(widget()); }

    ShownText shown_;
};

// A frame: the group of the controls it holds, named by its caption.
class FrameAccessible final : public QAccessibleWidget {
public:
    explicit FrameAccessible(Frame* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return QString::fromStdString(static_cast<Frame*>(widget())->Caption());
        }
        return QAccessibleWidget::text(t);
    }
};

// The notification a window's announcements appear in: a pixel in its corner that draws nothing
// and takes neither the mouse nor the focus.
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget* window) : QWidget(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
    }
};

// Qt asks with the class name from the meta-object, then with those of the base classes. Announcer
// has no Q_OBJECT, so it arrives as "QWidget", and the dynamic_cast tells it from other widgets.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget")) {
        if (auto* announcer = dynamic_cast<Announcer*>(object)) {
            return new QAccessibleWidget(announcer, QAccessible::Notification);
        }
    }
    if (className == QLatin1String("QComboBox")) {
        if (auto* list = dynamic_cast<ComboBox*>(object); list != nullptr) {
            return new ComboBoxAccessible(list);
        }
    }
    if (className == QLatin1String("QWidget")) {
        if (auto* frame = dynamic_cast<Frame*>(object); frame != nullptr) {
            return new FrameAccessible(frame);
        }
    }
    return nullptr;
}

}  // namespace

void Announce(QWidget& control, const QString& words) {
    QWidget* window = control.window();
    Announcer* announcer = nullptr;
    for (QObject* child : window->children()) {
        if (auto* found = dynamic_cast<Announcer*>(child)) announcer = found;
    }
    // The window becomes the parent and owner, and later calls find the announcer among its
    // children, so it is reused.
    if (announcer == nullptr) announcer = new Announcer(window);
    // Appearing again is what a screen reader speaks.
    announcer->hide();
    // The words are set while the announcer is hidden, so they are in place when it appears.
    announcer->setAccessibleName(words);
    announcer->show();
}

void InstallAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

}  // namespace kalendo::forms
