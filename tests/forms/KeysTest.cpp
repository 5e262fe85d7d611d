/*
 * Checks the translation of Qt input into the numbers that handlers receive: a character code and
 * a key code for a key event, and bit masks for modifiers and mouse buttons. The key cases sit in
 * one table, and each is run through both key functions.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <optional>

#include "kalendo/platform/forms/Keys.h"

namespace kalendo::forms {
namespace {

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    // Empty for a key that types no character, such as an arrow, F1 or Shift alone.
    std::optional<int16_t> keyAscii;
    int16_t keyCode;
};

TEST(Keys, CharacterCodesAndKeyCodes) {
    // The keypad modifier can change the key code but not the character: plus is 43 from both
    // keys, with key code 187 or 107. With Ctrl a letter gives its control code, whether the
    // event's text is the letter, as in Ctrl+C, or already the code, as in Ctrl+V.
    const KeyCase cases[] = {
        {"plus", Qt::Key_Plus, Qt::NoModifier, "+", 43, 187},
        {"minus", Qt::Key_Minus, Qt::NoModifier, "-", 45, 189},
        {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, "+", 43, 107},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, "5", 53, 101},
        {"digit 7", Qt::Key_7, Qt::NoModifier, "7", 55, 55},
        {"slash", Qt::Key_Slash, Qt::NoModifier, "/", 47, 191},
        {"letter a", Qt::Key_A, Qt::NoModifier, "a", 97, 65},
        {"letter A", Qt::Key_A, Qt::ShiftModifier, "A", 65, 65},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", 13, 13},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 13},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, 27},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 8},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", 9, 9},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "c", 3, 67},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16", 22, 86},
        {"left arrow", Qt::Key_Left, Qt::NoModifier, "", std::nullopt, 37},
        {"right arrow", Qt::Key_Right, Qt::NoModifier, "", std::nullopt, 39},
        {"up arrow", Qt::Key_Up, Qt::NoModifier, "", std::nullopt, 38},
        {"down arrow", Qt::Key_Down, Qt::NoModifier, "", std::nullopt, 40},
        {"F1", Qt::Key_F1, Qt::NoModifier, "", std::nullopt, 112},
        {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, "", std::nullopt, 16},
    };
    for (const KeyCase& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(KeyAsciiOf(event), c.keyAscii) << c.name;
        EXPECT_EQ(KeyCodeOf(event), c.keyCode) << c.name;
    }
}

TEST(Keys, ShiftStateAndButtons) {
    EXPECT_EQ(ShiftStateOf(Qt::NoModifier), 0);
    // Shift counts 1, Ctrl 2 and Alt 4, so Shift with Alt is 5; the keypad flag adds nothing.
    EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(ShiftStateOf(Qt::ControlModifier | Qt::KeypadModifier), 2);
    EXPECT_EQ(MouseButtonsOf(Qt::NoButton), 0);
    // Left counts 1, right 2 and middle 4.
    EXPECT_EQ(MouseButtonsOf(Qt::LeftButton | Qt::MiddleButton), 5);
    EXPECT_EQ(MouseButtonsOf(Qt::RightButton), 2);
}

}  // namespace
}  // namespace kalendo::forms
