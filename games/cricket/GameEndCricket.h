#pragma once
#include "core/GameState.h"

// The end of a game, with the winner in CurrentPlayer: one game won for him and one game
// played for every player in the running game's statistics row, and every player's
// statistics file of the season updated (players not on the roster get no file). The
// Hunting game ends its games with it too.
void RecordGameEndStats();

// Cricket's game end: records the statistics, flashes the winner (or the winning team)
// on the scoreboard, shows the game-over box and ranks the players for the next game.
void ShowCricketWinner(int16 winner);

// RankedNames: the players by score from the lowest up, ties in player order, in every
// variant; then the next game's order, the highest score first (the winner of a regular
// game, the loser of a cut-throat one). A one-player game ranks its player and leaves
// the next game's order alone.
void RankPlayersByScore();
