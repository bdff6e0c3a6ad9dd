/*
 * Plays Hunting dart by dart and checks where the players land, who is shot, how skipped darts are
 * recorded and which name a rotating player shows. The tests work on the shared game state G:
 * newHunt sets up players and field, place puts the players on their positions, turn opens a round
 * for one player, and dart or skip then acts for him. Completed kills are set between newHunt and
 * turn. The results are read back from G, whose histories are indexed by round, player and dart,
 * with darts counted from 1.
 */
#include <gtest/gtest.h>

#include "HuntDriver.h"
#include "support/CoreTest.h"

using namespace hunt_test;

namespace {

class HuntRules : public testenv::CoreTest {};

double stat(int player, int slot) {
    return G.GameStats(player, kHuntingGame, slot);
}

// Sets the count and the flag together, since the rules keep them as separate values. It copies
// KillsNeeded, so newHunt must have run first.
void makeComplete(int player) {
    G.Kills[player] = G.KillsNeeded;
    G.KillsComplete[player] = true;
}

// -- the move ---------------------------------------------------------------------------------

TEST_F(HuntRules, MoveRollsOverBeforeTheKillsAndKicksBackAfter) {
    // From 190 on a field of 200, T20 reaches 250, which is 50 too far: rolling over lands on 50,
    // bouncing lands on 200 - 50 = 150. Reaching 200 exactly is not past the end, so 180 + 20
    // stays there and the next scoring dart rolls on, 200 + 5 giving 5.
    struct Case {
        const char* name;
        int field;
        bool complete;
        bool rollover;
        // Decides what S25 scores: 25 when set, 50 when clear.
        bool doubleBull;
        int from;
        const char* code;
        int to;
        // Set for a complete hunter's bounce. With rollover off an incomplete hunter bounces to
        // 150 as well, but without this flag, and his turn goes on.
        bool kickback;
    };
    // clang-format off
    const Case cases[] = {
        {"a treble moves on",                 200, false, true,  false,  10, "T20",  70, false},
        {"past the end rolls over",           200, false, true,  false, 190, "T20",  50, false},
        {"complete: past the end kicks back", 200, true,  true,  false, 190, "T20", 150, true},
        {"onto the end stays there",          200, false, true,  false, 180, "S20", 200, false},
        {"complete: onto the end",            200, true,  true,  false, 180, "S20", 200, false},
        {"from the end rolls on",             200, false, true,  false, 200, "S05",   5, false},
        {"outer bull is 50 without double",   200, false, true,  false,  10, "S25",  60, false},
        {"outer bull is 25 with double",      200, false, true,  true,   10, "S25",  35, false},
        {"inner bull is 50",                  200, false, true,  true,   10, "D25",  60, false},
        {"a miss moves nothing",              200, false, true,  false,  10, "M00",  10, false},
        {"RIGHT is a dart of no points",      200, false, true,  false,  10, "RIGHT", 10, false},
        {"no rollover: bounces, turn goes on",200, false, false, false, 190, "T20", 150, false},
        {"a longer field",                    500, false, true,  false, 480, "T20",  40, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G.DoubleBull = c.doubleBull;
        newHunt({"", ""}, c.field);
        G.RolloverAllowed = c.rollover;
        if (c.complete) makeComplete(1);
        place({c.from, 0});
        turn(1, 1);
        dart(c.code);
        EXPECT_EQ(pos(1), c.to);
        EXPECT_EQ(G.KickbackMiss, c.kickback);
        // The history holds the landing place after rollover or kickback, not the raw sum.
        EXPECT_EQ(G.ScoreHist(1, 1, 1), c.to);
    }
}

// The kickback comes on the first dart, yet all three darts read M00, the T20 itself included. Its
// 60 points still stay in the turn total, and every dart of the turn records the landing place,
// 150.
TEST_F(HuntRules, KickbackForfeitsTheRestOfTheTurnAsMisses) {
    newHunt({"", ""});
    makeComplete(1);
    place({190, 20});
    turn(1, 1);
    dart("T20");
    EXPECT_EQ(G.TurnTotal, 60);
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(G.DartTextHist(1, 1, d), QStringLiteral("M00")) << d;
        EXPECT_EQ(G.ScoreHist(1, 1, d), 150) << d;
        EXPECT_EQ(G.TurnTotalHist(1, 1, d), 60) << d;
    }
}

TEST_F(HuntRules, WinIsACompleteHunterExactlyOnTheEnd) {
    newHunt({"", ""});
    place({180, 0});
    turn(1, 1);
    dart("S20");
    EXPECT_FALSE(HunterHasWon(1)) << "an incomplete hunter on the end plays on";
    // Standing on 200 without the kills gives no win, so this dart rolls on: 205 - 200 = 5.
    dart("S05");
    EXPECT_EQ(pos(1), 5);

    makeComplete(1);
    // Player 2 already stands on the end, so the winning dart lands on an occupied position. A
    // victim of 0 means that nobody was shot.
    place({180, 200});
    turn(2, 1);
    const KillOutcome k = dart("S20");
    EXPECT_TRUE(HunterHasWon(1));
    EXPECT_EQ(k.victim, 0) << "the winning dart shoots nobody";
    EXPECT_EQ(pos(2), 200);
}

// -- kills ------------------------------------------------------------------------------------

TEST_F(HuntRules, AShotPlayerGoesToZeroAndHisLastTurnEndsThere) {
    struct Case {
        int victim;
        int entryRound;  // the victim's last turn: this round if he threw before the thrower
    };
    // Player 3 throws in round 5. Player 1 has already thrown in that round, so his last turn is
    // round 5; player 5 is still to throw, so his is round 4.
    for (const Case c : {Case{1, 5}, Case{5, 4}}) {
        SCOPED_TRACE(c.victim);
        newHunt({"", "", "", "", ""});
        // Planted as the end of the victim's last turn, so that the reset to 0 can be seen below.
        G.ScoreHist(c.entryRound, c.victim, 3) = 40;
        place({0, 0, 20, 0, 0});
        G.PlayerScore[c.victim] = 40;
        turn(5, 3);
        // A miss first makes the shot the second dart, which shows that the kill is filed under
        // the dart that made it.
        dart("M00");
        const KillOutcome k = dart("S20");
        EXPECT_EQ(k.victim, c.victim);
        EXPECT_EQ(k.victimPosition, 40);
        EXPECT_EQ(pos(c.victim), 0);
        // Keeps the position the victim was shot from, which an undo needs to put him back.
        EXPECT_EQ(G.GotchaHist(5, 3, 2, c.victim), 40);
        EXPECT_EQ(G.ScoreHist(c.entryRound, c.victim, 3), 0);
        EXPECT_EQ(G.Kills[3], 1);
        EXPECT_EQ(G.KillsThisTurn, 1);
        EXPECT_EQ(G.KillsHist(5, 3, 2), 1);
        // Both passes of the loop expect exactly 1, so the statistics have to start afresh with
        // each newHunt.
        EXPECT_EQ(stat(3, kHuntStatKills), 1);
    }
}

// Player 1 has two of three kills and reaches 30 + 20 = 50, where player 2 stands. The third kill
// sends both to 0, and the history records 0 for that dart instead of 50.
TEST_F(HuntRules, TheLastKillNeededSendsTheHunterBackToZeroComplete) {
    newHunt({"", ""}, 200, 3);
    G.Kills[1] = 2;
    place({30, 50});
    turn(4, 1);
    const KillOutcome k = dart("S20");
    EXPECT_TRUE(k.counted);
    EXPECT_TRUE(k.completed);
    EXPECT_EQ(pos(1), 0);
    EXPECT_EQ(pos(2), 0);
    EXPECT_TRUE(G.KillsComplete[1]);
    EXPECT_EQ(G.KillsThisTurn, 1);
    EXPECT_EQ(G.ScoreHist(4, 1, 1), 0);
    EXPECT_TRUE(G.KillsCompleteHist(4, 1, 1));
    // Switched within the same turn, so the darts he has left already follow the rule for a
    // complete hunter.
    EXPECT_TRUE(G.BounceBack) << "his next overshoot bounces";
}

// The victim is reported but the kill is not counted: the hunter stays on 50 instead of going back
// to 0, and his count stays at 3.
TEST_F(HuntRules, ACompleteHunterStillShootsButCountsNothing) {
    newHunt({"", ""});
    makeComplete(1);
    place({30, 50});
    turn(4, 1);
    const KillOutcome k = dart("S20");
    EXPECT_EQ(k.victim, 2);
    EXPECT_FALSE(k.counted);
    EXPECT_EQ(G.Kills[1], 3);
    EXPECT_EQ(G.KillsThisTurn, 0);
    EXPECT_EQ(pos(1), 50);
    EXPECT_EQ(stat(1, kHuntStatKills), 1) << "the shot is still counted as a kill";
}

// Shots are judged by the final landing place: 190 + 60 bounces back to 150, where player 2
// stands.
TEST_F(HuntRules, KickbackOntoAPlayerShootsHim) {
    newHunt({"", ""});
    makeComplete(1);
    place({190, 150});
    turn(2, 1);
    EXPECT_EQ(dart("T20").victim, 2);
    EXPECT_TRUE(G.KickbackMiss);
}

// Both players stand on 0 and the miss leaves the thrower there too; sharing that position must
// not count as a shot.
TEST_F(HuntRules, NobodyOnZeroIsShot) {
    newHunt({"", ""});
    turn(1, 1);
    EXPECT_EQ(dart("M00").victim, 0);
    EXPECT_EQ(G.GotchaHist(1, 1, 1, 2), 0);
}

// A deer is known by its name. The flag depends on the victim being complete, so the same shot is
// run with and without his kills.
TEST_F(HuntRules, ADeerShootingACompleteHunterIsADeerSave) {
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        newHunt({"DEER5", "Bob"});
        if (complete) makeComplete(2);
        place({30, 50});
        turn(3, 1);
        EXPECT_EQ(dart("S20").victim, 2);
        EXPECT_EQ(G.DeerSave, complete);
        EXPECT_EQ(G.KillsComplete[2], complete) << "the victim keeps his kills";
    }
}

// Player 2 is 20 ahead, which would count as a shot chance, but the dart that hits him leaves the
// count at 0.
TEST_F(HuntRules, AKillClearsTheShotChances) {
    newHunt({"", ""});
    place({30, 50});
    turn(1, 1);
    dart("S20");
    EXPECT_EQ(G.ShotChances, 0);
}

// -- skipped darts and shot chances ----------------------------------------------------------

TEST_F(HuntRules, SkipFromTheStartTakesTheLowestFreePosition) {
    newHunt({"", "", ""});
    place({0, 1, 2});
    turn(2, 1);
    skip();
    EXPECT_EQ(pos(1), 3);
    EXPECT_EQ(G.TurnTotal, 3);
    EXPECT_EQ(G.DartTextHist(2, 1, 1), QStringLiteral("S03"));
    EXPECT_EQ(G.DartTextHist(2, 1, 2), QStringLiteral("M00"));
    EXPECT_EQ(G.DartTextHist(2, 1, 3), QStringLiteral("M00"));
    EXPECT_EQ(G.ScoreHist(2, 1, 3), 3);
}

// Once a dart has been thrown, a skip moves nobody: the player stays on 60 + 15 = 75 and darts 2
// and 3 become misses.
TEST_F(HuntRules, SkipLaterInTheTurnRecordsMisses) {
    newHunt({"", ""});
    place({60, 0});
    turn(2, 1);
    dart("S15");
    skip();
    EXPECT_EQ(pos(1), 75);
    EXPECT_EQ(G.DartTextHist(2, 1, 1), QStringLiteral("S15"));
    EXPECT_EQ(G.DartTextHist(2, 1, 2), QStringLiteral("M00"));
    EXPECT_EQ(G.DartTextHist(2, 1, 3), QStringLiteral("M00"));
    EXPECT_EQ(G.ScoreHist(2, 1, 3), 75);
}

TEST_F(HuntRules, AShotChanceIsAPlayerOneToTwentyAhead) {
    struct Case {
        int thrower, other;
        bool chance;
    };
    // From 195 it is 5 steps to the end at 200 and 10 more to 10, so 15 in all; 16 would be 21
    // steps, one too many.
    for (const Case c :
         {Case{100, 120, true}, Case{100, 101, true}, Case{100, 121, false}, Case{100, 0, false},
          Case{100, 90, false}, Case{195, 10, true}, Case{195, 16, false},
          // Past the end of the 200 field the count goes on from 1: the end itself is ahead,
          // 0 never is.
          Case{185, 200, true}, Case{185, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.thrower << " -> " << c.other);
        newHunt({"", ""});
        place({c.thrower, c.other});
        turn(1, 1);
        // No dart is thrown here. A turn opens with DartNumber at 0, so it is moved on to the
        // first dart by hand.
        ++G.DartNumber;
        CountShotChance();
        EXPECT_EQ(G.ShotChances, c.chance ? 1 : 0);
    }
}

// -- the rotation -----------------------------------------------------------------------------

TEST_F(HuntRules, RotationShowsTheNamesOfTheOtherHunters) {
    newHunt({"Ann", "Rotate", "DEER3"});
    G.RotationIndex = 0;
    BuildRotationList();
    EXPECT_EQ(G.RotationWrap, 2);
    for (int round = 1; round <= 3; ++round) {
        AdvanceRotation();
        EXPECT_EQ(HuntTurnName(2), QStringLiteral("Ann"));
    }
    EXPECT_EQ(HuntTurnName(1), QStringLiteral("Ann"));

    newHunt({"Ann", "Bob", "Cid", "ROTATE"});
    BuildRotationList();
    QStringList shown;
    for (int round = 1; round <= 4; ++round) {
        AdvanceRotation();
        shown << HuntTurnName(4);
    }
    EXPECT_EQ(shown.join(u','), QStringLiteral("Bob,Cid,Ann,Bob")) << "carried on from Ann";

    // A smaller game carrying an index beyond its list starts again at the first name.
    G.RotationIndex = 3;
    newHunt({"Eve", "Rotate"});
    BuildRotationList();
    AdvanceRotation();
    EXPECT_EQ(HuntTurnName(2), QStringLiteral("Eve"));
}

// With only a deer and the rotating player there are no names to list, and advancing must cope
// with that empty list.
TEST_F(HuntRules, RotationWithNobodyToShowKeepsThePlayersName) {
    newHunt({"Rotate", "DEER2"});
    BuildRotationList();
    AdvanceRotation();
    EXPECT_EQ(HuntTurnName(1), QStringLiteral("Rotate"));
}

}  // namespace
