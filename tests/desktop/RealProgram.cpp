/*
 * Runs a copy of the dartboard program in a private directory, optionally under a headless Wayland
 * compositor, and observes its X windows from outside over a separate xcb connection. What
 * session() returns is meant for start(), which adds it to the child's environment. The window
 * records advance as X notices are handled in handlePending(), which waitUntil() and watchFor()
 * call repeatedly; shown(), timesShown(), msShown() and mapsSince() answer from those records and
 * see nothing newer. place() and focus() ask the server directly, but still use the records to
 * match windows with names. The pointer functions act through xdotool.
 */
#include "RealProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "XServer.h"
#include "support/ChildProcess.h"
#include "support/TestEnv.h"

namespace desktop {

// RealProgram -----------------------------------------------------------------------------

RealProgram::RealProgram() {
    if (!dir_.isValid()) return;
    testenv::copyAssets(dir_.path());
    // ready_ records whether the copy succeeded, and start() refuses to run without it.
    ready_ = QFile::copy(QStringLiteral(DARTS_PROGRAM), path(QStringLiteral("dartboard")));
}

RealProgram::~RealProgram() {
    testenv::endChild(pid_);
}

QString RealProgram::path(const QString& relative) const {
    return dir_.path() + QLatin1Char('/') + relative;
}

// The path is relative to the private directory, and an existing file is replaced. True means the
// file opened and took the full length; a failed write returns -1, which never equals a size.
bool RealProgram::write(const QString& relative, const QByteArray& content) const {
    QFile f(path(relative));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

bool RealProgram::start(const std::vector<QByteArray>& session) {
    // pid_ is not cleared when the program exits, so an object that has started its program once
    // refuses a second start.
    if (!ready_ || pid_ > 0) return false;
    // The list is built from nothing instead of inheriting the caller's environment. HOME is the
    // directory that write() fills, so files put there are the ones the program finds under its
    // home. The sound server path lies below /dev/null, which is no directory, so no server can be
    // reached there.
    std::vector<QByteArray> env = {"DISPLAY=" + qgetenv("DISPLAY"),
                                   "HOME=" + QFile::encodeName(dir_.path()),
                                   "PULSE_SERVER=unix:/dev/null/no-sound-server",
                                   "PATH=" + qgetenv("PATH")};
    // Without a session Qt is pinned to X11. With one, the platform is left for Qt to choose from
    // the session's variables.
    if (session.empty())
        env.push_back("QT_QPA_PLATFORM=xcb");
    else
        env.insert(env.end(), session.begin(), session.end());
    if (qEnvironmentVariableIsSet("ASAN_OPTIONS"))
        env.push_back("ASAN_OPTIONS=" + qgetenv("ASAN_OPTIONS"));
    pid_ =
        testenv::spawnChild({QFile::encodeName(path(QStringLiteral("dartboard")))}, &env, -1, -1);
    return pid_ > 0;
}

bool RealProgram::running() const {
    // With WNOHANG, waitpid returns 0 while the child is still alive; after its exit it returns
    // the pid or an error, and both count as not running.
    return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
}

// WaylandCompositor -----------------------------------------------------------------------

namespace {
// Shared by weston's command line, the path waited for and WAYLAND_DISPLAY, which must all agree
// for clients to connect.
constexpr char kWaylandSocket[] = "wayland-darts";
}

WaylandCompositor::WaylandCompositor() {
    if (!runtime_.isValid()) return;
    // The XDG rules want the runtime directory to be accessible to its owner alone.
    QFile::setPermissions(runtime_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const std::vector<QByteArray> env = {"XDG_RUNTIME_DIR=" + QFile::encodeName(runtime_.path()),
                                         "HOME=" + QFile::encodeName(runtime_.path()),
                                         "PATH=" + qgetenv("PATH")};
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_ = testenv::spawnChild({"weston", "--backend=headless-backend.so",
                                QByteArray("--socket=") + kWaylandSocket, "--idle-time=0"},
                               &env, devNull, devNull);
    ::close(devNull);
    // It takes clients once its socket is there.
    const QString socket = runtime_.path() + QLatin1Char('/') + QLatin1String(kWaylandSocket);
    // At most 1000 rounds of 10 ms, so about 10 seconds. Running out of rounds is not reported
    // here; running() tells, since it looks for the socket too.
    for (int i = 0; i < 1000 && !QFileInfo::exists(socket); ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            // This waitpid has already collected the exited child, so its pid must not be used
            // again; -1 also makes running() answer false.
            pid_ = -1;
            return;
        }
        usleep(10'000);
    }
}

WaylandCompositor::~WaylandCompositor() {
    testenv::endChild(pid_);
}

bool WaylandCompositor::running() const {
    return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0 &&
           QFileInfo::exists(runtime_.path() + QLatin1Char('/') + QLatin1String(kWaylandSocket));
}

std::vector<QByteArray> WaylandCompositor::session() const {
    return {"XDG_RUNTIME_DIR=" + QFile::encodeName(runtime_.path()),
            QByteArray("WAYLAND_DISPLAY=") + kWaylandSocket, "XDG_SESSION_TYPE=wayland"};
}

// ProgramWindows --------------------------------------------------------------------------

ProgramWindows::ProgramWindows() {
    // Started before any window is tracked, because setMapped() stamps windows with this clock.
    clock_.start();
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) return;
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    root_ = s->root;
    screen_ = QSize(s->width_in_pixels, s->height_in_pixels);
    // Needed before the first track(), which reads the role through this atom.
    roleAtom_ = atom("WM_WINDOW_ROLE");
    // New top-level windows are announced on the root; each is then followed by itself,
    // wherever a window manager puts it.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Asked for before the tree is read, so a window created in between is not missed. If it turns
    // up both in the tree and in a create notice, handlePending() skips the second.
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) track(children[i]);
    }
    free(tree);
}

ProgramWindows::~ProgramWindows() {
    // xcb_connect returns an object even when connecting fails, and that too has to be released
    // here.
    xcb_disconnect(c_);
}

uint32_t ProgramWindows::atom(const char* name) {
    return internAtom(c_, name);
}

// Notices are requested before the names and map state are read, so a later change arrives as an
// event. A change seen both ways does no harm: names are simply read again, and setMapped()
// ignores a state it already has.
void ProgramWindows::track(uint32_t w) {
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
    Window& win = windows_[w];
    win.parent = root_;
    readNames(w, win);
    // Mapped before its notices were asked for: counted from here.
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
    if (a && a->map_state != XCB_MAP_STATE_UNMAPPED) setMapped(w, win, true);
    free(a);
}

void ProgramWindows::readNames(uint32_t w, Window& win) {
    win.role = textProperty(c_, w, roleAtom_);
    win.title = textProperty(c_, w, XCB_ATOM_WM_NAME);
}

// Counts changes from unmapped to mapped, not notices. Mapped, mapped again, unmapped, mapped
// gives maps == 2 and two entries in mapLog_, with mappedAt holding the time of the last change.
void ProgramWindows::setMapped(uint32_t w, Window& win, bool mapped) {
    if (win.mapped == mapped) return;
    win.mapped = mapped;
    if (!mapped) return;
    mapLog_.push_back(w);
    ++win.maps;
    win.mappedAt = clock_.elapsed();
}

QStringList ProgramWindows::mapsSince(int mark) const {
    // By the names the windows have now: a window may be named only after it was mapped.
    QStringList out;
    // A mark is an index into mapLog_: with 5 entries, mark 3 yields the last two. A negative mark
    // means from the beginning, and one past the end gives an empty list.
    for (std::size_t i = std::size_t(std::max(mark, 0)); i < mapLog_.size(); ++i) {
        const uint32_t w = mapLog_[i];
        auto it = windows_.find(w);
        if (it != windows_.end())
            out << (it->second.role.isEmpty() ? it->second.title : it->second.role);
        else
            out << goneNames_.at(w);
    }
    return out;
}

// Mapping a tracked child of the root is reported twice, once with the root as event and once with
// the window itself. Exactly one of the two is accepted, depending on the current parent.
bool ProgramWindows::fromParent(const Window& win, uint32_t event, uint32_t window) const {
    // A window of the root is followed through the root's notices, which come from its
    // creation on: one shown for a moment before its own notices were asked for is seen.
    // A window a window manager has framed is followed through its own.
    return win.parent == root_ ? event == root_ : event == window;
}

void ProgramWindows::handlePending() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        // The top bit marks events sent by another client through SendEvent; masking it off lets
        // them be handled like the server's own.
        switch (e->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                auto* ev = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (ev->parent == root_ && !windows_.count(ev->window)) track(ev->window);
                break;
            }
            case XCB_REPARENT_NOTIFY: {
                auto* ev = reinterpret_cast<xcb_reparent_notify_event_t*>(e);
                auto it = windows_.find(ev->window);
                // From here on fromParent() switches source: a framed window no longer produces
                // map notices on the root, and one handed back to the root does again.
                if (it != windows_.end()) it->second.parent = ev->parent;
                break;
            }
            case XCB_MAP_NOTIFY: {
                auto* ev = reinterpret_cast<xcb_map_notify_event_t*>(e);
                auto it = windows_.find(ev->window);
                if (it != windows_.end() && fromParent(it->second, ev->event, ev->window))
                    setMapped(ev->window, it->second, true);
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                auto* ev = reinterpret_cast<xcb_unmap_notify_event_t*>(e);
                auto it = windows_.find(ev->window);
                if (it != windows_.end() && fromParent(it->second, ev->event, ev->window))
                    setMapped(ev->window, it->second, false);
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                auto* ev = reinterpret_cast<xcb_property_notify_event_t*>(e);
                auto it = windows_.find(ev->window);
                if (it != windows_.end() && (ev->atom == roleAtom_ || ev->atom == XCB_ATOM_WM_NAME))
                    readNames(ev->window, it->second);
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                auto* ev = reinterpret_cast<xcb_destroy_notify_event_t*>(e);
                auto it = windows_.find(ev->window);
                // The root may report the same destruction, so the window's own notice is the one
                // used; otherwise the showings could be added twice.
                if (ev->event != ev->window || it == windows_.end()) break;
                // Its showings still count.
                const Window& gone = it->second;
                // A window with role "a", title "b" and maps 2 adds 2 under both names. If role
                // and title are equal it adds 2 once, matching how timesShown() counts live
                // windows.
                if (!gone.role.isEmpty()) pastShowings_[gone.role] += gone.maps;
                if (!gone.title.isEmpty() && gone.title != gone.role)
                    pastShowings_[gone.title] += gone.maps;
                // Must be stored before the erase: mapsSince() looks up logged windows missing
                // from windows_ with at(), which throws if there is no entry.
                goneNames_[ev->window] = gone.role.isEmpty() ? gone.title : gone.role;
                windows_.erase(it);
                break;
            }
            default:
                break;
        }
        free(e);
    }
}

// The condition is checked after handling notices and before looking at the time, so even ms == 0
// gives it one chance. A broken connection ends the wait early with false.
bool ProgramWindows::waitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    for (;;) {
        // Requests still buffered would never reach the server while poll() sleeps.
        xcb_flush(c_);
        handlePending();
        if (done()) return true;
        const qint64 left = ms - t.elapsed();
        if (left <= 0 || xcb_connection_has_error(c_)) return false;
        // The server's next notice, or a look at the clock now and then for conditions
        // that depend on time.
        pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
        // Sleeps for the time left but at most 20 ms: 500 left waits 20, 7 left waits 7. The cap
        // also covers events that xcb queued while reading a reply, for which the socket no longer
        // signals.
        poll(&p, 1, int(std::min<qint64>(left, 20)));
    }
}

// The condition is never met, so notices are handled for the whole period.
void ProgramWindows::watchFor(int ms) {
    waitUntil([] { return false; }, ms);
}

// Role and title both match. Returns 0, which is no valid window id, when no mapped window has the
// name.
uint32_t ProgramWindows::mappedWindow(const QString& name) const {
    for (const auto& [w, win] : windows_)
        if (win.mapped && (win.role == name || win.title == name)) return w;
    return 0;
}

bool ProgramWindows::shown(const QString& name) const {
    return mappedWindow(name) != 0;
}

// Adds destroyed windows to living ones: 2 past showings and a live window with maps 1 give 3.
// Currently hidden windows count too.
int ProgramWindows::timesShown(const QString& name) const {
    const auto past = pastShowings_.find(name);
    int n = past == pastShowings_.end() ? 0 : past->second;
    for (const auto& [w, win] : windows_)
        if (win.role == name || win.title == name) n += win.maps;
    return n;
}

// Measured from when the map was recorded: mappedAt 1200 and a clock of 1750 give 550. Returns -1
// if no such window is mapped.
qint64 ProgramWindows::msShown(const QString& name) const {
    const uint32_t w = mappedWindow(name);
    return w ? clock_.elapsed() - windows_.at(w).mappedAt : -1;
}

QRect ProgramWindows::place(const QString& name) {
    const uint32_t w = mappedWindow(name);
    if (!w) return {};
    QRect r;
    // Geometry gives x and y relative to the parent, which may be a window manager's frame, so
    // only the size is taken from it. Translating the window's origin to the root gives the screen
    // position. If either reply is missing, the rectangle stays null.
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
    xcb_translate_coordinates_reply_t* t =
        xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr);
    if (g && t) r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    free(g);
    free(t);
    return r;
}

QSize ProgramWindows::screen() const {
    return screen_;
}

QString ProgramWindows::focus() {
    xcb_get_input_focus_reply_t* r =
        xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
    const uint32_t w = r ? r->focus : 0;
    free(r);
    // A failed request also ends up here, as its 0 equals XCB_NONE.
    if (w == XCB_NONE) return QStringLiteral("none");
    if (w == root_ || w == XCB_INPUT_FOCUS_POINTER_ROOT) return QStringLiteral("root");
    auto it = windows_.find(w);
    // Focus may sit on a window that is not tracked, such as a child of a top-level one; it is
    // then given by its id in hex, for example "0x600003".
    if (it == windows_.end()) return QStringLiteral("0x%1").arg(w, 0, 16);
    return it->second.role.isEmpty() ? it->second.title : it->second.role;
}

// Pointer ---------------------------------------------------------------------------------

void click(QPoint at) {
    // Both steps go in one xdotool call, so the button is pressed right after the move.
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

void restPointer(const ProgramWindows& windows) {
    // Coordinates start at 0, so on a 1280x800 screen the bottom right pixel is 1279, 799.
    xdotool({QStringLiteral("mousemove"), QString::number(windows.screen().width() - 1),
             QString::number(windows.screen().height() - 1)});
}

}  // namespace desktop
