// The forms on a real X server: every test process starts an X server of its own before the
// application comes up on it, so tests running side by side never share a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "XServer.h"
#include "platform/Screen.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<desktop::PrivateXServer> server;
    if (::testing::GTEST_FLAG(list_tests)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        server = std::make_unique<desktop::PrivateXServer>();
        if (!server->ok()) {
            std::fprintf(stderr, "Xvfb did not start (is it installed?)\n");
            return 1;
        }
        qputenv("DISPLAY", server->display());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    qputenv("PULSE_SERVER", "unix:/dev/null/no-sound-server");
    int rc = 0;
    {
        QApplication app(argc, argv);
        kit::initialise();
        // The tests type through the server's virtual (XTEST) keyboard. Its first key makes
        // it the keyboard the server reports, whose key map every client is then told of:
        // a window manager drops its shortcuts' grabs and takes them again, and a shortcut
        // typed meanwhile (Alt+F4) reaches the focused window instead. One key now, before
        // any window manager runs, and no test's key comes during such a change.
        if (server && !desktop::xdotool({QStringLiteral("key"), QStringLiteral("shift")})) {
            std::fprintf(stderr, "xdotool did not run (is it installed?)\n");
            return 1;
        }
        rc = RUN_ALL_TESTS();
    }
    return rc;
}
