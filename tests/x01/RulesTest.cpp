// The '01 scoring rules over the shared state: in and out rules, busts and what a bust
// leaves in the histories, team totals, the frozen rule and Gotcha.
#include <gtest/gtest.h>

#include "RulesSupport.h"
#include "games/x01/Rules01.h"
#include "support/CoreTest.h"

using namespace x01test;

namespace {

class X01Rules : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        G.DoubleBull = true;
        G.SoundEnabled.fill(1);
    }
    QStringList played() const { return const_cast<X01Rules*>(this)->sounds().files(); }
};

TEST_F(X01Rules, InRuleDecidesWhetherTheFirstDartCounts) {
    struct Case {
        bool doubleIn, masterIn;
        const char* code;
        bool counts;
    };
    const Case cases[] = {
        {true, false, "S20", false},
        {true, false, "D20", true},
        {true, false, "D25", true},
        {true, false, "S25", false},
        {true, false, "T20", false},
        {false, true, "T20", true},
        {false, true, "D20", true},
        {false, true, "S25", true},
        {false, true, "D25", true},
        {false, true, "S20", false},
        {false, false, "S20", true},
        {false, false, "M00", true},
        // Double in wins when both are set.
        {true, true, "T20", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        newGame(1, 501);
        G.DoubleIn = c.doubleIn;
        G.MasterIn = c.masterIn;
        startTurn(1, 1);
        const x01::DartOutcome out = throwDart(QString::fromLatin1(c.code));
        const int points = G.DartInput.Points;
        const int expected = c.counts ? 501 - points : 501;
        EXPECT_EQ(out.counted, c.counts);
        EXPECT_EQ(G.PlayerScore[1], expected);
        EXPECT_EQ(G.TurnTotal, c.counts ? points : 0);
        EXPECT_EQ(G.ScoreHist(1, 1, 1), expected);
        EXPECT_EQ(G.TurnTotalHist(1, 1, 1), c.counts ? points : 0);
    }
}

TEST_F(X01Rules, OnceInEveryDartCounts) {
    newGame(1, 501);
    G.DoubleIn = true;
    turn(1, 1, {"S20", "D20", "S20"});
    EXPECT_EQ(G.PlayerScore[1], 501 - 40 - 20);
    EXPECT_EQ(G.TurnTotal, 60);
}

TEST_F(X01Rules, OutRuleTable) {
    struct Case {
        bool doubleOut, masterOut, doubleBull;
        int before;
        const char* code;
        bool bust;
    };
    const Case cases[] = {
        {true, false, true, 40, "D20", false},   {true, false, true, 20, "S20", true},
        {true, false, true, 41, "D20", true},    {true, false, true, 50, "D25", false},
        {true, false, false, 50, "S25", true},   {true, false, true, 30, "S20", false},
        {false, true, true, 60, "T20", false},   {false, true, true, 25, "S25", false},
        {false, true, true, 50, "D25", false},   {false, true, true, 20, "S20", true},
        {false, true, true, 61, "T20", true},    {false, false, true, 20, "T20", true},
        {false, false, true, 21, "S20", false},  {false, false, true, 20, "S20", false},
        {false, false, false, 50, "S25", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 from %2, DO %3 MO %4")
                         .arg(QLatin1String(c.code))
                         .arg(c.before)
                         .arg(c.doubleOut)
                         .arg(c.masterOut)
                         .toStdString());
        newGame(1, 301);
        G.DoubleOut = c.doubleOut;
        G.MasterOut = c.masterOut;
        G.DoubleBull = c.doubleBull;
        G.PlayerScore[1] = c.before;
        startTurn(2, 1);
        const x01::DartOutcome out = throwDart(QString::fromLatin1(c.code));
        EXPECT_EQ(out.bust, c.bust);
        EXPECT_EQ(G.BustThisTurn, c.bust);
        // The bust dart's points still count in the turn total.
        EXPECT_EQ(G.TurnTotal, G.DartInput.Points);
        EXPECT_EQ(G.PlayerScore[1], c.before - G.DartInput.Points);
    }
}

TEST_F(X01Rules, FrozenThrowerReachingZeroBustsWithSixOrEightPlayersOnly) {
    struct Case {
        int players;
        bool doubleOut;
        const char* code;
        bool bust;
        bool counted = false;  // a normal bust, counted with its own sounds
    };
    const Case cases[] = {{4, false, "S20", false},
                          {6, false, "S20", true},
                          {8, false, "S20", true},
                          {4, true, "D10", false},
                          {6, true, "D10", true},
                          // On a single under double out the frozen thrower hears
                          // "FrozenOut", not "Bust", with 4 players too.
                          {4, true, "S20", true},
                          // Below 0 a frozen thrower busts as anybody does.
                          {4, false, "T20", true, true},
                          {6, false, "D20", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        sounds().clear();
        G.GameStats.fill(0);
        G.GameOverStats.fill(0);
        newGame(c.players, 301);
        pairTeams();
        G.DoubleOut = c.doubleOut;
        G.PlayerScore[1] = 20;
        startTurn(3, 1);
        G.Frozen = true;
        G.DartNumber = 1;
        setDart(QString::fromLatin1(c.code));
        ScoreDart01();
        EXPECT_EQ(G.BustThisTurn, c.bust);
        if (c.counted) {
            EXPECT_EQ(played(), (QStringList{"bustbuzzer.wav", "doh.wav"}));
            EXPECT_EQ(G.GameStats(1, 0, 5), 1);
            EXPECT_EQ(G.GameOverStats(1, 6), 1);
        } else if (c.bust) {
            EXPECT_EQ(played(), (QStringList{"bustbuzzer.wav", "Bonehead.wav"}));
            EXPECT_EQ(G.GameStats(1, 0, 5), 0) << "a frozen finish is no counted bust";
            EXPECT_EQ(G.GameOverStats(1, 6), 0);
        } else {
            EXPECT_TRUE(played().isEmpty());
        }
    }
}

TEST_F(X01Rules, ABustIsCountedWithItsSound) {
    newGame(2, 301);
    G.PlayerScore[1] = 10;
    startTurn(4, 1);
    G.DartNumber = 1;
    setDart(QStringLiteral("T20"));
    ScoreDart01();
    EXPECT_EQ(played(), (QStringList{"bustbuzzer.wav", "doh.wav"}));
    EXPECT_EQ(G.GameStats(1, 0, 5), 1);
    EXPECT_EQ(G.GameOverStats(1, 6), 1);
}

// The bust dart and the darts it cuts off hold the score the turn ends with, so the
// jeers and the next turn's undo never read an entry of an earlier game.
TEST_F(X01Rules, ABustWritesTheTurnEndScoreIntoTheDartsItCutsOff) {
    struct Case {
        bool gotcha, doubleOut;
        int before;
        QStringList darts;
        int bustDart;
        int endScore;
        QStringList texts;               // the turn's three dart texts afterwards
        int bulls = 0, doubleBulls = 0;  // the turn's bull counts from the bust on
    };
    const Case cases[] = {
        {false, false, 30, {"T20"}, 1, 30, {"B", "NA", "NA"}},
        {false, false, 45, {"S20", "T20"}, 2, 45, {"S20", "B", "NA"}},
        // Gotcha: an overshoot of 50 leaves 50.
        {true, false, 10, {"T20"}, 1, 50, {"B", "NA", "NA"}},
        // Gotcha bust on 0: back to 40, not 0; on 1: back to 41, not -1.
        {true, true, 40, {"S20", "S20"}, 2, 40, {"S20", "B", "NA"}},
        {true, true, 41, {"D20"}, 1, 41, {"B", "NA", "NA"}},
        {false, true, 41, {"D20"}, 1, 41, {"B", "NA", "NA"}},
        // The darts cut off keep the bulls thrown before them.
        {false, false, 60, {"D25", "S25"}, 2, 60, {"D25", "B", "NA"}, 2, 1},
        {false, false, 70, {"D25", "T20"}, 2, 70, {"D25", "B", "NA"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.darts.join(QLatin1Char(' ')).toStdString());
        newGame(2, 301);
        G.Gotcha = c.gotcha;
        G.DoubleOut = c.doubleOut;
        // Stale entries as an earlier game could have left them.
        for (int d = 1; d <= 3; ++d) {
            G.ScoreHist(5, 1, d) = 999;
            G.BullsHist(5, 1, d) = G.DoubleBullsHist(5, 1, d) = 9;
        }
        G.PlayerScore[1] = c.before;
        turn(5, 1, c.darts);
        EXPECT_EQ(G.PlayerScore[1], c.endScore);
        for (int d = 1; d <= 3; ++d) {
            EXPECT_EQ(G.DartTextHist(5, 1, d), c.texts[d - 1]) << d;
            if (d >= c.bustDart) {
                EXPECT_EQ(G.ScoreHist(5, 1, d), c.endScore) << d;
                EXPECT_EQ(G.BullsHist(5, 1, d), c.bulls) << d;
                EXPECT_EQ(G.DoubleBullsHist(5, 1, d), c.doubleBulls) << d;
            }
        }
        EXPECT_EQ(G.TurnTotalHist(5, 1, c.bustDart), 0);
    }
}

TEST_F(X01Rules, TeamTotalsFollowEveryDartAndKeepABustScore) {
    newGame(4, 301);
    pairTeams();  // 1 with 3, 2 with 4
    G.PlayerScore[3] = 200;
    turn(1, 1, {"T20", "T20", "S01"});
    EXPECT_EQ(G.TeamScore[1], 180 + 200);
    EXPECT_EQ(G.TeamScore[2], 602);
    G.PlayerScore[2] = 20;
    startTurn(1, 2);
    throwDart(QStringLiteral("T20"));
    // The bust score stands in the total until the next dart of the game.
    EXPECT_EQ(G.TeamScore[2], -40 + 301);
}

TEST_F(X01Rules, FrozenCheck) {
    struct Case {
        int players;
        std::vector<int> scores;  // players 1..n
        int thrower;
        bool frozen;
    };
    const Case cases[] = {
        // Partner P3 (150) has more than team 2 together (60 + 80).
        {4, {100, 60, 150, 80}, 1, true},
        {4, {181, 60, 150, 80}, 1, false},   // above 180 nobody is frozen
        {4, {180, 60, 150, 80}, 1, true},    // on exactly 180 he can be
        {4, {100, 100, 150, 80}, 1, false},  // team 2 has 180
        {4, {100, 60, 140, 80}, 1, false},   // the partner has just what team 2 has
        {4, {100, 60, 150, 80}, 2, false},   // P2's partner P4 has 80, team 1 has 250
        // 6 players: teams (1, 4), (2, 5), (3, 6); one team below the partner suffices.
        {6, {100, 200, 200, 150, 200, 200}, 1, false},
        {6, {100, 200, 20, 150, 200, 100}, 1, true},
        {8, {50, 300, 300, 10, 120, 300, 300, 100}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        newGame(c.players, 301);
        pairTeams();
        for (int p = 1; p <= c.players; ++p) G.PlayerScore[p] = float(c.scores[std::size_t(p - 1)]);
        G.GameStats.fill(0);
        G.CurrentPlayer = int16(c.thrower);
        CheckFrozen01();
        EXPECT_EQ(G.Frozen, c.frozen);
        // A freeze counts for the partner, not for the frozen player.
        EXPECT_EQ(G.GameStats(G.PartnerOf[c.thrower], 0, 13), c.frozen ? 1 : 0);
        EXPECT_EQ(G.GameStats(c.thrower, 0, 13), 0);
    }
}

TEST_F(X01Rules, GotchaSendsEveryPlayerOnTheThrowersScoreBack) {
    newGame(3, 301);
    G.Gotcha = true;
    G.PlayerScore[1] = 140;
    G.PlayerScore[2] = 120;
    G.PlayerScore[3] = 120;
    startTurn(4, 1);
    G.DartNumber = 1;
    setDart(QStringLiteral("S20"));
    x01::ScoreDartState01();
    const QList<x01::GotchaReset> resets = x01::GotchaResetsState01();
    ASSERT_EQ(resets.size(), 2);
    EXPECT_EQ(resets[0].victim, 2);
    EXPECT_EQ(resets[1].oldScore, 120);
    for (int v : {2, 3}) {
        EXPECT_EQ(G.PlayerScore[v], 301);
        EXPECT_EQ(G.GotchaHist(4, 1, 1, v), 120);
        // Players after the thrower finished their last turn in the round before.
        EXPECT_EQ(G.ScoreHist(3, v, 3), 301);
    }
}

TEST_F(X01Rules, GotchaNeverFiresFromTheStartScore) {
    newGame(3, 301);
    G.Gotcha = true;
    G.DoubleIn = true;
    G.PlayerScore[2] = 301;
    startTurn(1, 1);
    throwDart(QStringLiteral("S20"));  // does not count: still on 301
    EXPECT_TRUE(x01::GotchaResetsState01().isEmpty());
}

TEST_F(X01Rules, ScoreboardTexts) {
    struct Case {
        const char* code;
        int number;
        const char* label;
    };
    const Case cases[] = {
        {"S20", 20, "SINGLE  20"},  {"T19", 19, "TRIPLE  19"}, {"D25", 25, "DOUBLE BULL"},
        {"S25", 25, "SINGLE BULL"}, {"M00", 0, "MISSED "},     {"D05", 5, "DOUBLE  5"},
        {"RIGHT", 0, "MISSED "},    {"TOGGLE", 0, "MISSED "},  {"LEFT", 0, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(x01::DartLabelText01(QString::fromLatin1(c.code), c.number),
                  QString::fromLatin1(c.label))
            << c.code;
    const Case history[] = {{"S20", 0, "SINGLE  20"}, {"M00", 0, "MISSED  0"},
                            {"0", 0, "MISSED  0"},    {"D25", 0, "DOUBLE BULL"},
                            {"T07", 0, "TRIPLE  7"},  {"NA", 0, "PROBLEM  0"}};
    for (const Case& c : history)
        EXPECT_EQ(x01::HistoryDartLabelText01(QString::fromLatin1(c.code)),
                  QString::fromLatin1(c.label))
            << c.code;
    // The thrower's score: "X" for 2 left under double out only.
    const struct {
        float score;
        bool doubleOut, masterOut;
        const char* caption;
    } scores[] = {{2, true, false, "X"},    {2, false, true, "2"}, {2, false, false, "2"},
                  {3, true, false, "3"},    {0, true, false, "0"}, {-40, true, false, "-40"},
                  {501, true, false, "501"}};
    for (const auto& c : scores) {
        G.DoubleOut = c.doubleOut;
        G.MasterOut = c.masterOut;
        EXPECT_EQ(x01::ScoreCaption01(c.score), QString::fromLatin1(c.caption))
            << c.score << " DO " << c.doubleOut << " MO " << c.masterOut;
    }
}

TEST_F(X01Rules, CommandDartsUseUpTheDartAsNotThrown) {
    newGame(1, 301);
    G.BullsHist(1, 1, 1) = 3;  // stale
    G.DartTextHist(1, 1, 1) = QStringLiteral("S20");
    startTurn(1, 1);
    throwDart(QStringLiteral("RIGHT"));
    EXPECT_EQ(G.PlayerScore[1], 301);
    EXPECT_EQ(G.DartTextHist(1, 1, 1), QStringLiteral("0"));
    EXPECT_EQ(G.BullsHist(1, 1, 1), 0);
    EXPECT_EQ(G.ScoreHist(1, 1, 1), 301);
}

TEST_F(X01Rules, PastTheLastRecordedRoundDartsAreScoredWithoutHistory) {
    newGame(2, 301);
    G.Gotcha = true;
    G.PlayerScore[1] = 100;
    G.PlayerScore[2] = 80;
    turn(101, 1, {"S20", "T20"});  // Gotcha on P2 in round 101; then 20 left
    EXPECT_EQ(G.PlayerScore[1], 20);
    EXPECT_EQ(G.PlayerScore[2], 301);
    G.DartNumber = 3;
    FillSkippedDarts();  // no slot: nothing written, nothing breaks
    UndoGotchaResets();
    EXPECT_EQ(G.PlayerScore[2], 301);
}

}  // namespace
