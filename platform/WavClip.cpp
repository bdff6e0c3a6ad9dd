#include "platform/WavClip.h"

#include <QFile>
#include <QtEndian>

namespace kit {

namespace {
constexpr qint64 kHeaderBytes = 1 << 16;
constexpr int kLowestRate = 4'000;
constexpr int kHighestRate = 192'000;

QAudioFormat::SampleFormat sampleFormatFor(int bits) {
    switch (bits) {
        case 8:
            return QAudioFormat::UInt8;
        case 16:
            return QAudioFormat::Int16;
        case 32:
            return QAudioFormat::Int32;
        default:
            return QAudioFormat::Unknown;
    }
}
}  // namespace

double WavClip::seconds() const {
    const qint32 frameBytes = format.bytesPerFrame();
    if (frameBytes <= 0 || format.sampleRate() <= 0) return 0.0;
    return double(pcm.size() / frameBytes) / format.sampleRate();
}

WavLayout readWavLayout(const QByteArray& head, qint64 fileSize) {
    WavLayout out;
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return out;
    const char* d = head.constData();
    qsizetype pos = 12;
    while (pos + 8 <= head.size()) {
        const QByteArray id = head.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(d + pos + 4);
        if (id == "fmt " && pos + 24 <= head.size()) {
            out.pcm = qFromLittleEndian<quint16>(d + pos + 8) == 1;
            out.channels = qFromLittleEndian<quint16>(d + pos + 10);
            out.sampleRate = int(qFromLittleEndian<quint32>(d + pos + 12));
            out.bitsPerSample = qFromLittleEndian<quint16>(d + pos + 22);
        }
        if (id == "data") {
            out.dataOffset = pos + 8;
            out.dataSize = size;
            out.dataWhole = size <= fileSize - out.dataOffset;
            return out;
        }
        pos += 8 + qsizetype(size) + (size & 1);
    }
    return out;
}

bool isPlayable(const WavLayout& wav) {
    return wav.pcm && wav.dataOffset >= 0 && wav.dataWhole &&
           sampleFormatFor(wav.bitsPerSample) != QAudioFormat::Unknown && wav.channels > 0 &&
           wav.sampleRate >= kLowestRate && wav.sampleRate <= kHighestRate;
}

std::shared_ptr<const WavClip> readWavClip(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const WavLayout wav = readWavLayout(file.read(kHeaderBytes), file.size());
    if (!isPlayable(wav)) return nullptr;
    auto clip = std::make_shared<WavClip>();
    clip->format.setSampleRate(wav.sampleRate);
    clip->format.setChannelCount(wav.channels);
    clip->format.setSampleFormat(sampleFormatFor(wav.bitsPerSample));
    if (!file.seek(wav.dataOffset)) return nullptr;
    clip->pcm = file.read(wav.dataSize);
    // A partial last frame would shift every later play of this clip out of step.
    clip->pcm.truncate(clip->pcm.size() - clip->pcm.size() % clip->format.bytesPerFrame());
    return clip;
}

}  // namespace kit
