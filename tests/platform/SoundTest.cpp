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

// A silent PCM WAV whose header says what the arguments say, whether or not it makes
// sense: `bytes` of samples, in a data chunk that claims `bytes` + `claimedExtra`.
QByteArray makeRawWav(quint32 rate, quint16 channels, quint16 bits, quint32 bytes,
                      bool extraChunk = false, quint32 claimedExtra = 0) {
    const quint16 frame = quint16(channels * (bits / 8));
    QByteArray fmt = "fmt " + le32(16) + le16(1) + le16(channels) + le32(rate) +
                     le32(rate * frame) + le16(frame) + le16(bits);
    QByteArray body = "WAVE" + fmt;
    if (extraChunk) body += "LIST" + le32(5) + QByteArray("INFOx") + QByteArray(1, '\0');
    body += "data" + le32(bytes + claimedExtra) + QByteArray(int(bytes), '\0');
    return "RIFF" + le32(quint32(body.size())) + body;
}

// A silent 16-bit PCM WAV of `seconds`, optionally with a chunk before the data.
QByteArray makeWav(double seconds, int rate = 8000, int channels = 1, bool extraChunk = false) {
    return makeRawWav(quint32(rate), quint16(channels), 16,
                      quint32(seconds * rate * channels * 2), extraChunk);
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
    // A data chunk of a part frame at its end plays whole frames only.
    const auto cut = kit::readWavClip(wav("cut.wav", makeRawWav(8000, 1, 16, 8001)));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->pcm.size(), 8000);
    QByteArray compressed = makeWav(0.5);
    compressed[20] = 2;  // not PCM
    EXPECT_FALSE(kit::readWavClip(wav("adpcm.wav", compressed)));
    EXPECT_FALSE(kit::readWavClip(wav("text.wav", "not a sound at all")));
    EXPECT_FALSE(kit::readWavClip(file("sounds-test/missing.wav")));
}

// A header that claims what its file cannot be (a tiny file that lasts a minute, a sound
// of no channels) is refused like a missing file: the sound plays nothing and holds the
// program for no time.
TEST_F(Sound, AWavWithAnAbsurdHeaderIsRefused) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool refused;
    };
    const Case cases[] = {
        {"8-bit mono at 1 Hz, 20 data bytes: 20 s", makeRawWav(1, 1, 8, 20), true},
        {"a rate just under 4 000 Hz", makeRawWav(3999, 1, 16, 800), true},
        {"the lowest rate, 4 000 Hz", makeRawWav(4000, 1, 16, 800), false},
        {"the highest rate, 192 000 Hz", makeRawWav(192000, 2, 16, 800), false},
        {"a rate just over 192 000 Hz", makeRawWav(192001, 2, 16, 800), true},
        {"a rate past 2^31", makeRawWav(0x80000000u, 1, 16, 800), true},
        {"no channels", makeRawWav(22050, 0, 16, 800), true},
        {"a data size one byte past the end", makeRawWav(22050, 1, 16, 800, false, 1), true},
        {"a data size of 4 GB", makeRawWav(22050, 1, 16, 800, false, 0xFFFFFFFFu - 800), true},
        {"a data size that ends the file", makeRawWav(22050, 1, 16, 800, true), false},
    };
    kit::QtSoundPlayer player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = wav("claims.wav", c.bytes);
        EXPECT_EQ(kit::readWavClip(path) == nullptr, c.refused);
        EXPECT_EQ(kit::wavDuration(path) == 0.0, c.refused);
        if (c.refused) {
            EXPECT_LT(msToPlay(player, path, true), 50.0);
            player.preload(file("sounds-test"));  // nor is it read at start-up
            EXPECT_LT(msToPlay(player, path, true), 50.0);
        }
    }
}

// However long a sound, a synchronous one holds the program for ten seconds at most.
TEST_F(Sound, ASynchronousHoldEndsAfterTenSeconds) {
    const QString ages = wav("ages.wav", makeRawWav(4000, 1, 8, 4000 * 30));  // 30 s
    EXPECT_DOUBLE_EQ(kit::wavDuration(ages), 30.0);
    kit::QtSoundPlayer player;
    sounds().holdSynchronous = true;
    for (kit::SoundPlayer* p : {static_cast<kit::SoundPlayer*>(&player),
                                static_cast<kit::SoundPlayer*>(&sounds())}) {
        const double ms = msToPlay(*p, ages, true);  // 10 s are 100 ms at the time scale
        EXPECT_GE(ms, 99.0);
        EXPECT_LT(ms, 250.0);
    }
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
    const QString gong = wav("gong.wav", makeWav(8.0));  // 80 ms at the tests' time scale
    kit::QtSoundPlayer player;

    EXPECT_LT(msToPlay(player, file("sounds-test/missing.wav"), true), 50.0);
    const double sync = msToPlay(player, gong, true);
    EXPECT_GE(sync, 79.0);
    EXPECT_LT(sync, 5000.0);
    EXPECT_LT(msToPlay(player, gong, false), 50.0);
    player.stop();

    kit::Clock::setTimeScale(1000.0);
    const double faster = msToPlay(player, gong, true);
    EXPECT_GE(faster, 7.9);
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
