// Bermuda's rules over the shared state, without forms: round targets, which darts
// count, the crash, the finishing order and the undo's histories.
#include <gtest/gtest.h>

#include <QSet>

#include "core/GameHelpers.h"
#include "core/GameState.h"
#include "games/bermuda/RulesBermuda.h"
#include "games/x01/Undo01.h"
#include "platform/Random.h"
#include "support/CoreTest.h"

namespace {

using BermudaRules = testenv::CoreTest;

// Builds the record a throw would give from a ring letter and a number: T20 becomes multiplier 3,
// number 20 and 60 points. A letter other than S, D or T, as in M00, gives multiplier 0 and so 0
// points. The code must not be empty, since its first character is read unchecked.
DartRecord dart(const char* code) {
    DartRecord d;
    d.SegmentCode = QString::fromLatin1(code);
    const QChar ring = d.SegmentCode.at(0);
    d.Multiplier = ring == 'S' ? 1 : ring == 'D' ? 2 : ring == 'T' ? 3 : 0;
    d.Number = d.SegmentCode.mid(1).toInt();
    d.Points = d.Number * d.Multiplier;
    // With the double bull off S25 pays 50 instead of 25, so a test has to set G.DoubleBull before
    // it calls dart().
    if (d.SegmentCode == QLatin1String("S25") && !G.DoubleBull) d.Points = 50;
    d.KeyCode = 65;
    return d;
}

// G is not reset between the two passes, so the pass without the double bull also shows that
// SetBermudaTargets clears the 50 which the first pass left in round 13.
TEST_F(BermudaRules, StandardTargetsRoundByRoundWithAndWithoutTheDoubleBull) {
    // Slot 0 is padding, so that the index is the round. 22 and 33 are not board numbers: they
    // stand for any double and any treble.
    const int withBull[14] = {0, 12, 13, 14, 22, 15, 16, 17, 33, 18, 19, 20, 25, 50};
    for (bool doubleBull : {true, false}) {
        G.GameVariant = QStringLiteral("Standard");
        G.DoubleBull = doubleBull;
        SetBermudaTargets();
        EXPECT_EQ(G.RoundsInGame, doubleBull ? 13 : 12);
        for (int r = 1; r <= 13; ++r)
            EXPECT_EQ(G.NumberMap[r], r == 13 && !doubleBull ? 0 : withBull[r]) << "round " << r;
    }
}

TEST_F(BermudaRules, RandomTargetsAreNineDifferentNumbersAndKeepTheFixedRounds) {
    for (std::uint64_t seed : {1u, 7u, 20261217u, 99u}) {
        kit::Random::seed(seed);
        G.GameVariant = QStringLiteral("Random");
        G.DoubleBull = true;
        SetBermudaTargets();
        QSet<int> numbers;
        // The rounds whose target is drawn; 4, 8, 12 and 13 are left out because they keep 22, 33,
        // 25 and 50.
        for (int r : {1, 2, 3, 5, 6, 7, 9, 10, 11}) {
            EXPECT_GE(G.NumberMap[r], 1);
            EXPECT_LE(G.NumberMap[r], 20);
            numbers.insert(G.NumberMap[r]);
        }
        // A set drops duplicates, so a size of 9 means that no number was given to two rounds.
        EXPECT_EQ(numbers.size(), 9) << "seed " << seed;
        EXPECT_EQ(G.NumberMap[4], 22);
        EXPECT_EQ(G.NumberMap[8], 33);
        EXPECT_EQ(G.NumberMap[12], 25);
        EXPECT_EQ(G.NumberMap[13], 50);
    }
    // A number already taken is drawn again: here 1 comes up over and over, then the
    // draws climb 1, 2, 3, ...
    int calls = 0;
    // Ten draws of 0.0, then 0.05, 0.10 and so on. The comparison has already raised calls when
    // the other branch reads it, so the eleventh draw is (11 - 10) / 20 and not 0.
    kit::Random::setSource([&] { return calls++ < 10 ? 0.0 : ((calls - 10) % 20) / 20.0; });
    G.GameVariant = QStringLiteral("Random");
    SetBermudaTargets();
    // The source refers to the local calls, so it is taken out before the test returns; a later
    // draw through it would touch a dead variable.
    kit::Random::setSource({});
    // A 0 marks rounds 4 and 8, which are fixed and not compared here. They use up no number:
    // round 3 gets 3 and round 5 gets 4.
    const int expected[] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9};
    for (int r = 1; r <= 11; ++r) {
        if (expected[r - 1]) {
            EXPECT_EQ(G.NumberMap[r], expected[r - 1]) << "round " << r;
        }
    }
}

TEST_F(BermudaRules, WhichDartsCountInEachKindOfRound) {
    struct Case {
        int target;
        const char* code;
        bool doubleBull;
        int points;  // added to the score; 0 when the dart does not count
    };
    // The bull depends on the rule in force: at target 25, S25 adds 25 with the double bull and 50
    // without it. At 22 a D25 counts as a double while S25 adds nothing.
    const Case cases[] = {
        {14, "T14", true, 42}, {14, "S14", true, 14},  {14, "D14", true, 28}, {14, "T20", true, 0},
        {14, "M00", true, 0},  {22, "D05", true, 10},  {22, "D25", true, 50}, {22, "S25", true, 0},
        {22, "T05", true, 0},  {33, "T19", true, 57},  {33, "D19", true, 0},  {25, "S25", true, 25},
        {25, "D25", true, 50}, {25, "S25", false, 50}, {25, "T20", true, 0},  {50, "D25", true, 50},
        {50, "S25", true, 0},  {50, "D20", true, 0},   {0, "T20", true, 0},
    };
    for (const Case& c : cases) {
        resetGameState();
        G.DoubleBull = c.doubleBull;
        G.NumPlayers = 1;
        G.CurrentPlayer = 1;
        G.RoundNumber = 5;
        G.DartNumber = 2;
        // The target is written straight into the round's slot, so each kind of round can be tried
        // in round 5 without SetBermudaTargets.
        G.NumberMap[5] = int16(c.target);
        // Score and turn total start above 0 and differ, so a dart that overwrote one or mixed up
        // the two would show: T14 at 14 must give 142 and 49.
        G.PlayerScore[1] = 100;
        G.TurnTotal = 7;
        G.DartInput = dart(c.code);
        ScoreBermudaDart();
        SCOPED_TRACE(QStringLiteral("%1 at %2")
                         .arg(QString::fromLatin1(c.code))
                         .arg(c.target)
                         .toStdString());
        EXPECT_EQ(G.PlayerScore[1], 100 + c.points);
        EXPECT_EQ(G.TurnTotal, 7 + c.points);
        // The histories are filled for a dart that does not count as well, with the unchanged 100
        // and 7.
        EXPECT_EQ(G.ScoreHist(5, 1, 2), 100 + c.points);
        EXPECT_EQ(G.TurnTotalHist(5, 1, 2), 7 + c.points);
    }
}

TEST_F(BermudaRules, ACrashHalvesTheScoreRoundingUp) {
    // An odd score rounds up, 18.5 to 19 for 37, so 1 stays 1 and a crash does not bring a player
    // with points down to 0.
    const int cases[][2] = {{37, 19}, {36, 18}, {1, 1}, {0, 0}, {2, 1}, {3, 2}, {1999, 1000}};
    for (const auto& c : cases) EXPECT_EQ(BermudaCrashScore(c[0]), c[1]) << c[0];

    // The halved score is the history of the dart that ended the turn; 0 writes nothing.
    G.CurrentPlayer = 2;
    G.RoundNumber = 3;
    G.DartNumber = 3;
    G.PlayerScore[2] = 37;
    G.ScoreHist(3, 2, 3) = 37;
    CrashBermudaScore();
    EXPECT_EQ(G.PlayerScore[2], 19);
    EXPECT_EQ(G.ScoreHist(3, 2, 3), 19);
    G.PlayerScore[2] = 0;
    // The 5 is planted: it differs from the score, so a write made by a crash from 0 would replace
    // it.
    G.ScoreHist(3, 2, 3) = 5;
    CrashBermudaScore();
    EXPECT_EQ(G.ScoreHist(3, 2, 3), 5);
}

TEST_F(BermudaRules, TheRankingPlacesEveryScoreAndTiesGoToTheLowerPlayer) {
    struct Case {
        std::vector<float> scores;
        int winner;
        QStringList ranked;
    };
    const Case cases[] = {
        {{300, 450, 450, 10}, 2, {"B", "C", "A", "D"}},
        {{1200, 999, 1001}, 1, {"A", "C", "B"}},  // above 1000 still placed
        {{0, 0}, 1, {"A", "B"}},
        {{77}, 1, {"A"}},
    };
    for (const Case& c : cases) {
        resetGameState();
        G.NumPlayers = int16(c.scores.size());
        for (int p = 1; p <= G.NumPlayers; ++p) {
            G.PlayerName[p] = QString(QChar('A' + p - 1));
            G.PlayerScore[p] = c.scores[std::size_t(p - 1)];
        }
        // Stands for an entry left by an earlier game, which the ranking has to overwrite.
        G.NextGameOrder[1] = QStringLiteral("stale");
        EXPECT_EQ(BermudaWinner(), c.winner);
        RankBermudaPlayers();
        for (int i = 1; i <= G.NumPlayers; ++i) {
            EXPECT_EQ(G.RankedNames[i], c.ranked[i - 1]) << i;
            // The next game's order is the ranking turned round, lowest score first: D, A, C, B in
            // the first case.
            EXPECT_EQ(G.NextGameOrder[i], c.ranked[G.NumPlayers - i]) << "reversed, " << i;
        }
    }
}

// A short game played through the rules: three players, round 1 and 2, then undo.
class BermudaUndoRules : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        G.NumPlayers = 3;
        G.GameVariant = QStringLiteral("Standard");
        G.DoubleBull = true;
        SetBermudaTargets();
    }
    // Plays one turn of `codes` for CurrentPlayer in RoundNumber, crash included; "SKIP"
    // ends it as the board's button does.
    static void turn(std::initializer_list<const char*> codes) {
        G.TurnTotal = 0;
        G.DartNumber = 0;
        for (const char* c : codes) {
            // Raised before the dart is scored, since darts count from 1 and the text history is
            // filed under this number.
            ++G.DartNumber;
            if (QLatin1String(c) == QLatin1String("SKIP")) {
                FillSkippedDarts();
                break;
            }
            G.DartInput = dart(c);
            G.DartTextHist(G.RoundNumber, G.CurrentPlayer, G.DartNumber) = QString::fromLatin1(c);
            ScoreBermudaDart();
        }
        // Tested after the last dart, because the crash rewrites the history of the dart that
        // G.DartNumber names.
        if (G.TurnTotal == 0) CrashBermudaScore();
    }
    // Sets the place where a turn is played or an undo starts. For an undo, dart is the one
    // awaited, so 1 means the player has not thrown yet.
    static void at(int round, int player, int dart) {
        G.RoundNumber = int16(round);
        G.CurrentPlayer = int16(player);
        G.DartNumber = int16(dart);
    }
};

TEST_F(BermudaUndoRules, EachLeftGoesBackOneDartAcrossTurnsAndRounds) {
    // Round 1 (12s): A 12, a miss and 36 with his third dart, B crashes from 0, C 24.
    // Round 2 (13s): A 13, B 13 with his second dart; C has not thrown.
    at(1, 1, 0), turn({"S12", "M00", "T12"});
    at(1, 2, 0), turn({"M00", "S05", "T20"});
    at(1, 3, 0), turn({"D12", "S01", "S01"});
    at(2, 1, 0), turn({"S13", "M00", "M00"});
    at(2, 2, 0), turn({"S01", "S13", "S01"});
    // 12 + 36 from round 1 and 13 from round 2.
    EXPECT_EQ(G.PlayerScore[1], 61);
    EXPECT_EQ(G.PlayerScore[2], 13);
    at(3, 1, 0), turn({"M00", "SKIP"});  // round 3 (14s): A crashes, 61 becomes 31
    EXPECT_EQ(G.PlayerScore[1], 31);

    // round, player and dartIn are the place before the undo, the Out fields the place after it.
    // score belongs to playerOut, whose dart is taken back.
    struct Step {
        const char* what;
        int round, player, dartIn;
        bool changed;
        int roundOut, playerOut, dartOut, score, turnTotal;
    };
    G.PlayerScore[3] = 24;
    // The steps run in turn on the same state, so an undone score must come from the histories and
    // not from the current score: the second step leaves A on 0 and the third still expects 12.
    const Step steps[] = {
        {"nothing thrown in the game", 1, 1, 1, false, 1, 1, 1, 31, 0},
        {"after round 1's first dart: back to 0", 1, 1, 2, true, 1, 1, 1, 0, 0},
        {"two darts of round 1: after the first", 1, 1, 3, true, 1, 1, 2, 12, 12},
        {"a new turn: the previous player's third dart", 2, 3, 1, true, 2, 2, 3, 13, 13},
        {"the third dart awaited: the second's points come off", 2, 2, 3, true, 2, 2, 2, 0, 0},
        {"player 1's turn: the last player of the round before", 2, 1, 1, true, 1, 3, 3, 24, 24},
        {"one dart into round 2: A's score after round 1", 2, 1, 2, true, 2, 1, 1, 48, 0},
        {"into a turn that SKIP crashed: the score before the halving", 3, 2, 1, true, 3, 1, 3,
         61, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        at(s.round, s.player, s.dartIn);
        // A wrong value that the undo has to replace. The total is not compared where nothing
        // could be undone.
        G.TurnTotal = 99;
        const BermudaUndo u = UndoBermudaDartState();
        EXPECT_EQ(u.changed, s.changed);
        EXPECT_EQ(G.RoundNumber, s.roundOut);
        EXPECT_EQ(G.CurrentPlayer, s.playerOut);
        EXPECT_EQ(G.DartNumber, s.dartOut);
        EXPECT_EQ(G.PlayerScore[s.playerOut], s.score);
        if (s.changed) {
            EXPECT_EQ(G.TurnTotal, s.turnTotal);
        }
    }
}

TEST_F(BermudaUndoRules, UndoingIntoACrashedTurnGivesBackTheScoreBeforeTheHalving) {
    at(1, 1, 0), turn({"S12", "S12", "S12"});
    at(1, 2, 0), turn({"S12"});
    at(1, 3, 0), turn({"S12"});
    at(2, 1, 0), turn({"S20", "M00", "S01"});  // crash: 36 becomes 18
    EXPECT_EQ(G.PlayerScore[1], 18);
    at(2, 2, 1);
    UndoBermudaDartState();
    EXPECT_EQ(G.CurrentPlayer, 1);
    EXPECT_EQ(G.DartNumber, 3);
    // The score stored after A's second dart comes back. Doubling 18 would happen to give the same
    // here, but not after an odd score: 61 is halved to 31.
    EXPECT_EQ(G.PlayerScore[1], 36);
    EXPECT_EQ(G.TurnTotal, 0);
}

TEST_F(BermudaUndoRules, ASkippedCrashTakenBackAndThrownAgainHalvesOnce) {
    for (const char* skipAfter : {"", "M00"}) {
        SCOPED_TRACE(skipAfter);
        // The state carries over between the passes, so A's 18 from the first one is cleared
        // before T12 brings him to 36 again.
        G.PlayerScore[1] = 0;
        at(1, 1, 0), turn({"T12"});
        at(2, 1, 0);
        if (*skipAfter)
            turn({skipAfter, "SKIP"});
        else
            turn({"SKIP"});
        EXPECT_EQ(G.PlayerScore[1], 18);
        at(2, 2, 1);
        UndoBermudaDartState();
        ASSERT_EQ(G.DartNumber, 3);
        EXPECT_EQ(G.PlayerScore[1], 36);
        // The third dart thrown again misses: the turn crashes once.
        G.DartInput = dart("M00");
        ScoreBermudaDart();
        // Had the undo left the halved 18 in place, this second crash would make it 9.
        if (G.TurnTotal == 0) CrashBermudaScore();
        EXPECT_EQ(G.PlayerScore[1], 18);
    }
}

TEST_F(BermudaRules, DartTextsLiveAndFromTheHistory) {
    // The live text takes the number beside the code and leaves a 0 out on a miss or an unknown
    // code, hence the leading space.
    const struct {
        int number;
        const char* code;
        const char* text;
    } live[] = {{20, "T20", "20 TRIPLE"}, {25, "D25", "BULL DOUBLE"}, {25, "S25", "BULL SINGLE"},
                {0, "M00", " MISSED"},    {5, "S05", "5 SINGLE"},     {0, "TOGGLE", " PROBLEM"}};
    for (const auto& c : live)
        EXPECT_EQ(BermudaDartText(c.number, QString::fromLatin1(c.code)).toStdString(), c.text);
    // The history has just the stored code. A miss shows its 0 here, a bare 0 reads as a miss too,
    // and the leading zero of D05 is dropped.
    const struct {
        const char* stored;
        const char* text;
    } stored[] = {{"T20", "20 TRIPLE"},
                  {"S25", "BULL SINGLE"},
                  {"M00", "0 MISSED"},
                  {"0", "0 MISSED"},
                  {"D05", "5 DOUBLE"}};
    for (const auto& c : stored)
        EXPECT_EQ(BermudaHistoryDartText(QString::fromLatin1(c.stored)).toStdString(), c.text);
}

}  // namespace
