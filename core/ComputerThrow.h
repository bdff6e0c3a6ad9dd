#pragma once

// Throws the next dart of the current player, a computer or a deer: puts a key code of
// the player's key map (or 2000 for a dart off the board) into DartInput.KeyCode.
void ThrowComputerDart();
// Throws the next dart of the current player, a ghost: writes DartInput.KeyCode only.
void ThrowGhostDart();
