#pragma once

// The plays of a Football game, called by the game loop. Each shows its pictures on the
// scoreboard and the pop-ups, plays the crowd and changes the game state. A play that
// waits (a pause, an animation, the conversion or recovery dart, the fourth-down box, the
// coin toss) unwinds the game from that wait once it is abandoned (kit::GameAbandoned).

// Touchdowns, conversions and safeties.
void ScoreTouchdown();
void AttemptExtraPoint();
void ScoreSafety();

// Field goals and kicks: a kick flying over the goal posts (made along path 1..3, missed
// along 1..5), the end of a field-goal try, and SKIP during a try or a punt.
void AnimateKick(bool made, int path);
void ResolveFieldGoal();
void ResolvePendingKick();

// Fourth down: the box's choice and the set-up of the chosen play; the end of a punt.
void ChooseFourthDownPlay();
void EndPunt();

// Turnovers and the crowd.
void HandleFumble();
void ShowInterception();
void ChangePossession();
void PlayDefenseChant();

// The interludes of the time game.
void ShowHalftime();
void RunCoinToss();
