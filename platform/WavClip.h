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

// Reads a PCM WAV file (8, 16 or 32 bits) into memory; null when the file is missing or
// its header is not one that can be played (see isPlayable).
std::shared_ptr<const WavClip> readWavClip(const QString& path);

// Where the samples of a WAV file lie, from its header (the first bytes of the file).
struct WavLayout {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataOffset = -1;
    qint64 dataSize = 0;     // as the header gives it
    bool dataWhole = false;  // the file holds all of it
    bool pcm = false;
    // Bytes per second of sound, from the sample format (not the header's own figure).
    qint64 bytesPerSecond() const { return qint64(channels) * sampleRate * (bitsPerSample / 8); }
};
WavLayout readWavLayout(const QByteArray& head, qint64 fileSize);

// A header of plain PCM (8, 16 or 32 bits) with at least one channel, a sample rate from
// 4 000 to 192 000 Hz and a data chunk the file holds whole. Any other header claims what
// the file is not (a tiny file that says it lasts a minute), and is refused like a
// missing file.
bool isPlayable(const WavLayout& wav);

}  // namespace kit
