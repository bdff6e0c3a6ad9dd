#pragma once
#include <QString>

#include "core/GameState.h"

class frmDisplayCricket;

// The Cricket scoreboard driven from the shared state: laid out once per game, prepared
// at every turn start, updated after every dart.

// Loads the scoreboard and the forms that go with it (menu bar, prompts) and lays the
// scoreboard out for the player count, team play, the rule options and the game type.
void SetUpCricketScoreboard();
// Colours the target map's numbers for the player who is throwing.
void ColorTargetMap();
// Turn start: who throws, everybody's marks, the three dart icons, the turn's numbers.
void ShowCricketTurn(int16 player);
// After the turn start and after every dart: round, scores, the thrower's marks, the
// text of the dart just thrown with its flight and flash, numbers, team totals.
void UpdateCricketScoreboard();
// The turn colours: the thrower's name, score, tag, column frame and yellow marks,
// everybody else dimmed with white marks.
void ShowCricketTurnColours(int16 player);
void ShowTeamTotals();

// What the scoring rules leave on the board: the dart's text colour (green when it
// counted, red when not), the grey of numbers every player has closed, and the red
// border of eliminated players (white again for one whose elimination was taken back).
void ShowDartCounted(bool counted);
void ColorClosedNumbers();
void ShowEliminatedPlayers();

// The scoreboard, which the game procedures reach by name; null when it is not loaded.
frmDisplayCricket* CricketBoard();

// The kind of a dart from its segment code's letter: "Single", "Double", "Triple",
// "Missed"; "Problem" for any other code.
QString CricketDartKind(const QString& segmentCode);
// The text of a dart: "Triple 20", "Single Bull", "Missed " (kind, one blank, number).
// The number comes from the segment code, so a Wild Card dart names the board number hit.
QString CricketDartText(const QString& segmentCode, int number);
// The colour of a number label in Wild Card and Shuffle: kept numbers yellow (grey once
// everybody has closed them), numbers drawn anew each turn white.
unsigned RandomTargetColour(int slot);
