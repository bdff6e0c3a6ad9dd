#include "platform/WindowHints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/X11.h"

namespace kit {

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// Asked once: the prompts are shown again for every dart.
struct Atoms {
    explicit Atoms(xcb_connection_t* c)
        : state(atom(c, "_NET_WM_STATE")),
          skipTaskbar(atom(c, "_NET_WM_STATE_SKIP_TASKBAR")),
          skipPager(atom(c, "_NET_WM_STATE_SKIP_PAGER")),
          hidden(atom(c, "_NET_WM_STATE_HIDDEN")),
          motif(atom(c, "_MOTIF_WM_HINTS")),
          wmState(atom(c, "WM_STATE")) {}
    xcb_atom_t state, skipTaskbar, skipPager, hidden, motif, wmState;
};

const Atoms& atoms(xcb_connection_t* c) {
    static const Atoms a(c);
    return a;
}

std::vector<uint32_t> property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                               xcb_atom_t type) {
    std::vector<uint32_t> out;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 64), nullptr);
    if (r && r->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        out.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return out;
}

// The Motif hints' fields and bits.
constexpr uint32_t kMotifFunctions = 1, kMotifDecorations = 2;
constexpr uint32_t kFunctionResize = 2, kFunctionMove = 4, kFunctionClose = 32;
constexpr uint32_t kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16;

}  // namespace

void setWindowHints(QWidget* window, bool frameless, bool inTaskbar) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window) return;
    const auto id = xcb_window_t(window->winId());
    const Atoms& a = atoms(c);

    // What another program or an earlier map left stays, but a window is never mapped
    // minimised.
    std::vector<uint32_t> states;
    for (uint32_t s : property(c, id, a.state, XCB_ATOM_ATOM))
        if (s != a.hidden && s != a.skipTaskbar && s != a.skipPager) states.push_back(s);
    if (!inTaskbar) {
        states.push_back(a.skipTaskbar);
        states.push_back(a.skipPager);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, a.state, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());

    // flags, functions, decorations, input mode, status. Without a frame, close stays: a
    // close request reaches the form, which refuses it. With one, the frame is a fixed
    // border with a title bar whose only button is close (the toolkit's own hints allow
    // every function, and some window managers then offer minimise and maximise).
    const uint32_t hints[5] = {
        kMotifFunctions | kMotifDecorations,
        frameless ? kFunctionMove | kFunctionResize | kFunctionClose
                  : kFunctionMove | kFunctionClose,
        frameless ? 0 : kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, a.motif, a.motif, 32, 5, hints);
    xcb_flush(c);
}

namespace {

// Where a window manager has left a shown window: minimised (WM_STATE iconic), and mapped
// or not. A window manager may unmap a window and write its state back to normal before
// the toolkit hears of either (fluxbox, under load): it is off the screen all the same.
struct Left {
    bool iconic = false;
    bool unmapped = false;
};
Left leftAt(xcb_connection_t* c, xcb_window_t id) {
    constexpr uint32_t kIconic = 3;
    const std::vector<uint32_t> state = property(c, id, atoms(c).wmState, atoms(c).wmState);
    return {!state.empty() && state[0] == kIconic, mapState(c, id) == XCB_MAP_STATE_UNMAPPED};
}

}  // namespace

void unminimise(QWidget* window) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window || !window->testAttribute(Qt::WA_WState_Created)) return;
    const auto id = xcb_window_t(window->winId());
    const Left left = leftAt(c, id);
    if (!left.unmapped && !left.iconic) return;
    xcb_map_window(c, id);
    xcb_flush(c);
}

bool droppedByWindowManager(QWidget* window) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window || !window->testAttribute(Qt::WA_WState_Created)) return false;
    const auto id = xcb_window_t(window->winId());
    const Left left = leftAt(c, id);
    if (left.iconic || !left.unmapped) return false;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
    const bool onRoot = tree && tree->parent == tree->root;
    std::free(tree);
    return onRoot;
}

}  // namespace kit
