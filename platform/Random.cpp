/*
 * Draws come from one generator shared by the program, unless setSource() has put a function in
 * its place.
 */
#include "platform/Random.h"

#include <QDateTime>
#include <random>

namespace kit {

namespace {
// Starts from a fixed seed, so draws made before any seeding repeat from run to run.
std::mt19937_64& engine() {
    static std::mt19937_64 e(12345);
    return e;
}

std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}
}  // namespace

void Random::seed(std::uint64_t seed) {
    engine().seed(seed);
}

void Random::seedFromClock() {
    seed(std::uint64_t(QDateTime::currentMSecsSinceEpoch()) ^ std::random_device{}());
}

void Random::setSource(std::function<double()> s) {
    source() = std::move(s);
}

double Random::next() {
    if (source()) return source()();
    // The largest result is 1 - 2^-53.
    return double(engine()() >> 11) * 0x1.0p-53;  // 53 random bits, never 1.0
}

}  // namespace kit
