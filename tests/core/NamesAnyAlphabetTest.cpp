// Player names outside ASCII: kept in the roster as typed across a restart, with their
// statistics files written and found again; older 8-bit rosters still read.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Roster.h"
#include "core/Statistics.h"
#include "platform/Files.h"
#include "support/CoreTest.h"

namespace {

const QString kIvan = QStringLiteral("Иван");
const QString kOleg = QStringLiteral("Олег");  // as many letters as Иван: both were "????"

class NamesInAnyAlphabet : public testenv::CoreTest {
protected:
    static QStringList roster() {
        QStringList out;
        for (int i = 0; i <= 100 && !G.PlayerList[i].isEmpty(); ++i) out << G.PlayerList[i];
        return out;
    }
    // What a restart does with the roster: a fresh state read from the file.
    static void restart() {
        resetGameState();
        LoadPlayerList();
    }
    // Saves one game won by `name` and returns the games won his file holds.
    double playAndSave(const QString& name) {
        G.GameIndex = 1;
        G.GameStats.fill(0);
        G.PlayerName[1] = name;
        AddStat(1, 0, 1, true);
        AddStat(1, 1, 1, true);
        SavePlayerStats(1);
        StatsTable t{};
        EXPECT_TRUE(ReadStatsFile(StatsFile(name, G.StatsSeason), &t)) << name.toStdString();
        return t[1][1];
    }
};

TEST_F(NamesInAnyAlphabet, NewPlayersComeBackAfterARestartWithTheirStatistics) {
    LoadPlayerList();
    const QByteArray installed = readBytes("game/names.txt");
    ASSERT_TRUE(AddKnownPlayer(kIvan));
    ASSERT_TRUE(AddKnownPlayer(kOleg));
    EXPECT_EQ(readBytes("game/names.txt"), installed + (kIvan + "\r\n" + kOleg + "\r\n").toUtf8());

    restart();
    EXPECT_EQ(roster(), (QStringList{"COMP3", "COMP5", "COMP7", "COMP9", kIvan, kOleg}));
    G.StatsSeason = QStringLiteral("2026_2027");
    EXPECT_EQ(playAndSave(kIvan), 1);
    EXPECT_EQ(playAndSave(kOleg), 1);
    EXPECT_EQ(playAndSave(kIvan), 2);  // his file is found again and added to
    // One file each, named in UTF-8 on disk, as the name is typed.
    const QString season = folder() + QStringLiteral("/stats/2026_2027");
    EXPECT_EQ(kit::listFolder(season), (QStringList{kIvan + ".sta", kOleg + ".sta"}));
    EXPECT_TRUE(std::filesystem::exists(
        std::filesystem::path((season + QLatin1Char('/')).toUtf8().toStdString() +
                              "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd.sta")));
}

TEST_F(NamesInAnyAlphabet, AnEightBitRosterReadsAsBeforeAndTurnsUtf8OnlyWhenANameNeedsIt) {
    writeBytes("game/names.txt", "Jos\xe9\r\nAnn\r\n");
    LoadPlayerList();
    EXPECT_EQ(roster(), (QStringList{"José", "Ann"}));
    // An ASCII name is appended byte for byte: the file stays as it was written.
    ASSERT_TRUE(AddKnownPlayer(QStringLiteral("Bo")));
    EXPECT_EQ(readBytes("game/names.txt"), QByteArray("Jos\xe9\r\nAnn\r\nBo\r\n"));
    // A name that needs UTF-8 makes the whole file UTF-8, the older names unchanged.
    ASSERT_TRUE(AddKnownPlayer(kIvan));
    EXPECT_EQ(readBytes("game/names.txt"),
              QStringLiteral("José\r\nAnn\r\nBo\r\nИван\r\n").toUtf8());
    restart();
    EXPECT_EQ(roster(), (QStringList{"José", "Ann", "Bo", kIvan}));
}

}  // namespace
