#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdint>
#include <optional>

#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// The character code a key press hands to KeyPress: 8 Backspace, 9 Tab, 13 Enter, 27 Escape,
// 1 to 26 for Ctrl with a letter (3 Ctrl+C, 22 Ctrl+V), else the character typed. Keys that
// type no character (arrows, function keys, modifiers alone) have none.
KALENDO_FORMS_EXPORT std::optional<int16_t> KeyAsciiOf(const QKeyEvent& event);

// The key code KeyDown and KeyUp hand over: 37 left arrow, 38 up, 39 right, 40 down, 13 Enter,
// 27 Escape, 65 to 90 for letters, 48 to 57 for digits, 112 onwards for F1..., 0 for keys
// without a code.
KALENDO_FORMS_EXPORT int16_t KeyCodeOf(const QKeyEvent& event);

// Shift state of key and mouse events: 1 Shift, 2 Ctrl, 4 Alt, added together.
KALENDO_FORMS_EXPORT int16_t ShiftStateOf(Qt::KeyboardModifiers modifiers);

// Mouse buttons of mouse events: 1 left, 2 right, 4 middle, added together.
KALENDO_FORMS_EXPORT int16_t MouseButtonsOf(Qt::MouseButtons buttons);

}  // namespace kalendo::forms
