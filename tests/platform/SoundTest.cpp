// Sound effects: lengths from WAV headers, and what synchronous and asynchronous play cost.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <mutex>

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
    return makeRawWav(quint32(rate), quint16(channels), 16, quint32(seconds * rate * channels * 2),
                      extraChunk);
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
    const auto stereo = kit::readWavClip(wav("stereo.wav", makeWav(2.0, 22050, 2, true)), 10.0);
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->format.sampleRate(), 22050);
    EXPECT_EQ(stereo->format.channelCount(), 2);
    EXPECT_EQ(stereo->format.sampleFormat(), QAudioFormat::Int16);
    EXPECT_EQ(stereo->pcm.size(), 2 * 22050 * 4);
    EXPECT_DOUBLE_EQ(stereo->seconds(), 2.0);
    // A data chunk of a part frame at its end plays whole frames only.
    const auto cut = kit::readWavClip(wav("cut.wav", makeRawWav(8000, 1, 16, 8001)), 10.0);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->pcm.size(), 8000);
    QString why;
    EXPECT_FALSE(kit::readWavClip(file("sounds-test/missing.wav"), 10.0, &why));
    EXPECT_EQ(why, QStringLiteral("it cannot be read"));
}

// A sound longer than the longest hold plays its beginning, and only that much of it is
// read into memory.
TEST_F(Sound, ALongFileIsReadOnlyAsFarAsItCanPlay) {
    const QString ages = wav("ages.wav", makeWav(30.0, 22050, 2));
    const auto clip = kit::readWavClip(ages, 10.0);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->pcm.size(), 10 * 22050 * 4);
    EXPECT_DOUBLE_EQ(clip->seconds(), 10.0);
    // A bound that ends within a frame keeps whole frames.
    EXPECT_EQ(kit::readWavClip(ages, 0.1 + 1.0 / 22050 / 2)->pcm.size(), 2205 * 4);
    EXPECT_DOUBLE_EQ(kit::wavDuration(ages), 30.0);  // its header still tells its length
}

// A header that claims what its file cannot be (a tiny file that lasts a minute, a sound
// of no channels) is refused like a missing file, with its reason: the sound plays nothing
// and holds the program for no time.
TEST_F(Sound, AWavThatCannotBePlayedIsRefusedWithItsReason) {
    QByteArray compressed = makeWav(0.5);
    compressed[20] = 2;
    QByteArray noFormat = makeWav(0.5);
    noFormat.replace(12, 4, "junk");
    QByteArray noData = makeWav(0.5);
    noData.replace(36, 4, "junk");
    QByteArray notRiff = makeWav(0.5);
    notRiff.replace(0, 4, "RIFX");
    // The file ends within its format chunk, after the tag, channels and rate.
    const QByteArray cutFormat = "RIFF" + le32(20) + "WAVE" + "fmt " + le32(16) + le16(1) +
                                 le16(1) + le32(22050);
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* refusal;  // null: it plays
    };
    const Case cases[] = {
        {"text", "not a sound at all", "not a WAV file"},
        {"a WAVE without RIFF", notRiff, "not a WAV file"},
        {"a format chunk cut short", cutFormat, "no format chunk"},
        {"no format chunk", noFormat, "no format chunk"},
        {"compressed samples", compressed, "not plain PCM (format 2)"},
        {"24 bits a sample", makeRawWav(22050, 1, 24, 810), "24 bits a sample"},
        {"8 bits a sample", makeRawWav(22050, 1, 8, 800), nullptr},
        {"32 bits a sample", makeRawWav(22050, 1, 32, 800), nullptr},
        {"no channels", makeRawWav(22050, 0, 16, 800), "no channels"},
        {"8-bit mono at 1 Hz, 20 data bytes: 20 s", makeRawWav(1, 1, 8, 20), "of 1 Hz"},
        {"a rate just under 4 000 Hz", makeRawWav(3999, 1, 16, 800), "of 3999 Hz"},
        {"the lowest rate, 4 000 Hz", makeRawWav(4000, 1, 16, 800), nullptr},
        {"the highest rate, 192 000 Hz", makeRawWav(192000, 2, 16, 800), nullptr},
        {"a rate just over 192 000 Hz", makeRawWav(192001, 2, 16, 800), "of 192001 Hz"},
        {"a rate past 2^31", makeRawWav(0x80000000u, 1, 16, 800), "of 2147483648 Hz"},
        {"no data chunk", noData, "no data chunk"},
        {"a data size one byte past the end", makeRawWav(22050, 1, 16, 800, false, 1),
         "claims 801 bytes"},
        {"a data size of 4 GB", makeRawWav(22050, 1, 16, 800, false, 0xFFFFFFFFu - 800),
         "claims 4294967295 bytes"},
        {"a data size that ends the file", makeRawWav(22050, 1, 16, 800, true), nullptr},
    };
    kit::QtSoundPlayer player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = wav(QStringLiteral("%1.wav").arg(c.what), c.bytes);
        QString why;
        const auto clip = kit::readWavClip(path, 10.0, &why);
        EXPECT_EQ(clip == nullptr, c.refusal != nullptr);
        EXPECT_EQ(kit::wavDuration(path) == 0.0, c.refusal != nullptr);
        if (!c.refusal) continue;
        EXPECT_TRUE(why.contains(QLatin1String(c.refusal))) << why.toStdString();
        player.preload({path});
        EXPECT_LT(msToPlay(player, path, true), 50.0);
    }
}

// A refused file is named on the error output with its reason: once, however often it is
// asked for. A good file, or one that is not there, says nothing.
TEST_F(Sound, ARefusedFileIsNamedOnceWithItsReason) {
    // The audio thread may speak up meanwhile about the missing sound server.
    static std::mutex mutex;
    static QStringList lines;
    lines.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            const std::lock_guard<std::mutex> lock(mutex);
            if (text.startsWith(QLatin1String("Sound file"))) lines << text;
        });
    const QString bad = wav("bad.wav", makeRawWav(22050, 0, 16, 800));
    const QString worse = wav("worse.wav", "not a sound at all");
    const QString good = wav("good.wav", makeWav(0.01));
    const QString gone = file("sounds-test/gone.wav");
    {
        kit::QtSoundPlayer player;
        player.preload({bad, good, gone});
        for (int i = 0; i < 3; ++i)
            for (const QString& path : {bad, worse, good, gone}) player.play(path, false);
    }
    qInstallMessageHandler(before);
    const std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(lines, QStringList({QStringLiteral("Sound file not played: ") + bad +
                                      QStringLiteral(": it has no channels"),
                                  QStringLiteral("Sound file not played: ") + worse +
                                      QStringLiteral(": it is not a WAV file")}));
}

// A synchronous sound holds the program for its file's length within the bound it is
// given, and never over ten seconds; no more of a file plays than that either. The
// recording player stands for the real one in every other test, so it holds alike.
TEST_F(Sound, ASynchronousHoldIsTheFilesLengthWithinItsBoundAndTenSeconds) {
    // Slow enough that a busy machine's late wake-up (under half a second of real time)
    // stays below the smallest hold too long that the cases tell apart (6 s).
    constexpr double kScale = 10.0;
    constexpr double kLate = 4.0;
    kit::Clock::setTimeScale(kScale);
    const QString ages = wav("ages.wav", makeRawWav(4000, 1, 8, 4000 * 30));  // 30 s
    const QString four = wav("four.wav", makeRawWav(4000, 1, 8, 4000 * 4));
    struct Case {
        const QString& path;
        double bound, held;
    };
    const Case cases[] = {{ages, 10.0, 10.0}, {ages, 20.0, 10.0}, {ages, 2.5, 2.5},
                          {ages, 0.0, 0.0},   {ages, -1.0, 0.0},  {four, 20.0, 4.0}};
    kit::QtSoundPlayer player;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 within %2 s").arg(c.path).arg(c.bound).toStdString());
        EXPECT_EQ(sounds().playWithin(c.path, true, c.bound), c.held);
        EXPECT_EQ(sounds().played.back().held, c.held);
        QElapsedTimer t;
        t.start();
        const double held = player.playWithin(c.path, true, c.bound);
        const double ms = t.nsecsElapsed() / 1e6;
        EXPECT_GE(held, c.held);
        EXPECT_LT(held, c.held + kLate);
        EXPECT_GE(ms, c.held * 1000 / kScale - 1);
        player.stop();
    }
    // Played on its own, a sound has the whole ten seconds.
    EXPECT_GE(msToPlay(player, ages, true), 10 * 1000 / kScale - 1);
    sounds().holdSynchronous = true;
    EXPECT_GE(msToPlay(sounds(), ages, true), 10 * 1000 / kScale - 1);
    EXPECT_EQ(sounds().played.back().held, 10.0);
    // Asynchronous play holds nothing, whatever its bound.
    EXPECT_EQ(sounds().playWithin(four, false, 10.0), 0.0);
    EXPECT_LT(player.playWithin(four, false, 10.0), kLate);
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

// The sounds are read at start-up, which must stay quick.
TEST_F(Sound, ReadingTheSoundsAtStartUpIsQuick) {
    QStringList paths;
    for (const QString& name : QDir(file("sounds")).entryList({QStringLiteral("*.wav")}))
        paths << file("sounds/" + name);
    ASSERT_GT(paths.size(), 40);
    QElapsedTimer t;
    t.start();
    kit::QtSoundPlayer player;
    player.preload(paths);
    EXPECT_LT(t.elapsed(), 300);
}

}  // namespace
