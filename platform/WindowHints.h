#pragma once

class QWidget;

namespace kit {

// The standard X11 hints that the toolkit does not write itself, read alike by every window
// manager. Nothing on a display server other than X11.

// Call before every map of `window` (it is created here when it is not yet): a window
// manager drops _NET_WM_STATE when a window is withdrawn, and the toolkit merges what it
// finds there with its own states when it maps the window. A window without a task-bar
// entry is kept off the task bar and the pager; a frameless one asks for no decorations
// and offers no minimise or maximise (Motif hints: the toolkit's own allow every function);
// a framed one gets a fixed border and a title bar that offers close only.
void setWindowHints(QWidget* window, bool frameless, bool inTaskbar);

// Maps `window` again when a window manager has minimised it (its WM_STATE is iconic, or
// it is unmapped while the toolkit counts it as shown):
// mapping an iconic window brings it back. The toolkit may still count such a window as
// shown, so showing it again would change nothing.
void unminimise(QWidget* window);

// Whether a window manager has let `window` go: it is unmapped, a child of the root window
// again and not minimised. One slow to carry out a withdrawal (a window hidden and shown
// again within moments, on a loaded machine) does it after the window was shown again.
bool droppedByWindowManager(QWidget* window);

}  // namespace kit
