#include "platform/Sound.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <QtEndian>

#include "platform/Clock.h"

namespace kit {

namespace {
std::unique_ptr<SoundPlayer>& current() {
    static std::unique_ptr<SoundPlayer> player;
    return player;
}
}  // namespace

SoundPlayer& soundPlayer() {
    auto& p = current();
    if (!p) p = std::make_unique<QtSoundPlayer>();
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
    const QByteArray data = file.read(1 << 16);
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE") return 0.0;
    quint32 byteRate = 0;
    qsizetype pos = 12;
    while (pos + 8 <= data.size()) {
        const QByteArray id = data.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(data.constData() + pos + 4);
        if (id == "fmt " && pos + 20 <= data.size())
            byteRate = qFromLittleEndian<quint32>(data.constData() + pos + 8 + 8);
        if (id == "data") {
            if (byteRate == 0) return 0.0;
            // A data chunk that claims more than the file holds is cut to the file.
            const qint64 available = file.size() - (pos + 8);
            return double(std::min<qint64>(size, available)) / byteRate;
        }
        pos += 8 + size + (size & 1);
    }
    return 0.0;
}

void holdFor(double seconds) {
    const double ms = Clock::realMs(seconds * 1000.0);
    if (ms > 0) QThread::usleep((unsigned long)(ms * 1000.0));
}

struct QtSoundPlayer::Impl {
    bool haveDevice = false;
    QHash<QString, QSoundEffect*> effects;
    QSoundEffect* playing = nullptr;
};

QtSoundPlayer::QtSoundPlayer() : d_(std::make_unique<Impl>()) {
    d_->haveDevice = !QMediaDevices::defaultAudioOutput().isNull();
}

QtSoundPlayer::~QtSoundPlayer() { qDeleteAll(d_->effects); }

void QtSoundPlayer::stop() {
    if (d_->playing) d_->playing->stop();
    d_->playing = nullptr;
}

void QtSoundPlayer::play(const QString& path, bool synchronous) {
    if (!QFileInfo(path).isFile()) return;
    stop();
    if (d_->haveDevice) {
        QSoundEffect*& effect = d_->effects[path];
        if (!effect) {
            effect = new QSoundEffect;
            effect->setSource(QUrl::fromLocalFile(path));
        }
        effect->play();
        d_->playing = effect;
    }
    // Never wait on the player's own state: without a device it reports "playing" for ever.
    if (synchronous) holdFor(wavDuration(path));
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
