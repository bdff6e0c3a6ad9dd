/*
 * Checks the Cricket rules one position at a time, working on the global game state G through the
 * driver's helpers. A test starts a game, plants marks, scores or flags straight into G, begins a
 * turn and throws darts by segment code, then compares G with hand-worked values. Starting a game
 * resets it, so anything planted has to come after startGame. Planted values bypass the rules:
 * closed numbers, eliminations and the winner are worked out only when a dart is thrown or the
 * rule is called directly. The later tests walk darts back through the recorded history and rank
 * the players at the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "RulesDriver.h"
#include "games/cricket/GameEndCricket.h"
#include "games/cricket/HistoryCricket.h"
#include "platform/Random.h"
#include "support/CoreTest.h"

using namespace cricket_test;

namespace {

class CricketRules : public testenv::CoreTest {
protected:
    // Three players, cut-throat with elimination: player 1 is one mark on 20 short of
    // closing everything, with 40 points; player 2 has 20 and player 3 has 60.
    static Options startEliminationGame() {
        // The options are handed back so that a test can change one of them and start a second
        // game with the same players.
        Options o;
        o.players = 3;
        o.cutThroat = true;
        o.elimination = true;
        startGame(o);
        closeAll(1);
        // This has to follow closeAll, which puts three marks on every slot from 15 to 21; here 20
        // alone drops back to two.
        setMarks(1, {{20, 2}});
        // The scores are only planted: nobody is eliminated until the first dart runs the
        // elimination step.
        G.PlayerScore[1] = 40;
        G.PlayerScore[2] = 20;
        G.PlayerScore[3] = 60;
        return o;
    }
};

// -- marks and points ------------------------------------------------------------------------

struct DartCase {
    // Names the row in a failure message through SCOPED_TRACE.
    const char* name;
    Options options;
    std::initializer_list<std::pair<int, int>> thrower;   // player 1's marks before
    std::initializer_list<std::pair<int, int>> opponent;  // player 2's marks before
    // A letter for the multiplier (S, D, T, or M for a miss) and the board number. The bull is 25
    // here but slot 21 in the marks.
    const char* code;
    int slot;        // the slot the dart is on
    int marksAfter;  // player 1's marks on it afterwards
    int thrower_points;
    int opponent_points;
    // What dart() returns. A dart can count without bringing points, as when it only adds marks.
    bool counted;
    // Only marks that go towards closing the number. T19 on two marks gives 1 here, and the two
    // marks left over become 2 x 19 = 38 points instead.
    int dartMarks;
};

TEST_F(CricketRules, MarksAndPointsOfOneDart) {
    Options regular;
    Options doubleBull;
    // With this option the inner bull is two marks of 25 each, so D25 on two marks closes the bull
    // with one and scores 25 with the other. Without it either bull is a single mark, worth 50
    // once closed.
    doubleBull.doubleBull = true;
    // clang-format off
    const DartCase cases[] = {
        {"single on an open number", regular, {}, {}, "S20", 20, 1, 0, 0, true, 1},
        {"double on an open number", regular, {{20, 1}}, {}, "D20", 20, 3, 0, 0, true, 2},
        {"treble closes without points", regular, {}, {}, "T20", 20, 3, 0, 0, true, 3},
        {"treble: one closing mark, two extra", regular, {{19, 2}}, {}, "T19", 19, 3, 38, 0, true, 1},
        {"treble closing a number the others closed", regular, {{19, 2}}, {{19, 3}}, "T19", 19, 3, 0, 0, true, 1},
        {"both closed: nothing counts", regular, {{20, 3}}, {{20, 3}}, "T20", 20, 3, 0, 0, false, 0},
        {"closed by the thrower only", regular, {{18, 3}}, {{18, 1}}, "D18", 18, 3, 36, 0, true, 0},
        {"a number below 15", regular, {}, {}, "T14", 14, 0, 0, 0, false, 0},
        {"a miss", regular, {}, {}, "M00", 0, 0, 0, 0, false, 0},
        {"outer bull, one mark", regular, {}, {}, "S25", 21, 1, 0, 0, true, 1},
        {"inner bull without double bull: one mark", regular, {}, {}, "D25", 21, 1, 0, 0, true, 1},
        {"inner bull on a closed bull: 50", regular, {{21, 3}}, {}, "D25", 21, 3, 50, 0, true, 0},
        {"outer bull on a closed bull: 50", regular, {{21, 3}}, {}, "S25", 21, 3, 50, 0, true, 0},
        {"double bull: inner is two marks", doubleBull, {}, {}, "D25", 21, 2, 0, 0, true, 2},
        {"double bull: inner on closed, 50", doubleBull, {{21, 3}}, {}, "D25", 21, 3, 50, 0, true, 0},
        {"double bull: outer on closed, 25", doubleBull, {{21, 3}}, {}, "S25", 21, 3, 25, 0, true, 0},
        {"double bull: closing mark plus 25", doubleBull, {{21, 2}}, {}, "D25", 21, 3, 25, 0, true, 1},
    };
    // clang-format on
    for (const DartCase& c : cases) {
        SCOPED_TRACE(c.name);
        startGame(c.options);
        setMarks(1, c.thrower);
        setMarks(2, c.opponent);
        // dart() refreshes the closed numbers only after scoring, so the planted marks need this
        // call for the dart to meet them as it would in play.
        UpdateClosedNumbers();
        turn(1, 1);
        EXPECT_EQ(dart(c.code), c.counted);
        // The rows on 14 and on a miss have no target slot, so their marks are not looked up.
        if (c.slot >= 15) {
            EXPECT_EQ(G.Marks(1, c.slot), c.marksAfter);
        }
        EXPECT_EQ(G.PlayerScore[1], c.thrower_points);
        EXPECT_EQ(G.PlayerScore[2], c.opponent_points);
        EXPECT_EQ(G.DartMarks[1], c.dartMarks);
        EXPECT_EQ(stat(1, 5), c.dartMarks) << "the marks statistic";
    }
}

// Player 3 has closed 20 and is spared, while player 2 is open and collects 20 for the single and
// 60 for the treble, 80 in all.
TEST_F(CricketRules, CutThroatGivesThePointsToEveryOpenOpponent) {
    Options o;
    o.players = 3;
    o.cutThroat = true;
    startGame(o);
    setMarks(1, {{20, 3}});
    setMarks(3, {{20, 3}});
    turn(1, 1);
    dart("S20");
    EXPECT_EQ(G.PlayerScore[1], 0);
    EXPECT_EQ(G.PlayerScore[2], 20);
    EXPECT_EQ(G.PlayerScore[3], 0);
    dart("T20");
    EXPECT_EQ(G.PlayerScore[2], 80);
}

TEST_F(CricketRules, TeamPlayScoresForTheTeamAgainstTheOpponents) {
    // Cut-throat: points go to open opponents, never to the partner (3).
    Options o;
    o.players = 4;
    o.team = true;
    o.cutThroat = true;
    startGame(o);
    // Partners sit two apart, 1 with 3 and 2 with 4. With 20 closed by 1 and 4, both 2 and 3 are
    // open, but only 2 is an opponent and takes the points.
    setMarks(1, {{20, 3}});
    setMarks(4, {{20, 3}});
    turn(1, 1);
    dart("S20");
    EXPECT_EQ(G.PlayerScore[2], 20);
    EXPECT_EQ(G.PlayerScore[3], 0);
    EXPECT_EQ(G.PlayerScore[4], 0);

    // Standard: no points once both opponents have closed, though the partner has not;
    // points again as soon as one of them is open.
    const struct {
        // Each player takes a turn as thrower, so the partner is looked up from both ends of both
        // teams.
        int thrower, partner, opponent1, opponent2;
    } pairs[] = {{1, 3, 2, 4}, {2, 4, 1, 3}, {3, 1, 2, 4}, {4, 2, 1, 3}};
    o.cutThroat = false;
    for (const auto& c : pairs) {
        SCOPED_TRACE(c.thrower);
        startGame(o);
        setMarks(c.thrower, {{19, 3}});
        setMarks(c.opponent1, {{19, 3}});
        setMarks(c.opponent2, {{19, 3}});
        turn(1, c.thrower);
        EXPECT_EQ(G.CricketPartner, c.partner);
        // The treble brings no points, yet it counts: the partner has no mark on 19, so the number
        // is still open in the game.
        EXPECT_TRUE(dart("T19"));
        EXPECT_EQ(G.PlayerScore[c.thrower], 0);
        EXPECT_FALSE(G.NumberClosed[19]);
        for (int open : {c.opponent1, c.opponent2}) {
            setMarks(open, {{19, 2}});
            dart("S19");
            EXPECT_EQ(G.PlayerScore[c.thrower], 19) << "opponent " << open << " open";
            // Puts the position back for the other opponent: closed again, no points, and one dart
            // thrown, so both are tried with the same second dart of the turn. Left standing, the
            // score would read 38 the second time.
            setMarks(open, {{19, 3}});
            G.PlayerScore[c.thrower] = 0;
            G.DartNumber = 1;
        }
    }
}

TEST_F(CricketRules, MasterCricketScoresOnClosedNumbersOnlyOnceAllAreClosed) {
    Options o;
    o.master = true;
    startGame(o);
    // Everything but 20 is closed, so S19 falls on a closed number too early and does not count,
    // though player 2 is open on 19.
    setMarks(1, {{15, 3}, {16, 3}, {17, 3}, {18, 3}, {19, 3}, {21, 3}});
    turn(1, 1);
    EXPECT_FALSE(dart("S19"));
    EXPECT_EQ(G.PlayerScore[1], 0);
    // The extra marks of the dart that closes a number score all the same.
    setMarks(1, {{20, 1}});
    // Two of the three marks close 20 and the third scores 20. That dart also closes the last
    // number, so the next S19 scores and makes 39.
    EXPECT_TRUE(dart("T20"));
    EXPECT_EQ(G.PlayerScore[1], 20);
    EXPECT_TRUE(dart("S19"));
    EXPECT_EQ(G.PlayerScore[1], 39);
}

TEST_F(CricketRules, EliminationStopsAPlayerGivingPointsAndPassesHimOver) {
    startEliminationGame();
    turn(1, 1);
    dart("S20");  // player 1 closes everything with 40
    // Having closed everything with 40, player 1 sets the limit: 60 lies above it and puts player
    // 3 out, 20 lies below it and keeps player 2 in.
    EXPECT_TRUE(G.Eliminated[3]);
    EXPECT_FALSE(G.Eliminated[2]);
    EXPECT_FALSE(G.WinnerFound) << "player 2 has fewer points";
    EXPECT_EQ(G.LowestClosedScore, 40);

    // The eliminated player's darts still mark, but give nobody points.
    turn(1, 3);
    setMarks(3, {{19, 3}});
    // Player 2 has no marks on 19 and would take 57 points if the thrower were still in the game.
    dart("T19");
    EXPECT_EQ(G.PlayerScore[1], 40);
    EXPECT_EQ(G.PlayerScore[2], 20);
    // Elimination alone does not cost a player his turns; he is passed over once he has closed
    // everything as well.
    EXPECT_FALSE(IsPassedOver(3));
    closeAll(3);
    EXPECT_TRUE(IsPassedOver(3));
}

// -- Wild Card and Shuffle -----------------------------------------------------------------

std::set<int> targets() {
    // A set drops duplicates, so six entries mean that the six slots hold six different numbers.
    std::set<int> numbers;
    for (int s = 15; s <= 20; ++s) numbers.insert(G.NumberMap[s]);
    return numbers;
}

TEST_F(CricketRules, WildCardAndShuffleDrawSixDistinctNewTargetsEveryTurn) {
    for (const char* variant : {"Wild Card", "Shuffle"}) {
        SCOPED_TRACE(variant);
        Options o;
        o.variant = variant;
        startGame(o);
        kit::Random::seed(7);
        // Fixing slot 17 on 3 before the first draw also tests the other slots: if one of them
        // drew 3, fewer than six distinct targets would be left.
        G.NumberFixed[17] = true;
        G.NumberMap[17] = 3;
        for (int t = 1; t <= 40; ++t) {
            // A copy, because the turn about to begin redraws the map in place.
            Arr<int16, 21> before = G.NumberMap;
            // Turns alternate between two players: t = 1 is round 1, player 1; t = 2 is round 1,
            // player 2; t = 3 is round 2, player 1. Forty turns make twenty rounds.
            turn((t + 1) / 2, 2 - t % 2);
            const std::set<int> now = targets();
            ASSERT_EQ(now.size(), 6u);
            for (int n : now) ASSERT_TRUE(n >= 1 && n <= 20);
            EXPECT_EQ(G.NumberMap[17], 3) << "a fixed slot keeps its number";
            for (int s : {15, 16, 18, 19, 20}) {
                // Before the first turn the map does not come from a draw, so there is no earlier
                // target to move away from.
                if (t > 1) {
                    EXPECT_NE(G.NumberMap[s], before[s]) << "a slot drawn anew moves";
                }
                EXPECT_EQ(G.NumberMapHist(G.RoundNumber, G.CurrentPlayer, s), G.NumberMap[s]);
            }
            EXPECT_EQ(G.NumberMap[21], 21);
        }
    }
    // The same seed draws the same targets.
    Options o;
    o.variant = "Shuffle";
    startGame(o);
    // A draw depends on the numbers it replaces, since a slot must move. Both runs therefore start
    // from the same empty map as well as the same seed.
    G.NumberMap = Arr<int16, 21>{};
    kit::Random::seed(99);
    turn(1, 1);
    const Arr<int16, 21> first = G.NumberMap;
    startGame(o);
    G.NumberMap = Arr<int16, 21>{};
    kit::Random::seed(99);
    turn(1, 1);
    EXPECT_TRUE(G.NumberMap == first);

    startGame(Options{});
    turn(1, 1);
    for (int s = 15; s <= 21; ++s) EXPECT_EQ(G.NumberMap[s], s);
}

TEST_F(CricketRules, BoardNumbersMapToTheirSlotsForTheTurn) {
    Options o;
    o.variant = "Wild Card";
    startGame(o);
    turn(1, 1);
    // Replaces the random draw with known targets: slot 15 holds 1 and slot 20 holds 6.
    for (int s = 15; s <= 20; ++s) G.NumberMap[s] = int16(s - 14);  // 1..6
    struct {
        int number, slot;
        bool fixes;
        // clang-format off
    } cases[] = {{1, 15, true}, {6, 20, true}, {7, 7, false}, {17, 14, false}, {21, 21, false}, {0, 0, false}};
    // clang-format on
    for (auto c : cases) {
        // A hit on a target fixes its slot, so the flags are cleared for each row to show only its
        // own effect.
        G.NumberFixed.fill(false);
        G.DartInput.Number = c.number;
        MapCricketNumber();
        // 17 is no target here but would pass for slot 17, so it becomes 14, below the scoring
        // slots. 7, 21 and 0 cannot be mistaken for slots 15 to 20 and stay as they are.
        EXPECT_EQ(G.DartInput.Number, c.slot) << c.number;
        if (c.slot >= 15 && c.slot <= 20) {
            EXPECT_EQ(G.NumberFixed[c.slot], c.fixes);
        }
    }
    // A Wild Card number, once hit, stays for the rest of the game; its points are the
    // board number's.
    G.Marks(1, 16) = 3;
    // Slot 16 holds the number 2 and is already closed by the thrower, so the double scores 2 x 2
    // = 4, not 32.
    dart("D2");
    EXPECT_TRUE(G.NumberFixed[16]);
    EXPECT_EQ(G.PlayerScore[1], 4);
    dart("S20");  // 20 is no target this turn
    EXPECT_EQ(G.DartInput.Number, 14);
    EXPECT_EQ(G.PlayerScore[1], 4);
    turn(1, 2);
    EXPECT_EQ(G.NumberMap[16], 2);

    // Shuffle keeps a number only while everybody has closed it.
    o.variant = "Shuffle";
    startGame(o);
    turn(1, 1);
    const int n16 = G.NumberMap[16];
    G.DartInput.Number = n16;
    MapCricketNumber();
    // Unlike in Wild Card, the hit alone does not fix the slot; that happens below, when both
    // players have three marks and the closed numbers are refreshed.
    EXPECT_FALSE(G.NumberFixed[16]);
    G.Marks(1, 16) = 3;
    G.Marks(2, 16) = 3;
    UpdateClosedNumbers();
    EXPECT_TRUE(G.NumberFixed[16]);
    turn(1, 2);
    EXPECT_EQ(G.NumberMap[16], n16);
}

// -- the winner ----------------------------------------------------------------------------

TEST_F(CricketRules, WinnerTest) {
    struct Case {
        const char* name;
        Options options;
        // Both lists count from 0, so player p is found at p - 1.
        std::vector<bool> closedAll;
        std::vector<float> scores;
        int winner;  // 0: none
    };
    Options ct;
    ct.players = 3;
    ct.cutThroat = true;
    Options three;
    three.players = 3;
    Options team;
    team.players = 4;
    team.team = true;
    Options one;
    one.players = 1;
    // Teams are compared by their sums. In the first cut-throat team row players 2 and 4 have 0 +
    // 40 against 30 + 0, so closing is not enough; in the second they have 0 + 10 against 30 + 20
    // and win.
    Options ctTeam = team;
    ctTeam.cutThroat = true;
    // clang-format off
    const Case cases[] = {
        {"nobody closed everything", Options{}, {false, false}, {100, 0}, 0},
        {"closed and ahead", Options{}, {false, true}, {10, 20}, 2},
        {"closed but behind", Options{}, {true, false}, {10, 20}, 0},
        {"a tie goes to the lower number", three, {false, true, true}, {0, 30, 30}, 2},
        {"cut-throat: lowest wins", ct, {false, true, false}, {40, 20, 20}, 2},
        {"cut-throat: closed but higher", ct, {true, false, false}, {40, 20, 60}, 0},
        {"one player closes", one, {true}, {0}, 1},
        {"team behind though best alone", team, {true, false, false, false}, {50, 40, 0, 30}, 0},
        {"team ahead", team, {false, true, false, false}, {30, 40, 0, 30}, 2},
        {"cut-throat team: more together", ctTeam, {false, true, false, false}, {30, 0, 0, 40}, 0},
        {"cut-throat team: less together", ctTeam, {false, true, false, false}, {30, 0, 20, 10}, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame(c.options);
        for (int p = 1; p <= c.options.players; ++p) {
            if (c.closedAll[p - 1]) closeAll(p);
            G.PlayerScore[p] = c.scores[p - 1];
        }
        // The check leaves the winner in CurrentPlayer, so starting from 1 shows that it moves to
        // player 2 where he wins.
        G.CurrentPlayer = 1;
        CheckCricketWinner();
        EXPECT_EQ(G.WinnerFound, c.winner != 0);
        if (c.winner) {
            EXPECT_EQ(G.CurrentPlayer, c.winner);
        }
    }
}

// -- undo and skip -------------------------------------------------------------------------

TEST_F(CricketRules, UndoWalksBackDartByDartAcrossTurnsAndRounds) {
    startGame(Options{});
    turn(1, 1);
    EXPECT_EQ(undo(), CricketUndo::Nothing) << "nothing before the first dart";
    EXPECT_EQ(G.DartNumber, 0);
    dart("T20");
    dart("S19");
    dart("M00");
    turn(1, 2);
    dart("S18");
    dart("S18");
    dart("S18");
    turn(2, 1);
    // Player 1 closed 20 in round 1 and player 2 has no mark on it, so the whole treble scores and
    // adds nothing to the turn's marks.
    dart("T20");  // 60
    EXPECT_EQ(G.PlayerScore[1], 60);

    EXPECT_EQ(undo(), CricketUndo::SameTurn);
    EXPECT_EQ(G.PlayerScore[1], 0);
    EXPECT_EQ(G.Marks(1, 20), 3);
    EXPECT_EQ(G.DartMarks[1], 0);
    // Round 2 has no darts left, so this undo crosses into player 2's turn and takes back his
    // third S18.
    EXPECT_EQ(undo(), CricketUndo::PreviousTurn);
    EXPECT_EQ(G.RoundNumber, 1);
    EXPECT_EQ(G.CurrentPlayer, 2);
    EXPECT_EQ(G.DartNumber, 2) << "dart 3 is awaited";
    EXPECT_EQ(G.Marks(2, 18), 2);
    EXPECT_FALSE(G.NumberClosed[18]);
    EXPECT_EQ(G.DartMarks[1] + G.DartMarks[2], 2) << "the turn's marks are counted again";
    undo();
    undo();
    EXPECT_EQ(G.Marks(2, 18), 0);
    // Both remaining S18 are gone, so the undo crosses again and removes player 1's miss, which
    // leaves his marks alone.
    EXPECT_EQ(undo(), CricketUndo::PreviousTurn);
    EXPECT_EQ(G.CurrentPlayer, 1);
    EXPECT_EQ(G.Marks(1, 19), 1);
    EXPECT_EQ(G.Marks(1, 20), 3);
    undo();
    undo();
    EXPECT_EQ(G.Marks(1, 20), 0);
    EXPECT_EQ(undo(), CricketUndo::Nothing);

    // Everything the darts counted is taken back with them.
    EXPECT_EQ(stat(1, 2), 0);
    EXPECT_EQ(stat(1, 5), 0);
    EXPECT_EQ(stat(2, 5), 0);
    // T20 and S19 made four marks, enough for turn() to count a big turn, and going back into that
    // turn must uncount it.
    EXPECT_EQ(stat(1, 6), 0);
}

TEST_F(CricketRules, UndoGivesCutThroatPointsBackAndTakesBackAnElimination) {
    Options o = startEliminationGame();
    turn(1, 1);
    // The miss makes S20 the second dart, so the undo stays within the turn; the second half below
    // covers a first dart.
    dart("M00");
    dart("S20");
    ASSERT_TRUE(G.Eliminated[3]);
    undo();
    EXPECT_FALSE(G.Eliminated[3]) << "the dart that eliminated him is gone";
    // With 20 back at two marks nobody has closed everything, and 999 stands for no limit.
    EXPECT_EQ(G.LowestClosedScore, 999);
    EXPECT_EQ(G.Marks(1, 20), 2);

    // Taking back the first dart of a turn takes its points off the opponents again.
    o.elimination = false;
    startGame(o);
    setMarks(1, {{20, 3}});
    turn(1, 1);
    dart("T20");
    EXPECT_EQ(G.PlayerScore[2], 60);
    EXPECT_EQ(G.PlayerScore[3], 60);
    undo();
    EXPECT_EQ(G.PlayerScore[2], 0);
    EXPECT_EQ(G.PlayerScore[3], 0);
}

TEST_F(CricketRules, UndoIntoAnEarlierTurnKeepsNumbersOthersClosedSince) {
    startGame(Options{});
    turn(1, 1);
    dart("T20");
    dart("M00");
    dart("M00");
    turn(1, 2);
    dart("T20");  // closes 20 for everybody
    dart("M00");
    dart("M00");
    turn(2, 1);
    // The first dart of a turn has no earlier dart in that turn to return to. Player 1's own last
    // position, after round 1, dates from before player 2 closed 20, so restoring from it alone
    // would reopen the number.
    dart("S19");
    ASSERT_TRUE(G.NumberClosed[20]);
    undo();
    EXPECT_TRUE(G.NumberClosed[20]) << "player 2 closed it after player 1's last turn";
    EXPECT_EQ(G.Marks(1, 19), 0);
}

TEST_F(CricketRules, ShuffleUndoRestoresThePreviousTurnsNumbers) {
    Options o;
    o.variant = "Shuffle";
    startGame(o);
    turn(1, 1);
    dart("M00");
    dart("M00");
    dart("M00");
    const Arr<int16, 21> firstMap = G.NumberMap;
    turn(1, 2);
    // Unless the second draw differs, the comparison after the undo would prove nothing.
    ASSERT_FALSE(G.NumberMap == firstMap);
    undo();
    for (int s = 15; s <= 20; ++s) EXPECT_EQ(G.NumberMap[s], firstMap[s]);
}

TEST_F(CricketRules, SkipRecordsTheRestOfTheTurnSoUndoStepsOverIt) {
    startGame(Options{});
    turn(1, 1);
    dart("T20");
    skip();  // dart 2: darts 2 and 3 count as thrown without effect
    for (int d = 2; d <= 3; ++d) {
        EXPECT_EQ(G.MarksHist(1, 1, d, 20), 3);
        EXPECT_EQ(G.DartTextHist(1, 1, d), QStringLiteral("0"));
    }
    turn(1, 2);
    // The skipped darts come back one at a time, dart 3 and then dart 2, with the marks unchanged;
    // only the third undo reaches the T20.
    EXPECT_EQ(undo(), CricketUndo::PreviousTurn);
    EXPECT_EQ(G.Marks(1, 20), 3);
    EXPECT_EQ(undo(), CricketUndo::SameTurn);
    EXPECT_EQ(G.Marks(1, 20), 3);
    EXPECT_EQ(stat(1, 2), 1) << "skipped darts were never thrown";
    EXPECT_EQ(undo(), CricketUndo::SameTurn);
    EXPECT_EQ(G.Marks(1, 20), 0);
}

TEST_F(CricketRules, UndoStepsOverTurnsPassedOver) {
    Options o;
    o.players = 3;
    o.cutThroat = true;
    startGame(o);
    turn(1, 1);
    dart("S20");
    dart("M00");
    dart("M00");
    // Player 2's turn is passed over: no turn start, no history.
    turn(1, 3);
    // The undo goes from player 3 straight to player 1, whose third dart, a miss, is removed while
    // the mark from S20 stays.
    EXPECT_EQ(undo(), CricketUndo::PreviousTurn);
    EXPECT_EQ(G.CurrentPlayer, 1);
    EXPECT_EQ(G.Marks(1, 20), 1);
}

TEST_F(CricketRules, DartsBeyondRoundOneHundredAreScoredButCannotBeTakenBack) {
    startGame(Options{});
    // Round 100 is the last with a place in the history. From round 101 on, scoring, skipping and
    // starting turns must work without one, and an undo must leave the marks untouched.
    turn(100, 2);
    dart("S20");
    dart("S20");
    dart("S20");
    turn(101, 1);
    dart("T19");
    EXPECT_EQ(G.Marks(1, 19), 3);
    EXPECT_EQ(undo(), CricketUndo::Nothing);
    EXPECT_EQ(G.Marks(1, 19), 3);
    skip();
    turn(101, 2);
    EXPECT_EQ(undo(), CricketUndo::Nothing);
    turn(102, 1);
    dart("S25");
    EXPECT_EQ(G.Marks(1, 21), 1);
}

// -- ranking ---------------------------------------------------------------------------------

TEST_F(CricketRules, RankingByScoreFromTheLowestUpInEveryVariant) {
    struct Case {
        const char* name;
        bool cutThroat, team;
        std::vector<float> scores;
        QStringList ranked;
    };
    // The next game starts from the other end: the winner of a regular game, the loser of
    // a cut-throat one. A score above 1000 is placed too, and no stale name is left.
    // clang-format off
    const Case cases[] = {
        {"regular: the winner last", false, false, {10, 2000, 300, 300}, {"P1", "P3", "P4", "P2"}},
        {"cut-throat: the winner first", true, false, {10, 2000, 300, 0}, {"P4", "P1", "P3", "P2"}},
        {"ties in player order", false, false, {50, 50, 0, 0}, {"P3", "P4", "P1", "P2"}},
        {"teams: by each player's score", false, true, {40, 10, 0, 30}, {"P3", "P2", "P4", "P1"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options o;
        o.players = 4;
        o.cutThroat = c.cutThroat;
        o.team = c.team;
        startGame(o);
        // Leftover names fill every place, so one that the ranking fails to write shows up in the
        // comparison.
        for (int p = 1; p <= 8; ++p) G.RankedNames[p] = QStringLiteral("old");
        for (int p = 1; p <= 4; ++p) G.PlayerScore[p] = c.scores[p - 1];
        RankPlayersByScore();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(G.RankedNames[k + 1], c.ranked[k]) << k;
        // The next order is the ranking reversed: P1, P3, P4, P2 gives P2, P4, P3, P1. The
        // expected list counts from 0 and the game's arrays from 1, hence k + 1 above and 4 - k
        // here.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(G.NextGameOrder[4 - k], c.ranked[k]);
    }
    Options one;
    one.players = 1;
    startGame(one);
    // With a single player there is no order to turn round, so the planted name has to survive the
    // ranking.
    G.NextGameOrder[1] = QStringLiteral("kept");
    G.CurrentPlayer = 1;
    RankPlayersByScore();
    EXPECT_EQ(G.RankedNames[1], QStringLiteral("P1"));
    EXPECT_EQ(G.NextGameOrder[1], QStringLiteral("kept"));
}

}  // namespace
