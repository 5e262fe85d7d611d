#pragma once

#include <string>
#include <sys/types.h>

namespace kalendo::xvfb {

// A private X server (Xvfb, 1280x1024 at 24 bits, no TCP) on a display no one else uses,
// with no window manager. It ends with the object, or with this process if that goes first.
class XvfbServer {
public:
    // Starts Xvfb on the first free display from 150 on and returns once it accepts clients.
    // Throws std::runtime_error when it cannot start.
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& Display() const { return display_; }

    // Whether an Xvfb program is on the PATH.
    static bool Installed();

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace kalendo::xvfb
