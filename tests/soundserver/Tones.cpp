#include "Tones.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <numbers>

#include "support/LittleEndian.h"

namespace soundserver {

namespace {

constexpr int kToneRate = 22050;
constexpr int kWindow = MonitorRecording::kRate / 200;  // 5 ms

using testenv::le16;
using testenv::le32;

// Level (of full scale) of the pitch `hz` over samples [from, from + count).
double levelAt(const std::vector<qint16>& s, std::size_t from, std::size_t count, double hz) {
    const double w = 2 * std::numbers::pi * hz / MonitorRecording::kRate;
    double re = 0, im = 0;
    for (std::size_t i = 0; i < count; ++i) {
        re += s[from + i] * std::cos(w * double(i));
        im += s[from + i] * std::sin(w * double(i));
    }
    return 2 * std::hypot(re, im) / double(count) / 32768.0;
}

}  // namespace

void writeToneWav(const Tone& tone, const QString& path) {
    const int frames = int(tone.seconds * kToneRate);
    QByteArray pcm(frames * 2, '\0');
    for (int i = 0; i < frames; ++i) {
        const double level =
            Tone::kFirstLevel + (Tone::kLastLevel - Tone::kFirstLevel) * i / (frames - 1);
        const double v = level * 32767 * std::sin(2 * std::numbers::pi * tone.hz * i / kToneRate);
        qToLittleEndian(qint16(std::lround(v)), pcm.data() + 2 * i);
    }
    const QByteArray fmt = "fmt " + le32(16) + le16(1) + le16(1) + le32(kToneRate) +
                           le32(kToneRate * 2) + le16(2) + le16(16);
    const QByteArray body = "WAVE" + fmt + "data" + le32(quint32(pcm.size())) + pcm;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("RIFF" + le32(quint32(body.size())) + body);
}

Heard findTone(const std::vector<qint16>& samples, double hz, double fromSample) {
    // A window counts as heard when the pitch sounds at more than half its first level.
    constexpr double kThreshold = Tone::kFirstLevel / 2;
    const auto heardAt = [&](std::size_t at) {
        return levelAt(samples, at, kWindow, hz) >= kThreshold;
    };
    Heard h;
    std::size_t firstWindow = 0, lastWindow = 0;
    for (std::size_t at = std::size_t(std::max(0.0, fromSample)); at + kWindow <= samples.size();
         at += kWindow) {
        if (!heardAt(at)) continue;
        if (!h.found) firstWindow = at;
        h.found = true;
        lastWindow = at;
    }
    if (!h.found) return h;
    // The edges to the sample: the first and last sample that swings past the threshold.
    const auto loud = [&](std::size_t i) { return std::abs(samples[i]) > kThreshold * 32768; };
    const auto from = std::size_t(std::max(0.0, fromSample));
    std::size_t first = firstWindow >= from + kWindow ? firstWindow - kWindow : from;
    while (first < samples.size() && !loud(first)) ++first;
    std::size_t last = std::min(samples.size(), lastWindow + 2 * kWindow) - 1;
    while (last > first && !loud(last)) --last;
    h.firstSample = double(first);
    h.lastSample = double(last);
    // From the first to the last sample, less any window of silence between them.
    std::size_t gaps = 0;
    for (std::size_t at = first + 1; at + kWindow <= last; at += kWindow) gaps += !heardAt(at);
    h.heardSeconds = double(last + 1 - first - gaps * kWindow) / MonitorRecording::kRate;
    // The level of the last window before the end is the tone's level half a window
    // before its end.
    if (last + 1 >= kWindow) h.lastLevel = levelAt(samples, last + 1 - kWindow, kWindow, hz);
    h.lastLevelAt = 0.5 * kWindow / MonitorRecording::kRate;
    return h;
}

std::vector<double> onsetsOf(const std::vector<qint16>& samples, double hz) {
    // A restart shows as a level that falls back by more than a tenth of full scale. After
    // a gap (the output ran dry on a busy machine) the tone is new only when it comes back
    // at its first level, not where it had got to.
    std::vector<double> onsets;
    double before = 0, last = 0;  // the window before, and the last one heard
    for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow) {
        const double level = levelAt(samples, at, kWindow, hz);
        const bool heard = level >= Tone::kFirstLevel / 2;
        const bool afterGap = before < Tone::kFirstLevel / 2;
        if (heard && (afterGap ? onsets.empty() || level < last - 0.1 : level < before - 0.1))
            onsets.push_back(double(at));
        before = level;
        if (heard) last = level;
    }
    return onsets;
}

}  // namespace soundserver
