#include "core/Timing.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/Wait.h"

void Pause(std::int16_t seconds) {
    if (seconds <= 0) return;
    kit::Wait::gamePause(seconds);
}

float RandomBetween(std::int16_t lo, std::int16_t hi) {
    // Drawn from the generator seeded once at start-up: reseeding from the clock on every
    // call would repeat the same number for every draw within one clock tick.
    const float r = float(kit::Random::next());
    const float span = float(hi) - float(lo) + 1.0f;
    return std::floor(span * r + float(lo));
}
