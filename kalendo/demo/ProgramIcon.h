#pragma once

#include <QIcon>

namespace kalendo {

// The kalendo program's icon (desktop/kalendo.svg, at 16 to 64 pixels), made once per process.
const QIcon& ProgramIcon();

}  // namespace kalendo
