#include <gtest/gtest.h>

#include <utility>

#include "UnderOverRulesDriver.h"
#include "games/underover/ScoreboardUnderOver.h"
#include "support/CoreTest.h"

using namespace uo_test;

namespace {

class UnderOverRules : public testenv::CoreTest {};

struct TargetCase {
    const char* variant;
    int target, total;
    bool fails, oneUnderOver;
};

TEST_F(UnderOverRules, TheTargetToBeat) {
    // clang-format off
    const TargetCase cases[] = {
        {"Unders", 181, 180, false, true},   // round 1: every turn passes; 180 is one under
        {"Unders", 181, 0, false, false},
        {"Unders", 60, 59, false, true},
        {"Unders", 60, 60, true, false},     // a tie fails
        {"Unders", 60, 75, true, false},
        {"Unders", 1, 0, false, true},       // on 1 only 0 passes, and it is one under
        {"Unders", 0, 0, true, false},       // on 0 nothing passes
        {"Overs", 0, 0, true, false},        // round 1: 0 ties and fails
        {"Overs", 0, 1, false, true},
        {"Overs", 100, 101, false, true},
        {"Overs", 100, 99, true, false},
        {"Overs", 180, 180, true, false},
    };
    // clang-format on
    for (const TargetCase& c : cases) {
        G.GameVariant = QString::fromLatin1(c.variant);
        EXPECT_EQ(UnderOverTurnFails(c.total, c.target), c.fails)
            << c.variant << " " << c.target << " " << c.total;
        EXPECT_EQ(IsOneUnderOver(c.total, c.target), c.oneUnderOver)
            << c.variant << " " << c.target << " " << c.total;
    }
    startGame("Unders", 2, 3);
    EXPECT_EQ(G.PlayerScore[8], 181);
    startGame("Overs", 2, 3);
    EXPECT_EQ(G.PlayerScore[8], 0);
    EXPECT_EQ(G.ScoreHist(1, 8, 3), 0);
    EXPECT_TRUE(G.RankedNames[1].isEmpty());
}

TEST_F(UnderOverRules, TheFailingFlagFollowsTheRunningTotal) {
    startGame("Overs", 2, 3);
    G.PlayerScore[1] = 40;
    G.RoundNumber = 2;
    G.CurrentPlayer = 1;
    BeginUnderOverTurn();
    const std::pair<int, bool> darts[] = {{20, true}, {20, true}, {1, false}};
    for (int d = 1; d <= 3; ++d) {
        G.DartNumber = int16(d);
        ScoreUnderOverDart(darts[d - 1].first);
        EXPECT_EQ(G.OverFailed, darts[d - 1].second) << d;
        EXPECT_FALSE(G.UnderFailed);
        EXPECT_EQ(G.TurnTotalHist(2, 1, d), G.TurnTotal);
    }
}

TEST_F(UnderOverRules, TurnEndsLivesTargetsAndStatistics) {
    startGame("Unders", 3, 2);
    UnderOverTurnEnd e = turn(1, 1, {60, 60, 60});  // 180: one under 181
    EXPECT_FALSE(e.failed);
    EXPECT_TRUE(e.oneUnderOver);
    EXPECT_EQ(G.PlayerScore[1], 180);
    EXPECT_EQ(G.PreviousTarget[1], 181);
    EXPECT_EQ(G.ScoreHist(2, 1, 2), 180);
    EXPECT_EQ(G.GameStats(1, 4, 7), 1);

    e = turn(1, 2, {20, 0, 0});
    turn(1, 3, {10, 0, 0});
    e = turn(2, 2, {40, 0, 0});  // over his 20: a life lost, and 40 is his next target
    EXPECT_TRUE(e.failed);
    EXPECT_FALSE(e.tie);
    EXPECT_EQ(G.LivesLeft[2], 1);
    EXPECT_EQ(G.LivesHist(2, 2), 1);
    EXPECT_EQ(G.PlayerScore[2], 40);
    EXPECT_EQ(G.GameStats(2, 4, 5), 1);

    e = turn(2, 3, {10, 0, 0});  // a tie on the last-but-one life
    EXPECT_TRUE(e.failed);
    EXPECT_TRUE(e.tie);
    EXPECT_FALSE(e.eliminated);
    EXPECT_EQ(G.LivesLeft[3], 1);

    // A tie on the last life with two others still in: out in 3rd place, then the tie.
    turn(3, 1, {100, 0, 0});
    e = turn(3, 2, {40, 0, 0});
    EXPECT_TRUE(e.eliminated);
    EXPECT_TRUE(e.tie);
    EXPECT_FALSE(e.gameOver);
    EXPECT_EQ(e.place, 3);
    EXPECT_EQ(G.RankedNames[3], QStringLiteral("P2"));
    EXPECT_TRUE(G.UOEliminated[2]);
    EXPECT_TRUE(G.EliminatedHist(3, 2));
    EXPECT_EQ(G.GameStats(2, 4, 16), 3);

    // The turn that takes the second-to-last player's last life ends the game at once:
    // no tie and no celebration are told even when the total would give them.
    e = turn(3, 3, {9, 0, 0});  // one under his 10
    EXPECT_TRUE(e.oneUnderOver);
    EXPECT_FALSE(e.gameOver);
    turn(4, 1, {50, 0, 0});
    e = turn(4, 3, {9, 0, 0});  // a tie on the last life
    EXPECT_TRUE(e.eliminated);
    EXPECT_TRUE(e.gameOver);
    EXPECT_FALSE(e.tie);
    EXPECT_EQ(e.place, 2);
    EXPECT_EQ(UnderOverWinner(), 1);
}

TEST_F(UnderOverRules, PlacesFromTheFirstOutToTheLast) {
    startGame("Unders", 4, 1);
    turn(1, 1, {10, 0, 0});
    turn(1, 2, {20, 0, 0});
    turn(1, 3, {30, 0, 0});
    turn(1, 4, {40, 0, 0});
    UnderOverTurnEnd e = turn(2, 3, {30, 0, 0});  // player 3 out first: 4th
    EXPECT_EQ(e.place, 4);
    EXPECT_EQ(G.RankedNames[4], QStringLiteral("P3"));
    EXPECT_EQ(PlaceText(e.place), QStringLiteral("4th"));
    e = turn(2, 1, {10, 0, 0});
    EXPECT_EQ(e.place, 3);
    e = turn(2, 4, {45, 0, 0});
    EXPECT_EQ(e.place, 2);
    EXPECT_TRUE(e.gameOver);
    EXPECT_EQ(UnderOverWinner(), 2);
    EXPECT_EQ(PlaceText(1), QStringLiteral("1st"));
    EXPECT_EQ(PlaceText(9), QString());

    // Two players with one life each: the first failed turn ends the game.
    startGame("Overs", 2, 1);
    e = turn(1, 1, {0, 0, 0});
    EXPECT_TRUE(e.gameOver);
    EXPECT_EQ(e.place, 2);
    EXPECT_EQ(G.RankedNames[2], QStringLiteral("P1"));
    EXPECT_EQ(UnderOverWinner(), 2);
}

TEST_F(UnderOverRules, LivesFromTheBoxAreANumberTheGameCanEndWith) {
    const std::pair<const char*, int> cases[] = {{"3", 3},    {"5", 5},      {"1", 1},   {"0", 1},
                                                 {"-2", 1},   {"9", 5},      {"2.6", 3}, {"", 3},
                                                 {"lots", 3}, {"4 lives", 4}};
    for (auto [text, lives] : cases)
        EXPECT_EQ(UnderOverLivesFrom(QString::fromLatin1(text)), lives) << text;
}

TEST_F(UnderOverRules, TheLastRoundOfTheHistoriesPlaysOnWithoutThem) {
    startGame("Unders", 2, 3);
    G.PlayerScore[1] = 50;
    UnderOverTurnEnd e = turn(100, 1, {10, 0, 0});  // writes no round 101
    EXPECT_FALSE(e.failed);
    e = turn(101, 1, {20, 0, 0});
    EXPECT_TRUE(e.failed);
    EXPECT_EQ(G.PlayerScore[1], 20);
    EXPECT_EQ(G.LivesLeft[1], 2);
    // Beyond the histories nothing can be taken back.
    G.DartNumber = 3;
    EXPECT_EQ(TakeBackUnderOverDart(), UnderOverUndo::Nothing);
    awaitFirstDart(102, 1);
    EXPECT_EQ(TakeBackUnderOverDart(), UnderOverUndo::Nothing);
    EXPECT_EQ(G.RoundNumber, 102);
}

TEST_F(UnderOverRules, DartCaptions) {
    const std::pair<std::pair<const char*, int>, const char*> live[] = {
        {{"T20", 20}, "TRIPLE 20"}, {{"D25", 25}, "DOUBLE BULL"}, {{"S25", 25}, "SINGLE BULL"},
        {{"M00", 0}, "MISSED "},    {{"DOWN", 0}, "DOUBLE "},     {{"TOGGLE", 0}, "TRIPLE "},
        {{"RIGHT", 0}, "PROBLEM "}, {{"UP", 0}, "PROBLEM "}};
    for (auto [dart, caption] : live)
        EXPECT_EQ(UnderOverDartCaption(QString::fromLatin1(dart.first), dart.second),
                  QString::fromLatin1(caption));
    const std::pair<const char*, const char*> stored[] = {
        {"S05", "SINGLE 5"}, {"D25", "DOUBLE BULL"}, {"M00", "MISSED "},
        {"0", "MISSED "},    {"DOWN", "DOUBLE "},    {"", "PROBLEM "}};
    for (auto [code, caption] : stored)
        EXPECT_EQ(UnderOverHistoryCaption(QString::fromLatin1(code)), QString::fromLatin1(caption))
            << code;
}

// -- undo ----------------------------------------------------------------------------------

TEST_F(UnderOverRules, UndoWithinATurn) {
    // Round 1, LEFT while dart 2 is awaited: back to the mode's start target and a total of
    // 0. The game goes on in "Unders".
    for (const auto& [variant, start] : {std::pair{"Overs", 0}, std::pair{"Unders", 181}}) {
        SCOPED_TRACE(variant);
        startGame(variant, 2, 3);
        G.RoundNumber = 1;
        G.CurrentPlayer = 1;
        BeginUnderOverTurn();
        G.DartNumber = 1;
        ScoreUnderOverDart(60);
        G.PlayerScore[1] = 999;  // whatever the turn left there
        G.DartNumber = 2;
        EXPECT_EQ(TakeBackUnderOverDart(), UnderOverUndo::SameTurn);
        EXPECT_EQ(G.DartNumber, 1);
        EXPECT_EQ(G.PlayerScore[1], start);
        EXPECT_EQ(G.TurnTotal, 0);
        // LEFT on the first dart of the game changes nothing.
        EXPECT_EQ(TakeBackUnderOverDart(), UnderOverUndo::Nothing);
        EXPECT_EQ(G.DartNumber, 1);
    }

    // Dart 2 of a later round taken back: the total after dart 1.
    turn(1, 1, {30, 0, 0});
    turn(1, 2, {30, 0, 0});
    G.RoundNumber = 2;
    G.CurrentPlayer = 1;
    BeginUnderOverTurn();
    for (int d = 1; d <= 2; ++d) {
        G.DartNumber = int16(d);
        ScoreUnderOverDart(7);
    }
    G.DartNumber = 3;
    EXPECT_EQ(TakeBackUnderOverDart(), UnderOverUndo::SameTurn);
    EXPECT_EQ(G.DartNumber, 2);
    EXPECT_EQ(G.TurnTotal, 7);
    EXPECT_EQ(G.PlayerScore[1], 30);
}

TEST_F(UnderOverRules, UndoTakesBackThePreviousPlayersThirdDart) {
    startGame("Unders", 3, 3);
    turn(1, 1, {20, 0, 0});
    turn(1, 2, {20, 0, 0});
    turn(1, 3, {20, 0, 0});
    turn(2, 1, {10, 5, 25});  // 40 against 20: a life lost
    ASSERT_EQ(G.LivesLeft[1], 2);
    awaitFirstDart(2, 2);
    EXPECT_EQ(TakeBackUnderOverDart(), UnderOverUndo::PreviousTurn);
    EXPECT_EQ(G.CurrentPlayer, 1);
    EXPECT_EQ(G.RoundNumber, 2);
    EXPECT_EQ(G.DartNumber, 3);
    EXPECT_EQ(G.PlayerScore[1], 20);  // the target he played against
    EXPECT_EQ(G.TurnTotal, 15);       // his total after two darts
    EXPECT_EQ(G.LivesLeft[1], 3);     // his lives before the turn
    EXPECT_EQ(G.LivesHist(2, 1), 3);
    // From the first seat the walk goes back a round.
    awaitFirstDart(2, 1);
    EXPECT_EQ(TakeBackUnderOverDart(), UnderOverUndo::PreviousTurn);
    EXPECT_EQ(G.CurrentPlayer, 3);
    EXPECT_EQ(G.RoundNumber, 1);
    EXPECT_EQ(G.PlayerScore[3], 181);
    EXPECT_EQ(G.TurnTotal, 20);
}

TEST_F(UnderOverRules, UndoWalksPastPlayersWhoWereOut) {
    startGame("Unders", 4, 1);
    round(1, {50, 50, 50, 181});  // player 4 fails his only life in round 1
    ASSERT_TRUE(G.UOEliminated[4]);
    round(2, {40, 40, 40, 0});
    awaitFirstDart(3, 1);
    EXPECT_EQ(TakeBackUnderOverDart(), UnderOverUndo::PreviousTurn);
    EXPECT_EQ(G.RoundNumber, 2);
    EXPECT_EQ(G.CurrentPlayer, 3);
    EXPECT_TRUE(G.UOEliminated[4]);
}

TEST_F(UnderOverRules, UndoBringsBackAPlayerWhoJustWentOut) {
    startGame("Unders", 3, 1);
    round(1, {50, 50, 50});
    turn(2, 1, {40, 0, 0});
    turn(2, 2, {60, 0, 0});  // out, 3rd
    ASSERT_TRUE(G.UOEliminated[2]);
    awaitFirstDart(2, 3);
    EXPECT_EQ(TakeBackUnderOverDart(), UnderOverUndo::PreviousTurn);
    EXPECT_EQ(G.CurrentPlayer, 2);
    EXPECT_FALSE(G.UOEliminated[2]);
    EXPECT_EQ(G.LivesLeft[2], 1);
    EXPECT_EQ(G.PlayerScore[2], 50);
    // He throws his third dart again and stays in; from the next round a walk back
    // finds him again instead of passing him over.
    G.DartNumber = 3;
    ScoreUnderOverDart(-50);  // his total is now 10: passing
    EXPECT_FALSE(EndUnderOverTurn().failed);
    turn(2, 3, {40, 0, 0});
    turn(3, 1, {30, 0, 0});
    turn(3, 2, {5, 0, 0});
    awaitFirstDart(3, 3);
    EXPECT_EQ(TakeBackUnderOverDart(), UnderOverUndo::PreviousTurn);
    EXPECT_EQ(G.CurrentPlayer, 2);
    // The statistics of the taken-back turns stay counted.
    EXPECT_EQ(G.GameStats(2, 4, 5), 1);
}

}  // namespace
