/*
 * Translates Qt key and mouse events into the numbers handlers receive. KeyAsciiOf finds the
 * character a key stands for; KeyCodeOf finds the key itself, by arithmetic for digits, letters
 * and function keys and by table for others. Shift states and mouse buttons become bit sums.
 * Nothing is kept between calls.
 */
#include "kalendo/platform/forms/Keys.h"

#include <array>
#include <utility>

namespace kalendo::forms {

namespace {

// Qt names a key by the character it types, so shifted and plain forms are both listed: colon and
// semicolon give 186.
constexpr std::array<std::pair<int, int16_t>, 40> kKeyCodes{{
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},       {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},     {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},
    {Qt::Key_Home, 36},      {Qt::Key_Left, 37},     {Qt::Key_Up, 38},        {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},      {Qt::Key_Print, 44},    {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},
    {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},    {Qt::Key_Plus, 187},    {Qt::Key_Comma, 188},    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190}, {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},    {Qt::Key_Question, 191}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BracketRight, 221},
}};

// Keys of the numeric keypad that have codes of their own.
constexpr std::array<std::pair<int, int16_t>, 5> kKeypadCodes{{
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
}};

template <std::size_t N>
std::optional<int16_t> Lookup(const std::array<std::pair<int, int16_t>, N>& table, int key) {
    for (const auto& [qtKey, code] : table) {
        if (qtKey == key) return code;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int16_t> KeyAsciiOf(const QKeyEvent& event) {
    const int key = event.key();
    // These are told by key, not by text, so Return and the keypad's Enter both give 13.
    switch (key) {
        case Qt::Key_Backspace: return int16_t{8};
        case Qt::Key_Tab: return int16_t{9};
        case Qt::Key_Return:
        case Qt::Key_Enter: return int16_t{13};
        case Qt::Key_Escape: return int16_t{27};
        default: break;
    }
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Ctrl+C gives 67 - 65 + 1 = 3, whatever text the event carries.
        return static_cast<int16_t>(key - Qt::Key_A + 1);
    }
    const QString text = event.text();
    // Size counts UTF-16 units, so a character outside the basic plane has size 2 and yields none.
    if (text.size() != 1) return std::nullopt;
    const char16_t character = text.front().unicode();
    // Codes above 0x7FFF would turn negative in an int16_t.
    if (character == 0 || character > 0x7FFF) return std::nullopt;
    return static_cast<int16_t>(character);
}

int16_t KeyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // Keypad digits come before the plain ones: a keypad 5 gives 96 + 5 = 101, not 53.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>(96 + key - Qt::Key_0);
    // Keypad keys missing from this table, such as Enter, fall through to the general rules.
    if (const auto code = keypad ? Lookup(kKeypadCodes, key) : std::nullopt) return *code;
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return static_cast<int16_t>(key);
    }
    // F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<int16_t>(112 + key - Qt::Key_F1);
    return Lookup(kKeyCodes, key).value_or(0);
}

int16_t ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    int16_t state = 0;
    if (modifiers & Qt::ShiftModifier) state |= 1;
    if (modifiers & Qt::ControlModifier) state |= 2;
    if (modifiers & Qt::AltModifier) state |= 4;
    return state;
}

// Each button has its own bit, so left and middle held together give 1 + 4 = 5.
int16_t MouseButtonsOf(Qt::MouseButtons buttons) {
    int16_t state = 0;
    if (buttons & Qt::LeftButton) state |= 1;
    if (buttons & Qt::RightButton) state |= 2;
    if (buttons & Qt::MiddleButton) state |= 4;
    return state;
}

}  // namespace kalendo::forms
