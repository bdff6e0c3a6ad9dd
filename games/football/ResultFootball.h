#pragma once
#include <QString>

#include "core/GameState.h"

// The figures of a Football game's end, worked out from the game state with no form:
// the mercy rule of the possession game, the box score, the winner, the MVP and the
// statistics recorded for every player.

// The possession game's mercy rule, at a turn start: GameDecided is set when the side
// behind could no longer catch up in the possessions left. Never decided in overtime or
// while a last-chance turn is owed.
void CheckGameDecided();

// QuarterScore: overtime = the score less the four quarters, final = all five columns.
void CompleteQuarterScore();

// The winning team, 1 when team 1 has more points, else 2.
int16 FootballWinner();
// "HOME   WINS!": the team's name and three blanks before "WINS!".
QString WinnerText(int team);

// Each player's total (offence + defence) into column 4 of PlayerFootballStats.
void TotalPlayerStats();
// The winning team's player with the highest total, the lower-numbered on a tie; 0 when
// no total of that team is above 0.
int16 PickFootballMvp(int team);

// Statistics of the game's end: a win for every seat of the winning team (G.CurrentPlayer,
// which the caller sets to the winning team, is also its first player), then a game played
// for every player and each listed player's file brought up to date.
void RecordFootballWin();
