#pragma once
#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <memory>

namespace kit {

// A PCM WAV file held in memory, ready to be handed to an audio output.
struct WavClip {
    QAudioFormat format;
    QByteArray pcm;
    double seconds() const;
};

// Reads a PCM WAV file (8, 16 or 32 bits, any rate and channel count) into memory; null
// when the file is missing or is no such WAV. A data chunk that claims more than the
// file holds is cut to the file.
std::shared_ptr<const WavClip> readWavClip(const QString& path);

// Where the samples of a WAV file lie, from its header (the first bytes of the file).
struct WavLayout {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    quint32 byteRate = 0;
    qint64 dataOffset = -1;
    qint64 dataSize = 0;  // already cut to the file's size
    bool pcm = false;
};
WavLayout readWavLayout(const QByteArray& head, qint64 fileSize);

}  // namespace kit
