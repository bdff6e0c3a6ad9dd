// Reading the recorded seasons back and combining the ticked ones.
#include <QFile>

#include "StatsFixture.h"
#include "stats/SeasonData.h"

namespace {

using statstest::StatsTest;

// Writes season folders and statistics files through the fixture, loads them with SeasonData and
// checks the combined figures against sums worked by hand. A test sets its roster and files first,
// then calls load(), which passes on the names ListedRoster() gives at that moment.
// SumSelectedSeasons() then takes one flag for each listed season, in the order of SeasonNames(),
// with the archive last. total() reads the outcome, so it means something only after both calls.
class SeasonDataTest : public StatsTest {
protected:
    SeasonData data;
    void load() { data.LoadSeasonStats(ListedRoster()); }
    // rosterIndex counts from 0 through the whole roster, computers included. The lists of humans
    // have a shorter count of their own.
    double total(int rosterIndex, int row, int slot) const {
        return data.SeasonTotals(rosterIndex)[std::size_t(row)][std::size_t(slot)];
    }
};

TEST_F(SeasonDataTest, SeasonsAreTheFoldersAndStrayFilesInNameOrderThenTheArchive) {
    roster({"Ann"});
    season(QStringLiteral("2017_2018"));
    season(QStringLiteral("2016_2017"));
    season(QStringLiteral(".backup"));
    season(QStringLiteral("Pasta"));
    writeBytes(QStringLiteral("stats/notes.txt"), "hello\r\n");
    // Each triple is row, slot, value. An empty season name puts the file loose in the stats
    // folder, and Bob's is there although he is not on the roster.
    figures(QStringLiteral("Ann"), QString(), {{0, 0, 3}});
    figures(QStringLiteral("Bob"), QString(), {{0, 0, 4}});
    load();
    EXPECT_EQ(data.SeasonNames(),
              QStringList({QStringLiteral("2016_2017"), QStringLiteral("2017_2018"),
                           QStringLiteral("notes.txt"), QStringLiteral("Archive")}));
    // The two dated folders and notes.txt take 0 to 2, so the archive is 3. The folders .backup
    // and Pasta get no place.
    EXPECT_EQ(data.LastSeasonIndex(), 3);
    // The loose files are read only as the archive season.
    EXPECT_EQ(data.SeasonStats(3, 0)[0][0], 3);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(data.SeasonStats(j, 0)[0][0], 0) << j;
}

TEST_F(SeasonDataTest, WithoutAStatisticsFolderOnlyTheArchiveIsListed) {
    roster({"Ann"});
    QDir(file(QStringLiteral("stats"))).removeRecursively();
    load();
    EXPECT_EQ(data.SeasonNames(), QStringList{QStringLiteral("Archive")});
}

TEST_F(SeasonDataTest, ComputersAreCapitalCompAndADigitAndTheHumansKeepTheirOwnFigures) {
    roster({"Ann", "COMP5", "comp3", "Bob"});
    figures(QStringLiteral("Bob"), QStringLiteral("2026"), {{1, 0, 7}});
    figures(QStringLiteral("COMP5"), QStringLiteral("2026"), {{1, 0, 9}});
    load();
    EXPECT_EQ(data.RosterCount(), 4);
    EXPECT_EQ(data.HumanPlayerList(),
              QStringList({QStringLiteral("Ann"), QStringLiteral("comp3"), QStringLiteral("Bob")}));
    // The list is 2026 and the archive, so one flag leaves the archive without any. A season
    // without a flag counts as not ticked.
    data.SumSelectedSeasons({true});
    // Bob is third among the humans (index 2) but fourth on the roster (index 3), so the two calls
    // need different indexes for the same 7.
    EXPECT_EQ(data.HumanSeasonTotals(2)[1][0], 7);
    EXPECT_EQ(total(1, 1, 0), 9);
    EXPECT_EQ(total(3, 1, 0), 7);
}

TEST(StatsComputerNames, CapitalCompAndALastDigitOneToNine) {
    // Only the start and the last character decide: COMPUTER5 passes in spite of the letters
    // between, COMP ends in no digit, and XCOMP3 has its COMP too late.
    const struct {
        const char* name;
        bool computer;
    } cases[] = {{"COMP1", true},  {"COMP9", true},  {"COMPUTER5", true},
                 {"COMP0", false}, {"COMP", false},  {"comp3", false},
                 {"Comp3", false}, {"COMPX", false}, {"XCOMP3", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsStatsComputerName(QString::fromLatin1(c.name)), c.computer) << c.name;
}

TEST_F(SeasonDataTest, TickedSeasonsAddTheirSumsAndKeepTheLargestMaxima) {
    roster({"Ann", "Bob"});
    figures(QStringLiteral("Ann"), QStringLiteral("2016_2017"),
            {{0, 4, 120}, {0, 16, 95}, {5, 20, 4}});
    figures(QStringLiteral("Ann"), QStringLiteral("2017_2018"),
            {{0, 4, 80}, {0, 16, 110}, {5, 20, 2}});
    figures(QStringLiteral("Bob"), QStringLiteral("2017_2018"), {{0, 0, 2}});  // none in 2016_2017
    figures(QStringLiteral("Ann"), QString(), {{0, 4, 1000}});
    load();

    // Slot 4 adds up, 120 + 80 = 200. Slot 16 and slot 20 of row 5 keep the larger value, 110 of
    // 95 and 110, and 4 of 4 and 2.
    data.SumSelectedSeasons({true, true, false});
    EXPECT_EQ(total(0, 0, 4), 200);
    EXPECT_EQ(total(0, 0, 16), 110);
    EXPECT_EQ(total(0, 5, 20), 4);
    EXPECT_EQ(total(1, 0, 0), 2);

    // Now 2016_2017 and the loose files: 120 + 1000 = 1120. Bob has a file in neither, so his 2
    // from the call before must be gone: each call starts from zero.
    data.SumSelectedSeasons({true, false, true});
    EXPECT_EQ(total(0, 0, 4), 1120);
    EXPECT_EQ(total(0, 0, 16), 95);
    EXPECT_EQ(total(1, 0, 0), 0);

    data.SumSelectedSeasons({});
    for (int k = 0; k < 2; ++k)
        for (const auto& row : data.SeasonTotals(k))
            for (double v : row) EXPECT_EQ(v, 0);
}

TEST_F(SeasonDataTest, AFolderCalledArchiveIsASeasonOfItsOwnBesideTheLooseFiles) {
    roster({"Ann"});
    figures(QStringLiteral("Ann"), QStringLiteral("Archive"), {{0, 0, 5}});
    figures(QStringLiteral("Ann"), QString(), {{0, 0, 1}});
    load();
    ASSERT_EQ(data.SeasonNames(),
              QStringList({QStringLiteral("Archive"), QStringLiteral("Archive")}));
    // Both entries carry the same name, so only their position tells them apart: 5 + 1 with both
    // ticked, 1 with the second alone.
    data.SumSelectedSeasons({true, true});
    EXPECT_EQ(total(0, 0, 0), 6);
    data.SumSelectedSeasons({false, true});
    EXPECT_EQ(total(0, 0, 0), 1);
}

TEST_F(SeasonDataTest, NamesThatCannotBeFileNamesAreReadFromTheFilesTheGameEndWrote) {
    // The first and last names would meet in one file if a slash were written as %2F and a percent
    // sign left as it is. Different figures for each player make such a clash show.
    roster({"A/B", "Zo\xC3\xAB", "..", "A%2FB"});
    G.StatsSeason = QStringLiteral("2026");
    G.GameIndex = 1;
    for (int p = 1; p <= 4; ++p) {
        // PlayerName counts from 1 and PlayerList from 0, hence the p - 1.
        G.PlayerName[p] = G.PlayerList[p - 1];
        G.GameStats(p, 1, 0) = 1;
        G.GameStats(p, 1, 5) = 10 * p;
        SavePlayerStats(int16(p));
    }
    load();
    // Only the 2026 folder is ticked, so the figures 10 to 40 must come from the files
    // SavePlayerStats wrote there.
    data.SumSelectedSeasons({true, false});
    for (int k = 0; k < 4; ++k) EXPECT_EQ(total(k, 1, 5), 10 * (k + 1)) << k;
    EXPECT_TRUE(data.skipped().isEmpty());
}

TEST_F(SeasonDataTest, ADamagedOrShortFileIsSkippedAndNamedNeverReadIntoAnotherRow) {
    roster({"Ann", "Bob", "Cy"});
    figures(QStringLiteral("Ann"), QStringLiteral("2026"), {{0, 0, 1}});
    figures(QStringLiteral("Cy"), QStringLiteral("2026"), {{0, 0, 3}});
    figures(QStringLiteral("Bob"), QStringLiteral("2027"), {{0, 0, 20}});
    // Bob's 2026 file: its rows stop halfway.
    QByteArray shortFile = StatsFileBytes(StatsTable{}).left(5 * 66 + 30);
    writeBytes(QStringLiteral("stats/2026/Bob.sta"), shortFile);
    // Cy's 2027 file: a word where a number belongs.
    QByteArray damaged = StatsFileBytes(StatsTable{});
    // Three bytes replace three, so the file keeps its length and only the value itself is wrong.
    damaged.replace(0, 3, " x ");
    writeBytes(QStringLiteral("stats/2027/Cy.sta"), damaged);
    load();

    ASSERT_EQ(data.skipped().size(), 2);
    EXPECT_EQ(data.skipped()[0].player, QStringLiteral("Bob"));
    EXPECT_EQ(data.skipped()[0].season, QStringLiteral("2026"));
    EXPECT_EQ(data.skipped()[1].player, QStringLiteral("Cy"));
    EXPECT_EQ(data.skipped()[1].season, QStringLiteral("2027"));
    EXPECT_FALSE(data.skipped()[0].problem.isEmpty());

    // Only the bad file is left out, not the player: Bob keeps his 20 from 2027 and Cy his 3 from
    // 2026.
    data.SumSelectedSeasons({true, true, false});
    EXPECT_EQ(total(0, 0, 0), 1);
    EXPECT_EQ(total(1, 0, 0), 20);
    EXPECT_EQ(total(2, 0, 0), 3);
}

TEST_F(SeasonDataTest, BeyondAHundredSeasonFoldersTheArchiveKeepsItsPlace) {
    roster({"Ann"});
    // 1900 to 2004 makes 105 folders. Those past the limit are dropped, and the archive stands at
    // the index equal to the limit, right after the last folder kept.
    for (int y = 1900; y < 2005; ++y) season(QString::number(y));
    load();
    EXPECT_EQ(data.LastSeasonIndex(), SeasonData::kMaxSeasonFolders);
    EXPECT_EQ(data.SeasonNames().first(), QStringLiteral("1900"));
    EXPECT_EQ(data.SeasonNames().last(), QStringLiteral("Archive"));
}

TEST_F(SeasonDataTest, TheRosterIsReadUpToItsFirstEmptyName) {
    roster({"Ann", "Bob"});
    // Index 2 stays empty, so the name behind the gap is not reached.
    G.PlayerList[3] = QStringLiteral("Lost");
    EXPECT_EQ(ListedRoster(), QStringList({QStringLiteral("Ann"), QStringLiteral("Bob")}));
}

}  // namespace
