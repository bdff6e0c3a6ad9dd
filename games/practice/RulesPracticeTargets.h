#pragma once
#include "core/GameState.h"
#include "games/practice/PracticeState.h"

// The targets of the Practice drills over the shared state (PR, G), with no form in them.

constexpr int kOneDartOutTargets = 45;
constexpr int kSinglesTargets = 21;
constexpr int kBullsEyeSlots = 30;
constexpr int kRandomOutRounds = 9;
constexpr int kPlimsyBull = 21;  // Plimsy's Game counts the Bull as target 21
constexpr int16 kOuterBullIndex = 61;

// Game start: every player's targets and the list for the drill in GameVariant, and
// RoundsInGame (Singles 7, 1 Dart Out 15, Bulls-Eye 10, Random Out 9, Plimsy's Game 30).
// Singles and 1 Dart Out list their targets in board order; each player draws from them
// at random as he throws. Random Out draws every player's out numbers now.
void BuildPracticeTargets();
// Game start: no target thrown at.
void ClearTargetUsed();
// Before every dart of CurrentPlayer (a repeated dart too): a random unused target in
// Singles and 1 Dart Out (marked as drawn in the list), the first target not yet hit in
// Plimsy's Game. PracticeFinished tells that 1 Dart Out or Plimsy's Game has none left.
void SelectPracticeTarget();
// After every scored dart of Singles, 1 Dart Out and Bulls-Eye: the current target is used.
void MarkTargetUsed();

// One out number for a Random Out round: three simulated darts (a number 1..20 times a
// ring 1..3 each), drawn again until the sum fits the round: rounds 1..3 take 60 or less,
// 4..6 take 61..120, 7..9 take 122 or more. Any other round takes the first draw.
int16 DrawOutNumber(int round);
// Whether an out number fits a round's band.
bool OutNumberFitsRound(int outNumber, int round);

// Plimsy's Game: the first target from the Bull (21) down to 1 that the player has not
// hit since his last restart; 0 when he has hit them all.
int16 PlimsyTarget(int16 player);
// The board number of a Plimsy's Game target: 25 for the Bull, else the target.
int PlimsyNumber(int target);
// The segment index of CurrentPlayer's current target (Singles, 1 Dart Out, Bulls-Eye).
int16 CurrentTargetIndex();
