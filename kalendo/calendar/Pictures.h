#pragma once

#include <QIcon>
#include <QImage>
#include <cstdint>

namespace kalendo::picker {

// The light grey around the arrow triangles, given to their buttons as the mask colour (0x00BBGGRR).
inline constexpr uint32_t kArrowMask = 0x00C0C0C0;

enum class ArrowDirection { Left, Right };

// A small black triangle pointing left or right on the light grey mask colour, 6 x 14 pixels.
QImage ArrowPicture(ArrowDirection direction);

// The picker's window icon: a calendar page with a blue title band and one day marked, made
// once per process.
const QIcon& CalendarIcon();

}  // namespace kalendo::picker
