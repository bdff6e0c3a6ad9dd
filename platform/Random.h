#pragma once
#include <cstdint>
#include <functional>

namespace kit {

// One seedable generator for the whole program, seeded once at start-up.
class Random {
public:
    static void seed(std::uint64_t seed);
    static void seedFromClock();
    // A number in [0, 1).
    static double next();
    // Draws answered by `source` instead of the generator (tests reach the extreme draws
    // with it); an empty function restores the generator.
    static void setSource(std::function<double()> source);
};

}  // namespace kit
