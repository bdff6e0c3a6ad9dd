#pragma once
#include <cstdint>
#include <functional>

// Throws the next dart of the current player, a computer or a deer: aims, scatters the
// dart around the aim point by the player's skill and puts the key code of the segment it
// lands on (from the player's key map; 2000 off the board) into DartInput.KeyCode. A
// computer's dart is drawn on the hit map and followed by the shot delay; a deer's is not.
// The key code is never 0, so the dart wait always ends.
void ThrowComputerDart();
// Throws the next dart of the current player, a ghost: "D20" with the first dart of a
// turn, "SKIP" with the others, and "SKIP" with every dart once the score is 21.
// Writes DartInput.KeyCode only and never pauses.
void ThrowGhostDart();

// The whole-number draws of the throw come from RandomBetween; a test can script them.
// An empty function restores RandomBetween.
using ComputerDrawSource = std::function<float(std::int16_t lo, std::int16_t hi)>;
void SetComputerDrawSource(ComputerDrawSource source);
