/*
 * Puts a KeyPress event between Qt's key events and the line edit, so that a handler can pass,
 * swap or swallow a character before QLineEdit acts on it. Typing and SetText both end in
 * textChanged, which raises Change.
 */
#include "kalendo/platform/forms/TextBox.h"

#include <QKeyEvent>

#include "kalendo/platform/forms/Colors.h"
#include "kalendo/platform/forms/Keys.h"

namespace kalendo::forms {

TextBox::TextBox(QWidget* container)
    : QLineEdit(container), Control(*this, QPalette::Base, QPalette::Text, WindowBackground, WindowText) {
    connect(this, &QLineEdit::textChanged, this, [this] { Change.Raise(); });
}

std::string TextBox::Text() const { return text().toStdString(); }

void TextBox::SetText(const std::string& Text) { setText(QString::fromStdString(Text)); }

void TextBox::keyPressEvent(QKeyEvent* event) {
    const auto key = KeyAsciiOf(*event);
    if (!key) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int16_t KeyAscii = *key;
    KeyPress.Raise(KeyAscii);
    // Accepted, so that Qt does not offer the swallowed key to the parent widget.
    if (KeyAscii == 0) {
        event->accept();
    } else if (KeyAscii != *key) {
        // Carries just the new character; the code and modifiers of the pressed key play no part.
        QKeyEvent replaced(event->type(), Qt::Key_unknown, Qt::NoModifier, QString(QChar(KeyAscii)));
        QLineEdit::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    RaiseMouseMove(*event);
}

}  // namespace kalendo::forms
