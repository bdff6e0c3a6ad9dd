#include "platform/Sound.h"

#include <QCoreApplication>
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

double SoundPlayer::playWithin(const QString& path, bool synchronous, double mostHoldSeconds) {
    const double start = Clock::now();
    play(path, synchronous && mostHoldSeconds > 0.0);
    return Clock::now() - start;
}

struct QtSoundPlayer::Impl {
    AudioThread audio;
    // Every file read so far; null for one that was refused, so it is named only once.
    QHash<QString, std::shared_ptr<const WavClip>> clips;

    // From memory; a file that was not there at start-up is read on its first play.
    std::shared_ptr<const WavClip> clip(const QString& path) {
        auto found = clips.constFind(path);
        if (found != clips.constEnd()) return *found;
        if (!QFileInfo(path).isFile()) return nullptr;
        QString why;
        auto read = readWavClip(path, kLongestHoldSeconds, &why);
        if (!read) qWarning("Sound file not played: %s: %s", qPrintable(path), qPrintable(why));
        clips.insert(path, read);
        return read;
    }
};

QtSoundPlayer::QtSoundPlayer() : d_(std::make_unique<Impl>()) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::preload(const QStringList& paths) {
    for (const QString& path : paths) d_->clip(path);
}

void QtSoundPlayer::stop() {
    d_->audio.stop();
}

void QtSoundPlayer::play(const QString& path, bool synchronous) {
    playWithin(path, synchronous, kLongestHoldSeconds);
}

double QtSoundPlayer::playWithin(const QString& path, bool synchronous, double mostHoldSeconds) {
    const double start = Clock::now();
    const auto clip = d_->clip(path);
    if (!clip) return 0.0;
    const auto end = d_->audio.play(clip);
    const double most = std::clamp(mostHoldSeconds, 0.0, kLongestHoldSeconds);
    if (!synchronous || most <= 0.0) return Clock::now() - start;
    const double seconds = std::min(clip->seconds(), most);
    if (Clock::timeScale() != 1.0) {
        holdFor(seconds);
        return Clock::now() - start;
    }
    using namespace std::chrono;
    const auto now = steady_clock::now();
    const auto least = now + duration_cast<steady_clock::duration>(duration<double>(seconds));
    const auto latest = now + duration_cast<steady_clock::duration>(duration<double>(most));
    end->waitUntil(std::min(least + kMostOverrun, latest));
    std::this_thread::sleep_until(least);
    return Clock::now() - start;
}

void RecordingSoundPlayer::play(const QString& path, bool synchronous) {
    const double held =
        synchronous ? std::min({wavDuration(path), bound_, kLongestHoldSeconds}) : 0.0;
    played.push_back({QFileInfo(path).fileName(), synchronous, held});
    if (held > 0.0 && holdSynchronous) holdFor(held);
}

double RecordingSoundPlayer::playWithin(const QString& path, bool synchronous,
                                        double mostHoldSeconds) {
    const std::size_t before = played.size();
    bound_ = std::max(0.0, mostHoldSeconds);
    play(path, synchronous);  // through a test's own player built on this one
    bound_ = kLongestHoldSeconds;
    return played.size() > before ? played.back().held : 0.0;
}

QStringList RecordingSoundPlayer::files() const {
    QStringList out;
    for (const auto& p : played) out << p.file;
    return out;
}

}  // namespace kit
