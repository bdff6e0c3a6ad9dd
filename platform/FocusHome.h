#pragma once
#include <functional>

namespace kit {

class Form;

// During a game one window of the program holds the input focus at every moment. With no
// window manager, a window that hides while it has the focus leaves it to the X server's
// root window, and the keys that come next reach no window of the program (with a window
// manager, it picks a window, maybe another program's). So a form that hides while it has
// the focus first gives it to the focus home, the running game's scoreboard. The home
// takes it quietly: the focus goes to it straight, as a program may move its own focus,
// not through the window manager (which would bring it forward over its pop-ups), and its
// activation handler does not run (which would bring its companions forward). A form
// without the focus hands nothing over, so keys typed into another program stay there.
class FocusHome {
public:
    // The form that takes the focus; the function may give null (no game is running).
    static void set(std::function<Form*()> home);
    // Called by a form just before its window hides or unloads.
    static void beforeHiding(const Form& form);
};

}  // namespace kit
