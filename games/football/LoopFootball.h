#pragma once
#include <QString>

// The Football game from the first turn to the game-over box: turns alternate between the
// teams, downs and possessions pass, quarters (time game) or possessions run out, and
// level games go to overtime. Returns once the game is over, or at once when it is
// abandoned.
void PlayFootball();
// The counters of the turn about to start; an offensive turn measures its distance anew.
void StartFootballTurn();
// With the debug flag file present, "FB ShortGame" makes every quarter 5 darts.
void ApplyShortGameSwitch(const QString& name);
