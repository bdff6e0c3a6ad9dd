#pragma once
#include <QString>

class frmDisplayHunt;

// The Hunting scoreboard driven from the shared state: laid out once per game, prepared
// at every turn start, updated after every dart and after every undo step.

// Loads the scoreboard, the menu bar and the dart prompts; shows the players' frames
// (moved together for four players or fewer), names, start positions, trophy plaques,
// the field size, the double-bull mark and the math-help marks.
void SetupHuntDisplay();
// Turn start: the thrower's colours, his name and position in the centre panel, what an
// overshoot will do, the three shells of the turn.
void ShowHuntTurn();
// After the turn start and after every dart: round, positions, turn total, the text of
// the dart just thrown, trophies, distances; works out BounceBack for the next dart.
void ShowHuntDart();
// The thrower's trophies (antlers for his kills, plaques for the rest) and his border,
// green once his kills are complete.
void ShowTrophies();
// The distance from the thrower forward to every other player who is off the start.
void ShowMathHelp();
// The board's "LEFT": takes back the dart before the awaited one and redraws the board.
// Returns false when there was nothing to take back.
bool UndoHuntDart();

// The scoreboard, which the game procedures reach by name; null when it is not loaded.
frmDisplayHunt* HuntBoard();

// The text of a dart as the board shows it: "TRIPLE  20", "DOUBLE BULL", "MISSED ".
QString HuntDartText(const QString& segmentCode, int number);
// The text of a recorded dart as the undo rebuilds it: "SINGLE  20", "MISSED  0".
QString HuntRecordedDartText(const QString& recorded);
