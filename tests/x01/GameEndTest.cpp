// The end of an '01 game: legs and sets through the counter, the ranking and the order of
// the next game; and the small decisions of the turn's end (celebrations, jeers).
#include <gtest/gtest.h>

#include "RulesSupport.h"
#include "core/GameHelpers.h"
#include "games/x01/Celebrations01.h"
#include "games/x01/Display01.h"
#include "games/x01/GameEnd01.h"
#include "games/x01/Loop01.h"
#include "support/CoreTest.h"

namespace {

// Calls the rule functions directly on values set in G, with no form and no dart thrown. Tests
// that need pairs call players() first and teams() after it.
class X01End : public testenv::CoreTest {
protected:
    // Slots count from 1, so names[0] goes to PlayerName[1]. A shorter list leaves the later slots
    // as they were; NumPlayers is what bounds the players in use.
    void players(const QStringList& names) {
        G.NumPlayers = int16(names.size());
        for (int p = 1; p <= names.size(); ++p) G.PlayerName[p] = names[p - 1];
    }
    void teams() { x01test::pairTeams(); }
};

// One row per finished leg, read in playing order. The text is compared exactly, its leading space
// included.
struct Leg {
    const char* winner;
    const char* text;
    int legs1, legs2, sets1, sets2;  // the counter window after the leg
};

// The counters live on in G between the rows, so a row's expected figures depend on the rows
// before it. The trace names the winner, since a failing comparison alone would not tell which leg
// it belongs to.
void playLegs(const std::vector<Leg>& legs) {
    for (const Leg& l : legs) {
        SCOPED_TRACE(l.winner);
        const x01::LegResult r = x01::CountLeg01(QString::fromLatin1(l.winner));
        EXPECT_EQ(r.text, QString::fromLatin1(l.text));
        EXPECT_EQ(r.legsShown[1], l.legs1);
        EXPECT_EQ(r.legsShown[2], l.legs2);
        EXPECT_EQ(r.setsShown[1], l.sets1);
        EXPECT_EQ(r.setsShown[2], l.sets2);
    }
}

TEST_F(X01End, BestOfThreeLegs) {
    G.GameCountSide1[1] = QStringLiteral("ANN");
    G.GameCountSide2[1] = QStringLiteral("BOB");
    G.SetsBestOf = 1;
    G.LegsBestOf = 3;
    // With one set to play, two legs of three win the match. The deciding leg still reports the
    // closing 1-2, and the fourth row starts again at 1-0, which shows that the match ended the
    // count.
    playLegs({{"ANN", " LEG!", 1, 0, 0, 0},
              {"BOB", " LEG!", 1, 1, 0, 0},
              {"BOB", " MATCH!", 1, 2, 0, 0},
              {"ANN", " LEG!", 1, 0, 0, 0}});
}

TEST_F(X01End, BestOfThreeSetsOfThreeLegs) {
    G.GameCountSide1[1] = QStringLiteral("ANN");
    G.GameCountSide2[1] = QStringLiteral("BOB");
    G.SetsBestOf = 3;
    G.LegsBestOf = 3;
    // The leg that wins a set shows the legs at 2-0 and the sets still at 0-0; the set appears as
    // 1-0 from the next leg on, when the legs have restarted. The deciding leg does the same: it
    // reports 2-1 in legs and 1-0 in sets, not 2-0.
    playLegs({{"ANN", " LEG!", 1, 0, 0, 0},
              {"ANN", " SET!", 2, 0, 0, 0},
              {"BOB", " LEG!", 0, 1, 1, 0},
              {"ANN", " LEG!", 1, 1, 1, 0},
              {"ANN", " MATCH!", 2, 1, 1, 0}});
    // The result above still showed the closing figures, while the stored counters are already
    // back at zero for the next match.
    EXPECT_EQ(G.SetsWon[1] + G.SetsWon[2] + G.LegsWon[1] + G.LegsWon[2], 0);
}

TEST_F(X01End, LegsGoToTheSideByTheWinnersNameAlsoForPartners) {
    G.TeamPlay = true;
    G.GameCountSide1[1] = QStringLiteral("A1");
    G.GameCountSide1[2] = QStringLiteral("A2");
    G.GameCountSide2[1] = QStringLiteral("B1");
    G.GameCountSide2[2] = QStringLiteral("B2");
    G.SetsBestOf = 1;
    G.LegsBestOf = 5;
    // A2 counts for side 1 and B2 for side 2 through their second name slots. Z is on neither
    // side: the text is still a leg, but the figures stay at 1-1.
    playLegs(
        {{"A2", " LEG!", 1, 0, 0, 0}, {"B2", " LEG!", 1, 1, 0, 0}, {"Z", " LEG!", 1, 1, 0, 0}});
}

TEST_F(X01End, RankingByScoreLeftEveryPlayerPlaced) {
    players({"W", "B", "C"});
    G.PlayerScore[1] = 0;
    G.PlayerScore[2] = 40;
    G.PlayerScore[3] = 40;
    // The argument is the winner's player number. B and C are level at 40 and keep their seat
    // order.
    x01::RankPlayersState01(1);
    EXPECT_EQ(G.RankedNames[1], QStringLiteral("W"));
    EXPECT_EQ(G.RankedNames[2], QStringLiteral("B"));
    EXPECT_EQ(G.RankedNames[3], QStringLiteral("C"));

    // A score outside 0..start (a negative one) is placed too: no stale name survives.
    G.RankedNames[3] = QStringLiteral("OLD");
    // The lower score ranks higher even below zero, so C with -5 comes before B with 60.
    G.PlayerScore[2] = 60;
    G.PlayerScore[3] = -5;
    x01::RankPlayersState01(1);
    EXPECT_EQ(G.RankedNames[2], QStringLiteral("C"));
    EXPECT_EQ(G.RankedNames[3], QStringLiteral("B"));
}

TEST_F(X01End, OnePlayerRanksAloneAndBuildsNoOrder) {
    players({"SOLO"});
    // A marker value: the ranking of a single player must leave the stored order untouched.
    G.NextGameOrder[1] = QStringLiteral("KEEP");
    x01::RankPlayersState01(1);
    EXPECT_EQ(G.RankedNames[1], QStringLiteral("SOLO"));
    EXPECT_EQ(G.NextGameOrder[1], QStringLiteral("KEEP"));
}

TEST_F(X01End, TeamRankingPutsTheAnnouncedWinnerFirst) {
    players({"A1", "B1", "A2", "B2"});
    teams();
    // Team 1 (A1, A2) has 0 + 150, team 2 has 60 + 80: by the scores team 2 leads, but A2 went
    // out frozen and team 2 won the game.
    G.PlayerScore[1] = 150;
    G.PlayerScore[2] = 60;
    G.PlayerScore[3] = 0;
    G.PlayerScore[4] = 80;
    // Player 3 (A2) finished, but the frozen rule gives the win to player 2 (B1), and that number
    // leads the ranking. Places 1 and 3 go to the winning pair, 2 and 4 to the losing one. Inside
    // the losing pair A1 with 150 stands before A2 with 0, so the scores do not decide there.
    x01::RankPlayersState01(x01::WinnerOf01(3, true));
    EXPECT_EQ(G.TeamRankedNames[1], QStringLiteral("B1"));
    EXPECT_EQ(G.TeamRankedNames[2], QStringLiteral("A1"));
    EXPECT_EQ(G.TeamRankedNames[3], QStringLiteral("B2"));
    EXPECT_EQ(G.TeamRankedNames[4], QStringLiteral("A2"));
    // Needs the ranking made just above. B1, A1, B2, A2 becomes A1, B1, A2, B2: the teams swap
    // inside each row, and the partners keep their rows.
    BuildNextGameOrder();
    // Worst team first, partners aligned.
    EXPECT_EQ(x01::NextGameNames01(false), (QStringList{"A1", "B1", "A2", "B2"}));
}

TEST_F(X01End, FrozenRuleViolationOnlyWithFourPlayers) {
    players({"A1", "B1", "C1", "A2", "B2", "C2"});
    teams();
    // With six players the frozen flag has no effect, so player 4, who finished, remains the
    // winner.
    EXPECT_FALSE(x01::FrozenRuleViolated01(true));
    EXPECT_EQ(x01::WinnerOf01(4, true), 4);
    players({"A1", "B1", "A2", "B2"});
    teams();
    EXPECT_TRUE(x01::FrozenRuleViolated01(true));
    // Seats alternate between two teams of two. Finisher 3 belongs to team 1, so the win passes to
    // player 2; finisher 4 belongs to team 2, so it passes to player 1. Without the flag the
    // finisher keeps it.
    EXPECT_EQ(x01::WinnerOf01(3, true), 2);
    EXPECT_EQ(x01::WinnerOf01(4, true), 1);
    EXPECT_EQ(x01::WinnerOf01(3, false), 3);
}

TEST_F(X01End, NextGameOrder) {
    players({"W", "X", "Y", "Z"});
    G.PlayerScore[1] = 0;
    G.PlayerScore[2] = 90;
    G.PlayerScore[3] = 30;
    G.PlayerScore[4] = 60;
    // The scores 0, 30, 60 and 90 rank the players W, Y, Z, X. The Gotcha order is this ranking as
    // it stands, the other one is its reverse.
    x01::RankPlayersState01(1);
    BuildNextGameOrder();
    // Gotcha: the winner throws first; otherwise the loser.
    EXPECT_EQ(x01::NextGameNames01(true), (QStringList{"W", "Y", "Z", "X"}));
    EXPECT_EQ(x01::NextGameNames01(false), (QStringList{"X", "Z", "Y", "W"}));
}

TEST_F(X01End, AlternateStartsByTheLegsAndSetsPlayed) {
    players({"ANN", "BOB"});
    G.GameCountOn = true;
    G.AlternateStarts = true;
    G.GameCountSide1[1] = QStringLiteral("ANN");
    G.GameCountSide2[1] = QStringLiteral("BOB");
    G.GameCountSide1[2] = QStringLiteral("P3");
    G.GameCountSide2[2] = QStringLiteral("P4");
    // One leg played is an odd count, so side 2 throws first. The names come from the counter's
    // sides, in rows of partners, which is why P3 and P4 appear although only two players are set.
    G.LegsWon[1] = 1;
    EXPECT_EQ(x01::NextGameNames01(false), (QStringList{"BOB", "ANN", "P4", "P3"}));
    // Legs and sets are added: 1 + 1 is even, so side 1 leads again. The Gotcha flag passed here
    // does not change that.
    G.SetsWon[2] = 1;
    EXPECT_EQ(x01::NextGameNames01(true), (QStringList{"ANN", "BOB", "P3", "P4"}));
    // "Loser Starts": the ranking decides, as without the counter.
    G.AlternateStarts = false;
    // No ranking has run in this test, so the order is written by hand. The counter still holds
    // one leg and one set, which would put ANN first; BOB leading proves that the stored order is
    // used.
    G.NextGameOrder[1] = QStringLiteral("BOB");
    G.NextGameOrder[2] = QStringLiteral("ANN");
    EXPECT_EQ(x01::NextGameNames01(false), (QStringList{"BOB", "ANN"}));
}

TEST_F(X01End, WinnerFigures) {
    G.StartScore01 = 501;
    G.CurrentPlayer = 1;
    G.RoundNumber = 5;
    G.DartNumber = 2;
    G.TurnTotal = 101;
    x01::RecordWinnerFigures01();
    // Four full rounds and two darts make 4 * 3 + 2 = 14 darts, so the first figure is 501 / 14.
    // The second divides by the rounds begun, 501 / 5 = 100.2, with the unfinished round counted
    // whole.
    EXPECT_NEAR(G.GameOverStats(1, 1), 501.0 / 14, 1e-9);
    EXPECT_NEAR(G.GameOverStats(1, 2), 100.2, 1e-9);
    EXPECT_EQ(G.GameOverStats(1, 3), 1);
}

TEST_F(X01End, CelebrationOfATurn) {
    using x01::Celebration;
    struct Case {
        int total, bulls, doubleBulls;
        Celebration c;
        int cycles;
    };
    // The rows sit on the limits: 100 to 150 is a low ton, 151 to 179 a high one, 180 its own
    // case. Bulls go before the total, as 150 with three double bulls is a black hat and not a low
    // ton. Three single bulls make 75 and earn nothing.
    const Case cases[] = {
        {99, 0, 0, Celebration::None, 0},      {100, 0, 0, Celebration::LowTon, 3},
        {150, 0, 0, Celebration::LowTon, 3},   {151, 0, 0, Celebration::HighTon, 4},
        {179, 0, 0, Celebration::HighTon, 4},  {180, 0, 0, Celebration::Ton80, 6},
        {150, 3, 3, Celebration::BlackHat, 6}, {100, 3, 1, Celebration::HatTrick, 4},
        {75, 3, 0, Celebration::None, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(x01::CelebrationFor(c.total, c.bulls, c.doubleBulls), c.c) << c.total;
        EXPECT_EQ(x01::FlashCyclesOf(c.c), c.cycles) << c.total;
    }
}

TEST_F(X01End, JeersOfATurn) {
    struct Case {
        float afterDart2, score;
        int total;
        bool bust, underTwenty, underTen, social;
    };
    // The first and third rows have the same total of 15, but with little left to score there is
    // no jeer. A bust silences underTwenty and leaves underTen on. The underTwenty limit lies
    // higher than its name says: 24 still sets it, 25 does not. The social flag comes with 69,
    // either as the score left (100 to 69) or as the turn's total.
    const Case cases[] = {
        {200, 190, 15, false, true, false, false},  {200, 190, 8, false, false, true, false},
        {25, 20, 15, false, false, false, false},   {200, 190, 15, true, false, false, false},
        {200, 190, 8, true, false, true, false},    {100, 69, 40, false, false, false, true},
        {200, 131, 69, false, false, false, true},  {200, 176, 24, false, true, false, false},
        {200, 175, 25, false, false, false, false},
    };
    for (const Case& c : cases) {
        const x01::Jeers j = x01::JeersFor(c.afterDart2, c.score, c.total, c.bust);
        EXPECT_EQ(j.underTwenty, c.underTwenty) << c.total;
        EXPECT_EQ(j.underTen, c.underTen) << c.total;
        EXPECT_EQ(j.social, c.social) << c.total;
    }
}

TEST_F(X01End, ScoreboardLayouts) {
    struct Case {
        int players;
        bool teams;
        int p;
        double left, top;
    };
    // Without teams odd players stand on the left and even ones on the right, and the rows move
    // with the number of players. In teams partners share a column: with six players, 3 and 6 both
    // stand at left 420, one at 6080 and the other at 8345.
    const Case cases[] = {
        {1, false, 1, 420, 3880}, {2, false, 2, 11580, 3880}, {3, false, 3, 420, 5620},
        {6, false, 5, 420, 6720}, {8, false, 7, 420, 8130},   {4, true, 3, 420, 5620},
        {6, true, 4, 420, 3020},  {6, true, 5, 11580, 3020},  {6, true, 6, 420, 8345},
        {6, true, 3, 420, 6080},  {8, true, 5, 420, 3020},    {8, true, 4, 11580, 6080}};
    for (const Case& c : cases) {
        const x01::FramePlace f = x01::PlayerFramePlace01(c.players, c.teams, c.p);
        EXPECT_EQ(f.left, c.left) << c.players << " " << c.p;
        EXPECT_EQ(f.top, c.top) << c.players << " " << c.p;
    }
    EXPECT_EQ(x01::TeamFramePlace01(4, 2).left, 12195);
    EXPECT_EQ(x01::TeamFramePlace01(6, 3).top, 5425);
    EXPECT_EQ(x01::TeamFramePlace01(8, 1).left, 1055);
    // The first flag gives the "in" part and the fourth the "out" part; a slash joins them when
    // both are set.
    EXPECT_EQ(x01::InOutText01(true, false, false, false), QStringLiteral("DOUBLE IN"));
    EXPECT_EQ(x01::InOutText01(false, false, false, true), QStringLiteral("MASTER OUT"));
    EXPECT_EQ(x01::InOutText01(true, false, false, true), QStringLiteral("DOUBLE IN / MASTER OUT"));
    EXPECT_EQ(x01::InOutText01(false, false, false, false), QString());
}

}  // namespace
