#pragma once

// The picker draws with the month view's contrast rules.
#include "kalendo/widgets/Contrast.h"

namespace kalendo::picker {

using widgets::ContrastRatio;
using widgets::kDrawnTextContrast;
using widgets::kMarkContrast;
using widgets::kTextContrast;
using widgets::Readable;

}  // namespace kalendo::picker
