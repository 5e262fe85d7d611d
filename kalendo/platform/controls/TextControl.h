#pragma once

#include <string>

#include "kalendo/platform/controls/ControlsExport.h"

namespace kalendo {

// A text box as the date utilities see it: its text, read and written.
class KALENDO_CONTROLS_EXPORT TextControl {
public:
    virtual ~TextControl() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace kalendo
