#pragma once

// What taking back a dart did.
enum class CricketUndo {
    Nothing,       // no dart before the awaited one (or none the histories hold)
    SameTurn,      // an earlier dart of the current turn is awaited again
    PreviousTurn,  // the third dart of the previous player's turn is awaited again
};

// The board's "LEFT": takes back the dart before the awaited one, restores marks, closed
// slots, scores, eliminations and the number map from the per-dart histories, moves the
// game back to that dart and redraws the scoreboard. Repeated, it walks back dart by dart
// across turns and rounds to the first dart of the game; turns passed over are stepped
// over, and darts beyond the histories (round 101 on) cannot be taken back.
void UndoCricketDart();

// The same without the scoreboard: the state and the place in the game only.
CricketUndo TakeBackCricketDart();
