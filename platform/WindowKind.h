#pragma once

class QWidget;

namespace kit {

// Tells the window manager that `window` is never to be minimised. The forms have no
// task-bar entry, so a minimised one could not be brought back; and some window managers
// offer minimise on every window they frame whatever its hints say, but not on a window
// of the toolbar kind, which keeps its title bar and close button. Call it with the window
// created, before it is shown (the toolkit writes the window's kind when it is created
// and when its flags change). Nothing on a display server other than X11.
void keepFromMinimising(QWidget* window);

}  // namespace kit
