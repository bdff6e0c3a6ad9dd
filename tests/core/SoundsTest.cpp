// Sound effects by name: the table, the switches and the sound settings file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "core/GameState.h"
#include "core/Sounds.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/CoreTest.h"
#include "support/LittleEndian.h"

namespace {

// Starts with every sound switched on and compares what the recording player was asked to play, as
// pairs of file and mode.
class SoundEffects : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // A reset game state has the switches at 0, which means off, so without this the
        // switchable sounds would stay silent.
        G.SoundEnabled.fill(1);
    }
    using Played = std::vector<std::pair<QString, bool>>;
    // Leaves out the seconds held, which have a test of their own; true in the second place means
    // synchronous.
    Played played() {
        Played out;
        for (const auto& p : sounds().played) out.emplace_back(p.file, p.synchronous);
        return out;
    }
};

TEST_F(SoundEffects, EveryNamedSoundHasAShortPcmFile) {
    const auto& table = SoundEffectTable();
    EXPECT_EQ(table.size(), 45u);
    std::set<QString> names, files;
    for (const SoundEffect& e : table) {
        // The second part of the insert's result is false for a name already there, so this also
        // proves that the names are unique. Files may be shared between names, hence 41 files for
        // 45 names.
        EXPECT_TRUE(names.insert(QString::fromLatin1(e.name)).second) << e.name;
        for (const SoundFile& f : e.files) files.insert(QString::fromLatin1(f.file));
    }
    EXPECT_EQ(files.size(), 41u);
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        const QString path = kit::ProgramFolder::file(f);
        QFile wav(path);
        ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
        // The first 36 bytes reach to the end of a plain format chunk: the format code is at
        // offset 20 and the bits per sample at 34. Both are 16-bit little-endian fields, of which
        // the low byte is compared.
        const QByteArray head = wav.read(36);
        EXPECT_TRUE(head.startsWith("RIFF") && head.mid(8, 8) == "WAVEfmt ");
        EXPECT_EQ(quint8(head[20]), 1);   // PCM
        EXPECT_EQ(quint8(head[34]), 16);  // bits per sample
        const double seconds = kit::wavDuration(path);
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 2.0);
    }
    // Each switch belongs to a name of the table, at its slot.
    for (int slot = 0; slot < SwitchableSounds().size(); ++slot) {
        const QString name = SwitchableSounds()[slot];
        bool found = false;
        // Names are unique in the table, so at most one entry decides: it has to carry the same
        // slot number as the name's place in the list of switches.
        for (const SoundEffect& e : table)
            if (name == e.name) found = e.switchSlot == slot;
        EXPECT_TRUE(found) << name.toStdString();
    }
}

TEST_F(SoundEffects, ANamePlaysItsFilesInOrderEachInItsMode) {
    // S marks a file the program waits for, A one that plays on while it continues. "Bust" waits
    // for the buzzer and then lets "doh" run.
    const bool S = true, A = false;
    const std::pair<const char*, Played> cases[] = {
        {"Ready", {{"spaceship.wav", A}}},
        {"One", {{"hardfart.wav", S}}},
        {"PanelStuck", {{"siren.wav", A}}},
        {"Bust", {{"bustbuzzer.wav", S}, {"doh.wav", A}}},
        {"FrozenOut", {{"bustbuzzer.wav", S}, {"Bonehead.wav", A}}},
        {"Tie", {{"Bonehead.wav", A}}},
        {"Missed", {{"doh.wav", A}}},
        {"TwoHits", {{"hit.wav", S}, {"hit.wav", S}}},
        {"ThreeHits", {{"hit.wav", S}, {"hit.wav", S}, {"hit.wav", S}}},
        {"Whistle", {{"whistleblow.wav", S}, {"whistleblow.wav", A}}},
        {"Safety", {{"whistleblow.wav", S}, {"whistleblow.wav", S}, {"whistleblow.wav", A}}},
        {"Nice Shooting", {{"Nice Shootin Vimp.wav", A}}},
        {"Tackle", {{"Football Tackle.wav", S}}},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        sounds().clear();
        PlaySoundEffect(QString::fromLatin1(name));
        EXPECT_EQ(played(), expected);
    }
}

TEST_F(SoundEffects, TheBullHoldsTheProgramOnlyOnTheLastDart) {
    for (int dart = 1; dart <= 3; ++dart) {
        sounds().clear();
        // The mode of this sound is worked out from the current dart at the time of playing: darts
        // 1 and 2 do not wait, dart 3 does.
        G.DartNumber = std::int16_t(dart);
        PlaySoundEffect("Bull");
        EXPECT_EQ(played(), (Played{{"woohoo.wav", dart == 3}})) << "dart " << dart;
    }
}

TEST_F(SoundEffects, ASwitchedOffSoundAndAnUnknownNameStaySilent) {
    G.SoundEnabled[2] = 0;  // "Bull"
    EXPECT_TRUE(IsSoundMuted("Bull"));
    EXPECT_FALSE(IsSoundMuted("Ready"));
    EXPECT_FALSE(IsSoundMuted("TwoHits"));  // cannot be switched off
    EXPECT_FALSE(IsSoundMuted("bull"));
    PlaySoundEffect("Bull");
    // Names are matched exactly: a different case or a trailing blank makes an unknown name, which
    // is ignored without an error.
    for (const char* name : {"bull", "Bull ", "", "Nice shooting", "Woohoo"}) PlaySoundEffect(name);
    EXPECT_TRUE(played().empty());
    PlaySoundEffect("TwoHits");
    EXPECT_EQ(played().size(), 2u);

    G.SoundEnabled[10] = -1;  // any value but 0 is on
    sounds().clear();
    PlaySoundEffect("Nice Shooting");
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(SoundEffects, AMissingFilePlaysNothing) {
    // A program folder with a single sound in it. The missing buzzer is skipped and does not keep
    // the second file of "Bust" from playing; "Ready" has no other file and stays silent.
    QTemporaryDir other;
    QDir().mkpath(other.path() + "/sounds");
    QFile::copy(file("sounds/doh.wav"), other.path() + "/sounds/doh.wav");
    kit::ProgramFolder::set(other.path());
    PlaySoundEffect("Bust");  // the buzzer is missing, "doh" is there
    PlaySoundEffect("Ready");
    EXPECT_EQ(played(), (Played{{"doh.wav", false}}));
}

// The files of one sound share one hold of ten seconds: a long file played three times
// holds the program no longer than once. Every file still plays.
TEST_F(SoundEffects, ASoundsFilesShareOneHoldOfTenSeconds) {
    // A sounds folder of this test's own, of silent files of the lengths below.
    QFile::remove(file("sounds"));
    QDir().mkpath(file("sounds"));
    // Writes a mono file of 8000 one-byte samples a second, so the length follows from the data
    // size: 0.5 s is 4000 bytes, and the RIFF size is 4036. The byte 0x80 is silence in unsigned
    // 8-bit sound.
    auto lasting = [this](const char* name, double seconds) {
        const quint32 bytes = quint32(seconds * 8000);
        writeBytes(QStringLiteral("sounds/") + QLatin1String(name),
                   "RIFF" + testenv::le32(36 + bytes) + "WAVEfmt " + testenv::le32(16) +
                       testenv::le16(1) + testenv::le16(1) + testenv::le32(8000) +
                       testenv::le32(8000) + testenv::le16(1) + testenv::le16(8) + "data" +
                       testenv::le32(bytes) + QByteArray(int(bytes), '\x80'));
    };
    struct Case {
        const char* name;
        const char* file;
        double seconds;
        std::vector<double> held;
    };
    // Each file is held for its length or for what is left of the ten seconds, whichever is less.
    // At 4 s the three hits hold 4, 4 and 2; at 30 s the first takes all ten and the others get 0,
    // but are still listed as played.
    const Case cases[] = {
        {"ThreeHits", "hit.wav", 0.5, {0.5, 0.5, 0.5}},
        {"ThreeHits", "hit.wav", 4, {4, 4, 2}},
        {"ThreeHits", "hit.wav", 5, {5, 5, 0}},
        {"ThreeHits", "hit.wav", 30, {10, 0, 0}},
        {"TwoHits", "hit.wav", 6, {6, 4}},
        {"Safety", "whistleblow.wav", 7, {7, 3, 0}},  // the last one is asynchronous
        {"OneHit", "hit.wav", 12, {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2 s").arg(c.name).arg(c.seconds).toStdString());
        lasting(c.file, c.seconds);
        sounds().clear();
        PlaySoundEffect(QString::fromLatin1(c.name));
        std::vector<double> held;
        // The lengths used here are exact in binary, so the doubles can be compared for equality.
        for (const auto& p : sounds().played) held.push_back(p.held);
        EXPECT_EQ(held, c.held);
        QFile::remove(file(QStringLiteral("sounds/") + QLatin1String(c.file)));
    }
}

// Only the files of the named sounds are read ahead, however much else the folder holds.
TEST_F(SoundEffects, StartUpReadsTheFilesOfTheNamedSoundsOnly) {
    LoadSoundFiles();
    QStringList expected;
    for (const SoundEffect& e : SoundEffectTable())
        for (const SoundFile& f : e.files)
            if (!expected.contains(kit::ProgramFolder::file(QString::fromLatin1(f.file))))
                expected << kit::ProgramFolder::file(QString::fromLatin1(f.file));
    // The order counts too: files are read ahead in the order of their first use in the table, and
    // one shared by several names is read once.
    EXPECT_EQ(sounds().preloaded, expected);
    EXPECT_EQ(expected.size(), 41);
}

TEST_F(SoundEffects, ASynchronousSoundHoldsTheProgramForItsLength) {
    // Makes the test player really wait, so that the clock can be measured. The installed files
    // are shorter than 2 s, so three hits stay below the ten-second limit.
    sounds().holdSynchronous = true;
    const double hit = kit::wavDuration(file("sounds/hit.wav"));
    const double start = kit::Clock::now();
    PlaySoundEffect("ThreeHits");
    EXPECT_GE(kit::Clock::now() - start, 3 * hit);
}

// Unlike the fixture above, this one leaves the switches as the reset state has them, so a 1 must
// come from the settings file.
class SoundSettings : public testenv::CoreTest {};

TEST_F(SoundSettings, TheInstalledFileSwitchesEverySoundOn) {
    LoadSoundSettings();
    for (int slot = 0; slot <= 10; ++slot) EXPECT_EQ(G.SoundEnabled[slot], 1) << slot;
}

TEST_F(SoundSettings, ReadingStopsQuietlyAtTheEndOrAtAValueThatIsNoNumber) {
    struct Case {
        const char* what;
        QByteArray text;            // empty: no file
        std::vector<int> expected;  // slots 0..10
    };
    const Case cases[] = {
        {"five lines", " 1 \r\n 0 \r\n 1 \r\n 0 \r\n 1 \r\n", {1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"a word", " 1 \r\n 1 \r\nyes\r\n 1 \r\n", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no file", QByteArray(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Slots the reading does not reach keep their value, so they have to start at 0. After
        // "yes" the reading stops for good: the 1 on the fourth line is not taken.
        resetGameState();
        QFile::remove(file("game/sound.txt"));
        if (!c.text.isEmpty()) writeBytes("game/sound.txt", c.text);
        LoadSoundSettings();
        for (int slot = 0; slot <= 10; ++slot)
            EXPECT_EQ(G.SoundEnabled[slot], c.expected[std::size_t(slot)]) << slot;
    }
}

TEST_F(SoundSettings, SavingWritesElevenLinesEvenWithoutAFile) {
    QFile::remove(file("game/sound.txt"));
    // Alternating values would show a line that is shifted or left out.
    for (int slot = 0; slot <= 10; ++slot) G.SoundEnabled[slot] = std::int16_t(slot % 2);
    SaveSoundSettings();
    EXPECT_EQ(readBytes("game/sound.txt"),
              " 0 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n");
    resetGameState();
    LoadSoundSettings();
    EXPECT_EQ(G.SoundEnabled[9], 1);
    EXPECT_EQ(G.SoundEnabled[10], 0);
}

}  // namespace
