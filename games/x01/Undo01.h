#pragma once
#include <array>

// Taking darts back ("LEFT") and giving up the rest of a turn ("SKIP").
//
// FillSkippedDarts and UndoGotchaResets serve the other games that keep the same per-dart
// histories (Bermuda fills its skipped turns, Hunting gives back the players a dart shot).

// Writes the history of darts DartNumber..3 of CurrentPlayer in RoundNumber as the player
// stands now (his score, TurnTotal and the turn's bull counts), so that an undo finds a
// complete turn after a skip. Touches no display; writes nothing past dart 3 or round 100.
void FillSkippedDarts();

// While Gotcha is on: every player whom the dart (RoundNumber, CurrentPlayer, DartNumber)
// sent back gets his old score again, also as the dart-3 history entry of his last turn,
// and the record of that reset is removed, so that the dart thrown again starts clean.
// Touches no display; the caller refreshes the score labels.
void UndoGotchaResets();

namespace x01 {

// What taking back one dart did to the turn, for the scoreboard.
struct UndoOutcome {
    bool changed = false;       // false: the first dart of the game, or an unrecorded round
    bool previousTurn = false;  // the previous player's turn was reopened
    bool roundChanged = false;  // ... and it lay in the round before
    std::array<bool, 4> dartPictureShown{};  // picDart(1..3) after the undo (previousTurn)
};

// The state part of UndoLastDart01: score, turn total, bull counts, frozen state, whose
// turn and which dart, from the histories.
UndoOutcome UndoDartState01();

}  // namespace x01

// Takes back the last dart of the '01 game and refreshes the scoreboard's labels.
void UndoLastDart01();
