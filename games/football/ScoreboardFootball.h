#pragma once
#include <QString>

class frmDisplayFB;

// The Football scoreboard driven from the game state.

// Loads the scoreboard with the menu bar, the prompts and the three pop-ups, and fills in
// teams, players, the ball, and the clock (time game) or the possession markers.
void InitFootballDisplay();
// Turn start of `player`: possession markers, who throws, the down, the defensive targets
// (drawing the blitz number of a defensive turn), the computer's hit map.
void ShowTurnSituation(int player);
// At the turn start and after every dart: the ball line, down and distance, who has the
// ball and who attacks, the thrower's score, the running total, the dart just thrown.
void ShowFootballDart();
// The quarter, the game clock worked out from the darts left, and the darts left.
void ShowGameClock();

// The scoreboard, null when it is not loaded.
frmDisplayFB* FootballBoard();

// The ball line's x: the ball's yard at 4 pixels a yard from team 1's goal line (x 304),
// kept between the goal lines.
double BallLineX(int ballPosition, float fieldScale);
// The left of possession marker n (1..8) of a team for the possessions per team.
double MarkerLeft(int team, int possessionsPerTeam, int n);
// The clock of `dartsLeft` darts at 15 seconds a dart, as minutes and seconds.
void ClockOf(int dartsLeft, int* minutes, int* seconds);
// The text of a dart: "TRIPLE  20", "DOUBLE BULL", "MISSED "; empty for a code that is no
// dart (the scoreboard then draws nothing).
QString FootballDartText(const QString& segmentCode, int number);
