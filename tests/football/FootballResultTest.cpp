// The end of a Football game without forms: the mercy rule, the box score, the MVP and
// the statistics written for every player.
#include <gtest/gtest.h>

#include "FootballRulesSupport.h"
#include "core/Statistics.h"
#include "games/football/ResultFootball.h"
#include "platform/Kit.h"
#include "support/CoreTest.h"

using namespace football_test;

namespace {

// Needs no form: each test fills G and FB by hand, calls the end-of-game functions directly and
// reads the result back from the same globals.
class FootballResult : public testenv::CoreTest {};

// The possessions left are possessions minus number. With 5 and 3 that is 2, so the limits are 28
// with team 2 on the ball, and 36 for team 2 or 30 for team 1 with team 1 on it.
struct DecidedCase {
    int possessions, number, offense, score1, score2;
    bool overtime, lastChance, decided;
};

TEST_F(FootballResult, MercyRuleMargins) {
    const DecidedCase cases[] = {
        // Team 2 with the ball: either side ahead by more than 10 x left + 8.
        {5, 3, 2, 40, 10, false, false, true},   // 30 > 28
        {5, 3, 2, 38, 10, false, false, false},  // 28 is not more than 28
        {5, 3, 2, 10, 39, false, false, true},
        {5, 5, 2, 17, 8, false, false, true},  // last possession: 9 > 8
        // Team 1 with the ball: team 2 needs more than 10 x left + 16, team 1 + 10.
        {5, 3, 1, 10, 47, false, false, true},  // 37 > 36
        {5, 3, 1, 10, 46, false, false, false},
        {5, 3, 1, 41, 10, false, false, true},  // 31 > 30
        {5, 3, 1, 40, 10, false, false, false},
        // Never in overtime or while a last-chance turn is owed.
        {5, 3, 2, 60, 0, true, false, false},
        {5, 3, 2, 60, 0, false, true, false},
    };
    for (const DecidedCase& c : cases) {
        // Resets the Football state, so it has to come before the assignments that follow it.
        field(250, c.offense, 100);
        FB.PossessionsPerTeam = int16(c.possessions);
        FB.PossessionNumber = int16(c.number);
        G.TeamScore[1] = int16(c.score1);
        G.TeamScore[2] = int16(c.score2);
        FB.Overtime = c.overtime;
        FB.LastChance = c.lastChance;
        // Starts as the opposite of the expected answer, so CheckGameDecided must write the flag
        // in both directions; leaving it alone fails every row.
        FB.GameDecided = !c.decided;
        CheckGameDecided();
        EXPECT_EQ(FB.GameDecided, c.decided) << c.possessions << " " << c.number << " team "
                                             << c.offense << " " << c.score1 << "-" << c.score2;
    }
}

// Columns 1 to 4 hold the quarters, 5 the overtime and 0 the total. Column 5 is what the team's
// score has beyond its four quarters: 14 - (7 + 7) = 0 for team 1.
TEST_F(FootballResult, BoxScoreOvertimeAndFinal) {
    field(250, 1, 50);
    G.TeamScore[1] = 14;
    G.TeamScore[2] = 7;
    FB.QuarterScore(1, 1) = 7;
    FB.QuarterScore(1, 3) = 7;
    FB.QuarterScore(2, 2) = 7;
    CompleteQuarterScore();
    EXPECT_EQ(FB.QuarterScore(1, 5), 0);
    EXPECT_EQ(FB.QuarterScore(1, 0), 14);
    EXPECT_EQ(FB.QuarterScore(2, 0), 7);
    // Won in overtime: the overtime column holds the points after the fourth quarter.
    G.TeamScore[2] = 13;
    // A second call on the same table must start afresh. Team 2 has 13 - 7 = 6 in overtime, and
    // its total becomes 13 rather than growing from the earlier 7.
    CompleteQuarterScore();
    EXPECT_EQ(FB.QuarterScore(2, 5), 6);
    EXPECT_EQ(FB.QuarterScore(2, 0), 13);
    EXPECT_EQ(FootballWinner(), 1);
    G.TeamScore[2] = 14;
    EXPECT_EQ(FootballWinner(), 2) << "level scores never reach the game end; 2 by the rule";
    EXPECT_EQ(WinnerText(1), QStringLiteral("HOME   WINS!"));
}

// Odd seats belong to team 1 and even seats to team 2. In the first row the 90 of seat 2 is
// therefore passed over, and seats 1, 3 and 5 tie at 30.
TEST_F(FootballResult, MvpIsTheWinningTeamsBestTotalLowerSeatOnATie) {
    struct Case {
        int team;
        int totals[9][2];  // offence, defence by player
        int mvp;
    };
    const Case cases[] = {
        {1, {{}, {30, 0}, {90, 0}, {10, 20}, {0, 0}, {25, 5}, {0, 0}}, 1},  // 30, 30, 30: seat 1
        {1, {{}, {30, 0}, {0, 0}, {10, 25}, {0, 0}, {0, 0}, {0, 0}}, 3},
        {2, {{}, {90, 0}, {0, 0}, {0, 0}, {0, -5}, {0, 0}, {0, 0}}, 0},  // nobody above 0
        {2, {{}, {0, 0}, {5, 0}, {0, 0}, {6, 0}, {0, 0}, {6, 0}}, 4},
    };
    for (const Case& c : cases) {
        field(250, 1, 50, 6);
        for (int p = 1; p <= 6; ++p) {
            FB.PlayerFootballStats(p, kFbOffense) = int16(c.totals[p][0]);
            FB.PlayerFootballStats(p, kFbDefense) = int16(c.totals[p][1]);
        }
        // Adds offence and defence into the total column, so it must run before the pick.
        TotalPlayerStats();
        EXPECT_EQ(PickFootballMvp(c.team), c.mvp);
    }
    // Still the state of the last row, where seat 4 has 6 + 0.
    EXPECT_EQ(FB.PlayerFootballStats(4, kFbTotal), 6);
}

TEST_F(FootballResult, WinIsRecordedForEverySeatOfTheTeamButSavedOnlyForPlayers) {
    writeBytes(QStringLiteral("game/names.txt"), "Alice\r\nBob\r\n");
    G.PlayerList[0] = QStringLiteral("Alice");
    G.PlayerList[1] = QStringLiteral("Bob");
    G.StatsSeason = QStringLiteral("2026_2027");
    // Sets G.GameIndex to Football, which matters before AddStat, as that call names no game.
    field(250, 1, 50, 2);
    G.PlayerName[1] = QStringLiteral("Alice");
    G.PlayerName[2] = QStringLiteral("Bob");
    AddStat(2, fbstat::Touchdowns, 1, true);
    G.CurrentPlayer = 2;
    RecordFootballWin();
    // Seats 4, 6 and 8 are credited although only two players take part; the win goes to the whole
    // even side.
    for (int p : {2, 4, 6, 8}) EXPECT_EQ(G.GameStats(p, kFootball, fbstat::Won), 1) << p;
    EXPECT_EQ(G.GameStats(1, kFootball, fbstat::Won), 0);

    StatsTable alice{}, bob{};
    // Asserted, not just expected, because the checks below would otherwise read empty tables.
    ASSERT_TRUE(ReadStatsFile(StatsFile(QStringLiteral("Alice"), G.StatsSeason), &alice));
    ASSERT_TRUE(ReadStatsFile(StatsFile(QStringLiteral("Bob"), G.StatsSeason), &bob));
    // The loser's file gets the game played but no win, so both files must be written, not just
    // the winner's.
    EXPECT_EQ(alice[kFootball][fbstat::Played], 1);
    EXPECT_EQ(alice[kFootball][fbstat::Won], 0);
    EXPECT_EQ(bob[kFootball][fbstat::Played], 1);
    EXPECT_EQ(bob[kFootball][fbstat::Won], 1);
    EXPECT_EQ(bob[kFootball][fbstat::Touchdowns], 1);
    EXPECT_EQ(bob[0][0], 0) << "only the Football row changes";
}

}  // namespace
