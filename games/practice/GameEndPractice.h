#pragma once

// The end of a Practice game: the winner (the best score, in Plimsy's Game the lowest;
// the lower player number among equals) recorded in everybody's statistics, 1 Dart Out's
// best scores kept, "GameOver", the winner's flash, the game-over box, and the names
// ordered by result, best first, for the next game.
void EndPracticeGame();
// CurrentPlayer is the winner: counts the game won for him and the game played for
// everybody, keeps the drill's score as each player's best (1 Dart Out slot 16, Singles 17,
// Random Out 19), and saves every listed player's statistics.
void RecordPracticeStats();
// PlayerName (and RankedNames) 1..NumPlayers best first; one player stays as he is.
void RankPracticePlayers();
