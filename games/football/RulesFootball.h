#pragma once
#include "core/GameState.h"

// What one dart does to the Football game, with no form involved. The dart is the one the
// decoder left in G.DartInput (a bull is worth 50: Football plays without double bull) and
// BullsThisTurn already counts it. By the kind of turn:
//  - a field-goal try counts the points towards the kick (a third bull makes it good at
//    once) and leaves the ball where it is;
//  - a punt moves the ball by twice the points;
//  - an offensive turn moves the ball by the points (a third bull by the whole distance);
//  - a defensive turn pushes the ball back with a bull or the blitz treble only, and its
//    third bull is an interception.
void ScoreFootballDart();

// The yards a turn counts in the statistics: the turn's points in field units (one unit is
// FieldScale points), whole units rounded down, then made positive.
int16 TurnYards(int turnTotal, int fieldLength);
