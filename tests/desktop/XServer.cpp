/*
 * Starts an Xvfb server and a window manager as child processes, then talks to them over xcb to
 * make requests and read back what became of them. The server's display name has to be in $DISPLAY
 * before a window manager, client or spy is constructed, since each finds the server through that
 * variable. Starting blocks: the server counts as up once it has written its display number, the
 * window manager once it has managed a trial window. Property reads in the client go through one
 * shared reader that gives an empty list for anything it cannot read. The spy has a connection of
 * its own, so its events never mix with a client's replies.
 */
#include "XServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "support/ChildProcess.h"

namespace desktop {

PrivateXServer::PrivateXServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    // Xvfb writes the display number it took to the descriptor, once it takes connections.
    const std::vector<QByteArray> args = {"Xvfb",      "-displayfd", QByteArray::number(fds[1]),
                                          "-screen",   "0",          "1280x1024x24",
                                          "-nolisten", "tcp",        "-noreset"};
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Xvfb gets the write end of the pipe. This process must close its own copy afterwards, or the
    // read below would never see end of file when Xvfb dies before writing a number.
    pid_ = testenv::spawnChild(args, nullptr, devNull, devNull, fds[1]);
    ::close(devNull);
    ::close(fds[1]);
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    char buf[32];
    // The number may come in pieces, so reading goes on until the newline: "7\n" ends the loop and
    // gives ":7". Each wait lasts up to 20 seconds; a timeout, end of file or read error ends the
    // loop too.
    while (!number.endsWith('\n') && poll(&p, 1, 20000) > 0) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, n);
    }
    ::close(fds[0]);
    // No number means no usable server. With pid_ back at -1 and display_ still empty, ok()
    // reports false.
    if (number.trimmed().isEmpty()) {
        testenv::endChild(pid_);
        pid_ = -1;
        return;
    }
    display_ = ':' + number.trimmed();
}

PrivateXServer::~PrivateXServer() {
    testenv::endChild(pid_);
}

const char* WindowManager::name(Kind kind) {
    switch (kind) {
        case Openbox:
            return "openbox";
        case Fluxbox:
            return "fluxbox";
        case Icewm:
            return "icewm";
        case Metacity:
            return "metacity";
        case Jwm:
            return "jwm";
        case MatchboxKiosk:
            return "matchbox_kiosk";
        case Matchbox:
            return "matchbox";
        case JwmFramingAll:
            return "jwm_framing_all";
    }
    // Reached only for a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new Kind is left out.
    return "";
}

// Returns only when the window manager has managed a trial window or the start has failed. After a
// failure noticed here pid_ is -1, which makes running() false and stopNow() do nothing.
WindowManager::WindowManager(Kind kind) : kind_(kind) {
    // Its own empty home: the window manager then runs with its stock settings (Alt+F4
    // closes under each).
    const QByteArray home = QFile::encodeName(home_.path());
    // fluxbox runs a wallpaper tool at start-up that, with no wallpaper setter installed,
    // puts up a message window which outlives the window manager: a tool of the same name
    // that does nothing comes first in its path.
    QDir().mkpath(home_.path() + QStringLiteral("/bin"));
    QFile wallpaper(home_.path() + QStringLiteral("/bin/fbsetbg"));
    if (wallpaper.open(QIODevice::WriteOnly)) {
        wallpaper.write("#!/bin/sh\nexit 0\n");
        wallpaper.close();
        // A newly written file is not executable, so the permission has to be added. The file is
        // closed first, because Linux refuses to run one that is still open for writing.
        wallpaper.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    // $DISPLAY and $PATH are read at this moment, so a later change in the test does not reach the
    // window manager.
    const std::vector<QByteArray> env = {
        "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config", "XDG_CACHE_HOME=" + home + "/cache",
        "DISPLAY=" + qgetenv("DISPLAY"), "PATH=" + home + "/bin:" + qgetenv("PATH")};
    std::vector<QByteArray> args;
    switch (kind) {
        case Openbox:
            args = {"openbox", "--sm-disable"};
            break;
        case JwmFramingAll: {
            // The stock settings, and one group of every window: with a border and a title
            // bar, whatever the window asks for (openbox cannot be told so: its rules only
            // take decorations away).
            QFile own(home_.path() + QStringLiteral("/.jwmrc"));
            // The file object goes out of scope at the end of this case, which writes out and
            // closes the settings before jwm is spawned below.
            if (own.open(QIODevice::WriteOnly))
                own.write(
                    "<?xml version=\"1.0\"?>\n<JWM>\n"
                    "<Include>/etc/jwm/system.jwmrc</Include>\n"
                    "<Group><Option>border</Option><Option>title</Option></Group>\n"
                    "</JWM>\n");
            args = {"jwm"};
            break;
        }
        case Metacity:
            // As a desktop session starts it: on a session bus of its own.
            args = {"dbus-run-session", "--", "metacity", "--replace"};
            break;
        case MatchboxKiosk:
            args = {"matchbox-window-manager", "-use_titlebar", "no"};
            break;
        case Matchbox:
            args = {"matchbox-window-manager"};
            break;
        // Fluxbox, Icewm and Jwm are started by the very string name() returns, so changing one of
        // those strings also changes the command that is run.
        default:
            args = {name(kind)};
    }
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_ = testenv::spawnChild(args, &env, devNull, devNull);
    ::close(devNull);
    XClient x;
    // Waits at least 20 seconds in all (2000 pauses of 10 ms) for the announcement on the root
    // window. When it never comes, the trial window below still decides the outcome.
    for (int i = 0; i < 2000 && !x.windowManagerRunning(); ++i) {
        // Without blocking, this notices a child that has already ended and reaps it. The number
        // may then be given to another process, so pid_ is cleared to keep later signals away from
        // it.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        usleep(10'000);
    }
    // Announced is not yet at work: a window mapped during its start-up may never be taken
    // in. It is at work once it manages a window of the test's own.
    if (!x.windowManagerManagesNewWindows()) {
        testenv::endChild(pid_);
        pid_ = -1;
    }
}

namespace {
// The processes `pid` started (metacity and the bus under dbus-run-session).
std::vector<pid_t> childrenOf(pid_t pid) {
    // Linux lists the direct children as numbers separated by spaces. "120 125 " gives 120 and
    // 125; the empty piece after the last space converts to 0 and is dropped. An unreadable list,
    // as when the process is gone, gives an empty result.
    std::vector<pid_t> out;
    QFile f(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& p : f.readAll().split(' '))
        if (p.trimmed().toInt() > 0) out.push_back(p.trimmed().toInt());
    return out;
}
}  // namespace

WindowManager::~WindowManager() {
    // fluxbox answers SIGTERM with X calls inside its signal handler, which can hang for
    // good when the signal comes during another X call; nothing of its own is to be saved.
    if (pid_ > 0 && kind_ == Fluxbox) ::kill(pid_, SIGKILL);
    // dbus-run-session leaves its window manager running when it is ended itself; it ends
    // by itself once the window manager has.
    if (pid_ > 0 && kind_ == Metacity)
        for (pid_t child : childrenOf(pid_)) ::kill(child, SIGTERM);
    testenv::endChild(pid_);
    // What it announced on the root window goes with it, so that a program that comes
    // next, or a toolkit that reads the root again, sees a bare server.
    if (pid_ > 0) XClient().forgetWindowManager();
}

// Only sends the signal: it neither waits nor changes pid_, so the destructor still has to end the
// child.
void WindowManager::stopNow() const {
    if (pid_ > 0) ::kill(pid_, SIGTERM);
}

// Opens a new connection for each call, except when the start failed: then pid_ settles the answer
// without one.
bool WindowManager::running() const {
    return pid_ > 0 && XClient().windowManagerRunning();
}

// xcb_connect returns an object even when it fails, so the error has to be asked for. On failure
// root_ stays 0.
XClient::XClient() {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
}

XClient::~XClient() {
    if (probe_) xcb_destroy_window(c_, probe_);
    xcb_disconnect(c_);
}

uint32_t XClient::atom(const char* name) {
    return internAtom(c_, name);
}

// Returns at most 256 values; the rest of a longer property is left out. The length comes in
// bytes, so 16 bytes make 4 values. A missing property, a gone window and a property of another
// type all give an empty list, which callers cannot tell apart.
std::vector<uint32_t> XClient::cardinals(uint32_t window, const char* property, uint32_t type) {
    std::vector<uint32_t> out;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, window, atom(property), type, 0, 256), nullptr);
    if (r && r->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        out.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    free(r);
    return out;
}

void XClient::requestClose(uint32_t window, bool throughWindowManager) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    if (throughWindowManager) {
        e.type = atom("_NET_CLOSE_WINDOW");
        e.data.data32[0] = XCB_CURRENT_TIME;
        e.data.data32[1] = 2;  // from a pager or the user's tools
        // Sent to the root window with these masks, the message reaches the client that redirects
        // the root's children, which is the window manager.
        xcb_send_event(c_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
    } else {
        e.type = atom("WM_PROTOCOLS");
        e.data.data32[0] = atom("WM_DELETE_WINDOW");
        e.data.data32[1] = XCB_CURRENT_TIME;
        // With no event mask the server delivers the message to the client that created the
        // window, so no window manager is needed.
        xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    }
    xcb_flush(c_);
    free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));  // handled by now
}

std::vector<uint32_t> XClient::frameExtents(uint32_t window) {
    return cardinals(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
}

QStringList XClient::allowedActions(uint32_t window) {
    return atomNames(cardinals(window, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM));
}

// The focus is set to the special value PointerRoot, not to the root's own id. focus() then
// returns that constant, which focusTitle() has to treat as no window.
void XClient::dropFocus() {
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT,
                        XCB_CURRENT_TIME);
    xcb_flush(c_);
    free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

QStringList XClient::supported() {
    return atomNames(cardinals(root_, "_NET_SUPPORTED", XCB_ATOM_ATOM));
}

// Tests only that the property is present, not who set it. That is why the destructor of
// WindowManager clears the announcements of one that has ended.
bool XClient::windowManagerRunning() {
    return !cardinals(root_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
}

// On return the server has passed the request on, but the window manager may not have acted yet;
// wmState() shows when it has.
void XClient::requestMinimise(uint32_t window) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = atom("WM_CHANGE_STATE");
    e.data.data32[0] = 3;  // IconicState
    xcb_send_event(c_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    sync();
}

// The property's type is the atom WM_STATE itself, so asking for CARDINAL would find nothing. The
// state is the first value: {3, 0} gives 3. A missing property gives 0, the same number ICCCM uses
// for a withdrawn window.
uint32_t XClient::wmState(uint32_t window) {
    const std::vector<uint32_t> v = cardinals(window, "WM_STATE", atom("WM_STATE"));
    return v.empty() ? 0 : v[0];
}

// Makes one round trip for each atom. An atom the server does not name is skipped, so the result
// can be shorter than the input. The name in the reply has no terminating zero, hence the explicit
// length.
QStringList XClient::atomNames(const std::vector<uint32_t>& atoms) {
    QStringList names;
    for (uint32_t a : atoms) {
        xcb_get_atom_name_reply_t* r =
            xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, a), nullptr);
        if (r)
            names << QString::fromLatin1(xcb_get_atom_name_name(r),
                                         xcb_get_atom_name_name_length(r));
        free(r);
    }
    return names;
}

QStringList XClient::netWmStates(uint32_t window) {
    return atomNames(cardinals(window, "_NET_WM_STATE", XCB_ATOM_ATOM));
}

// As with WM_STATE, the type asked for is the property's own atom.
std::vector<uint32_t> XClient::motifHints(uint32_t window) {
    return cardinals(window, "_MOTIF_WM_HINTS", atom("_MOTIF_WM_HINTS"));
}

uint32_t XClient::transientFor(uint32_t window) {
    const std::vector<uint32_t> v = cardinals(window, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    return v.empty() ? 0 : v[0];
}

QStringList XClient::windowTypes(uint32_t window) {
    return atomNames(cardinals(window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM));
}

uint32_t XClient::focus() {
    xcb_get_input_focus_reply_t* f =
        xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
    const xcb_window_t w = f ? f->focus : XCB_NONE;
    free(f);
    return w;
}

QString XClient::focusTitle() {
    const xcb_window_t w = focus();
    if (w == XCB_NONE || w == root_ || w == XCB_INPUT_FOCUS_POINTER_ROOT) return {};
    return textProperty(c_, w, XCB_ATOM_WM_NAME);
}

std::vector<uint32_t> XClient::stacking() {
    return cardinals(root_, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
}

int XClient::stackingPlace(uint32_t window) {
    // Climbs from the window to its ancestor directly below the root, which is the frame if there
    // is one. A failed query counts as having reached the root; a window that is gone is then not
    // found among the children and gives -1.
    for (;;) {
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(c_, xcb_query_tree(c_, window), nullptr);
        const xcb_window_t parent = t ? t->parent : root_;
        free(t);
        if (parent == root_) break;
        window = parent;
    }
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
    int place = -1;
    if (tree) {
        // The server lists children from bottom to top, so the index is the place: with children
        // A, frame, B, a window inside the frame gets 1.
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            if (children[i] == window) place = i;
    }
    free(tree);
    return place;
}

uint32_t XClient::activeWindow() {
    const std::vector<uint32_t> v = cardinals(root_, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return v.empty() ? 0 : v[0];
}

QImage XClient::pixels(uint32_t window) {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr);
    if (!g) return {};
    const int w = g->width, h = g->height;
    free(g);
    // The server refuses this for a window that is not viewable or lies partly off the screen; the
    // reply is then null and so is the image.
    xcb_get_image_reply_t* r = xcb_get_image_reply(
        c_,
        xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, uint16_t(w), uint16_t(h), ~0u),
        nullptr);
    // The image built on the reply only borrows its memory, so copy() has to come before the free
    // below. The size check guards the layout: 10 by 10 pixels must come as 400 bytes.
    QImage image;
    // Xvfb's 24-bit screen keeps 32 bits for each pixel, as QImage::Format_RGB32 does.
    if (r && r->depth == 24 && xcb_get_image_data_length(r) == w * h * 4)
        image = QImage(xcb_get_image_data(r), w, h, w * 4, QImage::Format_RGB32).copy();
    free(r);
    return image;
}

// Viewable means that the window and all its ancestors are mapped, so a mapped window inside an
// unmapped frame gives false.
bool XClient::viewable(uint32_t window) {
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr);
    const bool v = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    free(a);
    return v;
}

// The position in the geometry reply is relative to the parent, which may be a frame, so the
// window's origin is translated to the root instead. A client at 4,24 in a borderless frame at
// 100,50 gives 104,74. If either reply fails the rectangle is null.
QRect XClient::geometryOnScreen(uint32_t window) {
    QRect r;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr);
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
        c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr);
    if (g && t) r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    free(g);
    free(t);
    return r;
}

// The server handles a connection's requests in order, so the reply to a harmless focus query
// shows that everything sent before it is done. It says nothing about whether other clients have
// reacted to events they were sent.
void XClient::sync() {
    xcb_flush(c_);
    free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

void XClient::forgetWindowManager() {
    xcb_list_properties_reply_t* r =
        xcb_list_properties_reply(c_, xcb_list_properties(c_, root_), nullptr);
    if (!r) return;
    const xcb_atom_t* atoms = xcb_list_properties_atoms(r);
    // The atoms lie in the reply's memory, so they are copied and turned into names before it is
    // freed.
    const QStringList names =
        atomNames(std::vector<uint32_t>(atoms, atoms + xcb_list_properties_atoms_length(r)));
    free(r);
    for (const QString& name : names)
        if (name.startsWith(QLatin1String("_NET_")))
            xcb_delete_property(c_, root_, atom(name.toLatin1().constData()));
    // The deletions may still sit in the connection's buffer. They have to be carried out before a
    // short-lived client, such as the one in WindowManager's destructor, disconnects.
    sync();
}

bool XClient::windowManagerManagesNewWindows() {
    // A window mapped while the window manager still starts up may be dropped for good: a
    // window that is not taken in soon is replaced by a fresh one.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    for (int attempt = 0; attempt < 40; ++attempt) {
        const xcb_window_t w = xcb_generate_id(c_);
        // No attributes are set, so override-redirect stays off; a window manager would leave a
        // window with it alone.
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, root_, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(c_, w);
        sync();
        bool managed = false;
        for (int i = 0; i < 250 && !managed; ++i) {
            // State 1 is ICCCM's normal state, which a window manager writes on a window it has
            // taken in. Up to 250 checks 1 ms apart, over 40 windows, make the ten seconds.
            managed = wmState(w) == 1;
            if (!managed) usleep(1000);
        }
        xcb_destroy_window(c_, w);
        sync();
        if (managed) return true;
    }
    return false;
}

bool XClient::windowManagerCaughtUp() {
    const uint32_t extents = atom("_NET_FRAME_EXTENTS");
    // The probe is created once and reused by later calls. It is never mapped, so it does not show
    // on the screen or disturb the stacking of managed windows.
    if (!probe_) {
        probe_ = xcb_generate_id(c_);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe_, root_, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    }
    // The answer to an earlier call must go first, or the loop below would take it for the new
    // one.
    xcb_delete_property(c_, probe_, extents);
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = probe_;
    e.type = atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    sync();
    for (int i = 0; i < 10000; ++i) {
        if (!frameExtents(probe_).empty()) return true;
        usleep(1000);
    }
    return false;
}

ActiveWindowSpy::ActiveWindowSpy() {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    active_ = internAtom(c_, "_NET_ACTIVE_WINDOW");
    // Events are selected before the first read, so that no write can slip in between unseen. One
    // that arrives before the read is already in value_ and later counts as a write but not as a
    // change.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    value_ = readValue();  // watching now
    // The value is read as each write comes in, while the test's event loop runs: read at
    // the end, every write would show the last value.
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_),
                                                  QSocketNotifier::Read);
    // The handler holds a pointer to this object, which therefore must stay where it is; copying
    // is deleted. It runs only while the thread's Qt event loop does.
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readWrites(); });
}

ActiveWindowSpy::~ActiveWindowSpy() {
    // The notifier watches the connection's descriptor, so it has to go before disconnecting
    // closes that descriptor.
    notifier_.reset();
    xcb_disconnect(c_);
}

uint32_t ActiveWindowSpy::readValue() {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, root_, active_, XCB_ATOM_WINDOW, 0, 1), nullptr);
    uint32_t v = 0;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
        v = *static_cast<const uint32_t*>(xcb_get_property_value(r));
    free(r);
    return v;
}

void ActiveWindowSpy::readWrites() {
    if (xcb_connection_has_error(c_)) return;
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        // The top bit only marks events sent by another client and is masked off before the type
        // is compared.
        const bool write = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                           reinterpret_cast<xcb_property_notify_event_t*>(e)->atom == active_;
        free(e);
        if (!write) continue;
        ++writes_;
        // This is the value now, not at the time of the event. If A and then B are written before
        // the first read, both events read B: writes_ grows by 2, values_ by one entry.
        const uint32_t v = readValue();
        if (v == value_) continue;
        value_ = v;
        values_.push_back(v);
    }
}

// The round trip may leave events in xcb's own queue, where the notifier no longer sees them, so
// they are read here directly. writes() and values() do no such catching up; call this first when
// they must be current.
int ActiveWindowSpy::changes() {
    if (xcb_connection_has_error(c_)) return 0;
    free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));  // all in by now
    readWrites();
    return int(values_.size());
}

void saveScreenshot(const QString& name) {
    const QString dir = qEnvironmentVariable("DESKTOP_SCREENSHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    // Needs a running QGuiApplication with a screen. An earlier picture of the same name is
    // replaced.
    QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name +
                                                         QStringLiteral(".png"));
}

// Accepts a property of any type and decodes its bytes as UTF-8. The limit of 256 counts units of
// 4 bytes, so text beyond 1024 bytes is cut off.
QString textProperty(xcb_connection_t* c, uint32_t window, uint32_t property) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    QString text;
    if (r)
        text = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r)),
                                 xcb_get_property_value_length(r));
    free(r);
    return text;
}

// The 0 lets the server create an atom it does not know yet, so a nonzero result does not show
// that anyone uses or supports the name.
uint32_t internAtom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const uint32_t a = r ? r->atom : 0;
    free(r);
    return a;
}

// Blocks until xdotool ends, and the caller's event loop does not run meanwhile. A program that
// cannot be started or crashes gives a negative code, hence false like any nonzero exit.
bool xdotool(const QStringList& args) {
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

}  // namespace desktop
