#pragma once

// The end of a decided Football game: the pop-ups go, the box score is completed, every
// player's statistics are saved, the winning team flashes on the scoreboard and the
// game-over box shows the winner, the MVP with every player's figures and, in the time
// game, the score by quarter. Called only when the scores differ.
void EndFootballGame();
