#pragma once
#include <cstdint>

#include "core/Arrays.h"
#include "core/GameState.h"

// The state of the Practice drills, shared by their rules, loop, scoreboard and game end
// (beside the game state every game shares, G). Players sit in slots 1..8.

constexpr int kPracticeSlots = 63;

// How a target of the on-screen list looks: as listed, drawn and awaiting its dart, or
// thrown at (hit, missed, or a Singles dart that cost a point; a forfeited target reads
// as missed).
enum class ListMark : std::uint8_t { Plain, Current, Hit, Missed, Penalty };

// The Random Out frame: as at the turn start, an out thrown, or a bust.
enum class OutLook : std::uint8_t { Plain, Out, Bust };

struct PracticeState {
    // Singles, 1 Dart Out, Bulls-Eye: slot k is the segment index of the player's k-th
    // target. Random Out: slot r is the out number of round r, counted down dart by dart.
    Arr2<int16, 8, kPracticeSlots> PracticeTargets;
    // The segment indexes of the drill's list in list order (1 Dart Out 1..45, Singles
    // 1..21), the same for every player: the captions of the on-screen list.
    Arr<int16, kPracticeSlots> TargetList;
    // Singles, 1 Dart Out, Bulls-Eye: the player has thrown at (or forfeited) the target
    // of that slot. Plimsy's Game: target t (21 the Bull) hit since the last restart.
    Arr2<bool, 8, kPracticeSlots> TargetUsed;
    // The current player's target: its slot (Singles, 1 Dart Out), the target itself in
    // Plimsy's Game (21 the Bull), 1 in Bulls-Eye and Random Out.
    int16 CurrentTarget = 0;
    // The current player has no target left; the loop ends the game before his dart.
    bool PracticeFinished = false;
    // Plimsy's Game: 1 no strike, 2 one strike, 3 two strikes.
    Arr<int16, 8> Strikes;

    // What the scoreboard shows of the rules' work.
    Arr<ListMark, kPracticeSlots> ListMarks;
    bool LevelLit = false;  // Plimsy's Game: the level frame lit by the last hit
    OutLook OutFrame = OutLook::Plain;
};

extern PracticeState& PR;
// A fresh state (tests, and the start of each game).
void resetPracticeState();
