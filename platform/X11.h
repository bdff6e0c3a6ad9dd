#pragma once

#include <xcb/xcb.h>

namespace kit {

// The toolkit's own connection to the X server; null on any other display server.
xcb_connection_t* x11Connection();

// The server's map state of `id` (XCB_MAP_STATE_UNMAPPED, _UNVIEWABLE or _VIEWABLE); unmapped
// when the window is gone.
uint8_t mapState(xcb_connection_t* c, xcb_window_t id);

}  // namespace kit
