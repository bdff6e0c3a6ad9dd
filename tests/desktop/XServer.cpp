#include "XServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QProcess>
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
    pid_ = testenv::spawnChild(args, nullptr, devNull, devNull, fds[1]);
    ::close(devNull);
    ::close(fds[1]);
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    char buf[32];
    while (!number.endsWith('\n') && poll(&p, 1, 20000) > 0) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, n);
    }
    ::close(fds[0]);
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

WindowManager::WindowManager() {
    // Its own empty home: openbox then runs with its stock settings (Alt+F4 closes).
    const QByteArray home = QFile::encodeName(home_.path());
    const std::vector<QByteArray> env = {
        "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config", "XDG_CACHE_HOME=" + home + "/cache",
        "DISPLAY=" + qgetenv("DISPLAY"), "PATH=" + qgetenv("PATH")};
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_ = testenv::spawnChild({"openbox", "--sm-disable"}, &env, devNull, devNull);
    ::close(devNull);
    XClient x;
    for (int i = 0; i < 2000 && !x.windowManagerRunning(); ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        usleep(10'000);
    }
}

WindowManager::~WindowManager() {
    testenv::endChild(pid_);
}

bool WindowManager::running() const {
    return pid_ > 0 && XClient().windowManagerRunning();
}

XClient::XClient() {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
}

XClient::~XClient() {
    xcb_disconnect(c_);
}

uint32_t XClient::atom(const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(strlen(name)), name), nullptr);
    const uint32_t a = r ? r->atom : 0;
    free(r);
    return a;
}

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
        xcb_send_event(c_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
    } else {
        e.type = atom("WM_PROTOCOLS");
        e.data.data32[0] = atom("WM_DELETE_WINDOW");
        e.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    }
    xcb_flush(c_);
    free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));  // handled by now
}

std::vector<uint32_t> XClient::frameExtents(uint32_t window) {
    return cardinals(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
}

QStringList XClient::allowedActions(uint32_t window) {
    QStringList names;
    for (uint32_t a : cardinals(window, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM)) {
        xcb_get_atom_name_reply_t* r =
            xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, a), nullptr);
        if (r)
            names << QString::fromLatin1(xcb_get_atom_name_name(r),
                                         xcb_get_atom_name_name_length(r));
        free(r);
    }
    return names;
}

void XClient::dropFocus() {
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT,
                        XCB_CURRENT_TIME);
    xcb_flush(c_);
    free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

QRect XClient::shownWindow(const QString& title) {
    QRect found;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
    if (!tree) return found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && found.isNull(); ++i) {
        const xcb_window_t w = children[i];
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        free(a);
        if (!viewable) continue;
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        const bool match =
            name && QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name)),
                                      xcb_get_property_value_length(name)) == title;
        free(name);
        if (!match) continue;
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        if (g) found = QRect(g->x, g->y, g->width, g->height);
        free(g);
    }
    free(tree);
    return found;
}

bool XClient::windowManagerRunning() {
    return !cardinals(root_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
}

bool xdotool(const QStringList& args) {
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

}  // namespace desktop
