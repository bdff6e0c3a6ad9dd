#pragma once
#include <QString>

#include "core/GameState.h"
#include "platform/Controls.h"

class frmDisplayPR;

// The Practice scoreboard driven from the shared state (G, PR).

// Game start: loads the scoreboard with the menu bar and the prompt panels, shows the
// players' panels in rows for their number, the drill's target list and the centre for
// the drill.
void SetUpPracticeScoreboard();
// Turn start: the player in turn lit, every score, three darts to come, his strikes, the
// Random Out frame plain, and the computer's hit map.
void ShowPracticeTurn(int16 player);
// Turn start and after every scored dart: the round, the score and turn total, what the
// rules marked (list, strikes, level, Random Out frame and number), and after a dart its
// caption and, in Bulls-Eye, the block's rates.
void UpdatePracticeDisplay();
// After the rules changed the state without a dart to show (a skip): scores, marks,
// strikes, level and frames as they now stand.
void ShowPracticeState();
// The target drawn for the dart to come: its mark in the list and, large, its code and
// worth (Singles, 1 Dart Out), or the number to hit (Plimsy's Game).
void ShowPracticeTarget();
// Bulls-Eye, at a block end: the block's round rate stays on the board beside its last
// round. Past the eighth block the list moves up, so the latest eight stay shown.
void ShowBullsEyeBlockResult();

// The scoreboard; null when it is not loaded.
frmDisplayPR* PracticeBoard();

// The worth shown beside a 1 Dart Out target: "6 Points" for a treble, "4 Points" for a
// double, "2 Point" for a single or the bull.
QString OneDartOutWorthText(int segmentIndex);
