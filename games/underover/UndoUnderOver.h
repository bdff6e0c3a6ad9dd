#pragma once
#include "games/underover/RulesUnderOver.h"

// The board's "LEFT" in Under/Over: takes back the dart before the awaited one (see
// TakeBackUnderOverDart) and redraws what it changed on the scoreboard. Darts beyond
// the histories (round 101 on) cannot be taken back.
UnderOverUndo UndoUnderOverDart();
