#pragma once
#include "core/GameState.h"

class frmDisplayBT;

// Drawing the Bermuda game on its scoreboard. Each call does nothing when the scoreboard
// is not loaded (the game has been left).

// The running Bermuda scoreboard, or null.
frmDisplayBT* BermudaBoard();

// Loads and shows the scoreboard, the menu bar and the prompt panels, and lays out the
// players, the round strip (numbers hidden as "?" in a Random game) and the round box.
void SetUpBermudaScoreboard();
// The start of `player`'s turn: level plane, the player's colours, scores, dart covers
// and the round's target.
void ShowBermudaTurn(int16 player);
// After each dart and at each turn start: the plane, the round strip, the score, the
// turn total and the dart's text.
void UpdateBermudaDisplay();
// The plane for the dart to be thrown next after an undo.
void ShowPlaneAfterUndo();
// The scoreboard after an undo (UndoBermudaDartState's outcome is passed in parts).
void ShowBermudaUndo(bool previousTurn);
// The score label of a player.
void ShowBermudaScore(int16 player);
