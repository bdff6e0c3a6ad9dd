#pragma once

// Plays one Hunting game from the first dart to the winner: rounds of turns of up to
// three darts, the board's commands (SKIP gives up the rest of the turn, LEFT takes a
// dart back, and with it every dart the computers and deer threw since), the kill
// animation, and at each turn's end the remove-darts prompt, the lame gun, the multiple
// kills, the deer save, the kickback and the pause. There is no round limit. Returns when
// a hunter has won (the game-over box is up) or the game was abandoned (the abort code,
// or kit::GameAbandoned out of any wait).
void PlayHuntingGame();
