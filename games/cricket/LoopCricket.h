#pragma once

// Plays one Cricket game from the first dart to the winner, round after round, three
// darts a turn, with the board's commands (SKIP ends the turn, LEFT takes a dart back).
// Returns when a player or team has won (the game-over box is up) or when the game was
// abandoned (the abort code, or kit::GameAbandoned out of any wait).
void PlayCricketGame();
