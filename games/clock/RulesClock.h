#pragma once
#include <QString>

// The rules of Around the Clock: each player hits 1 to 20 in order and then the bull;
// the 21st hit wins. No form is touched here.

constexpr int kClockBull = 25;
constexpr int kClockHitsToWin = 21;

// The target after `target`: 20 is followed by the bull, every other by the next number.
int NextClockTarget(int target);
// True when a dart of board number `number` (25 either bull) hits `target`: any ring.
bool ClockDartHits(int target, int number);
// The target as the player's panel shows it: the number, or "Bull".
QString ClockTargetText(int target);
// The last dart: the ring word ("Single", "Double", "Triple", "PROBLEM"), a blank, and
// "Bull" or the number after a leading blank ("Single  14").
QString ClockDartText(const QString& segmentCode, int number);
// The between-turns figures: "NPD:  " hits per dart of the rounds played, and "NPR:  "
// hits per round, each with two decimals.
QString ClockHitsPerDartText(int hits, int rounds);
QString ClockHitsPerRoundText(int hits, int rounds);
