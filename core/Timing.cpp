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
    const double r = kit::Random::next();
    // In double precision, and lo added only after the floor: a draw just below 1 then
    // stays below the span (single precision rounds it up to 1.0, and a large lo could
    // round the sum up), so the result never passes hi.
    const double span = double(hi) - double(lo) + 1.0;
    return float(std::floor(span * r) + double(lo));
}
