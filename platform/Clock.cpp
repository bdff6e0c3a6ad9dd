/*
 * Program time is the value saved at the last scale change plus the real seconds since then times
 * the scale. The time of day is an offset added to it, so both speed up together.
 */
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTime>
#include <cmath>

namespace kit {

namespace {
struct ClockState {
    QElapsedTimer real;
    double scale = 1.0;
    double programAtRebase = 0.0;   // program seconds at the last scale change
    double realAtRebase = 0.0;      // real seconds at the last scale change
    double timeOfDayAtStart = 0.0;  // seconds since midnight when program time was 0

    ClockState() {
        real.start();
        timeOfDayAtStart = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    }
    double realSeconds() const { return real.nsecsElapsed() / 1e9; }
};

ClockState& state() {
    static ClockState s;
    return s;
}
}  // namespace

double Clock::now() {
    auto& s = state();
    return s.programAtRebase + (s.realSeconds() - s.realAtRebase) * s.scale;
}

double Clock::secondsSinceMidnight() {
    return std::fmod(state().timeOfDayAtStart + now(), 86400.0);
}

double Clock::timeScale() { return state().scale; }

void Clock::setTimeScale(double scale) {
    auto& s = state();
    // Read under the old scale, before rebasing, so that time does not jump: going from 1x to 10x
    // at 2 s gives 2 + 3 * 10 = 32 three real seconds later.
    const double t = now();
    s.programAtRebase = t;
    s.realAtRebase = s.realSeconds();
    // realMs() divides by the scale, so it must stay above zero.
    s.scale = scale > 0 ? scale : 1.0;
}

void Clock::setTimeOfDay(double seconds) {
    state().timeOfDayAtStart = seconds - now();
}

double Clock::realMs(double programMs) { return programMs / state().scale; }

}  // namespace kit
