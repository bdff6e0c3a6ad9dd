#pragma once
#include <functional>

#include "platform/Form.h"

// The contract between the shell and each game's two forms.
//
// A scoreboard (the running game's DisplayForm) is a kit::Form whose public Form_Activate
// shows the menu bar and gives the focus to the game-over box while it is up, else to the
// throw prompt; it carries the shape "bdrKeyTrap", and the frames "fraPlayer"(1..8) with
// borders "bdrPlayer"(1..8) where the game has them. The shell reaches it through
// G.DisplayForm.find() and calls Form_Activate on it.
//
// A set-up form (the running game's SetupForm) implements GameSetupForm.
class GameSetupForm : public kit::Form {
public:
    using kit::Form::Form;
    // The Play button: stores the options, saves the defaults, clears the game statistics,
    // hides the form and runs the whole game inside the call (see RunGameLoop).
    virtual void CmdPlay_Click() = 0;
    // The return button: shows the game-selection form and unloads this form.
    virtual void cmdReturn_Click() = 0;
};

// The running game's set-up form, when it is loaded.
GameSetupForm* CurrentSetupForm();
// Calls Form_Activate on the running game's scoreboard, when it is loaded.
void ActivateDisplayForm();

// Runs a game loop inside a Play handler. A game abandoned from the menu bar unwinds out of
// any of its waits (kit::GameAbandoned) and ends here; the abandoned state is cleared
// before and after. Returns false when the game was abandoned.
bool RunGameLoop(const std::function<void()>& loop);
// True while a game loop runs (inside RunGameLoop): an abandon then has a game to end.
bool GameLoopRunning();
