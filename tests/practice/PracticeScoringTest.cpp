// The scoring of a Practice dart in each drill, the skips, the Bulls-Eye blocks and the
// order of the result.
#include <gtest/gtest.h>

#include "PracticeRulesDriver.h"
#include "core/SegmentCodes.h"
#include "games/practice/PracticeDrills.h"

using namespace practice_test;

namespace {

// One dart at one chosen target. The drill starts at 0, so change is at once the expected score,
// turn total and history entry, while mark is what the target list shows afterwards.
struct TargetDart {
    const char* name;
    const char* target;
    const char* dart;
    bool doubleBull;
    int change;  // of the score and the turn total
    ListMark mark;
};

// Runs the rows as separate drills, always round 1 with player 1, so no row sees the score or used
// targets of the one before. Targets are aimed at instead of drawn, which keeps the random order
// out of the results.
void scoreAtTargets(const char* drill, std::initializer_list<TargetDart> cases) {
    for (const TargetDart& c : cases) {
        SCOPED_TRACE(c.name);
        PracticeRules::startDrill(drill, 1, c.doubleBull);
        PracticeRules::turn(1, 1);
        // Set by hand because nextDart() would also draw a target. The history checks below read
        // dart 1.
        G.DartNumber = 1;
        // Needs turn() first, since aimAt() searches the list of G.CurrentPlayer. It turns a
        // segment index into a slot of that list.
        PracticeRules::aimAt(SegmentIndex(QString::fromLatin1(c.target)));
        const int16 slot = PR.CurrentTarget;
        PracticeRules::throwDart(c.dart);
        EXPECT_EQ(G.PlayerScore[1], c.change);
        EXPECT_EQ(G.TurnTotal, c.change);
        EXPECT_EQ(PR.ListMarks[slot], c.mark);
        // A target is used up by the dart thrown at it, hit or not, so this holds for the missed
        // rows too.
        EXPECT_TRUE(PR.TargetUsed(1, slot));
        EXPECT_EQ(G.ScoreHist(1, 1, 1), c.change);
        EXPECT_EQ(G.TurnTotalHist(1, 1, 1), c.change);
    }
}

// A hit is worth twice the ring's multiplier: 2 for a single, 4 for a double, 6 for a treble. The
// right number in the wrong ring earns nothing. The bull is listed as S25, and with double bull
// off the inner bull hits it as well. TOGGLE is no segment code, so decoded() leaves the dart
// cleared and it counts as a miss.
TEST_F(PracticeRules, OneDartOutScoresOnlyTheExactSegment) {
    // clang-format off
    scoreAtTargets("1DartOut", {
        {"double on a double target: 4", "D16", "D16", false, 4, ListMark::Hit},
        {"single of a double target: none", "D16", "S16", false, 0, ListMark::Missed},
        {"treble of a double target: none", "D16", "T16", false, 0, ListMark::Missed},
        {"treble target: 6", "T07", "T07", false, 6, ListMark::Hit},
        {"single target: 2", "S03", "S03", false, 2, ListMark::Hit},
        {"another number: none", "S03", "S17", false, 0, ListMark::Missed},
        {"outer bull on the bull: 2", "S25", "S25", false, 2, ListMark::Hit},
        {"inner bull, double bull off: 2", "S25", "D25", false, 2, ListMark::Hit},
        {"inner bull, double bull on: none", "S25", "D25", true, 0, ListMark::Missed},
        {"outer bull, double bull on: 2", "S25", "S25", true, 2, ListMark::Hit},
        {"a miss", "T20", "M00", false, 0, ListMark::Missed},
        {"TOGGLE: no points, no target", "S01", "TOGGLE", false, 0, ListMark::Missed},
    });
    // clang-format on
}

// What costs a point is the dart's points compared with the target's, not its number. On S05, D02
// is 4 and costs nothing, while T05 is 15 and costs one. Equal points in another segment, T02 on
// S06, change nothing. With double bull off decoded() makes the outer bull 50, with it on 25, and
// both exceed S20.
TEST_F(PracticeRules, SinglesScoresThreeForTheTargetAndCostsOneForMorePoints) {
    // clang-format off
    scoreAtTargets("Singles", {
        {"the target single: +3", "S05", "S05", false, 3, ListMark::Hit},
        {"a bigger single: -1", "S05", "S20", false, -1, ListMark::Penalty},
        {"double 2, 4 points under 5: 0", "S05", "D02", false, 0, ListMark::Missed},
        {"treble 5 is more than 5: -1", "S05", "T05", false, -1, ListMark::Penalty},
        {"equal points, another segment: 0", "S06", "T02", false, 0, ListMark::Missed},
        {"a miss: 0", "S05", "M00", false, 0, ListMark::Missed},
        {"outer bull on the bull: +3", "S25", "S25", false, 3, ListMark::Hit},
        {"inner bull, double bull off: +3", "S25", "D25", false, 3, ListMark::Hit},
        {"inner bull, double bull on: 50 > 25, -1", "S25", "D25", true, -1, ListMark::Penalty},
        {"outer bull (50) on a single: -1", "S20", "S25", false, -1, ListMark::Penalty},
        {"outer bull (25) on S20: -1", "S20", "S25", true, -1, ListMark::Penalty},
        {"T20 on the bull: 60 > 25, -1", "S25", "T20", false, -1, ListMark::Penalty},
    });
    // clang-format on
}

TEST_F(PracticeRules, ASinglesScoreMayGoBelowZero) {
    startDrill("Singles");
    turn(1, 1);
    for (int d = 1; d <= 3; ++d) {
        nextDart();
        // The target is drawn at random, so the dart is picked after the draw. S25 is 50 here and
        // beats any single up to 20; on the bull itself it would be a hit, so T20 with 60 takes
        // its place.
        const QString target = TargetCode(CurrentTargetIndex());
        throwDart(target == QLatin1String("S25") ? "T20" : "S25");  // always more points
    }
    EXPECT_EQ(score(), -3);
    EXPECT_EQ(G.TurnTotal, -3);
}

// Bulls-Eye is played in blocks of ten rounds. Ending a block adds ten rounds to the game, sets
// the score back to 0 and keeps the best block score in slot 18 of the statistics.
TEST_F(PracticeRules, BullsEyeCountsEitherBullOnceAndRatesTheCurrentBlock) {
    startDrill("Bulleye", 1, true);
    EXPECT_EQ(G.RoundsInGame, 10);
    for (int r = 1; r <= 10; ++r) {
        turn(r, 1);
        for (const char* code : {"D25", "S25", "T20"}) {
            nextDart();
            throwDart(code);
        }
    }
    EXPECT_EQ(score(), 20) << "an inner bull counts one, like the outer";
    EXPECT_EQ(G.TurnTotal, 2);
    // Two bulls a round over ten rounds give 20, so 20 / 10 rounds is 2.0 and 20 / 30 darts is
    // 0.667.
    EXPECT_DOUBLE_EQ(BullsEyeRoundRate(), 2.0);
    EXPECT_DOUBLE_EQ(BullsEyeDartRate(), 20.0 / 30);
    EndBullsEyeBlock();
    EXPECT_EQ(G.RoundsInGame, 20);
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(stat(1, 18), 20);

    // The second block: 5 bulls in its first 6 darts, round 12.
    const char* darts[] = {"S25", "D25", "S25", "S25", "M00", "D25"};
    // Runs on across both rounds, so the miss is the second dart of round 12.
    int i = 0;
    for (int r = 11; r <= 12; ++r) {
        turn(r, 1);
        for (int d = 1; d <= 3; ++d) {
            nextDart();
            throwDart(darts[i++]);
        }
    }
    EXPECT_EQ(score(), 5);
    // The rate divides by the rounds of the current block, 5 / 2, and not by the 12 rounds played
    // since the start.
    EXPECT_DOUBLE_EQ(BullsEyeRoundRate(), 2.5);
    EXPECT_NEAR(BullsEyeDartRate(), 5.0 / 6, 1e-9);

    // The first dart of a block: a bull reads 1.0 on both rates.
    startDrill("Bulleye");
    turn(1, 1);
    nextDart();
    throwDart("S25");
    // The round just begun counts as one round and the dart just thrown as one dart, so neither
    // rate divides by zero.
    EXPECT_DOUBLE_EQ(BullsEyeRoundRate(), 1.0);
    EXPECT_DOUBLE_EQ(BullsEyeDartRate(), 1.0);

    // A weaker later block keeps the best.
    G.PlayerScore[1] = 7;
    // The score is set by hand because ending a block takes it from PlayerScore. The new drill
    // cleared the statistics, so 7 becomes the best and the later 3 must not replace it.
    EndBullsEyeBlock();
    EXPECT_EQ(stat(1, 18), 7);
    G.PlayerScore[1] = 3;
    EndBullsEyeBlock();
    EXPECT_EQ(stat(1, 18), 7);
}

// Round 105 is the fifth of the block 101 to 110, which RoundsInGame sets up without playing the
// rounds before. The bull must still count, while the rate is only required to stay above zero.
TEST_F(PracticeRules, BullsEyePastTheLastHistoryRoundStillScores) {
    startDrill("Bulleye");
    G.RoundsInGame = 110;
    turn(105, 1);
    nextDart();
    throwDart("S25");
    EXPECT_EQ(score(), 1);
    EXPECT_GT(BullsEyeRoundRate(), 0.0);
}

// One turn at a given out number. remaining is what is left of that number after the last dart
// thrown, and it may be negative after a bust.
struct OutCase {
    const char* name;
    int round;
    int outNumber;
    std::initializer_list<const char*> darts;
    int remaining;
    int scoreAfter;
    int dartsThrown;  // before the turn ended
    OutLook frame;
};

// The turn busts below zero, or when the rest is more than 60 for each dart left: 130 after one
// dart is over 120, and 99 after two is over 60, while 100 after one dart stands. Going out scores
// by the round: 1 in rounds 1 to 3, 2 in rounds 4 to 6, 3 in rounds 7 to 9.
TEST_F(PracticeRules, RandomOutThrowsTheNumberToZeroOrBusts) {
    // clang-format off
    const OutCase cases[] = {
        {"round 8, 150, first dart 20 leaves 130: bust", 8, 150, {"S20"}, 130, 0, 1, OutLook::Bust},
        {"round 5, out with the second dart: 2", 5, 80, {"T20", "S20"}, 0, 2, 2, OutLook::Out},
        {"round 2, out with the third dart: 1", 2, 45, {"S20", "S20", "S05"}, 0, 1, 3, OutLook::Out},
        {"round 9, out with three darts: 3", 9, 180, {"T20", "T20", "T20"}, 0, 3, 3, OutLook::Out},
        {"below zero: bust", 1, 30, {"T20"}, -30, 0, 1, OutLook::Bust},
        {"over 60 after the second dart: bust", 4, 120, {"S20", "S01"}, 99, 0, 2, OutLook::Bust},
        {"over 60 after the first dart stands", 4, 120, {"S20", "T20", "M00"}, 40, 0, 3, OutLook::Plain},
        {"not finished in three: lost", 3, 60, {"S01", "S01", "S01"}, 57, 0, 3, OutLook::Plain},
        {"a miss at 122 leaves 122: bust", 7, 122, {"M00"}, 122, 0, 1, OutLook::Bust},
        {"no double needed: single out", 1, 7, {"S07"}, 0, 1, 1, OutLook::Out},
        {"outer bull is 50 with double bull off", 5, 100, {"S25", "S25"}, 0, 2, 2, OutLook::Out},
    };
    // clang-format on
    for (const OutCase& c : cases) {
        SCOPED_TRACE(c.name);
        startDrill("Random Out");
        turn(c.round, 1);
        // Reset for each case, so that a row expecting Plain can't read the look left by the row
        // before.
        PR.OutFrame = OutLook::Plain;
        // In this drill the slot is the round and the value is the number to throw out, not a
        // segment index. The darts are subtracted from it in place.
        PR.PracticeTargets(1, c.round) = int16(c.outNumber);
        int thrown = 0;
        int points = 0;
        for (const char* code : c.darts) {
            nextDart();
            throwDart(code);
            points += G.DartInput.Points;
            ++thrown;
            if (G.TurnEndsEarly) break;
        }
        EXPECT_EQ(thrown, c.dartsThrown);
        // The flag marks darts left unthrown. Going out with the third dart leaves it false.
        EXPECT_EQ(thrown < 3, G.TurnEndsEarly);
        EXPECT_EQ(PR.PracticeTargets(1, c.round), c.remaining);
        EXPECT_EQ(score(), c.scoreAfter);
        // The turn total keeps the points of a busted turn: S20 and S01 at 120 still total 21.
        EXPECT_EQ(G.TurnTotal, points);
        EXPECT_EQ(PR.OutFrame, c.frame);
        EXPECT_EQ(G.ScoreHist(c.round, 1, 3), c.scoreAfter) << "skipped darts keep the score";
    }
}

// Strikes starts at 1 for a clean count, so 3 means two strikes. The score is the lowest level
// hit, and it starts at 25, the Bull's level.
TEST_F(PracticeRules, PlimsysStrikesRestartAndScore) {
    startDrill("Plimsy");
    turn(1, 1);
    nextDart();
    EXPECT_EQ(PR.CurrentTarget, kPlimsyBull);
    throwDart("S20");
    EXPECT_EQ(PR.Strikes[1], 1) << "a miss at the Bull costs nothing";
    EXPECT_EQ(score(), 25);
    nextDart();
    throwDart("D25");
    EXPECT_TRUE(PR.LevelLit);
    EXPECT_EQ(G.TurnTotal, 25);
    nextDart();
    EXPECT_EQ(PR.CurrentTarget, 20);
    throwDart("T20");
    EXPECT_EQ(score(), 20) << "any ring counts";

    // Stand at 14 and miss it twice, then a third time.
    for (int t = 15; t <= 20; ++t) PR.TargetUsed(1, t) = true;
    // The Bull is already used from the hit above, so with 15 to 20 marked as well the next target
    // is 14 and the level reached is 15.
    G.PlayerScore[1] = 15;
    turn(2, 1);
    nextDart();
    EXPECT_EQ(PR.CurrentTarget, 14);
    // turn() put 25 here; nextDart() replaces it with the level the player stands on.
    EXPECT_EQ(G.TurnTotal, 15);
    throwDart("S11");
    nextDart();
    throwDart("M00");
    EXPECT_EQ(PR.Strikes[1], 3) << "two strikes";
    nextDart();
    throwDart("S06");
    // The third strike clears the strikes and the used targets and shows 25 again, but the score
    // of 15 already reached stays.
    EXPECT_EQ(PR.Strikes[1], 1);
    EXPECT_FALSE(PR.LevelLit);
    EXPECT_EQ(G.TurnTotal, 25);
    EXPECT_EQ(score(), 15) << "the score is kept";
    for (int t = 1; t <= kPlimsyBull; ++t) EXPECT_FALSE(PR.TargetUsed(1, t));
    SelectPracticeTarget();
    EXPECT_EQ(PR.CurrentTarget, kPlimsyBull);
}

// A skip charges the current dart and those after it, so skipping at dart 2 costs two misses and
// moves the count from 1 to 3. When the third strike falls before the last miss, the rest land on
// the Bull, where a miss is free.
TEST_F(PracticeRules, APlimsySkipIsAMissForEachDartLeft) {
    struct SkipCase {
        const char* name;
        int strikesBefore;
        int skipAtDart;
        int strikesAfter;
        bool backAtTheBull;
    };
    const SkipCase cases[] = {
        {"three misses with no strike: back to the Bull", 1, 1, 1, true},
        {"two misses with no strike: two strikes", 1, 2, 3, false},
        {"one strike, three misses: back, no strike at the Bull", 2, 1, 1, true},
        {"two strikes, last dart: back", 3, 3, 1, true},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        startDrill("Plimsy");
        for (int t = 13; t <= kPlimsyBull; ++t) PR.TargetUsed(1, t) = true;  // at 12
        G.PlayerScore[1] = 13;
        PR.Strikes[1] = int16(c.strikesBefore);
        turn(3, 1);
        // One less than the dart to skip, because nextDart() counts up first.
        G.DartNumber = int16(c.skipAtDart - 1);
        nextDart();
        decoded(QStringLiteral("SKIP"));
        SkipPracticeDarts();
        EXPECT_EQ(PR.Strikes[1], c.strikesAfter);
        // Compared as two truth values, so a row that should stay at 12 fails if it goes back,
        // too.
        EXPECT_EQ(PlimsyTarget(1) == kPlimsyBull, c.backAtTheBull);
        EXPECT_EQ(G.DartInput.Number, 0);
        EXPECT_LE(score(), 13);
    }
}

TEST_F(PracticeRules, ASkipForfeitsTheTargetsOfTheDartsLeft) {
    for (const char* d : {"Singles", "1DartOut"}) {
        SCOPED_TRACE(d);
        startDrill(d);
        turn(1, 1);
        nextDart();
        throwDart("M00");
        nextDart();
        // Remembered before the skip, which draws another target for the third dart and so moves
        // CurrentTarget.
        const int16 skipped = PR.CurrentTarget;
        decoded(QStringLiteral("SKIP"));
        SkipPracticeDarts();
        int used = 0;
        for (int k = 1; k <= kPracticeSlots; ++k) used += PR.TargetUsed(1, k);
        EXPECT_EQ(used, 3) << "one thrown, the current one and one for the third dart";
        EXPECT_TRUE(PR.TargetUsed(1, skipped));
        EXPECT_EQ(PR.ListMarks[skipped], ListMark::Missed);
        EXPECT_EQ(score(), 0);
    }
    startDrill("Bulleye");
    turn(1, 1);
    nextDart();
    SkipPracticeDarts();
    EXPECT_FALSE(G.TurnEndsEarly) << "the loop ends a Bulls-Eye turn on SKIP itself";
}

// Scores are given from player 1 on, and their count is the number of players. The ranking holds
// player numbers, first place first.
struct ResultCase {
    const char* name;
    const char* drill;
    std::initializer_list<float> scores;
    int winner;
    std::initializer_list<int> ranking;
};

// Ties go opposite ways in the two functions. With 9, 9, 2 the winner is player 1, yet the ranking
// starts with player 2, so the winner can't be read from the first place.
TEST_F(PracticeRules, TheWinnerAndTheOrderOfTheResult) {
    // clang-format off
    const ResultCase cases[] = {
        {"highest wins", "Singles", {5, 9, 2}, 2, {2, 1, 3}},
        {"equal best: the lower number wins, the higher is placed first", "Singles", {9, 9, 2}, 1, {2, 1, 3}},
        {"a score below 0 is placed last", "Singles", {-2, 0, 4}, 3, {3, 2, 1}},
        {"all equal", "1DartOut", {4, 4, 4, 4}, 1, {4, 3, 2, 1}},
        {"Plimsy: lowest wins", "Plimsy", {14, 1}, 2, {2, 1}},
        {"Plimsy: equal, the lower number wins", "Plimsy", {7, 7, 20}, 1, {2, 1, 3}},
        {"one player", "Random Out", {0}, 1, {1}},
    };
    // clang-format on
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        startDrill(c.drill, int(c.scores.size()));
        int p = 0;
        // Counts up before the write because player slots start at 1.
        for (float s : c.scores) G.PlayerScore[++p] = s;
        EXPECT_EQ(PracticeWinner(), c.winner);
        EXPECT_EQ(PracticeRanking(), QList<int16>(c.ranking.begin(), c.ranking.end()));
    }
}

}  // namespace
