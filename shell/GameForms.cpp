/*
 * Finds the running game's set-up form and scoreboard through G, and runs its loop so that an
 * abandoned game ends as a plain false.
 */
#include "shell/GameForms.h"

#include "core/GameState.h"
#include "platform/Wait.h"

GameSetupForm* CurrentSetupForm() { return dynamic_cast<GameSetupForm*>(G.SetupForm.find()); }

void ActivateDisplayForm() {
    if (kit::Form* f = G.DisplayForm.find()) f->Form_Activate();
}

namespace {
int g_loopDepth = 0;

struct LoopDepth {
    LoopDepth() { ++g_loopDepth; }
    ~LoopDepth() { --g_loopDepth; }
};
}  // namespace

bool GameLoopRunning() { return g_loopDepth > 0; }

bool RunGameLoop(const std::function<void()>& loop) {
    kit::Wait::setAbandoned(false);
    kit::Wait::clearSuspension();
    bool completed = true;
    try {
        LoopDepth depth;
        loop();
    } catch (const kit::GameAbandoned&) {
        completed = false;
    }
    // The loop can also return normally with the abandon already flagged; that game counts as
    // abandoned too.
    if (kit::Wait::abandoned()) completed = false;
    kit::Wait::setAbandoned(false);
    kit::Wait::clearSuspension();
    return completed;
}
