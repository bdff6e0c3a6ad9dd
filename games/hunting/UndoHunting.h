#pragma once

// What taking back a dart did.
enum class HuntUndo {
    Nothing,       // the first dart of the game, or a dart the histories do not hold
    SameTurn,      // an earlier dart of the current turn is awaited again
    PreviousTurn,  // the third dart of the previous player's turn is awaited again
};

// The state side of the board's "LEFT": the dart before the awaited one is taken back.
// The thrower's position, kills and turn figures come back from the per-dart histories,
// every player that dart shot gets his position back, and DartNumber (with CurrentPlayer
// and RoundNumber when the turn changes) names the dart to await again. The kills of this
// turn and the bounce-back state are worked out again for what is left of the turn.
// Darts of rounds the histories do not hold (101 on) cannot be taken back.
HuntUndo TakeBackHuntDart();

// True at the first dart of the game, before which there is nothing to take back.
bool AtFirstHuntDart();
