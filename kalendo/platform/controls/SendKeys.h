#pragma once

#include <string_view>

#include "kalendo/platform/controls/ControlsExport.h"

namespace kalendo {

// Keystrokes queued for the active window. A window toolkit installs the sink that delivers
// them; without one, queued keys go nowhere.
class KALENDO_CONTROLS_EXPORT KeySink {
public:
    virtual ~KeySink() = default;
    // One key in the notation of SendKeys ("{TAB}"), to be handled after the current handler returns.
    virtual void Queue(std::string_view keys) = 0;
};

// Installs the sink (nullptr removes it) and returns the one installed before.
KALENDO_CONTROLS_EXPORT KeySink* SetKeySink(KeySink* sink);

// Queues keys for the active window without waiting for them to be handled.
KALENDO_CONTROLS_EXPORT void SendKeys(std::string_view keys);

}  // namespace kalendo
