// The target lists of the Practice drills under the seeded random source.
#include <gtest/gtest.h>

#include <QSet>
#include <map>

#include "PracticeRulesDriver.h"
#include "core/SegmentCodes.h"
#include "games/practice/PracticeDrills.h"
#include "platform/Random.h"

using namespace practice_test;

namespace {

// The codes a player meets when he throws a whole game of a list drill, dart by dart.
QStringList throwWholeList(int player, int darts) {
    QStringList met;
    G.CurrentPlayer = int16(player);
    for (int d = 0; d < darts; ++d) {
        SelectPracticeTarget();
        // The list must not run out before the expected number of darts has been thrown.
        EXPECT_FALSE(PR.PracticeFinished) << "dart " << d + 1;
        met << TargetCode(CurrentTargetIndex());
        EXPECT_EQ(PR.ListMarks[PR.CurrentTarget], ListMark::Current);
        // A miss is enough, because MarkTargetUsed() takes the target out of the draw whatever the
        // dart hit.
        PracticeRules::decoded(QStringLiteral("M00"));
        ScorePracticeDart();
        MarkTargetUsed();
    }
    return met;
}

// The 45 targets are 20 singles, the doubles 11 to 20, the trebles 7 to 20 and the bull. At three
// darts a round that makes 15 rounds.
TEST_F(PracticeRules, OneDartOutListsItsFortyFiveTargetsAndEachPlayerMeetsEachOnce) {
    startDrill("1DartOut", 2);
    EXPECT_EQ(G.RoundsInGame, 15);
    QStringList list;
    for (int k = 1; k <= kOneDartOutTargets; ++k) list << TargetCode(PR.TargetList[k]);
    QStringList expected;
    for (int n = 1; n <= 20; ++n) expected << QStringLiteral("S%1").arg(n, 2, 10, QLatin1Char('0'));
    for (int n = 11; n <= 20; ++n) expected << QStringLiteral("D%1").arg(n);
    for (int n = 7; n <= 20; ++n) expected << QStringLiteral("T%1").arg(n, 2, 10, QLatin1Char('0'));
    expected << QStringLiteral("S25");
    EXPECT_EQ(list, expected);
    // The slot after the last target stays 0, which is no segment.
    EXPECT_EQ(PR.TargetList[46], 0);

    const QStringList first = throwWholeList(1, kOneDartOutTargets);
    const QStringList second = throwWholeList(2, kOneDartOutTargets);
    // Equal sets together with 45 darts thrown mean that no target came twice and none was left
    // out.
    EXPECT_EQ(QSet<QString>(first.begin(), first.end()), QSet<QString>(list.begin(), list.end()));
    EXPECT_EQ(first.size(), 45);
    EXPECT_EQ(QSet<QString>(second.begin(), second.end()).size(), 45);
    EXPECT_NE(first, second) << "each player draws his own order";
    EXPECT_NE(first, list) << "the draws are not in list order";

    // The 46th dart finds none left.
    G.CurrentPlayer = 1;
    // The end is found by the draw that fails, not by the dart that used the last target.
    SelectPracticeTarget();
    EXPECT_TRUE(PR.PracticeFinished);
}

// Twenty singles and the bull are 21 targets, exactly 7 rounds of three darts. Unlike 1 Dart Out,
// an empty list does not finish the drill here.
TEST_F(PracticeRules, SinglesListsTheSinglesAndTheBullAndNeverRunsOut) {
    startDrill("Singles", 2);
    EXPECT_EQ(G.RoundsInGame, 7);
    const QStringList met = throwWholeList(2, kSinglesTargets);
    QSet<QString> expected;
    for (int n = 1; n <= 20; ++n) expected << QStringLiteral("S%1").arg(n, 2, 10, QLatin1Char('0'));
    expected << QStringLiteral("S25");
    EXPECT_EQ(QSet<QString>(met.begin(), met.end()), expected);
    for (int k = 1; k <= kSinglesTargets; ++k) {
        EXPECT_TRUE(PR.TargetUsed(2, k));
        EXPECT_FALSE(PR.TargetUsed(1, k)) << "player 1 has his own targets";
    }
    G.CurrentPlayer = 2;
    const int16 last = PR.CurrentTarget;
    SelectPracticeTarget();
    EXPECT_FALSE(PR.PracticeFinished) << "Singles ends by its rounds";
    EXPECT_EQ(PR.CurrentTarget, last) << "nothing left to draw";
}

// Drawing a target does not use it; MarkTargetUsed() does that after scoring. A second draw
// without a scored dart therefore leaves the first target available, and the checks hold even if
// the same slot is drawn twice.
TEST_F(PracticeRules, ARepeatedDartDrawsAgainAndLeavesTheFirstTargetUnused) {
    startDrill("1DartOut");
    G.CurrentPlayer = 1;
    SelectPracticeTarget();
    const int16 first = PR.CurrentTarget;
    SelectPracticeTarget();  // after LEFT, RIGHT, UP, DOWN
    EXPECT_FALSE(PR.TargetUsed(1, first));
    EXPECT_EQ(PR.ListMarks[first], ListMark::Current) << "still marked as drawn";
}

// Rounds 1 to 3 take outs from 3 to 60, rounds 4 to 6 from 61 to 120, rounds 7 to 9 from 122 to
// 180. With 300 seeds, 8 players and 3 rounds, 7200 numbers fall in each band, enough to expect
// its ends to be reached.
TEST_F(PracticeRules, OutNumbersLieInTheirRoundsBandsAndNeverAre121) {
    std::map<int, std::pair<int, int>> seen;  // band -> lowest, highest
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        // Must come before startDrill(), which draws the out numbers while building the targets.
        kit::Random::seed(seed);
        startDrill("Random Out", 8);
        ASSERT_EQ(G.RoundsInGame, 9);
        for (int p = 1; p <= 8; ++p)
            for (int r = 1; r <= 9; ++r) {
                const int o = PR.PracticeTargets(p, r);
                ASSERT_NE(o, 121);
                ASSERT_TRUE(OutNumberFitsRound(o, r)) << "round " << r << " out " << o;
                // try_emplace keeps an existing pair, so the first number of a band sets both
                // ends. The references then widen the pair inside the map itself.
                auto& [lo, hi] = seen.try_emplace((r - 1) / 3, o, o).first->second;
                lo = std::min(lo, o);
                hi = std::max(hi, o);
            }
        EXPECT_EQ(PR.PracticeTargets(1, 10), 0);
    }
    // Three is the least that three darts can make, 1 + 1 + 1.
    EXPECT_GE(seen[0].first, 3);
    EXPECT_LE(seen[0].second, 60);
    EXPECT_GE(seen[1].first, 61);
    EXPECT_LE(seen[1].second, 120);
    EXPECT_GE(seen[2].first, 122);
    EXPECT_LE(seen[2].second, 180);
    EXPECT_LT(seen[0].first, 10) << "the low end of the first band is reached";
    EXPECT_GT(seen[2].second, 160) << "the high end of the last band is reached";
}

TEST_F(PracticeRules, OutNumberIsThreeSimulatedDartsDrawnNumberThenRing) {
    // 20 x 3, 20 x 3, 1 x 1 = 121 is refused in round 7; 20 x 3 three times = 180 is taken.
    const double draws[] = {19.5 / 20, 2.5 / 3, 19.5 / 20, 2.5 / 3, 0.0,       0.0,
                            19.5 / 20, 2.5 / 3, 19.5 / 20, 2.5 / 3, 19.5 / 20, 2.5 / 3};
    int next = 0;
    // The remainder keeps the index inside the array if more values are drawn than planned; the
    // count below then shows it.
    kit::Random::setSource([&] { return draws[next++ % 12]; });
    EXPECT_EQ(DrawOutNumber(7), 180);
    // Six draws for the refused 121 and six for the accepted 180, so a refusal throws all three
    // darts again.
    EXPECT_EQ(next, 12);
    // The source refers to locals of this test and must not outlive them.
    kit::Random::setSource({});
}

TEST_F(PracticeRules, PlimsysTargetsRunFromTheBullDownToOneAndRestartAtTheBull) {
    startDrill("Plimsy", 2);
    EXPECT_EQ(G.RoundsInGame, 30);
    turn(1, 1);
    QList<int> order;
    for (int i = 0; i < 21; ++i) {
        SelectPracticeTarget();
        order << PR.CurrentTarget;
        // Marked by hand, because the order of the targets is tested here without scoring a dart.
        PR.TargetUsed(1, PR.CurrentTarget) = true;
    }
    QList<int> expected = {21};
    for (int t = 20; t >= 1; --t) expected << t;
    EXPECT_EQ(order, expected);
    SelectPracticeTarget();
    EXPECT_TRUE(PR.PracticeFinished);

    // Also writes false below 15, so the result does not depend on what was marked before.
    for (int t = 1; t <= 21; ++t) PR.TargetUsed(2, t) = t >= 15;  // he stands at 14
    turn(1, 2);
    // Player 1's run has set the flag, which is shared by the players.
    PR.PracticeFinished = false;
    nextDart();
    EXPECT_EQ(PR.CurrentTarget, 14);
    EXPECT_EQ(G.TurnTotal, 15) << "the turn starts on the level he stands on";
}

// The names on screen differ from the stored codes, and a code given as a name maps to itself.
// Unknown text comes back unchanged and is no drill; the match is case-sensitive, so singles
// fails.
TEST_F(PracticeRules, DrillCodesAndTheirNames) {
    const struct {
        const char* shown;
        const char* code;
        bool drill;
    } cases[] = {
        {"Singles", "Singles", true},      {"1 Dart Out", "1DartOut", true},
        {"Bulls-Eye", "Bulleye", true},    {"Random Out", "Random Out", true},
        {"Plimsy's Game", "Plimsy", true}, {"Bulleye", "Bulleye", true},
        {"Plimsy", "Plimsy", true},        {"2 Dart Out", "2DartOut", false},
        {"3 Dart Out", "3DartOut", false}, {"1", "1", false},
        {"singles", "singles", false},     {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(PracticeDrillCode(QString::fromLatin1(c.shown)), QString::fromLatin1(c.code));
        EXPECT_EQ(IsPracticeDrill(QString::fromLatin1(c.code)), c.drill);
    }
    // A setting may hold a number instead of text. 1 is shown as 1 Dart Out, but 2 stays a bare 2,
    // and a stored Plimsy is shown by its code.
    EXPECT_EQ(PracticeDrillShown(Value(1.0)), QStringLiteral("1 Dart Out"));
    EXPECT_EQ(PracticeDrillShown(Value(2.0)), QStringLiteral("2"));
    EXPECT_EQ(PracticeDrillShown(Value(QStringLiteral("Plimsy"))), QStringLiteral("Plimsy"));
    EXPECT_EQ(PracticeDrillShown(Value(QStringLiteral("Random Out"))),
              QStringLiteral("Random Out"));
    // Segment indexes end with the two bulls, 61 and 62; an index outside the range gives an empty
    // code.
    EXPECT_EQ(TargetCode(61), QStringLiteral("S25"));
    EXPECT_EQ(TargetCode(62), QStringLiteral("D25"));
    EXPECT_EQ(TargetCode(0), QString());
    EXPECT_EQ(TargetCode(63), QString());
}

}  // namespace
