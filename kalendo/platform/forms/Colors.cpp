#include "kalendo/platform/forms/Colors.h"

#include <QApplication>
#include <QPalette>
#include <array>
#include <stdexcept>
#include <string>

namespace kalendo::forms {

namespace {

constexpr uint32_t kSystemFlag = 0x80000000;

struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette role that stands for each system colour index, 0 to 24.
constexpr std::array<PaletteEntry, 25> kSystemColors{{
    {QPalette::Active, QPalette::Mid},              // 0 scroll bars
    {QPalette::Active, QPalette::Dark},             // 1 desktop
    {QPalette::Active, QPalette::Highlight},        // 2 active title bar
    {QPalette::Inactive, QPalette::Highlight},      // 3 inactive title bar
    {QPalette::Active, QPalette::Window},           // 4 menu bar
    {QPalette::Active, QPalette::Base},             // 5 window background
    {QPalette::Active, QPalette::Shadow},           // 6 window frame
    {QPalette::Active, QPalette::WindowText},       // 7 menu text
    {QPalette::Active, QPalette::Text},             // 8 window text
    {QPalette::Active, QPalette::HighlightedText},  // 9 title bar text
    {QPalette::Active, QPalette::Window},           // 10 active border
    {QPalette::Inactive, QPalette::Window},         // 11 inactive border
    {QPalette::Active, QPalette::Mid},              // 12 application workspace
    {QPalette::Active, QPalette::Highlight},        // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},  // 14 highlighted text
    {QPalette::Active, QPalette::Button},           // 15 button face
    {QPalette::Active, QPalette::Dark},             // 16 button shadow
    {QPalette::Disabled, QPalette::Text},           // 17 grey text
    {QPalette::Active, QPalette::ButtonText},       // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText},// 19 inactive title bar text
    {QPalette::Active, QPalette::Light},            // 20 button highlight
    {QPalette::Active, QPalette::Shadow},           // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},         // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},      // 23 tool tip text
    {QPalette::Active, QPalette::ToolTipBase},      // 24 tool tip background
}};

}  // namespace

QColor ToQColor(uint32_t color) {
    if ((color & kSystemFlag) == 0) {
        return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                      static_cast<int>((color >> 16) & 0xFF));
    }
    const uint32_t index = color & ~kSystemFlag;
    if (index >= kSystemColors.size()) {
        throw std::invalid_argument("system colour index " + std::to_string(index) +
                                    " does not exist; system colours are 0x80000000 plus 0 to 24");
    }
    const PaletteEntry entry = kSystemColors[index];
    return QApplication::palette().color(entry.group, entry.role);
}

}  // namespace kalendo::forms
