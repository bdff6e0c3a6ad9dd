#pragma once

// The Under/Over play loop: rounds of turns of three darts until one player has lives
// left. Runs inside the set-up form's Play handler (through the shell's game-loop
// runner); returns after the game end, or at once when the game has been abandoned.
void PlayUnderOverGame();
