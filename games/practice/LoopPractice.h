#pragma once

// The Practice play loop: rounds of turns of three darts, each dart at its drill's target,
// until the drill's last round (Bulls-Eye runs in blocks of ten rounds until it is left)
// or, in Plimsy's Game, until a player has hit 1. Runs inside the set-up form's Play
// handler (through the shell's game-loop runner); returns after the game end, or at once
// when the game has been abandoned.
void PlayPracticeGame();
