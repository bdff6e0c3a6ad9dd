#pragma once

// The crash of a scoreless Bermuda turn: the plane dives into the sea (24 frames of
// 150 ms), then the score is halved. A game wait: an abandoned game unwinds out of it.
void CrashBermudaTurn();

// The end of a Bermuda game: the winner, every player's statistics, the winner's colour
// flash, the game-over box and the finishing order for the next game.
void EndBermudaGame();
// The game-end statistics of every player, saved to the players' files.
void RecordBermudaStats();
