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
// without the focus hands nothing over, so keys typed into another program stay there;
// which window holds the focus is the X server's word, not the toolkit's, which hears of a
// change only when it next handles events (a dart's key may hide a prompt before that).
class FocusHome {
public:
    // The form that takes the focus; the function may give null (no game is running).
    static void set(std::function<Form*()> home);
    // Called by a form just before its window hides or unloads.
    static void beforeHiding(const Form& form);
    // Called by a form that has just been shown and asked for the activation. When no
    // window at all holds the focus (none, or the root: a window manager gave it to no
    // window, or a window went away with it), the form takes it straight as soon as it is
    // on the screen, as the home does: a window manager may let the request go, and the
    // server refuses the toolkit's own change when it is stamped older than the last one.
    // While a window of another program holds the focus, it stays there.
    static void afterShowing(const Form& form);
};

}  // namespace kit
