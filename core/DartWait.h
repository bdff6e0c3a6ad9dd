#pragma once

// The current player's next dart into G.DartInput: a decoded segment or command, or
// KeyCode 1000 when the game has been abandoned (the game loop then returns at once).
// The first dart of a turn is announced ("Ready", "Shotgun" in Hunting). Computers,
// deer (but in Football) and ghosts throw by simulation; everybody else throws at the
// board through the stuck-panel check and the "THROW DART" prompt. A key that matches
// nothing starts the dart again.
void WaitForDart();

// Shows (true) or hides (false) the flashing "REMOVE DARTS" panel; nothing for a
// computer, deer or ghost.
void ShowRemoveDarts(bool show);
