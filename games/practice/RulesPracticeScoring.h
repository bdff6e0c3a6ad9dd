#pragma once
#include <QList>

#include "core/GameState.h"

// The scoring of the Practice drills over the shared state (PR, G), with no form in them.
//
// Singles: the drawn single hit scores +3; a dart worth more points than the target's face
// value costs 1. 1 Dart Out: the exact segment scores 2, 4 or 6 (single, double, treble;
// the bull 2). Bulls-Eye: every bull counts one, in blocks of ten rounds. Random Out: the
// round's out number thrown to exactly 0 within the turn scores 1, 2 or 3 by the round's
// band; below 0, above 120, or above 60 from the second dart on, it busts. Plimsy's Game:
// the Bull, then 20 down to 1, any ring counting; the third miss in a row at a number sends
// the player back to the Bull; his score is the lowest level he reached.

// Scores the dart in DartInput for CurrentPlayer by the drill in GameVariant, and keeps
// the score and turn total in the round's histories (rounds 0..100 only).
void ScorePracticeDart();
// Forfeits the rest of CurrentPlayer's turn: Singles and 1 Dart Out lose the current
// target and one newly drawn target for each dart still to come; Plimsy's Game scores
// each dart still to come as a miss; Random Out ends the turn. The current DartNumber is
// the first dart given up.
void SkipPracticeDarts();
// Plimsy's Game, before the first dart of a turn: the turn total shows the level the
// player stands on (the number above his target, 25 at 20), unless he has two strikes or
// stands at the Bull.
void ShowPlimsyLevelAtTurnStart();

// Bulls-Eye: CurrentPlayer's bulls per round and per dart of the current block, the
// current round and dart counted as thrown.
double BullsEyeRoundRate();
double BullsEyeDartRate();
// Bulls-Eye, after the last turn of a block: each player's bulls of the block kept as his
// best (statistics slot 18), the next block ten rounds longer, and every score back to 0.
void EndBullsEyeBlock();

// True in the drills where the lowest score is best (Plimsy's Game).
bool LowestScoreWins();
// The player with the best score; among equal best scores the lowest player number.
int16 PracticeWinner();
// Players 1..NumPlayers best first; among equal scores the higher player number first.
QList<int16> PracticeRanking();
