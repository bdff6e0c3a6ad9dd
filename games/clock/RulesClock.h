#pragma once
#include <QString>

// The rules of Around the Clock: each player hits 1 to 20 in order and then the bull;
// the 21st hit wins. No form is touched here.

constexpr int kClockBull = 25;
constexpr int kClockHitsToWin = 21;

// A player's target and the targets he has hit, after one dart.
struct ClockDart {
    int target;
    int hits;
    bool won;  // the dart was the last hit the game needs
};
// One dart of board number `number` (25 either bull, 0 a miss) at `target`, with `hits`
// hit before it. Only the number counts, whatever the ring: a hit moves the target on one
// step, 20 to the bull and every other to the next number; any other dart changes nothing.
ClockDart ScoreClockDart(int target, int hits, int number);
// The target as the player's panel shows it: the number, or "Bull".
QString ClockTargetText(int target);
// The last dart: the ring word ("Single", "Double", "Triple", "PROBLEM"), a blank, and
// "Bull" or the number after a leading blank ("Single  14").
QString ClockDartText(const QString& segmentCode, int number);
// The between-turns figures: "NPD:  " hits per dart of the rounds played, and "NPR:  "
// hits per round, each with two decimals.
QString ClockHitsPerDartText(int hits, int rounds);
QString ClockHitsPerRoundText(int hits, int rounds);
