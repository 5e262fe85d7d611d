#include <gtest/gtest.h>

#include "kalendo/platform/forms/Application.h"

// Window tests run on Qt's offscreen platform unless another one is asked for, so they need no display.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kalendo::forms::Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
