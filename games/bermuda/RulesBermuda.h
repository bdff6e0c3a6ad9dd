#pragma once
#include <QString>

#include "core/GameState.h"

// Bermuda's rules over the shared state: the round targets, which darts count, the crash
// and the finishing order. No form is touched here.

namespace bermuda {
// Target codes of NumberMap besides the board numbers 1..20.
constexpr int kAnyDouble = 22;
constexpr int kAnyTreble = 33;
constexpr int kBull = 25;
constexpr int kInnerBull = 50;
// Statistics slots of the Bermuda row.
constexpr int kStatPlayed = 0, kStatWon = 1, kStatTurns = 3, kStatPoints = 4, kStatCrashes = 5,
              kStatNoCrash = 7, kStatOneCrash = 8, kStatHighScore = 16;
}  // namespace bermuda

// NumberMap(1..13) and RoundsInGame for GameVariant ("Standard" or "Random") and
// DoubleBull: rounds 4, 8, 12 (and 13 with double bull) are any double, any treble, the
// bull and the inner bull; the other nine rounds 12..20 in order, or nine different
// numbers drawn from the random source.
void SetBermudaTargets();

// True when the dart hits the round target `target` (a NumberMap code).
bool BermudaDartCounts(int target, const DartRecord& dart);

// The score after a crash: half of it rounded up, and 0 stays 0.
int BermudaCrashScore(int score);

// Scores DartInput for CurrentPlayer against the round's target and writes the dart's
// score and turn total into the histories.
void ScoreBermudaDart();

// The score part of CurrentPlayer's crash: halves the score and records the new score
// as the turn's third dart, whichever dart ended the turn.
void CrashBermudaScore();

// The player with the highest score; a tie goes to the lowest player number.
int16 BermudaWinner();

// RankedNames by score, highest first (equal scores in player order), and the next
// game's order built from it, for one player too.
void RankBermudaPlayers();

// The state part of the undo of the last dart: DartNumber, CurrentPlayer, RoundNumber,
// the player's score and TurnTotal from the histories.
struct BermudaUndo {
    bool changed = false;       // false: nothing thrown yet, nothing to take back
    bool previousTurn = false;  // the previous player's turn was reopened at its third dart
};
BermudaUndo UndoBermudaDartState();

// "20 TRIPLE", "BULL DOUBLE", " MISSED": the dart's text on the scoreboard.
QString BermudaDartText(int number, const QString& segmentCode);
// The same text from a code stored in the dart-text history ("T20", "M00", "0").
QString BermudaHistoryDartText(const QString& storedCode);
