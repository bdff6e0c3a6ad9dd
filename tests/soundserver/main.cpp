// The real player against a sound server of its own: every test process starts a private
// daemon before the application (and with it the audio backend) comes up.
#include <gtest/gtest.h>

#include <QApplication>

#include "RealServer.h"
#include "platform/Screen.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<soundserver::PrivateSoundServer> server;
    if (!::testing::GTEST_FLAG(list_tests)) {
        server = std::make_unique<soundserver::PrivateSoundServer>();
        soundserver::setServer(server.get());
        qputenv("PULSE_SERVER", server->address().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", server->runtimeFolder().toLocal8Bit());
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        kit::initialise();
        rc = RUN_ALL_TESTS();
    }
    return rc;
}
