/*
 * Passes keystrokes on to one process-wide sink, held as a bare pointer that is never deleted
 * here.
 */
#include "kalendo/platform/controls/SendKeys.h"

namespace kalendo {

namespace {
KeySink* g_sink = nullptr;
}

KeySink* SetKeySink(KeySink* sink) {
    KeySink* previous = g_sink;
    g_sink = sink;
    return previous;
}

void SendKeys(std::string_view keys) {
    if (g_sink != nullptr) g_sink->Queue(keys);
}

}  // namespace kalendo
