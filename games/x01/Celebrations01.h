#pragma once
#include <QString>
#include <array>
#include <functional>

#include "core/GameHelpers.h"
#include "platform/Colors.h"

// The '01 celebrations and animations on the scoreboard. Every step waits for a tick of
// one of the scoreboard's timers (a game wait: an abandoned game unwinds out of it).
namespace x01 {

// The eight celebration colours, one per tick of the 100 ms timer.
using ::FlashColourCycle;

enum class Celebration { None, BlackHat, HatTrick, LowTon, HighTon, Ton80 };
// The celebration of a turn that scored `turnTotal` with `bulls` bulls, `doubleBulls` of
// them inner (the first case that applies; None below 100 points).
Celebration CelebrationFor(int turnTotal, int bulls, int doubleBulls);
// Flash cycles of each celebration.
int FlashCyclesOf(Celebration c);

// Waits for the next tick of the flag; the game ends here when it has been abandoned or
// the scoreboard is gone.
void WaitTick01(bool& flag);
// n cycles of the colour table, one colour per FlashTick of the running 100 ms timer.
void FlashCycles01(int cycles, const std::function<void(kit::BgrColor)>& paint);

// The red flash and count-up of a player sent back by Gotcha, from his old score.
void AnimateGotchaReset01(int victim, int oldScore);
// The winner's flash at the end of a game (team play flashes the team).
void FlashWinner01(int winner);
// Moves the whole scoreboard down by `amplitude` and back, `step` twips a move.
void ShakeScoreboard01(int amplitude, int step);

}  // namespace x01

void CelebrateTurn01();
void AnimateHatTrick(bool black);
void AnimateTonDrop(bool high);
void PlayFreezingAnimation();
