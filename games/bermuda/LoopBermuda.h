#pragma once

// The Bermuda play loop: 12 rounds (13 with the double bull) of turns of up to three
// darts. Runs inside the set-up form's Play handler (through the shell's game-loop
// runner); returns after the game end, or at once when the game has been abandoned.
void PlayBermudaGame();

// "LEFT": takes back the last dart, across turns and rounds, and redraws the board.
void UndoBermudaDart();
