#pragma once
#include "core/Arrays.h"
#include "core/GameState.h"

// What the shared per-dart histories do not keep but the undo needs: which turns were
// really played (turns passed over in cut-throat elimination leave no entries), and the
// elimination state after each dart, so that taking a dart back also takes back an
// elimination it caused. Same shape as the shared histories: round 0..100, player 0..8,
// dart 0..3; later rounds are played without entries.
struct CricketTurnLog {
    Arr2<bool, kLastHistoryRound, 8> TurnPlayed;
    Arr4<bool, kLastHistoryRound, 8, 3, 8> EliminatedHist;
    Arr3<int16, kLastHistoryRound, 8, 3> LowestClosedHist;
};

CricketTurnLog& CricketLog();
// Forgets every turn of the previous game.
void ClearCricketLog();

// The entry (round, player, dart) exists in the histories.
inline bool HasCricketEntry(int round, int player, int dart) {
    return hasHistorySlot(round) && player >= 1 && player <= 8 && dart >= 1 && dart <= 3;
}

// Writes the state right after dart (round, player, dart) into every history the undo
// reads: the thrower's score and marks, every player's score, the closed slots and the
// elimination state. Does nothing for a dart beyond the histories.
void RecordCricketDartState(int round, int player, int dart);
// Rewrites the elimination part alone (it changes after the dart's scoring).
void RecordCricketElimination(int round, int player, int dart);
