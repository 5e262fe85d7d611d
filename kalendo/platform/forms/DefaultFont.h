#pragma once

#include <QFont>

#include "kalendo/platform/forms/FormsExport.h"

namespace kalendo::forms {

// The font of every window and control that sets none of its own: DejaVu Sans (present wherever
// Qt's font configuration is) at 7.5 points. Points follow the screen's logical DPI as twips do, so
// captions keep fitting their controls at any DPI.
KALENDO_FORMS_EXPORT QFont DefaultFont();

}  // namespace kalendo::forms
