#include "platform/Random.h"

#include <QDateTime>
#include <random>

namespace kit {

namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 e(12345);
    return e;
}
}  // namespace

void Random::seed(std::uint64_t seed) { engine().seed(seed); }

void Random::seedFromClock() {
    seed(std::uint64_t(QDateTime::currentMSecsSinceEpoch()) ^ std::random_device{}());
}

double Random::next() {
    return double(engine()() >> 11) * 0x1.0p-53;  // 53 random bits, never 1.0
}

}  // namespace kit
