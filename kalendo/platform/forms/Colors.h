#pragma once

#include <QColor>
#include <cstdint>

#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// Colours as windows give them: 0x00BBGGRR, or a system colour, 0x80000000 plus an index.
enum SystemColor : uint32_t {
    WindowBackground = 0x80000005,
    WindowFrame = 0x80000006,
    WindowText = 0x80000008,
    ButtonFace = 0x8000000F,
    ButtonShadow = 0x80000010,
    ButtonText = 0x80000012,
    ButtonHighlight = 0x80000014,
};

inline constexpr uint32_t Black = 0x00000000;
inline constexpr uint32_t Red = 0x000000FF;

// The colour to draw. System colours come from the application's palette, so windows follow the
// desktop's colour scheme. An index outside 0 to 24 is an std::invalid_argument.
KALENDO_FORMS_EXPORT QColor ToQColor(uint32_t color);

}  // namespace kalendo::forms
