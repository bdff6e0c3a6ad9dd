#pragma once
#include <QString>

#include "core/GameState.h"

class frmDisplayUO;

// The Under/Over scoreboard driven from the shared state.

// Loads the scoreboard with the menu bar and the prompt panels, and lays it out for the
// mode, the double bull, the player count and the lives.
void SetUpUnderOverScoreboard();
// Turn start: the player in turn lit, his name and target in the centre, three darts to
// come, the last-life warning, the computer's hit map.
void ShowUnderOverTurn(int16 player);
// Turn start and after every scored dart: round, lost lives, the running total in the
// colour of a passing or failing turn, and the caption of the dart just thrown.
void UpdateUnderOverTurnDisplay();
// A player panel's target or place text.
void ShowUnderOverScore(int16 player, const QString& text);

// The scoreboard; null when it is not loaded.
frmDisplayUO* UnderOverBoard();

// The caption of a dart: its kind by the segment code's first letter ("SINGLE", "DOUBLE",
// "TRIPLE", "MISSED", "PROBLEM" for anything else), a blank and its number ("BULL" for 25,
// nothing for 0). A command dart reads by its first letter ("DOWN" gives "DOUBLE ").
QString UnderOverDartCaption(const QString& segmentCode, int number);
// The same from a per-dart history entry (a segment code, a command, or the not-thrown
// mark "0", which reads "MISSED ").
QString UnderOverHistoryCaption(const QString& storedCode);
