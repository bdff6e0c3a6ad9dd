// Taking darts back ("LEFT") across turns and rounds, back to the first dart of the game,
// and giving up the rest of a turn ("SKIP").
#include <gtest/gtest.h>

#include "RulesSupport.h"
#include "games/x01/Undo01.h"
#include "support/CoreTest.h"

using namespace x01test;

namespace {

class X01Undo : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        G.DoubleBull = true;
    }
    // "LEFT" while the next dart of the running turn is awaited, as the game loop takes
    // it: afterwards DartNumber names the dart to throw again (the loop adds one first).
    x01::UndoOutcome left() {
        G.DartNumber = int16(G.DartNumber + 1);
        const x01::UndoOutcome out = x01::UndoDartState01();
        reopened = G.DartNumber;
        G.DartNumber = int16(G.DartNumber - 1);
        return out;
    }
    int reopened = 0;
};

TEST_F(X01Undo, NothingBeforeTheFirstDartOfTheGame) {
    newGame(2, 501);
    startTurn(1, 1);
    EXPECT_FALSE(left().changed);
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(G.CurrentPlayer, 1);
    EXPECT_EQ(G.RoundNumber, 1);
}

TEST_F(X01Undo, DartsOfTheRunningTurn) {
    newGame(2, 501);
    startTurn(1, 1);
    throwDart(QStringLiteral("T20"));
    throwDart(QStringLiteral("T19"));
    EXPECT_TRUE(left().changed);
    EXPECT_EQ(reopened, 2);
    EXPECT_EQ(G.PlayerScore[1], 441);
    EXPECT_EQ(G.TurnTotal, 60);
    left();
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(G.PlayerScore[1], 501);
    EXPECT_EQ(G.TurnTotal, 0);
}

TEST_F(X01Undo, BullCountsComeBackFromTheHistory) {
    newGame(1, 501);
    startTurn(1, 1);
    throwDart(QStringLiteral("S25"));
    throwDart(QStringLiteral("D25"));
    left();
    EXPECT_EQ(G.BullsThisTurn, 1);
    EXPECT_EQ(G.DoubleBullsThisTurn, 0);
}

TEST_F(X01Undo, TheDartBeforeTheTurnBelongsToThePreviousPlayer) {
    newGame(3, 501);
    turn(1, 1, {"S20", "S20", "S20"});
    turn(1, 2, {"T20", "S05", "D10"});
    startTurn(1, 3);
    const x01::UndoOutcome out = left();
    EXPECT_TRUE(out.previousTurn);
    EXPECT_FALSE(out.roundChanged);
    EXPECT_EQ(G.CurrentPlayer, 2);
    EXPECT_EQ(reopened, 3);
    EXPECT_EQ(G.PlayerScore[2], 501 - 65);
    EXPECT_EQ(G.TurnTotal, 65);
    EXPECT_EQ(G.TurnStartScore, 501);
    EXPECT_EQ(out.dartPictureShown, (std::array<bool, 4>{false, false, false, true}));
}

TEST_F(X01Undo, AcrossTheRoundBoundary) {
    newGame(2, 501);
    for (int r = 1; r <= 3; ++r) {
        turn(r, 1, {"S20", "S20", "S20"});
        turn(r, 2, {"S01", "S01", "S01"});
    }
    startTurn(4, 1);
    const x01::UndoOutcome out = left();
    EXPECT_TRUE(out.roundChanged);
    EXPECT_EQ(G.RoundNumber, 3);
    EXPECT_EQ(G.CurrentPlayer, 2);
    EXPECT_EQ(G.PlayerScore[2], 501 - 8);
    EXPECT_EQ(G.TurnStartScore, 501 - 6);
}

TEST_F(X01Undo, ReopeningABustTurn) {
    struct Case {
        QStringList darts;
        int reopened;
        int score;
        std::array<bool, 4> pictures;
    };
    const Case cases[] = {
        // Bust on dart 2: dart 2 again, with the score after dart 1.
        {{"S20", "T20"}, 2, 30, {false, false, true, true}},
        // Bust on dart 1: the whole turn again from its start.
        {{"T20"}, 1, 50, {false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.darts.join(QLatin1Char(' ')).toStdString());
        newGame(2, 110);
        turn(1, 1, {"T20", "M00", "M00"});
        turn(1, 2, {"S01", "S01", "S01"});
        turn(2, 1, c.darts);
        ASSERT_EQ(G.PlayerScore[1], 50);
        startTurn(2, 2);
        const x01::UndoOutcome out = left();
        EXPECT_EQ(G.CurrentPlayer, 1);
        EXPECT_EQ(reopened, c.reopened);
        EXPECT_EQ(G.PlayerScore[1], c.score);
        EXPECT_FALSE(G.BustThisTurn);
        EXPECT_EQ(out.dartPictureShown, c.pictures);
    }
}

TEST_F(X01Undo, SkippingFillsTheRestOfTheTurnSoItCanBeReopened) {
    newGame(2, 301);
    turn(1, 1, {"S20", "SKIP"});
    for (int d = 2; d <= 3; ++d) {
        EXPECT_EQ(G.ScoreHist(1, 1, d), 281);
        EXPECT_EQ(G.TurnTotalHist(1, 1, d), 20);
        EXPECT_EQ(G.DartTextHist(1, 1, d), QStringLiteral("0")) << "stays not thrown";
    }
    turn(1, 2, {"SKIP"});
    startTurn(2, 1);
    left();  // player 2's skipped turn: his dart 3, after two unthrown darts
    EXPECT_EQ(G.CurrentPlayer, 2);
    EXPECT_EQ(reopened, 3);
    EXPECT_EQ(G.PlayerScore[2], 301);
    EXPECT_EQ(G.TurnTotal, 0);
    left();
    left();
    left();  // back into player 1's turn, whose darts 2 and 3 were skipped
    EXPECT_EQ(G.CurrentPlayer, 1);
    EXPECT_EQ(reopened, 3);
    EXPECT_EQ(G.PlayerScore[1], 281);
}

TEST_F(X01Undo, GotchaResetsAreGivenBackOnce) {
    // P1 on 240, P2 and P3 on 220: P1's S20 sends both back.
    newGame(3, 301);
    G.Gotcha = true;
    G.PlayerScore[1] = 240;
    G.PlayerScore[2] = G.PlayerScore[3] = 220;
    G.ScoreHist(1, 1, 3) = 240;  // as round 1 left them
    G.ScoreHist(1, 2, 3) = G.ScoreHist(1, 3, 3) = 220;
    startTurn(2, 1);
    throwDart(QStringLiteral("S20"));
    ASSERT_EQ(G.PlayerScore[2], 301);
    ASSERT_EQ(G.PlayerScore[3], 301);
    left();
    EXPECT_EQ(G.PlayerScore[1], 240);
    EXPECT_EQ(G.PlayerScore[2], 220);
    EXPECT_EQ(G.PlayerScore[3], 220);
    EXPECT_EQ(G.ScoreHist(1, 2, 3), 220);
    EXPECT_EQ(G.GotchaHist(2, 1, 1, 2), 0) << "the record goes with the dart";
    // Thrown again without hitting their score, and taken back again: nobody changes.
    throwDart(QStringLiteral("S05"));
    G.PlayerScore[2] = 250;
    left();
    EXPECT_EQ(G.PlayerScore[2], 250);
    EXPECT_EQ(G.PlayerScore[3], 220);
}

TEST_F(X01Undo, AFrozenTurnIsFrozenAgainWhenReopened) {
    newGame(4, 301);
    pairTeams();  // 1 with 3, 2 with 4
    G.PlayerScore[1] = 100;
    G.PlayerScore[2] = 60;
    G.PlayerScore[3] = 150;
    G.PlayerScore[4] = 80;
    turn(5, 1, {"S01", "S01", "S01"});
    ASSERT_TRUE(G.FrozenHist(5, 1));
    startTurn(5, 2);
    left();
    EXPECT_EQ(G.CurrentPlayer, 1);
    EXPECT_TRUE(G.Frozen);
}

TEST_F(X01Undo, BackToTheFirstDartOfTheGame) {
    newGame(2, 501);
    turn(1, 1, {"T20", "T20", "T20"});
    turn(1, 2, {"S20", "T20", "SKIP"});
    turn(2, 1, {"T20", "T20"});
    // The dart awaited is player 1's third of round 2; take everything back.
    int steps = 0;
    while (left().changed) ++steps;
    EXPECT_EQ(steps, 2 + 3 + 3);
    EXPECT_EQ(G.RoundNumber, 1);
    EXPECT_EQ(G.CurrentPlayer, 1);
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(G.PlayerScore[1], 501);
    EXPECT_EQ(G.PlayerScore[2], 501);
    EXPECT_EQ(G.TurnTotal, 0);
}

TEST_F(X01Undo, ADartPastTheLastRecordedRoundCannotBeTakenBack) {
    newGame(2, 501);
    turn(100, 1, {"S01", "S01", "S01"});
    turn(100, 2, {"S01", "S01", "S01"});
    turn(101, 1, {"S20", "S20", "S20"});
    startTurn(101, 2);
    throwDart(QStringLiteral("S05"));
    EXPECT_FALSE(left().changed);
    EXPECT_EQ(G.PlayerScore[2], 493);
    // From player 1's first dart of round 101 the last dart of round 100 can be.
    startTurn(101, 1);
    EXPECT_TRUE(left().changed);
    EXPECT_EQ(G.RoundNumber, 100);
    EXPECT_EQ(G.CurrentPlayer, 2);
}

}  // namespace
