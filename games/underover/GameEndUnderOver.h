#pragma once
#include "games/underover/RulesUnderOver.h"

// The Under/Over turn-end events on the scoreboard.

// CurrentPlayer has just lost his last life (the rules have placed him): "Eliminate" and
// his place in his panel.
void EliminateUnderOverPlayer(const UnderOverTurnEnd& end);
// One player is left with lives: he wins; statistics saved, "GameOver", "1st", the
// winner's flash, the game-over box and the next game's order.
void EndUnderOverGame();
// CurrentPlayer is the winner: counts the game won and the last round for him, the game
// played for everybody, and saves every listed player's statistics.
void RecordUnderOverWin();
// The one-under or one-over celebration: "OneUO", the growing "1" and three passes of
// the celebration colours round the centre panel.
void ShowOneUnderOver();
