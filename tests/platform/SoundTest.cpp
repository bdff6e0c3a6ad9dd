// Sound effects: lengths from WAV headers, and what synchronous and asynchronous play cost.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>

#include "platform/Clock.h"
#include "platform/Sound.h"
#include "platform/WavClip.h"
#include "support/LittleEndian.h"
#include "support/TestEnv.h"

namespace {

using testenv::le16;
using testenv::le32;

// A silent 16-bit PCM WAV of `seconds`, optionally with a chunk before the data and a
// data size that claims more than the file holds.
QByteArray makeWav(double seconds, int rate = 8000, int channels = 1, bool extraChunk = false,
                   quint32 claimedExtra = 0) {
    const quint32 byteRate = quint32(rate * channels * 2);
    const quint32 dataSize = quint32(seconds * byteRate);
    QByteArray fmt = "fmt " + le32(16) + le16(1) + le16(quint16(channels)) + le32(quint32(rate)) +
                     le32(byteRate) + le16(quint16(channels * 2)) + le16(16);
    QByteArray body = "WAVE" + fmt;
    if (extraChunk) body += "LIST" + le32(5) + QByteArray("INFOx") + QByteArray(1, '\0');
    body += "data" + le32(dataSize + claimedExtra) + QByteArray(int(dataSize), '\0');
    return "RIFF" + le32(quint32(body.size())) + body;
}

class Sound : public testenv::ProgramTest {
protected:
    QString wav(const QString& name, const QByteArray& bytes) {
        writeBytes("sounds-test/" + name, bytes);
        return file("sounds-test/" + name);
    }
    // Real milliseconds that playing `path` takes on `player`.
    static double msToPlay(kit::SoundPlayer& player, const QString& path, bool synchronous) {
        QElapsedTimer t;
        t.start();
        player.play(path, synchronous);
        return t.nsecsElapsed() / 1e6;
    }
};

TEST_F(Sound, TheLengthOfAWavComesFromItsHeader) {
    EXPECT_DOUBLE_EQ(kit::wavDuration(wav("plain.wav", makeWav(0.5))), 0.5);
    EXPECT_DOUBLE_EQ(kit::wavDuration(wav("stereo.wav", makeWav(1.25, 22050, 2))), 1.25);
    EXPECT_DOUBLE_EQ(kit::wavDuration(wav("chunk.wav", makeWav(0.75, 8000, 1, true))), 0.75);
    EXPECT_DOUBLE_EQ(kit::wavDuration(wav("short.wav", makeWav(0.5, 8000, 1, false, 1u << 30))),
                     0.5);  // a data size larger than the file is cut to the file
    const QByteArray whole = makeWav(0.5);
    EXPECT_EQ(kit::wavDuration(wav("cut.wav", whole.left(30))), 0.0);
    EXPECT_EQ(kit::wavDuration(wav("text.wav", "not a sound at all")), 0.0);
    EXPECT_EQ(kit::wavDuration(file("sounds-test/missing.wav")), 0.0);
}

TEST_F(Sound, AClipInMemoryHoldsTheSamplesOfItsFile) {
    const auto stereo = kit::readWavClip(wav("stereo.wav", makeWav(2.0, 22050, 2, true)));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->format.sampleRate(), 22050);
    EXPECT_EQ(stereo->format.channelCount(), 2);
    EXPECT_EQ(stereo->format.sampleFormat(), QAudioFormat::Int16);
    EXPECT_EQ(stereo->pcm.size(), 2 * 22050 * 4);
    EXPECT_DOUBLE_EQ(stereo->seconds(), 2.0);
    // A data size larger than the file is cut to the file, and to whole frames.
    QByteArray odd = makeWav(0.5, 8000, 1, false, 1u << 30);
    odd.chop(1);
    const auto cut = kit::readWavClip(wav("cut.wav", odd));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->pcm.size(), 8000 - 2);
    QByteArray compressed = makeWav(0.5);
    compressed[20] = 2;  // not PCM
    EXPECT_FALSE(kit::readWavClip(wav("adpcm.wav", compressed)));
    EXPECT_FALSE(kit::readWavClip(wav("text.wav", "not a sound at all")));
    EXPECT_FALSE(kit::readWavClip(file("sounds-test/missing.wav")));
}

TEST_F(Sound, TheRecordingPlayerKeepsWhatWasPlayedAndHow) {
    const QString bell = wav("bell.wav", makeWav(2.0));
    sounds().play(bell, true);
    sounds().play(file("sounds-test/cheer.wav"), false);
    ASSERT_EQ(sounds().played.size(), 2u);
    EXPECT_EQ(sounds().played[0].file, QStringLiteral("bell.wav"));
    EXPECT_TRUE(sounds().played[0].synchronous);
    EXPECT_FALSE(sounds().played[1].synchronous);
    EXPECT_EQ(sounds().files(), (QStringList{"bell.wav", "cheer.wav"}));

    sounds().holdSynchronous = true;  // then it holds like the real player
    EXPECT_GE(msToPlay(sounds(), bell, true), 19.0);
    sounds().clear();
    EXPECT_TRUE(sounds().played.empty());
}

// No sound server here (the tests point at none): the real player must still hold
// synchronous sounds for their length (at the time scale) and never hang on the device.
TEST_F(Sound, TheRealPlayerHoldsOnlyForSynchronousSoundsThatExist) {
    const QString gong = wav("gong.wav", makeWav(20.0));  // 200 ms at the tests' time scale
    kit::QtSoundPlayer player;

    EXPECT_LT(msToPlay(player, file("sounds-test/missing.wav"), true), 100.0);
    const double sync = msToPlay(player, gong, true);
    EXPECT_GE(sync, 199.0);
    EXPECT_LT(sync, 5000.0);
    EXPECT_LT(msToPlay(player, gong, false), 100.0);
    player.stop();

    kit::Clock::setTimeScale(1000.0);
    const double faster = msToPlay(player, gong, true);
    EXPECT_GE(faster, 19.9);
    EXPECT_LT(faster, sync);
}

// At full speed the hold is the file's real length, with at most a second more.
TEST_F(Sound, WithNoServerASynchronousSoundStillHoldsForItsLength) {
    const QString bell = wav("bell.wav", makeWav(0.3));
    kit::Clock::setTimeScale(1.0);
    kit::QtSoundPlayer player;
    for (int i = 0; i < 2; ++i) {
        const double sync = msToPlay(player, bell, true);
        EXPECT_GE(sync, 300.0);
        EXPECT_LE(sync, 1300.0);
        EXPECT_LT(msToPlay(player, bell, false), 100.0);
    }
}

// Every sound of the program folder is read at start-up, which must stay quick.
TEST_F(Sound, ReadingEverySoundAtStartUpIsQuick) {
    QElapsedTimer t;
    t.start();
    kit::QtSoundPlayer player;
    player.preload(file("sounds"));
    EXPECT_LT(t.elapsed(), 300);
}

}  // namespace
