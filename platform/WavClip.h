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

// Reads a PCM WAV file (8, 16 or 32 bits) into memory, at most its first `mostSeconds`:
// a longer file plays its beginning. Null when the file is missing or cannot be read, or
// its header is not one that can be played (see refusal); `why` then says which.
std::shared_ptr<const WavClip> readWavClip(const QString& path, double mostSeconds,
                                           QString* why = nullptr);

// Where the samples of a WAV file lie, from its header (the first bytes of the file).
struct WavLayout {
    bool riff = false;   // a RIFF file of the WAVE kind
    int formatTag = -1;  // -1: no format chunk; 1: plain PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataOffset = -1;
    qint64 dataSize = 0;     // as the header gives it
    bool dataWhole = false;  // the file holds all of it
    // Bytes per second of sound, from the sample format (not the header's own figure).
    qint64 bytesPerSecond() const { return qint64(channels) * sampleRate * (bitsPerSample / 8); }
};
WavLayout readWavLayout(const QByteArray& head, qint64 fileSize);

// Why a header cannot be played, in a few words; empty when it can. Playable is plain PCM
// (8, 16 or 32 bits) with at least one channel, a sample rate from 4 000 to 192 000 Hz and
// a data chunk the file holds whole. Any other header claims what the file is not (a tiny
// file that says it lasts a minute), and is refused like a missing file.
QString refusal(const WavLayout& wav);
inline bool isPlayable(const WavLayout& wav) {
    return refusal(wav).isEmpty();
}

}  // namespace kit
