#pragma once
#include <QString>
#include <vector>

#include "SoundServer.h"

namespace soundserver {

// A test tone: a sine of one pitch whose level rises evenly from a quarter to three
// quarters of full scale, so the level heard tells which part of the tone was playing.
struct Tone {
    double hz;
    double seconds;
    static constexpr double kFirstLevel = 0.25, kLastLevel = 0.75;  // of full scale
};

// Writes `tone` as a 16-bit mono WAV at 22050 Hz.
void writeToneWav(const Tone& tone, const QString& path);

// Where a tone lies in a recording.
struct Heard {
    bool found = false;
    double firstSample = 0, lastSample = 0;  // of the recording, at its rate
    double heardSeconds = 0;                 // while its pitch sounded, gaps left out
    double lastLevel = 0;                    // of full scale, just before it ended
    double lastLevelAt = 0;                  // seconds before the end the level stands for
    // Share of the tone heard, and how far into it the last sound came (1: its end).
    double share(const Tone& t) const { return heardSeconds / t.seconds; }
    double endReached(const Tone& t) const {
        const double part =
            (lastLevel - Tone::kFirstLevel) / (Tone::kLastLevel - Tone::kFirstLevel);
        return part + lastLevelAt / t.seconds;
    }
};

// Finds the tone's pitch in the samples from `fromSample` on.
Heard findTone(const std::vector<qint16>& samples, double hz, double fromSample = 0);

// Where a tone of the pitch `hz` starts, or starts again from its beginning (its level
// falls back), to the window.
std::vector<double> onsetsOf(const std::vector<qint16>& samples, double hz);

}  // namespace soundserver
