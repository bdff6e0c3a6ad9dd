#pragma once
#include <QWidget>

namespace testenv {

// Presses keys as the board does: key events to the window that has the focus,
// translated from the virtual-key codes of the key files.
class TestBoard {
public:
    static void keyDown(int virtualKey);
    static void keyUp(int virtualKey);
    static void tap(int virtualKey);  // down, then up
    // One repeat of a held key, as the display server sends it: a key-up and a key-down
    // flagged as repeats; with a `stamp`, both unflagged and stamped with that same time,
    // as they come when the flag is lost.
    static void repeat(int virtualKey, quint64 stamp = 0);
    // Queues a key-down or key-up in the window system, stamped `stampMs`, as the display
    // server sends it: to `window`, by default the window that has the focus now, and
    // reaching the program only when its thread next handles events (a program held by a
    // sound gets it afterwards). A `scanCode` names the physical key, as X11 does; 0 none.
    static void queueKeyDown(int virtualKey, quint64 stampMs, QWindow* window = nullptr,
                             quint32 scanCode = 0);
    static void queueKeyUp(int virtualKey, quint64 stampMs, QWindow* window = nullptr,
                           quint32 scanCode = 0);
    // Queues one repeat of a held key as `repeat` sends it, stamped `stampMs`: flagged, or
    // unflagged with its key-up and key-down stamped alike.
    static void queueRepeat(int virtualKey, quint64 stampMs, bool flagged, quint32 scanCode = 0);
    // The widget that receives the next key (the focused one, else the active window).
    static QWidget* target();
};

}  // namespace testenv
