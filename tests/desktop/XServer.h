#pragma once
// A private X server (Xvfb) for every test process, a window manager (openbox) that a test
// starts on it and stops again, and the few X requests the tests make as a user or a
// window manager would: close requests, and the frame and actions a window is given.
#include <sys/types.h>

#include <QByteArray>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace desktop {

class PrivateXServer {
public:
    PrivateXServer();  // starts Xvfb on a free display number
    ~PrivateXServer();
    bool ok() const { return pid_ > 0 && !display_.isEmpty(); }
    QByteArray display() const { return display_; }  // ":7"

private:
    pid_t pid_ = -1;
    QByteArray display_;
};

// openbox with its stock settings, on the display in $DISPLAY.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    bool running() const;

private:
    QTemporaryDir home_;
    pid_t pid_ = -1;
};

// A client connection of the test's own to the X server in $DISPLAY.
class XClient {
public:
    XClient();
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The close request a window manager's title bar, menu or Alt+F4 ends in: the
    // window manager is asked to close the window (_NET_CLOSE_WINDOW), or, on a bare
    // server, the window gets WM_DELETE_WINDOW itself, as a window manager would send it.
    void requestClose(uint32_t window, bool throughWindowManager);
    // _NET_FRAME_EXTENTS (left, right, top, bottom); empty when the window has none.
    std::vector<uint32_t> frameExtents(uint32_t window);
    // The names of the atoms in _NET_WM_ALLOWED_ACTIONS.
    QStringList allowedActions(uint32_t window);
    // Gives the keyboard focus to the root window: no window of the program is active,
    // as after a window that had the focus went away on a bare server.
    void dropFocus();
    // The place of the shown top-level window titled `title` (on a bare server, where
    // the program's windows are the root's children); empty when there is none.
    QRect shownWindow(const QString& title);
    // True while a window manager announces itself on the root window.
    bool windowManagerRunning();

private:
    uint32_t atom(const char* name);
    std::vector<uint32_t> cardinals(uint32_t window, const char* property, uint32_t type);
    xcb_connection_t* c_ = nullptr;
    uint32_t root_ = 0;
};

// Runs xdotool with `args` on $DISPLAY to its end (real input through the XTEST extension).
bool xdotool(const QStringList& args);

}  // namespace desktop
