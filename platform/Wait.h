#pragma once
#include <functional>

namespace kit {

// Thrown by a game wait when the running game has been abandoned. It is thrown in the
// game's own frames after the event pump returns, never from inside an event handler,
// and the set-up form's Play handler catches it.
struct GameAbandoned {};

class Wait {
public:
    // Processes window events, blocking until the next event, until `done` is true.
    // Never spins: a wait for a key costs nothing while no event arrives.
    static void pumpUntil(const std::function<bool()>& done);
    // Processes events until `seconds` of program time have passed or `done` is true.
    static void pumpFor(double seconds, const std::function<bool()>& done = {});
    // Processes the events already pending and returns at once.
    static void pumpPending();

    // The sticky "game abandoned" state, set from the menu bar and cleared when a game
    // starts. Every game wait honours it.
    static bool abandoned();
    static void setAbandoned(bool value);

    // While the game is suspended (help, the options hub or a question of the menu bar is
    // up) the game stands still: game waits that come to their end hold until it resumes.
    static bool suspended();
    static void suspendGame();
    static void resumeGame();
    static void clearSuspension();

    // Game waits: as above, but they throw GameAbandoned once the game is abandoned, and
    // they hold while the game is suspended.
    static void gameWaitUntil(const std::function<bool()>& done);
    // Holds while the game is suspended (returns at once otherwise); throws once abandoned.
    static void holdWhileSuspended();
    static void gamePause(double seconds);
    static void throwIfAbandoned();
};

}  // namespace kit
