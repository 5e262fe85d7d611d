// The main of the tests on a real X server: starts a private Xvfb with no window manager, puts
// the application on it through the xcb platform, and ends the server after the tests. Without
// Xvfb the tests skip themselves.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "kalendo/platform/forms/Application.h"
#include "tests/xvfb/XvfbServer.h"

int main(int argc, char** argv) {
    using kalendo::xvfb::XvfbServer;
    ::testing::InitGoogleTest(&argc, argv);
    if (!XvfbServer::Installed()) return RUN_ALL_TESTS();
    std::optional<XvfbServer> server;
    try {
        server.emplace();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kalendo_xvfb_tests: %s\n", error.what());
        return 1;
    }
    // On this server whatever platform the caller's environment names: the tests are about X.
    setenv("DISPLAY", server->Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    kalendo::forms::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
