#pragma once
// The program itself, as a player starts it: its own process, in a program folder of its
// own, on the X server in $DISPLAY; and what a user sees of it there: which of its windows
// are up, where, and which one has the keyboard focus.
#include <sys/types.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

struct xcb_connection_t;

namespace desktop {

class RealProgram {
public:
    // A program folder with a copy of the program and a fresh copy of the assets.
    RealProgram();
    ~RealProgram();  // ends the program
    RealProgram(const RealProgram&) = delete;
    RealProgram& operator=(const RealProgram&) = delete;

    bool ready() const { return ready_; }
    QString path(const QString& relative) const;
    // A file of the program folder as the player left it ("game/names.txt").
    bool write(const QString& relative, const QByteArray& content) const;
    // Starts it on the X server in $DISPLAY, on the xcb platform; or, with `session`, with
    // these variables (a desktop session's) instead of a platform named for it.
    bool start(const std::vector<QByteArray>& session = {});
    bool running() const;

private:
    QTemporaryDir dir_;
    bool ready_ = false;
    pid_t pid_ = -1;
};

// A headless Wayland compositor (weston) of the test's own, with its socket in a runtime
// folder of its own.
class WaylandCompositor {
public:
    WaylandCompositor();
    ~WaylandCompositor();
    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;
    bool running() const;
    // The variables of a Wayland desktop session on this compositor, X still reachable
    // through $DISPLAY as through XWayland.
    std::vector<QByteArray> session() const;

private:
    QTemporaryDir runtime_;
    pid_t pid_ = -1;
};

// The top-level windows of the X server in $DISPLAY as an outside observer sees them, each
// known by its role (WM_WINDOW_ROLE: the program's forms carry their form's name) or its
// title. Maps and unmaps are followed through the server's own notices, so a window that is
// up only for a moment is still seen.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Handles the server's notices, waiting up to `ms` for `done` to hold; returns done().
    bool waitUntil(const std::function<bool()>& done, int ms);
    // Handles the server's notices for `ms` (a deliberate pause, watched meanwhile).
    void watchFor(int ms);

    // `name` is a role or a title.
    bool shown(const QString& name) const;
    int timesShown(const QString& name) const;
    // Every window mapped so far, by role (or title), in the order the server mapped them:
    // mapsSince(mapsSoFar()) taken earlier gives those mapped since.
    int mapsSoFar() const { return int(mapLog_.size()); }
    QStringList mapsSince(int mark) const;
    // How long a window of that name has been up without a break; -1 when none is up.
    qint64 msShown(const QString& name) const;
    // The client area of the shown window, in screen coordinates; empty when none is up.
    QRect place(const QString& name);
    QSize screen() const;
    // Role or title of the window holding the keyboard focus ("root", "none" otherwise).
    QString focus();

private:
    struct Window {
        QString role, title;
        uint32_t parent = 0;
        bool mapped = false;
        int maps = 0;
        qint64 mappedAt = 0;
    };
    void track(uint32_t w);
    void readNames(uint32_t w, Window& win);
    void setMapped(uint32_t w, Window& win, bool mapped);
    bool fromParent(const Window& win, uint32_t event, uint32_t window) const;
    void handlePending();
    uint32_t mappedWindow(const QString& name) const;
    uint32_t atom(const char* name);

    xcb_connection_t* c_ = nullptr;
    uint32_t root_ = 0;
    uint32_t roleAtom_ = 0;
    QSize screen_;
    QElapsedTimer clock_;
    std::map<uint32_t, Window> windows_;
    std::map<QString, int> pastShowings_;  // of windows gone, by role and by title
    std::vector<uint32_t> mapLog_;         // windows, as they were mapped
    std::map<uint32_t, QString> goneNames_;  // of windows gone: role, or title
};

// A click with the first button at `at` on the screen: the pointer moves there first.
void click(QPoint at);
// The pointer rests where no window of the program lies (the screen's bottom-right corner).
void restPointer(const ProgramWindows& windows);

}  // namespace desktop
