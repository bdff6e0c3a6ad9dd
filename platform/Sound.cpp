#include "platform/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <algorithm>
#include <thread>

#include "platform/AudioThread.h"
#include "platform/Clock.h"
#include "platform/WavClip.h"

namespace kit {

namespace {
std::unique_ptr<SoundPlayer>& current() {
    static std::unique_ptr<SoundPlayer> player;
    return player;
}

// How much longer than its file a synchronous sound may hold the program while the audio
// thread has not reported its end: under a second, so that waking up again still fits.
constexpr std::chrono::milliseconds kMostOverrun{900};
}  // namespace

SoundPlayer& soundPlayer() {
    auto& p = current();
    if (!p) {
        p = std::make_unique<QtSoundPlayer>();
        // Its audio thread must end while the audio system is still there.
        if (QCoreApplication::instance()) qAddPostRoutine([] { current().reset(); });
    }
    return *p;
}

std::unique_ptr<SoundPlayer> setSoundPlayer(std::unique_ptr<SoundPlayer> player) {
    auto old = std::move(current());
    current() = std::move(player);
    return old;
}

double wavDuration(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0.0;
    const WavLayout wav = readWavLayout(file.read(1 << 16), file.size());
    if (!isPlayable(wav)) return 0.0;
    return double(wav.dataSize) / double(wav.bytesPerSecond());
}

void holdFor(double seconds) {
    const double ms = Clock::realMs(std::min(seconds, kLongestHoldSeconds) * 1000.0);
    if (ms > 0) QThread::usleep((unsigned long)(ms * 1000.0));
}

struct QtSoundPlayer::Impl {
    AudioThread audio;
    QHash<QString, std::shared_ptr<const WavClip>> clips;

    // From memory; a file that was not there at start-up is read on its first play.
    std::shared_ptr<const WavClip> clip(const QString& path) {
        auto found = clips.constFind(path);
        if (found != clips.constEnd()) return *found;
        auto read = readWavClip(path);
        if (read) clips.insert(path, read);
        return read;
    }
};

QtSoundPlayer::QtSoundPlayer() : d_(std::make_unique<Impl>()) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::preload(const QString& folder) {
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.wav")}, QDir::Files);
    for (const QString& name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        if (auto clip = readWavClip(path)) d_->clips.insert(path, std::move(clip));
    }
}

void QtSoundPlayer::stop() {
    d_->audio.stop();
}

void QtSoundPlayer::play(const QString& path, bool synchronous) {
    const auto clip = d_->clip(path);
    if (!clip) return;
    const auto end = d_->audio.play(clip);
    if (!synchronous) return;
    const double seconds = std::min(clip->seconds(), kLongestHoldSeconds);
    if (Clock::timeScale() != 1.0) {
        holdFor(seconds);
        return;
    }
    using namespace std::chrono;
    const auto now = steady_clock::now();
    const auto least = now + duration_cast<steady_clock::duration>(duration<double>(seconds));
    const auto most = now + duration_cast<steady_clock::duration>(
                                duration<double>(kLongestHoldSeconds));
    end->waitUntil(std::min(least + kMostOverrun, most));
    std::this_thread::sleep_until(least);
}

void RecordingSoundPlayer::play(const QString& path, bool synchronous) {
    played.push_back({QFileInfo(path).fileName(), synchronous});
    if (synchronous && holdSynchronous) holdFor(wavDuration(path));
}

QStringList RecordingSoundPlayer::files() const {
    QStringList out;
    for (const auto& p : played) out << p.file;
    return out;
}

}  // namespace kit
