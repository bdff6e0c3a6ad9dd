#pragma once
#include <QList>

#include "core/GameState.h"

// The rules of one Cricket dart and of the game's end, over the shared state. Nothing
// here touches a form: the game loop shows what these leave behind.
//
// Slots 15..20 are the six number targets and slot 21 the bull. In "Regular" slot s is
// board number s; in "Wild Card" and "Shuffle" NumberMap(s) gives the board number that
// counts as slot s during the current turn.

constexpr int kFirstTargetSlot = 15;
constexpr int kLastNumberSlot = 20;
constexpr int kBullSlot = 21;
// A board number that is no target in a Wild Card or Shuffle turn scores as this slot,
// below every target.
constexpr int kNoTargetSlot = 14;

bool IsRandomTargetsVariant();  // "Wild Card" or "Shuffle"

// Team play pairs players 1 and 3 against 2 and 4.
int16 CricketPartnerOf(int16 player);
// Sets CricketPartner and the two opponents for the player whose turn it is.
void SetCricketPairing(int16 player);

// The per-game state that Play resets: marks, closed and fixed slots, scores,
// eliminations, the round, and every dart of DartTextHist marked as not thrown.
void ResetCricketGame();

// The state side of a turn start for CurrentPlayer in RoundNumber: the turn is counted
// (statistics and the undo's turn log), the dart count and the turn's marks start at 0,
// team play pairs him up, and the turn's number map is drawn.
void BeginCricketTurn();
// A new number map for the turn that begins (Wild Card and Shuffle draw the slots that
// are not fixed; Regular maps each slot to itself). Recorded for the undo.
void ShuffleCricketNumbers();
// Turns DartInput.Number, a board number, into the slot it counts for this turn.
void MapCricketNumber();
// Scores DartInput for CurrentPlayer (dart DartNumber of round RoundNumber) and records
// the dart's histories. Returns whether the dart counted (its number was open to the
// thrower); a dart that did not count changed nothing.
bool ScoreCricketDart();
// Recomputes which slots every player has closed (in Shuffle a closed slot is also fixed)
// and records it for the current dart.
void UpdateClosedNumbers();
// Cut-throat with elimination: every player whose score lies above the lowest score of a
// player who has closed everything can no longer give points. Returns the players newly
// eliminated by this call.
QList<int16> ApplyElimination();
bool HasClosedAllNumbers(int16 player);
// Sets WinnerFound and, for a winner, CurrentPlayer to him.
void CheckCricketWinner();
// The loop passes over a player's turn (eliminated and closed everything).
bool IsPassedOver(int16 player);
// SKIP: the rest of the turn, from dart DartNumber to 3, counts as thrown without effect.
void RecordSkippedDarts();
// The marks of the current turn, dart 1..3.
int TurnMarks();
