#pragma once
#include <QString>

#include "core/GameState.h"

// The rules of one Hunting dart over the shared state: every player stands on a position
// 0..FieldLength of a round field and moves on by the points of his darts; landing on
// another player's position shoots him back to 0 (a kill). With KillsNeeded kills a hunter
// is complete: he goes back to 0 and wins by ending a dart exactly on FieldLength. Before
// that an overshoot rolls over to the start of the field; afterwards it kicks back from
// the end and forfeits the rest of the turn.
//
// Nothing here touches a form or plays a sound: the game loop shows what these leave
// behind, in the order AdvanceHunter, the dart display, CheckKill, the win test.

constexpr int kHuntStatTurns = 3;
constexpr int kHuntStatKills = 5;
constexpr int kHuntStatDoubleKills = 6;
constexpr int kHuntStatTripleKills = 7;
constexpr int kMinKillsNeeded = 2;
constexpr int kMaxKillsNeeded = 5;
constexpr int kMinFieldLength = 200;
constexpr int kMaxFieldLength = 500;
// Players at most this far ahead of the thrower are within reach of one dart.
constexpr int kShotReach = 20;

// The position of a player as the rules compare it (a whole number).
int HuntPosition(int player);

// The start of a turn: no dart yet, no kills, points, kickback or shot chances this turn.
void ResetHuntTurn();

// BounceBack for the current player: an overshoot bounces back once his kills are
// complete (or when rolling over is not allowed). Worked out before every dart.
void UpdateBounceBack();

// The move of a scoring dart (G.DartInput.Points; an input without points moves 0):
// rollover past the end, bounce or kickback once complete; records the dart's position
// and turn total. A kickback sets KickbackMiss and fills the rest of the turn.
void AdvanceHunter();

// What the kill check did.
struct KillOutcome {
    int victim = 0;          // the player shot back to 0 (0: nobody)
    int victimPosition = 0;  // where he stood
    bool counted = false;    // the kill counted for the thrower (his kills were not complete)
    bool completed = false;  // ... and it completed his kills: he starts again from 0
};

// After the move: shoots the first other player (in slot order) standing on the thrower's
// non-zero position, unless the thrower has just won. Records the shot for the undo,
// counts the kill (statistics included), completes the thrower when it was his last one,
// and marks a deer's shot of a complete hunter as a deer save. Always records the
// thrower's kills for the dart.
KillOutcome CheckKill();

// The darts DartNumber..3 after a SKIP or a kickback: recorded as misses, except that a
// player on 0 is first moved to the lowest free position (1..8) and that dart is
// recorded as its single.
void FillRemainingDarts();

// Before a dart is awaited: counts a shot chance when some player stands 1..20 points
// ahead of the thrower (round the field).
void CountShotChance();

// The current player has won: his kills are complete and he stands on FieldLength.
bool HunterHasWon(int player);

// Whether the player's name asks for the rotation ("Rotate" or "ROTATE").
bool IsRotatePlayer(int player);
// RotationNames(1..n): the players who are neither deer nor "Rotate", in slot order;
// RotationWrap = n + 1.
void BuildRotationList();
// The start of a round: the rotation moves on by one and wraps to the first name.
void AdvanceRotation();
// The name a player's turn shows in the centre panel (a "Rotate" player shows the
// rotation's name of this round).
QString HuntTurnName(int player);
