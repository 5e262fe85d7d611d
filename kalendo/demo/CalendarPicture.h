#pragma once

#include <QImage>

namespace kalendo {

// The 19 x 19 pixel calendar page of the two calendar buttons: a blue title bar over a grid of
// days with one day marked, on a red ground (0x000000FF) that is the buttons' mask colour.
QImage CalendarPicture();

}  // namespace kalendo
