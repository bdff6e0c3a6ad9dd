#pragma once
#include <cstdint>

// Waits the given whole seconds of program time while events are handled. This is a
// game wait: once the running game has been abandoned it throws kit::GameAbandoned, so
// the game unwinds to its Play handler. Dialogs outside a game use kit::Wait::pumpFor.
// Measured as elapsed time, so a pause across midnight still ends on time.
void Pause(std::int16_t seconds);

// A whole number from lo to hi inclusive (for lo <= hi), each equally likely, drawn from
// the one random source. With hi < lo the same formula gives hi + 1 .. lo.
float RandomBetween(std::int16_t lo, std::int16_t hi);
