/*
 * Reads WAV files into memory as clips ready to play. The header is first walked chunk by chunk
 * into a layout, which is then checked as a whole, and samples are read just for a layout that
 * passes. Parsing itself reports no errors: whatever it did not find keeps its default value, and
 * refusal() turns that into a reason.
 */
#include "platform/WavClip.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace kit {

namespace {
// The header of the data chunk must lie within this many bytes, or the file counts as having no
// data chunk.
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
    // The integer division counts whole frames and ignores a partial one at the end.
    return double(pcm.size() / frameBytes) / format.sampleRate();
}

WavLayout readWavLayout(const QByteArray& head, qint64 fileSize) {
    WavLayout out;
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return out;
    out.riff = true;
    const char* d = head.constData();
    qsizetype pos = 12;
    while (pos + 8 <= head.size()) {
        const QByteArray id = head.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(d + pos + 4);
        // The fields read here end 24 bytes after the start of the chunk, so a header cut off
        // sooner is passed over.
        if (id == "fmt " && pos + 24 <= head.size()) {
            out.formatTag = qFromLittleEndian<quint16>(d + pos + 8);
            out.channels = qFromLittleEndian<quint16>(d + pos + 10);
            out.sampleRate = int(qFromLittleEndian<quint32>(d + pos + 12));
            out.bitsPerSample = qFromLittleEndian<quint16>(d + pos + 22);
        }
        if (id == "data") {
            out.dataOffset = pos + 8;
            out.dataSize = size;
            // In a file of 1,044 bytes with samples from byte 44, a claim of 1,000 bytes is whole
            // and one of 1,001 is not.
            out.dataWhole = size <= fileSize - out.dataOffset;
            // The walk ends here, so a format chunk placed after the samples is not seen.
            return out;
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        pos += 8 + qsizetype(size) + (size & 1);
    }
    return out;
}

// Gives the first reason that applies, or an empty string for a layout that can be played.
QString refusal(const WavLayout& wav) {
    if (!wav.riff) return QStringLiteral("it is not a WAV file");
    if (wav.formatTag < 0) return QStringLiteral("it has no format chunk before its samples");
    if (wav.formatTag != 1)
        return QStringLiteral("its samples are not plain PCM (format %1)").arg(wav.formatTag);
    if (sampleFormatFor(wav.bitsPerSample) == QAudioFormat::Unknown)
        return QStringLiteral("it has %1 bits a sample, not 8, 16 or 32").arg(wav.bitsPerSample);
    if (wav.channels <= 0) return QStringLiteral("it has no channels");
    // A rate too large for int has turned negative in the layout and fails the lower limit; the
    // message converts it back to show the number in the file.
    if (wav.sampleRate < kLowestRate || wav.sampleRate > kHighestRate)
        return QStringLiteral("its sample rate of %1 Hz is outside %2 to %3 Hz")
            .arg(quint32(wav.sampleRate))
            .arg(kLowestRate)
            .arg(kHighestRate);
    if (wav.dataOffset < 0) return QStringLiteral("it has no data chunk");
    if (!wav.dataWhole)
        return QStringLiteral("its data chunk claims %1 bytes, more than the file holds")
            .arg(wav.dataSize);
    return {};
}

std::shared_ptr<const WavClip> readWavClip(const QString& path, double mostSeconds, QString* why) {
    auto refuse = [why](const QString& reason) {
        if (why) *why = reason;
        return nullptr;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refuse(QStringLiteral("it cannot be read"));
    const WavLayout wav = readWavLayout(file.read(kHeaderBytes), file.size());
    if (const QString reason = refusal(wav); !reason.isEmpty()) return refuse(reason);
    auto clip = std::make_shared<WavClip>();
    clip->format.setSampleRate(wav.sampleRate);
    clip->format.setChannelCount(wav.channels);
    clip->format.setSampleFormat(sampleFormatFor(wav.bitsPerSample));
    if (!file.seek(wav.dataOffset)) return refuse(QStringLiteral("it cannot be read"));
    // At 176,400 bytes a second, a limit of 10 seconds allows 1,764,000 bytes. A negative limit
    // counts as 0 and gives a clip without samples, not a refusal.
    const qint64 most = qint64(std::max(0.0, mostSeconds) * double(wav.bytesPerSecond()));
    clip->pcm = file.read(std::min(wav.dataSize, most));
    // A partial last frame would shift every later play of this clip out of step.
    clip->pcm.truncate(clip->pcm.size() - clip->pcm.size() % clip->format.bytesPerFrame());
    return clip;
}

}  // namespace kit
