/*
 * Finds the toolkit's X connection and asks the server for a window's map state, waiting for the
 * answer.
 */
#include "platform/X11.h"

#include <QGuiApplication>
#include <cstdlib>

namespace kit {

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

uint8_t mapState(xcb_connection_t* c, xcb_window_t id) {
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    const uint8_t state = a ? a->map_state : uint8_t(XCB_MAP_STATE_UNMAPPED);
    // The reply belongs to the caller; free takes null too.
    std::free(a);
    return state;
}

}  // namespace kit
