#pragma once

namespace kit {

// The one time source of the program: waits, pauses and form timers all read it.
// Tests speed it up with a time scale; the program always runs at 1x.
class Clock {
public:
    // Seconds of program time since an arbitrary start; never goes backwards.
    static double now();
    // Seconds since midnight of program time (wraps at 86400).
    static double secondsSinceMidnight();

    static double timeScale();
    static void setTimeScale(double scale);
    // Tests: make secondsSinceMidnight() read `seconds` at this moment.
    static void setTimeOfDay(double seconds);

    // Real milliseconds that `programMs` of program time take at the current scale.
    static double realMs(double programMs);
};

}  // namespace kit
