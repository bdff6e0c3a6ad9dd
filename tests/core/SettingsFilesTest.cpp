/*
 * Runs the loading and saving of the settings files on real files in a program folder, with the
 * global G in between: a load fills its slots from a file, a save writes the slots out, and the
 * tests compare slots and bytes. Saving after a plain load has to give back the same bytes, apart
 * from fields that a form first turns back into text. A missing file is met in different ways: the
 * game defaults stop the program, the darts delay keeps its value, and the statistics settings are
 * created.
 */
#include <QDir>
#include <QFile>

#include "core/SettingsFiles.h"
#include "support/CoreTest.h"

namespace {

class SettingsFilesTest : public testenv::CoreTest {};

TEST_F(SettingsFilesTest, EveryInstalledDefaultsFileLoadsElevenValuesAndSavesBackByteForByte) {
    // The position in this list is the game number passed to the load and the save, so the order
    // matters: "UO" at 4 is the file LoadGameDefaults(4) reads.
    const char* files[] = {"01Games", "Cricket", "Hunter", "Football", "UO", "Bermuda", "Practice"};
    for (int game = 0; game <= 6; ++game) {
        const QString rel = QStringLiteral("Defaults/%1.dat").arg(QLatin1String(files[game]));
        const QByteArray installed = readBytes(rel);
        ASSERT_EQ(installed.count('\n'), 11) << files[game];
        LoadGameDefaults(int16(game));
        if (game == 3) {
            // The Football form shows the quarter time read back as 10 as "10:00", and its
            // possessions and blitz boxes hold texts: it saves what it shows.
            G.GameDefaults[5] = Value(G.GameDefaults[5].toText() + QStringLiteral(":00"));
            // A field that begins with a number is loaded as a number, and a number goes out with
            // blanks around it. Made a text again, it goes out bare.
            G.GameDefaults[6] = Value(G.GameDefaults[6].toText());
            G.GameDefaults[10] = Value(G.GameDefaults[10].toText());
        }
        SaveGameDefaults(int16(game));
        EXPECT_EQ(readBytes(rel), installed) << files[game];
    }
}

TEST_F(SettingsFilesTest, DefaultsKeepNumbersYesNoTextsAndEmptySlots) {
    const QByteArray bytes =
        " 501 \r\n-2 \r\nTrue\r\nFalse\r\nUnders\r\n\r\nWild Card\r\n 0 \r\n 1 \r\nS0\r\n\r\n";
    writeBytes("Defaults/UO.dat", bytes);
    LoadGameDefaults(4);
    EXPECT_EQ(G.GameDefaults[0], Value(501));
    EXPECT_EQ(G.GameDefaults[1], Value(-2));
    EXPECT_EQ(G.GameDefaults[2], Value("True"));
    EXPECT_EQ(G.GameDefaults[4], Value("Unders"));
    EXPECT_TRUE(G.GameDefaults[5].isEmpty());
    EXPECT_TRUE(G.GameDefaults[10].isEmpty());
    SaveGameDefaults(4);
    EXPECT_EQ(readBytes("Defaults/UO.dat"), bytes);
}

TEST_F(SettingsFilesTest, AQuarterTimeAndAPracticeCodeAreSavedAsTextAndReadBackAsNumbers) {
    LoadGameDefaults(3);
    G.GameDefaults[5] = Value("15:00");
    SaveGameDefaults(3);
    // The games share these slots, so this save puts Football's other ten values into Practice.dat
    // along with the new code.
    G.GameDefaults[0] = Value("1DartOut");
    SaveGameDefaults(6);
    EXPECT_TRUE(readBytes("Defaults/Football.dat").contains("\r\n15:00\r\n"));
    EXPECT_TRUE(readBytes("Defaults/Practice.dat").startsWith("1DartOut\r\n"));
    LoadGameDefaults(3);
    EXPECT_EQ(G.GameDefaults[5], Value(15));
    LoadGameDefaults(6);
    EXPECT_EQ(G.GameDefaults[0], Value(1));
    // The Booleans of the option buttons go out as words.
    G.GameDefaults[3] = Value(true);
    G.GameDefaults[4] = Value(false);
    SaveGameDefaults(6);
    EXPECT_TRUE(readBytes("Defaults/Practice.dat").contains("\r\nTrue\r\nFalse\r\n"));
}

TEST_F(SettingsFilesTest, AMissingOrShortDefaultsFileStopsNamingTheFile) {
    QFile::remove(file("Defaults/Cricket.dat"));
    try {
        LoadGameDefaults(1);
        FAIL() << "a missing defaults file must stop the program";
    } catch (const testenv::FatalFileError& e) {
        EXPECT_TRUE(e.path.endsWith(QStringLiteral("Defaults/Cricket.dat"))) << e.what();
    }
    writeBytes("Defaults/Hunter.dat",
               " 200 \r\n 4 \r\n 0 \r\n 3 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    // The file above has ten lines, one too few. The marker shows that a failed load leaves slot 0
    // alone, although its own line, " 200 ", could be read.
    G.GameDefaults[0] = Value("kept");
    EXPECT_THROW(LoadGameDefaults(2), testenv::FatalFileError);
    EXPECT_EQ(G.GameDefaults[0], Value("kept"));
}

TEST_F(SettingsFilesTest, RemoveDartsDelay) {
    LoadRemoveDartsDelay();
    EXPECT_EQ(G.RemoveDartsDelay, 8);  // as installed

    const struct {
        const char* content;
        int expected;  // starting from 5
    } cases[] = {{" 12 \r\n", 12}, {"eight\r\n", 5}, {"", 5}, {" 99999 \r\n", 5}, {"7.5", 8}};
    for (const auto& c : cases) {
        // Three of the cases expect the old value to stay, so it is put back each time. " 99999 "
        // is refused like a word, while "7.5" is rounded to 8.
        G.RemoveDartsDelay = 5;
        writeBytes("game/time.txt", c.content);
        LoadRemoveDartsDelay();
        EXPECT_EQ(G.RemoveDartsDelay, c.expected) << c.content;
    }
    QFile::remove(file("game/time.txt"));
    G.RemoveDartsDelay = 0;
    LoadRemoveDartsDelay();
    EXPECT_EQ(G.RemoveDartsDelay, 0);

    G.RemoveDartsDelay = 8;
    SaveRemoveDartsDelay();
    EXPECT_EQ(readBytes("game/time.txt"), QByteArray(" 8 \r\n"));
}

TEST_F(SettingsFilesTest, StatisticsSettingsAreCreatedWhenMissingAndSavedBackAsRead) {
    const QByteArray created =
        " 5 \r\nMay\r\nTrue\r\n 1 \r\n\r\n'01 GAMES\r\nS0\r\n 0 \r\n 0 \r\n 0 \r\n";
    ASSERT_FALSE(QFile::exists(file("game/statset.txt")));
    LoadStatSettings();
    EXPECT_EQ(readBytes("game/statset.txt"), created);
    EXPECT_EQ(G.StatSettings[0], Value(5));
    EXPECT_EQ(G.StatSettings[1], Value("May"));
    EXPECT_TRUE(G.StatSettings[2].toBool());

    // Clears the slots, so that the values checked next come from the file just created.
    resetGameState();
    LoadStatSettings();
    EXPECT_EQ(G.StatSettings[0], Value(5));
    EXPECT_TRUE(G.StatSettings[4].isEmpty());
    EXPECT_EQ(G.StatSettings[5], Value("'01 GAMES"));
    SaveStatSettings();
    EXPECT_EQ(readBytes("game/statset.txt"), created);

    const QByteArray edited =
        " 9 \r\nSep\r\nFalse\r\n 0 \r\nCOMP5\r\nCRICKET\r\nS101\r\n 0 \r\n 0 \r\n 0 \r\n";
    writeBytes("game/statset.txt", edited);
    LoadStatSettings();
    SaveStatSettings();
    EXPECT_EQ(readBytes("game/statset.txt"), edited);
}

TEST_F(SettingsFilesTest, ShortStatisticsSettingsStopTheProgram) {
    // Three lines of ten. Defaults are written only when there is no file; one that exists but
    // ends early is fatal.
    writeBytes("game/statset.txt", " 5 \r\nMay\r\nTrue\r\n");
    EXPECT_THROW(LoadStatSettings(), testenv::FatalFileError);
}

TEST_F(SettingsFilesTest, TheDebugFlagIsAFileThatCanBeOpened) {
    LoadDebugFlag();
    EXPECT_FALSE(G.DebugMode);
    QDir().mkpath(file("debug.dat"));
    LoadDebugFlag();
    EXPECT_FALSE(G.DebugMode) << "a folder is not the flag";
    QDir().rmdir(file("debug.dat"));
    // The content does not matter: an empty file switches the mode on.
    writeBytes("debug.dat", "");
    LoadDebugFlag();
    EXPECT_TRUE(G.DebugMode);
}

}  // namespace
