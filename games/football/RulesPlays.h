#pragma once
#include "core/GameState.h"

// The rules of the Football plays that need no form: who gets the ball after a score, a
// missed kick or a turnover, how a conversion dart is judged, which path a kick flies,
// when the crowd chants and when team 1 is owed a last chance.

// After a touchdown, safety or good field goal: the other side receives at its own 20
// and Down is 0 (the turn's end makes it 1). A possession is counted each time the ball
// passes from team 2 to team 1.
void RestartAfterScore();
// After a missed field goal: the other side takes over where the ball lies, Down 0.
void HandOverAtSpot();
// A turnover: the other side takes over where the ball lies at first down; any
// interception is settled.
void ChangePossessionState();

// The conversion dart against its target. A 1-point kick is made along `path` 1..3; a
// missed one flies `path` 1 or 2 (off a post) or 0 (wide: the caller draws 3 or 4).
struct ConversionResult {
    int points = 0;  // 0, 1 or 2
    bool twoPoint = false;
    bool made = false;  // a kick is flown made (1 point) or missed (0 points)
    int path = 0;
};
ConversionResult JudgeConversion(int target, int number, int multiplier, bool convertByBull);

// A missed field goal short by `pointsLeft` (> 0): the miss paths it may fly (from, to),
// whether a second's pause comes before the crowd, and the home crowd's sound.
struct MissedKick {
    int firstPath, lastPath;
    bool pauseFirst;
    const char* homeCrowd;
};
MissedKick MissedFieldGoal(int pointsLeft);
// A good field goal flies path 1 when it came before the third dart or with 20 points to
// spare, else path 2 or 3 (0 here: the caller draws).
int GoodFieldGoalPath(int dartNumber, int pointsLeft);

// True when team 2 is the away side: named exactly "AWAY". The home crowd groans at its
// scores and cheers its misses.
bool AwayTeamHasBall();

// The crowd's "Defense" chant before a defensive turn late in a close game.
bool DefenseChantWanted();
// A lost fumble by team 2, or any interception, in the last possession with team 1 no
// more than 8 behind gives team 1 a last chance.
bool LastChanceAfterFumble(bool lost);
bool LastChanceAfterInterception();

// The overtime coin toss: `call` and `toss` 1 heads, 2 tails; team 1 calls.
int ReceivingTeamAfterToss(int call, int toss);
