#pragma once
// A private X server (Xvfb) for every test process, a window manager (openbox, fluxbox,
// icewm, metacity, jwm or matchbox) that a test starts on it and stops again, and the few X requests the tests make
// as a user or a pager would (close and minimise requests) or to read what a window
// manager made of a window (its frame, states, stacking and actions).
#include <sys/types.h>

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <vector>

struct xcb_connection_t;
class QSocketNotifier;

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

// A window manager with its stock settings, on the display in $DISPLAY; openbox unless
// another is named. matchbox runs as a kiosk runs it (no title bars) or as it comes;
// JwmFramingAll is jwm set to frame every window with a title bar, whatever the window asks
// for.
class WindowManager {
public:
    enum Kind { Openbox, Fluxbox, Icewm, Metacity, Jwm, MatchboxKiosk, Matchbox, JwmFramingAll };
    WindowManager() : WindowManager(Openbox) {}
    explicit WindowManager(Kind kind);
    ~WindowManager();
    bool running() const;
    // Ends it at once; safe from any thread, so a test's guard can end it while the
    // program is stuck with it.
    void stopNow() const;
    static const char* name(Kind kind);

private:
    Kind kind_;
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
    // For requests of a test's own (another program's window, its focus).
    xcb_connection_t* connection() const { return c_; }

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
    // The names of the atoms in the root window's _NET_SUPPORTED: what the window manager
    // says it supports.
    QStringList supported();
    // True while a window manager announces itself on the root window.
    bool windowManagerRunning();
    // Maps a window of its own and waits until the window manager has taken it in (ten
    // seconds at most, a fresh window every quarter of a second); false when it never did.
    bool windowManagerManagesNewWindows();
    // Removes what a window manager that has ended left announced on the root window.
    void forgetWindowManager();

    // A pager's or task bar's request to minimise the window (WM_CHANGE_STATE, iconic).
    void requestMinimise(uint32_t window);
    // The ICCCM state a window manager gave the window: 1 normal, 3 minimised, 0 none.
    uint32_t wmState(uint32_t window);
    // The names of the atoms in the window's _NET_WM_STATE.
    QStringList netWmStates(uint32_t window);
    // The window's Motif hints (flags, functions, decorations, ...); empty when it has none.
    std::vector<uint32_t> motifHints(uint32_t window);
    uint32_t transientFor(uint32_t window);
    // The names of the atoms in the window's _NET_WM_WINDOW_TYPE.
    QStringList windowTypes(uint32_t window);
    // The window that has the input focus, and its title (empty for none or the root).
    uint32_t focus();
    QString focusTitle();
    // _NET_CLIENT_LIST_STACKING: the managed windows, bottom first.
    std::vector<uint32_t> stacking();
    // The place of `window`'s frame (or of itself, when it has none) among the root's
    // children, counted from the bottom; -1 when it is not there. Bare or managed alike.
    int stackingPlace(uint32_t window);
    uint32_t activeWindow();  // _NET_ACTIVE_WINDOW
    bool viewable(uint32_t window);
    // The window's client area on the screen, as the X server has it.
    QRect geometryOnScreen(uint32_t window);
    // The pixels the X server shows in the window (a window painted by nobody shows what lay
    // there before); null when it cannot be read.
    QImage pixels(uint32_t window);
    // Waits until the server has handled every request sent on this connection.
    void sync();
    // Waits until the window manager has handled every request sent to it so far (it
    // answers a frame extents request for a window of the test's own); false after ten
    // seconds without an answer.
    bool windowManagerCaughtUp();

private:
    uint32_t atom(const char* name);
    std::vector<uint32_t> cardinals(uint32_t window, const char* property, uint32_t type);
    QStringList atomNames(const std::vector<uint32_t>& atoms);
    xcb_connection_t* c_ = nullptr;
    uint32_t root_ = 0;
    uint32_t probe_ = 0;  // an unmapped window the window manager is asked about
};

// Counts the changes of _NET_ACTIVE_WINDOW's value on the root window from its construction
// on, while an event loop runs: a window manager that writes the same window again changes
// nothing. (A value that flips and flips back within one round trip to the server is missed.)
class ActiveWindowSpy {
public:
    ActiveWindowSpy();
    ~ActiveWindowSpy();
    ActiveWindowSpy(const ActiveWindowSpy&) = delete;
    ActiveWindowSpy& operator=(const ActiveWindowSpy&) = delete;
    int changes();  // so far
    int writes() const { return writes_; }  // of any value, so far
    // The windows that became active, in turn.
    const std::vector<uint32_t>& values() const { return values_; }

private:
    uint32_t readValue();
    void readWrites();
    xcb_connection_t* c_ = nullptr;
    uint32_t root_ = 0;
    uint32_t active_ = 0;
    uint32_t value_ = 0;
    int writes_ = 0;
    std::vector<uint32_t> values_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Saves the whole screen as `name`.png in the folder $DESKTOP_SCREENSHOTS names; nothing
// when it names none.
void saveScreenshot(const QString& name);

// A text property of `window` (its title: WM_NAME), as UTF-8; empty when it has none.
QString textProperty(xcb_connection_t* c, uint32_t window, uint32_t property);

// The atom of `name` on the connection's server (0 when the server does not answer).
uint32_t internAtom(xcb_connection_t* c, const char* name);

// Runs xdotool with `args` on $DISPLAY to its end (real input through the XTEST extension).
bool xdotool(const QStringList& args);

}  // namespace desktop
