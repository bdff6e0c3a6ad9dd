#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Screen.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Unit tests play into no sound server, whatever the machine runs: silent and the same
    // everywhere. The test of the real player starts a server of its own.
    qputenv("PULSE_SERVER", "unix:/dev/null/no-sound-server");
    QApplication app(argc, argv);
    kit::initialise();
    return RUN_ALL_TESTS();
}
