#pragma once
#include <cstdint>

namespace kit {

// One seedable generator for the whole program, seeded once at start-up.
class Random {
public:
    static void seed(std::uint64_t seed);
    static void seedFromClock();
    // A number in [0, 1).
    static double next();
};

}  // namespace kit
