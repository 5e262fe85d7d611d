#pragma once

#include <QIcon>

namespace kalendo::designer {

// The widget box's pictures, drawn here so that the plugin carries no image files.
QIcon CalendarWidgetIcon();
QIcon DateEditIcon();

}  // namespace kalendo::designer
