/*
 * Follows a player's figures from the counting during a game to the file of the season. AddStat
 * collects them in G.GameStats under the player, the current game index and a slot;
 * SavePlayerStats then merges the row of that game into the player's file, a table of 11 rows by
 * 21 numbers. The merge needs the season, the roster and the game index to be set first. A file
 * that cannot be used is left as it is and reported through the notice handler, which the fixture
 * collects in a list. File names, seasons and number parsing are tested apart from that path.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "core/Statistics.h"
#include "platform/Prompts.h"
#include "support/CoreTest.h"
#include "support/LongNames.h"

namespace {

// The roster in PlayerList counts from 0 and the players of the game in PlayerName from 1, so Ann
// is entry 0 there and player 1 here.
class StatisticsTest : public testenv::CoreTest {
protected:
    void SetUp() override {
        testenv::CoreTest::SetUp();
        // Set directly, so that the paths do not depend on today's date.
        G.StatsSeason = QStringLiteral("2026_2027");
        G.PlayerList[0] = QStringLiteral("Ann");
        G.PlayerList[1] = QStringLiteral("Bob");
        G.PlayerName[1] = QStringLiteral("Ann");
        G.PlayerName[2] = QStringLiteral("Bob");
        setStatsNotice([this](const QString& path, const QString& problem) {
            notices << path + QStringLiteral(": ") + problem;
        });
    }
    void TearDown() override {
        // The handler refers to this fixture and must be gone before the fixture is destroyed.
        setStatsNotice({});
        kit::setTodayHandler({});
        testenv::CoreTest::TearDown();
    }
    QString statsFile(const QString& name) const {
        return QStringLiteral("stats/2026_2027/") + EncodeStatsName(name) + QStringLiteral(".sta");
    }
    // A file that cannot be read fails the test at once, so callers may use the table without a
    // check of their own.
    StatsTable tableOf(const QString& name) const {
        StatsTable t{};
        EXPECT_TRUE(ReadStatsFile(file(statsFile(name)), &t));
        return t;
    }
    // Every file under the program folder, relative to it.
    QStringList allFiles() const {
        QStringList out;
        // Hidden files are included, otherwise a name with a leading dot could escape the count.
        QDirIterator it(folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) out << QDir(folder()).relativeFilePath(it.next());
        return out;
    }
    QStringList notices;
};

TEST_F(StatisticsTest, AddStatAddsOrKeepsTheLargest) {
    G.GameIndex = 4;
    // The last argument picks the rule: true adds, so 2 and 3 make 5; false keeps the largest, so
    // 7 outlasts 4 and -1.
    AddStat(1, 5, 2, true);
    AddStat(1, 5, 3, true);
    AddStat(1, 16, 7, false);
    AddStat(1, 16, 4, false);
    AddStat(1, 16, -1, false);
    EXPECT_EQ(G.GameStats(1, 4, 5), 5.0);
    EXPECT_EQ(G.GameStats(1, 4, 16), 7.0);
}

TEST_F(StatisticsTest, ANewFileIsElevenRowsOfZerosOf726Bytes) {
    const QString path = file("stats/zeros.sta");
    ASSERT_TRUE(CreateStatsFile(path));
    const QByteArray bytes = readBytes("stats/zeros.sta");
    // 21 fields of 3 bytes and a line end of 3 make 66 bytes a row, times 11 rows.
    EXPECT_EQ(bytes.size(), 726);
    EXPECT_EQ(bytes.left(66), QByteArray(" 0 ").repeated(21) + "\r\r\n");
    EXPECT_EQ(bytes, (QByteArray(" 0 ").repeated(21) + "\r\r\n").repeated(11));
}

TEST_F(StatisticsTest, TheFirstGameOfTheSeasonCreatesTheFolderAndWritesItsRow) {
    G.GameIndex = 0;
    AddStat(1, 0, 1, true);
    AddStat(1, 4, 301, true);
    AddStat(1, 2, 27, true);
    SavePlayerStats(1);
    const QByteArray bytes = readBytes(statsFile("Ann"));
    const QByteArray zeros = QByteArray(" 0 ").repeated(21) + "\r\r\n";
    // This row has 69 bytes instead of 66, as 27 takes one more byte than a single digit and 301
    // two more. Slots nobody counted stay 0.
    EXPECT_EQ(bytes.left(69), " 1  0  27  0  301 " + QByteArray(" 0 ").repeated(16) + "\r\r\n");
    EXPECT_EQ(bytes.mid(69), zeros.repeated(10));
    EXPECT_TRUE(notices.isEmpty()) << notices.join('\n').toStdString();
}

TEST_F(StatisticsTest, GamesAddTheTotalsAndKeepTheBestOfTheMaxima) {
    G.GameIndex = 5;
    AddStat(2, 0, 1, true);
    AddStat(2, 5, 3, true);
    AddStat(2, 16, 120, false);
    SavePlayerStats(2);
    // The file already holds the first game. Without clearing, its figures would be counted into
    // the second one and added again.
    G.GameStats.fill(0);
    AddStat(2, 0, 1, true);
    AddStat(2, 5, 4, true);
    AddStat(2, 16, 90, false);
    SavePlayerStats(2);
    G.GameIndex = 6;
    // The figures for index 5 are still in memory at the save below, yet row 5 keeps its 2 games:
    // a save merges the row of the current game index alone.
    AddStat(2, 17, 55, false);
    SavePlayerStats(2);

    const StatsTable t = tableOf("Bob");
    EXPECT_EQ(t[5][0], 2);
    EXPECT_EQ(t[5][5], 7);
    EXPECT_EQ(t[5][16], 120);
    EXPECT_EQ(t[6][17], 55);
    EXPECT_EQ(t[6][0], 0);
    EXPECT_EQ(t[0][0], 0);
}

TEST_F(StatisticsTest, OnlyPlayersOnTheRosterLetterForLetterGetAFile) {
    G.GameIndex = 1;
    // Three ways to miss the roster: a name that is not on it, one that differs in case, and an
    // empty one.
    G.PlayerName[3] = QStringLiteral("PLAYER 3");
    G.PlayerName[4] = QStringLiteral("ann");
    G.PlayerName[5] = QString();
    for (int p = 3; p <= 5; ++p) {
        AddStat(int16(p), 0, 1, true);
        SavePlayerStats(int16(p));
    }
    EXPECT_TRUE(QDir(file("stats/2026_2027")).exists()) << "the season folder is made all the same";
    EXPECT_TRUE(allFiles().filter(QStringLiteral(".sta")).isEmpty())
        << allFiles().join(' ').toStdString();
    EXPECT_FALSE(IsListedPlayer(QStringLiteral("ANN")));
    EXPECT_TRUE(IsListedPlayer(QStringLiteral("Ann")));
    EXPECT_FALSE(IsListedPlayer(QString()));
}

TEST_F(StatisticsTest, NamesThatLookLikePathsStayInsideTheSeasonFolder) {
    const QStringList names = {QStringLiteral("..\\x"),       QStringLiteral("../../evil"),
                               QStringLiteral(".."),          QStringLiteral("a:b*c?\"<>|"),
                               QStringLiteral("50% off"),     QStringLiteral(".hidden"),
                               QStringLiteral("tab\tdel\x7f")};
    G.GameIndex = 2;
    for (int i = 0; i < names.size(); ++i) {
        // The name must be on the roster as well as in the game, or nothing would be saved.
        G.PlayerList[2 + i] = names[i];
        G.PlayerName[3] = names[i];
        AddStat(3, 0, 1, true);
        SavePlayerStats(3);
        G.GameStats.fill(0);
    }
    const QStringList files = allFiles().filter(QStringLiteral(".sta"));
    // One file per name shows that no two names were encoded alike and that none ended up outside
    // the program folder.
    ASSERT_EQ(files.size(), names.size()) << files.join(' ').toStdString();
    for (const QString& name : names) {
        const QString rel = statsFile(name);
        EXPECT_TRUE(files.contains(rel)) << rel.toStdString();
        EXPECT_EQ(tableOf(name)[2][0], 1) << name.toStdString();
        // Takes off just the last suffix, so dots that belong to the name are kept.
        const QString base = QFileInfo(rel).completeBaseName();
        EXPECT_EQ(DecodeStatsName(base), name);
    }
    // Only the first dot is encoded, which is enough to rule out ".." and hidden files; the
    // backslash becomes %5C. A dot inside a name stays, as in "Mary Ann.B".
    EXPECT_EQ(EncodeStatsName(QStringLiteral("..\\x")), QStringLiteral("%2E.%5Cx"));
    EXPECT_EQ(EncodeStatsName(QStringLiteral("tab\tdel\x7f")), QStringLiteral("tab%09del%7F"));
    EXPECT_EQ(EncodeStatsName(QStringLiteral("Mary Ann.B")), QStringLiteral("Mary Ann.B"));
    // A percent sign without two hex digits after it is no code and is kept.
    EXPECT_EQ(DecodeStatsName(QStringLiteral("100%")), QStringLiteral("100%"));
    // With an empty season the file sits directly in the stats folder.
    EXPECT_EQ(StatsFile(QStringLiteral("a/b"), QString()),
              folder() + QStringLiteral("/stats/a%2Fb.sta"));
}

// A name on the roster whose file name would be too long keeps its place, and the game's
// end says why its figures were not kept. A name at the limit is saved and read back.
TEST_F(StatisticsTest, ANameTooLongForAFileNameIsToldAndOneAtTheLimitIsSaved) {
    G.GameIndex = 4;
    for (const testenv::LongName& n : testenv::LongNames()) {
        SCOPED_TRACE(n.what);
        EXPECT_EQ(StatsNameFits(n.name), n.fits);
        G.PlayerList[2] = n.name;
        G.PlayerName[1] = n.name;
        // Each name is judged by its own notices: none when it fits, exactly one when it does not.
        notices.clear();
        AddStat(1, 0, 1, true);
        SavePlayerStats(1);
        G.GameStats.fill(0);
        const QString path = StatsFile(n.name, G.StatsSeason);
        if (n.fits) {
            EXPECT_TRUE(notices.isEmpty()) << notices.join('\n').toStdString();
            EXPECT_EQ(tableOf(n.name)[4][0], 1);
            EXPECT_EQ(DecodeStatsName(QFileInfo(path).completeBaseName()), n.name);
        } else {
            EXPECT_EQ(notices, QStringList{path + QStringLiteral(": ") +
                                           QString::fromLatin1(kStatsNameTooLong)});
            EXPECT_FALSE(QFileInfo::exists(path));
        }
    }
    // Nothing else was left in the season folder: no temporary file outlived its write.
    EXPECT_EQ(allFiles().filter(QStringLiteral("stats/")).size(), 4)
        << allFiles().join(' ').toStdString();
}

TEST_F(StatisticsTest, ADamagedFileIsReportedAndLeftWhileTheOthersAreSaved) {
    const QByteArray zeros = QByteArray(" 0 ").repeated(21) + "\r\r\n";
    const struct {
        const char* player;
        QByteArray bytes;
    } damaged[] = {
        {"Ann", QByteArray(" 1 ").repeated(21) + "\r\r\n" + " 2  3 \r\r\n"},    // ends early
        {"Cy", (QByteArray(" 0 ").repeated(20) + " x \r\r\n").repeated(11)},    // a word
        {"Di", zeros.repeated(5) + QByteArray(" 0 ").repeated(20) + "\r\r\n" +  // a short row
                   zeros.repeated(5)},
    };
    G.GameIndex = 0;
    QDir().mkpath(file("stats/2026_2027"));
    G.PlayerList[2] = QStringLiteral("Cy");
    G.PlayerList[3] = QStringLiteral("Di");
    G.PlayerName[3] = QStringLiteral("Cy");
    G.PlayerName[4] = QStringLiteral("Di");
    // The damaged files must exist before the saves, since a missing file would simply be created.
    for (const auto& d : damaged) writeBytes(statsFile(QString::fromLatin1(d.player)), d.bytes);
    for (int p = 1; p <= 4; ++p) {
        AddStat(int16(p), 0, 1, true);
        SavePlayerStats(int16(p));
    }
    EXPECT_EQ(tableOf("Bob")[0][0], 1);
    // Stops here on a wrong count, because the loop below indexes the list.
    ASSERT_EQ(notices.size(), 3);
    // The players are saved in the order 1 to 4 and Bob gives no notice, so the notices line up
    // with the entries of the damaged list.
    for (int i = 0; i < 3; ++i) {
        const QString player = QString::fromLatin1(damaged[i].player);
        EXPECT_EQ(readBytes(statsFile(player)), damaged[i].bytes) << damaged[i].player;
        EXPECT_TRUE(notices[i].contains(player + QStringLiteral(".sta")))
            << notices[i].toStdString();
    }
    // Di's file has five good rows before the one with 20 numbers, so the message counts rows from
    // 1.
    EXPECT_TRUE(notices[2].contains(QStringLiteral("Row 6 holds fewer than 21 numbers")))
        << notices[2].toStdString();
}

// A file of good rows that goes on past 64 KB is damaged all the same: the game end leaves
// it as it is and says so, and nothing reads it whole.
TEST_F(StatisticsTest, AFileOver64KilobytesIsRefusedLikeADamagedOne) {
    StatsTable figures{};
    figures[0][0] = 7;
    const QByteArray rows = StatsFileBytes(figures);
    const QByteArray more = QByteArray(" 0 ").repeated(21) + "\r\r\n";  // lines past the 11th
    // Builds a file of an exact size: the 11 real rows, as many zero rows as fit, then blanks. For
    // 65536 bytes that is 726, then 981 rows of 66, then 64 blanks.
    auto fileOf = [&](int bytes) {
        QByteArray out = rows;
        while (out.size() + more.size() <= bytes) out += more;
        return out + QByteArray(bytes - out.size(), ' ');
    };
    G.GameIndex = 0;
    QDir().mkpath(file("stats/2026_2027"));
    // Exactly 64 KB is still accepted, and one byte more is refused. Ann's 7 becomes 8, and the
    // lines after the 11th row are ignored.
    writeBytes(statsFile("Ann"), fileOf(64 * 1024));
    writeBytes(statsFile("Bob"), fileOf(64 * 1024 + 1));
    for (int p = 1; p <= 2; ++p) {
        AddStat(int16(p), 0, 1, true);
        SavePlayerStats(int16(p));
    }
    EXPECT_EQ(tableOf("Ann")[0][0], 8);
    EXPECT_EQ(readBytes(statsFile("Bob")), fileOf(64 * 1024 + 1));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QStringLiteral("Bob.sta: The file is larger than 64 KB")))
        << notices[0].toStdString();
}

TEST_F(StatisticsTest, AFileWithExtraFieldsAtTheRowEndsStillReads) {
    // The rest of a row after its 21 numbers is skipped.
    QByteArray bytes;
    for (int row = 0; row < 11; ++row) bytes += QByteArray(" 4 ").repeated(21) + " 99 \r\r\n";
    QDir().mkpath(file("stats/2026_2027"));
    writeBytes(statsFile("Ann"), bytes);
    G.GameIndex = 3;
    AddStat(1, 0, 1, true);
    SavePlayerStats(1);
    const StatsTable t = tableOf("Ann");
    EXPECT_EQ(t[3][0], 5);
    EXPECT_EQ(t[10][20], 4);
    // The save writes the table anew, so the 22nd numbers are gone and the single-digit rows are
    // back at 66 bytes.
    EXPECT_EQ(readBytes(statsFile("Ann")).size(), 726);
}

// The start month itself opens the new season: with a start in May, May 2026 gives 2026_2027 and
// April 2025_2026. A start in January makes the season one calendar year, named by that year
// alone.
TEST_F(StatisticsTest, TheSeasonFollowsTheStartMonth) {
    const struct {
        int start, year, month;
        const char* season;
    } cases[] = {{5, 2026, 6, "2026_2027"},   {5, 2026, 4, "2025_2026"},
                 {1, 2026, 6, "2026"},        {1, 2026, 4, "2026"},
                 {12, 2026, 11, "2025_2026"}, {12, 2026, 12, "2026_2027"},
                 {5, 2026, 5, "2026_2027"}};
    for (const auto& c : cases)
        EXPECT_EQ(SeasonFolder(c.start, c.year, c.month), QLatin1String(c.season))
            << c.start << c.month;

    G.StatSettings[0] = Value(5);
    // The date is read month first. Taken as 6 March, it would lie before May and give 2025_2026.
    kit::setTodayHandler([] { return QStringLiteral("6/3/2026"); });
    EXPECT_EQ(WorkOutStatsSeason(), QStringLiteral("2026_2027"));
    kit::setTodayHandler([] { return QStringLiteral("12/1/2026"); });
    G.StatSettings[0] = Value(12);
    EXPECT_EQ(WorkOutStatsSeason(), QStringLiteral("2026_2027"));
    G.StatSettings[0] = Value(1);
    EXPECT_EQ(WorkOutStatsSeason(), QStringLiteral("2026"));
    // A start month with a fraction (a damaged settings file) compares as the number it is:
    // May is past 4.5, April is not; 1.5 is no season of one year.
    const struct {
        double start;
        const char* today;
        const char* season;
    } fractions[] = {{4.5, "5/1/2026", "2026_2027"},
                     {4.5, "4/30/2026", "2025_2026"},
                     {1.5, "1/15/2026", "2025_2026"},
                     {1.5, "2/1/2026", "2026_2027"}};
    for (const auto& c : fractions) {
        G.StatSettings[0] = Value(c.start);
        const QString today = QString::fromLatin1(c.today);
        // Captures a copy, because the handler stays installed after this turn of the loop has
        // ended.
        kit::setTodayHandler([today] { return today; });
        EXPECT_EQ(WorkOutStatsSeason(), QLatin1String(c.season)) << c.start << " " << c.today;
    }

    EXPECT_EQ(SeasonMonthName(6), QStringLiteral("June"));
    EXPECT_EQ(SeasonMonthName(9), QStringLiteral("Sep"));
    EXPECT_EQ(SeasonMonthName(13), QString());
}

TEST_F(StatisticsTest, EachFieldOfARowIsTheNumberItBeginsWith) {
    // Blanks, commas and tabs all separate fields, and a field counts as far as it is a number:
    // "12abc" is 12, "1." is 1 and "3,4" is two fields. These eight fill slots 0 to 7.
    QByteArray rows = "+7 12abc 1e3 -.5 1. 3,4\t5";
    for (int i = 8; i < kStatSlots; ++i) rows += " 0 ";
    rows += " 99 \r\r\n";
    // The first 66 bytes of an empty table are one row of zeros; ten of them complete the file.
    for (int r = 1; r < kStatRows; ++r) rows += StatsFileBytes(StatsTable{}).left(66);
    writeBytes(QStringLiteral("stats/2026/Ann.sta"), rows);
    StatsTable t{};
    ASSERT_TRUE(ReadStatsFile(file("stats/2026/Ann.sta"), &t));
    const double first[] = {7, 12, 1000, -0.5, 1, 3, 4, 5};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t[0][std::size_t(i)], first[i]) << i;
    EXPECT_EQ(t[0][20], 0);  // the 22nd number of the row is skipped

    for (const char* bad : {"x", "-", "inf", "nan", ".", "1e999"}) {
        QByteArray damaged = StatsFileBytes(StatsTable{});
        // Position 1 is the digit of the first " 0 ", so the bad text becomes the first field of
        // row 0 and the rest of the file stays good.
        damaged.replace(1, 1, bad);
        writeBytes(QStringLiteral("stats/2026/Ann.sta"), damaged);
        QString problem;
        const bool read = ReadStatsFile(file("stats/2026/Ann.sta"), &t, &problem);
        // A number too large for the file's numbers reads as 0, as the general rule has it.
        EXPECT_EQ(read, QByteArray(bad) == "1e999") << bad << " " << problem.toStdString();
    }
}

}  // namespace
