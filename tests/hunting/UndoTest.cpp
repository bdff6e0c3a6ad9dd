#include <gtest/gtest.h>

#include "HuntDriver.h"
#include "support/CoreTest.h"

using namespace hunt_test;

namespace {

class HuntUndoRules : public testenv::CoreTest {};

// Players standing where the game started them (the undo's start positions).
void placeAtStart(std::initializer_list<int> positions) {
    place(positions);
    for (int p = 1; p <= int(positions.size()); ++p)
        G.ScoreHist(0, p, 1) = G.ScoreHist(0, p, 3) = int16(pos(p));
}

// Round 1 fully played by two players: player 1 on 60 after darts 20, 20, 20; player 2 on
// 45 after 15, 15, 15.
void twoPlayersAfterRoundOne() {
    newHunt({"", ""});
    turn(1, 1);
    dart("S20");
    dart("S20");
    dart("S20");
    turn(1, 2);
    dart("S15");
    dart("S15");
    dart("S15");
}

TEST_F(HuntUndoRules, NothingBeforeTheFirstDart) {
    newHunt({"", ""});
    turn(1, 1);
    EXPECT_EQ(undo(), HuntUndo::Nothing);
    EXPECT_EQ(G.DartNumber, 0);
    EXPECT_EQ(G.CurrentPlayer, 1);
}

TEST_F(HuntUndoRules, TakingBackDartsWalksBackThroughTurnsAndRounds) {
    twoPlayersAfterRoundOne();
    turn(2, 1);
    dart("T20");  // 120
    ASSERT_EQ(pos(1), 120);

    EXPECT_EQ(undo(), HuntUndo::SameTurn);  // the treble
    EXPECT_EQ(pos(1), 60);
    EXPECT_EQ(G.TurnTotal, 0);
    EXPECT_EQ(G.DartNumber, 0);

    EXPECT_EQ(undo(), HuntUndo::PreviousTurn);  // player 2's third dart
    EXPECT_EQ(G.RoundNumber, 1);
    EXPECT_EQ(G.CurrentPlayer, 2);
    EXPECT_EQ(G.DartNumber, 2);
    EXPECT_EQ(pos(2), 30);
    EXPECT_EQ(G.TurnTotal, 30);

    EXPECT_EQ(undo(), HuntUndo::SameTurn);
    EXPECT_EQ(pos(2), 15);
    EXPECT_EQ(undo(), HuntUndo::SameTurn);
    EXPECT_EQ(pos(2), 0) << "his start position";
    EXPECT_EQ(undo(), HuntUndo::PreviousTurn);
    EXPECT_EQ(G.CurrentPlayer, 1);
    EXPECT_EQ(pos(1), 40);
}

TEST_F(HuntUndoRules, TakingBackAKillGivesTheVictimHisPositionBack) {
    newHunt({"", "", "", ""});
    place({60, 0, 0, 80});
    G.ScoreHist(2, 1, 3) = 60;
    turn(3, 1);
    dart("S20");
    ASSERT_EQ(pos(4), 0);
    undo();
    EXPECT_EQ(pos(4), 80);
    EXPECT_EQ(pos(1), 60);
    EXPECT_EQ(G.Kills[1], 0);
    EXPECT_EQ(G.ScoreHist(2, 4, 3), 80) << "the end of his last turn too";
    EXPECT_EQ(G.GotchaHist(3, 1, 1, 4), 0) << "the record given back is gone";

    // Thrown again and taken back again: the new shot record serves the second undo.
    dart("S20");
    ASSERT_EQ(pos(4), 0);
    undo();
    EXPECT_EQ(pos(4), 80);

    // Thrown again without a kill: a later undo gives nobody anything.
    dart("S01");
    G.PlayerScore[4] = 33;
    undo();
    EXPECT_EQ(pos(4), 33);
}

TEST_F(HuntUndoRules, TakingBackTheCompletingKillTakesBackTheCompletion) {
    newHunt({"", ""});
    G.Kills[1] = 2;
    G.KillsHist(2, 1, 3) = 2;
    G.ScoreHist(2, 1, 3) = 30;
    place({30, 50});
    turn(3, 1);
    dart("S20");
    ASSERT_TRUE(G.KillsComplete[1]);
    undo();
    EXPECT_EQ(pos(1), 30);
    EXPECT_EQ(pos(2), 50);
    EXPECT_EQ(G.Kills[1], 2);
    EXPECT_FALSE(G.KillsComplete[1]);
    EXPECT_FALSE(G.BounceBack);
}

TEST_F(HuntUndoRules, KillsThisTurnCountOnlyTheKillsLeftStanding) {
    newHunt({"", "", "", ""});
    placeAtStart({10, 30, 50, 70});
    turn(1, 1);
    dart("S20");  // shoots 2
    dart("S20");  // shoots 3
    ASSERT_EQ(G.KillsThisTurn, 2);
    undo();
    undo();
    EXPECT_EQ(G.KillsThisTurn, 0);
    dart("S20");
    dart("S20");
    dart("S20");  // shoots 4
    EXPECT_EQ(G.KillsThisTurn, 3) << "never more than the darts of one turn";
}

TEST_F(HuntUndoRules, AfterAnUndoACompleteHunterKicksBackAgain) {
    newHunt({"", ""});
    G.Kills[1] = 3;
    G.KillsComplete[1] = true;
    G.KillsHist(1, 1, 3) = 3;
    G.KillsCompleteHist(1, 1, 3) = true;
    G.ScoreHist(1, 1, 3) = 190;
    place({190, 10});
    turn(2, 1);
    dart("M00");
    dart("M00");
    skip();
    turn(2, 2);  // an incomplete player: his turn works out "roll over"
    ASSERT_FALSE(G.BounceBack);
    undo();  // back to player 1's third dart
    ASSERT_EQ(G.CurrentPlayer, 1);
    dart("T20");
    EXPECT_EQ(pos(1), 150);
    EXPECT_TRUE(G.KickbackMiss);
}

TEST_F(HuntUndoRules, AStaggeredPlayerShotInRoundOneStaysShotWhenHisDartIsTakenBack) {
    newHunt({"", ""}, 200, 3, true);  // players on 0 and 100
    turn(1, 1);
    dart("T20");
    dart("T10");
    dart("S10");  // 100: shoots player 2
    ASSERT_EQ(pos(2), 0);
    turn(1, 2);
    dart("S05");
    undo();
    EXPECT_EQ(pos(2), 0) << "not back on his start position";

    // Taking back the shot itself puts him back on his start position.
    undo();
    EXPECT_EQ(G.CurrentPlayer, 1);
    EXPECT_EQ(pos(2), 100);
    undo();
    undo();
    undo();
    EXPECT_EQ(pos(1), 0);
    EXPECT_EQ(pos(2), 100);
}

TEST_F(HuntUndoRules, RoundsPastTheHistoriesPlayOnButCannotBeTakenBack) {
    newHunt({"", ""});
    place({10, 150});
    turn(101, 1);
    dart("S20");
    EXPECT_EQ(pos(1), 30);
    EXPECT_EQ(undo(), HuntUndo::Nothing);
    EXPECT_EQ(pos(1), 30);
    turn(102, 2);
    dart("S20");
    dart("S20");
    EXPECT_EQ(pos(2), 190);
    EXPECT_EQ(undo(), HuntUndo::Nothing);

    // The first dart of round 101 takes back into round 100.
    place({10, 150});
    G.ScoreHist(100, 2, 2) = 140;
    turn(101, 1);
    EXPECT_EQ(undo(), HuntUndo::PreviousTurn);
    EXPECT_EQ(G.RoundNumber, 100);
    EXPECT_EQ(pos(2), 140);
}

}  // namespace
