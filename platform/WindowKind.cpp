#include "platform/WindowKind.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kit {

namespace {
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}
}  // namespace

void keepFromMinimising(QWidget* window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !window) return;
    xcb_connection_t* c = x11->connection();
    const auto id = xcb_window_t(window->winId());
    // Asked once: the prompts are shown again for every dart.
    static const xcb_atom_t property = atom(c, "_NET_WM_WINDOW_TYPE");
    static const xcb_atom_t toolbar = atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    // The toolbar kind goes first; the kinds the toolkit gave stay behind it for window
    // managers that do not know it.
    std::vector<xcb_atom_t> kinds{toolbar};
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, property, XCB_ATOM_ATOM, 0, 32), nullptr);
    if (r && r->format == 32) {
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i)
            if (v[i] != toolbar) kinds.push_back(v[i]);
    }
    std::free(r);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                        uint32_t(kinds.size()), kinds.data());
    xcb_flush(c);
}

}  // namespace kit
