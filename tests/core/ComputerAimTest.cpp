// Where a computer aims, game by game.
#include <functional>

#include "core/BoardMap.h"
#include "core/ComputerAim.h"
#include "core/GameState.h"
#include "support/CoreTest.h"

namespace {

// One position and the aim expected in it. state runs on a fresh game, so it sets just what
// differs from that. The aim is a segment code, or SKIP when the computer should not throw.
struct AimCase {
    const char* what;
    std::function<void()> state;
    const char* aim;
};

// ChooseComputerTarget takes no arguments, so a case works through G alone: expectAims resets it,
// names the game, lets the case change what it needs and compares the code that comes back.
class ComputerAimTest : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Needed by the tests that do not go through expectAims, such as the one on the tables.
        fresh();
    }
    // A computer, player 1, about to throw the first dart of his turn against one other.
    static void fresh() {
        // Comes first because the aim tables are part of G and are filled again after the reset.
        resetGameState();
        InitAimTable();
        InitDoubleOutAimTable();
        G.NumPlayers = 2;
        G.PlayerName[1] = QStringLiteral("COMP5");
        G.PlayerName[2] = QStringLiteral("Alice");
        G.CurrentPlayer = 1;
        G.DartNumber = 1;
    }
    void expectAims(const char* game, const std::vector<AimCase>& cases) {
        for (const AimCase& c : cases) {
            // Done for each case, or a flag such as Frozen or CutThroat would leak into the next
            // one.
            fresh();
            G.GameId = QString::fromLatin1(game);
            // Runs after the fresh position is set up, so a case can override any of it, the
            // player's name included.
            c.state();
            EXPECT_EQ(ChooseComputerTarget().toStdString(), c.aim) << game << ": " << c.what;
        }
    }
    static void score(int player, float s) { G.PlayerScore[player] = s; }
};

TEST_F(ComputerAimTest, TablesHoldTheirCheckouts) {
    struct Entry {
        int count;
        const char* any;
        const char* doubleOut;
    };
    // The tables are indexed by the score left. 51 can go in one dart with T17, but with double
    // out it takes S11, which leaves 40 for D20. In the same way 60 is T20 or S20, and 41 with
    // double out takes S01 to leave 40.
    const Entry entries[] = {{0, "", ""},        {1, "S01", ""},     {2, "S02", "D01"},
                             {21, "T07", "S05"}, {25, "S06", "S01"}, {41, "S19", "S01"},
                             {50, "D25", "D25"}, {51, "T17", "S11"}, {60, "T20", "S20"}};
    for (const Entry& e : entries) {
        EXPECT_EQ(G.AimTable[e.count].toStdString(), e.any) << e.count;
        EXPECT_EQ(G.AimTableDoubleOut[e.count].toStdString(), e.doubleOut) << e.count;
    }
}

TEST_F(ComputerAimTest, OhOneGames) {
    // Returns the set-up instead of doing it, so that the case table can hold it until expectAims
    // runs it. The values are captured by copy because the parameters are gone by then.
    auto x01 = [](float s, bool doubleOut, bool doubleBull, int dart = 1) {
        return [=] {
            score(1, s);
            G.StartScore01 = 301;
            G.DoubleOut = doubleOut;
            G.DoubleBull = doubleBull;
            G.DartNumber = int16(dart);
        };
    };
    // A frozen player must not finish, so the aim keeps him above it: D19 from 40 and S01 from 3
    // both leave 2. From 2, any score would leave less than a double can finish, so he skips.
    auto frozen = [](float s) {
        return [=] {
            score(1, s);
            G.StartScore01 = 501;
            G.DoubleOut = true;
            G.DoubleBull = true;
            G.TeamPlay = true;
            G.Frozen = true;
        };
    };
    // The dart number matters with the single bull. At 59 the first two darts take S09, which
    // leaves 50 for the bull; the third has no dart after it and goes for D25. At 57 the third
    // dart is T19, an exact finish. With double out, S11 from 61 leaves 50 and S02 from 42 leaves
    // 40.
    expectAims("01", {
                         {"double in, still at the start",
                          [] {
                              // The score still equals the start, so the player needs his double
                              // first and D20 is chosen over a treble.
                              score(1, 301);
                              G.StartScore01 = 301;
                              G.DoubleIn = true;
                              G.DoubleOut = true;
                          },
                          "D20"},
                         {"double in, started",
                          [] {
                              // 20 below the start, so the double is already in: DoubleIn stays
                              // set but no longer rules the aim.
                              score(1, 281);
                              G.StartScore01 = 301;
                              G.DoubleIn = true;
                              G.DoubleOut = true;
                          },
                          "T20"},
                         {"double out 170", x01(170, true, true), "T20"},
                         {"double out 62", x01(62, true, true), "T20"},
                         {"double out 61", x01(61, true, true), "S11"},
                         {"double out 50", x01(50, true, true), "D25"},
                         {"double out 42", x01(42, true, true), "S02"},
                         {"double out 41", x01(41, true, true), "S01"},
                         {"double out 2", x01(2, true, true), "D01"},
                         {"straight out, double bull, 75", x01(75, false, true), "T20"},
                         {"straight out, double bull, 50", x01(50, false, true), "D25"},
                         {"straight out, double bull, 23", x01(23, false, true), "S06"},
                         {"single bull 61", x01(61, false, false), "D25"},
                         {"single bull 59, dart 1", x01(59, false, false, 1), "S09"},
                         {"single bull 59, dart 2", x01(59, false, false, 2), "S09"},
                         {"single bull 59, dart 3", x01(59, false, false, 3), "D25"},
                         {"single bull 57, dart 3", x01(57, false, false, 3), "T19"},
                         {"single bull 25, dart 1", x01(25, false, false, 1), "S11"},
                         {"single bull 25, dart 3", x01(25, false, false, 3), "S20"},
                         {"single bull 40", x01(40, false, false), "D20"},
                         {"frozen, double out, 40: stays above the finish", frozen(40), "D19"},
                         {"frozen, double out, 2", frozen(2), "SKIP"},
                         {"frozen, double out, 3", frozen(3), "S01"},
                         {"frozen, straight out, 1",
                          [] {
                              // Without double out even the smallest scoring dart, a 1, would
                              // finish, so nothing is left that he may throw.
                              score(1, 1);
                              G.TeamPlay = true;
                              G.Frozen = true;
                              G.DoubleBull = true;
                          },
                          "SKIP"},
                     });
}

TEST_F(ComputerAimTest, Cricket) {
    // The list runs from 20 down to 15 and ends with the bull. A shorter list leaves the other
    // slots as they are: {3, 2} touches 20 and 19 alone.
    auto setMarks = [](int player, std::initializer_list<int> marks20to15AndBull) {
        int s = 20;
        for (int m : marks20to15AndBull) {
            // After 15 the counter has reached 14, which is turned into the bull's slot, 21.
            G.Marks(player, s == 14 ? 21 : s) = int16(m);
            --s;
        }
    };
    auto numbers = [] {
        // Maps each slot to its own number, as in a game that is not shuffled. Marks and
        // NumberClosed go by slot, while the aim goes by the number in it.
        for (int s = 15; s <= 20; ++s) G.NumberMap[s] = int16(s);
        G.NumberMap[21] = 21;
    };
    // Three marks close a number. With all seven closed the computer has nothing of its own left
    // to close, and the state of the other players decides.
    auto allClosedForMe = [=] {
        numbers();
        setMarks(1, {3, 3, 3, 3, 3, 3, 3});
    };
    expectAims("Cricket", {
                              {"fresh game", [=] { numbers(); }, "T20"},
                              {"20 closed, 19 on two marks",
                               [=] {
                                   numbers();
                                   setMarks(1, {3, 2});
                               },
                               "T19"},
                              {"shuffled: slot 20 is the 7",
                               [=] {
                                   numbers();
                                   // Slot 20 is still the first to be closed, but the dart has to
                                   // go at the number it holds.
                                   G.NumberMap[20] = 7;
                               },
                               "T07"},
                              {"own numbers closed, own bull open",
                               [=] {
                                   numbers();
                                   setMarks(1, {3, 3, 3, 3, 3, 3, 1});
                               },
                               "D25"},
                              {"standard: bull still open for another",
                               [=] {
                                   allClosedForMe();
                                   // NumberClosed tells whether all players have closed a slot. It
                                   // is kept apart from Marks, so a case has to set it by hand.
                                   G.NumberClosed[21] = false;
                                   for (int s = 15; s <= 20; ++s) G.NumberClosed[s] = true;
                               },
                               "D25"},
                              {"standard: bull closed by all, 20 open",
                               [=] {
                                   allClosedForMe();
                                   // With the bull shut for everyone the aim falls back on 20,
                                   // which is still open to another player and so can still bring
                                   // points.
                                   G.NumberClosed[21] = true;
                                   G.NumberClosed[20] = false;
                               },
                               "T20"},
                              {"standard: everything closed by all",
                               [=] {
                                   allClosedForMe();
                                   for (int s = 15; s <= 21; ++s) G.NumberClosed[s] = true;
                               },
                               ""},
                              {"cut-throat: another closed all with a lower score",
                               [=] {
                                   allClosedForMe();
                                   G.CutThroat = true;
                                   setMarks(2, {3, 3, 3, 3, 3, 3, 3});
                                   // In cut-throat the lower score is the better one. Here both
                                   // players have closed everything, so 40 against 10 can no
                                   // longer be made good and the computer skips.
                                   score(1, 40);
                                   score(2, 10);
                               },
                               "SKIP"},
                              {"cut-throat: lowest scorer's first open slot",
                               [=] {
                                   allClosedForMe();
                                   G.CutThroat = true;
                                   // Player 2 has the lowest score and has closed 20. Points go to
                                   // those who still have a number open, so the aim is 19, his
                                   // first open slot from the top.
                                   setMarks(2, {3, 0, 0, 0, 0, 0, 3});
                                   score(1, 40);
                                   score(2, 10);
                               },
                               "T19"},
                              {"cut-throat: lowest scorer has closed all",
                               [=] {
                                   allClosedForMe();
                                   G.CutThroat = true;
                                   setMarks(2, {3, 3, 3, 3, 3, 3, 3});
                                   score(1, 10);
                                   // Level at 10, which keeps this apart from the skipping case
                                   // above, where the opponent's score is lower.
                                   score(2, 10);
                               },
                               ""},
                          });
}

TEST_F(ComputerAimTest, BermudaRoundTargets) {
    // Round 4 is an arbitrary choice: the aim comes from the NumberMap slot that RoundNumber
    // names.
    auto round = [](int target) {
        return [=] {
            G.RoundNumber = 4;
            G.NumberMap[4] = int16(target);
        };
    };
    // 22 and 33 accept any double and any treble, so the highest of each is taken. A plain number
    // gets its treble, and both bull targets get D25, which counts in either round.
    expectAims("Bermuda", {{"doubles", round(22), "D20"},
                           {"trebles", round(33), "T20"},
                           {"number 12", round(12), "T12"},
                           {"bull", round(25), "D25"},
                           {"double bull", round(50), "D25"},
                           {"no target", round(0), ""}});
}

TEST_F(ComputerAimTest, AroundTheClockAimsAtTheSingleOfTheTarget) {
    // In this game PlayerScore holds the number to hit next and not points.
    auto target = [](float t) { return [=] { score(1, t); }; };
    expectAims("Clock", {{"target 1", target(1), "S01"},
                         {"target 20", target(20), "S20"},
                         {"the bull", target(25), "D25"}});
}

TEST_F(ComputerAimTest, UnderOver) {
    // PlayerScore holds the target of the turn here, and TurnTotal what has been scored towards it
    // so far.
    auto uo = [](const char* variant, float target, int turnTotal, int dart,
                 bool doubleBull = true) {
        return [=] {
            G.GameVariant = QString::fromLatin1(variant);
            score(1, target);
            G.TurnTotal = int16(turnTotal);
            G.DartNumber = int16(dart);
            G.DoubleBull = doubleBull;
        };
    };
    // The allowance is what is left of the target, shared among the darts left. Overs 100 with 20
    // scored leaves 80 for darts 2 and 3, so 40 each and D20. For Unders three darts at the
    // allowance stay just below the target: 3 x 60 = 180 for 181, and 3 x 13 = 39 for 40.
    expectAims("UnderOver",
               {
                   {"Unders 181, dart 1: allowance 60", uo("Unders", 181, 0, 1), "T20"},
                   {"Unders 40, dart 1: allowance 13", uo("Unders", 40, 0, 1), "S13"},
                   {"Overs 100, 20 scored, dart 2: allowance 40", uo("Overs", 100, 20, 2), "D20"},
                   {"Overs 300, double bull: above 60", uo("Overs", 300, 0, 1), "T19"},
                   {"Overs 300, single bull: above 60", uo("Overs", 300, 0, 1, false), "D25"},
                   {"single bull, allowance 59", uo("Overs", 176, 0, 1, false), "D25"},
                   {"single bull, allowance 25", uo("Overs", 74, 0, 1, false), "S11"},
                   {"single bull, allowance 57", uo("Overs", 170, 0, 1, false), "T19"},
                   // Nothing left to score, or already past the target: the smallest score.
                   {"Overs, first turn (target 0)", uo("Overs", 0, 0, 1), "S01"},
                   {"Overs, already past the target", uo("Overs", 30, 45, 3), "S01"},
                   {"Unders, at the target less one", uo("Unders", 40, 39, 2), "S01"},
                   {"Unders, past the target", uo("Unders", 40, 57, 3, false), "S01"},
               });
}

// Under/Over throws an off-board dart again, so its aim must always have an aim point.
TEST_F(ComputerAimTest, UnderOverAlwaysAimsAtThePointOfASegment) {
    // Set once, as nothing in the loops resets the game; variant, bull rule, target, total and
    // dart are written afresh on each pass. The ranges include totals far past the target, where
    // no allowance is left.
    G.GameId = QStringLiteral("UnderOver");
    for (const char* variant : {"Unders", "Overs"})
        for (bool doubleBull : {false, true})
            for (int target = 0; target <= 200; target += 3)
                for (int total = 0; total <= 200; total += 7)
                    for (int dart = 1; dart <= 3; ++dart) {
                        G.GameVariant = QString::fromLatin1(variant);
                        G.DoubleBull = doubleBull;
                        score(1, float(target));
                        G.TurnTotal = int16(total);
                        G.DartNumber = int16(dart);
                        const QString aim = ChooseComputerTarget();
                        // ASSERT and not EXPECT, so that the first bad position ends the run of
                        // 23316 combinations instead of flooding the output.
                        ASSERT_TRUE(HasAimPoint(aim)) << variant << " " << target << " " << total
                                                      << " " << dart << ": " << aim.toStdString();
                    }
}

TEST_F(ComputerAimTest, Hunting) {
    // The field is a loop of 200. From 190 a player on 5 is 200 - 190 + 5 = 15 ahead, hence S15.
    // From 150 a player on 140 is 190 ahead and not 10, far beyond the 60 that one dart can cover.
    auto field = [](float me, float other) {
        return [=] {
            G.FieldLength = 200;
            score(1, me);
            score(2, other);
        };
    };
    expectAims("Hunter", {
                             {"nearest player ahead at 20", field(150, 170), "S20"},
                             {"ahead round the field end", field(190, 5), "S15"},
                             {"nobody within 60", field(10, 100), "T20"},
                             {"the player behind does not count", field(150, 140), "T20"},
                             {"kills complete, 50 to go",
                              [=] {
                                  // field() just builds the set-up; the second pair of brackets
                                  // runs it.
                                  field(150, 20)();
                                  G.KillsComplete[1] = true;
                              },
                              "D25"},
                             {"kills complete, 120 to go",
                              [=] {
                                  // The player on 100 is 20 ahead, which would otherwise draw S20.
                                  // Once the kills are complete the way to the field's end counts
                                  // instead: 200 - 80 = 120 gives T20, where 50 gave the bull.
                                  field(80, 100)();
                                  G.KillsComplete[1] = true;
                              },
                              "T20"},
                             {"a deer aims at the bull",
                              [=] {
                                  // The same position as in the first case, where a computer aims
                                  // at S20, so the difference comes from the name alone.
                                  field(150, 170)();
                                  G.PlayerName[1] = QStringLiteral("DEER3");
                              },
                              "D25"},
                         });
}

TEST_F(ComputerAimTest, Football) {
    // The treble rows fit a sixth of the distance, rounded down: 97 / 6 gives 16 and 95 / 6 gives
    // 15. Both limits are tried from either side: 101 goes to the bull while 100 is T16, and 42 is
    // skipped while 43 is still T07.
    auto punt = [](int toGo) {
        return [=] {
            G.PuntMode = true;
            G.DistanceToGoal = int16(toGo);
        };
    };
    expectAims("Football", {
                               {"punt, 101 to go", punt(101), "D25"},
                               {"punt, 100 to go", punt(100), "T16"},
                               {"punt, 97 to go", punt(97), "T16"},
                               {"punt, 95 to go", punt(95), "T15"},
                               {"punt, 49 to go", punt(49), "T08"},
                               {"punt, 43 to go", punt(43), "T07"},
                               {"punt, 42 to go", punt(42), "SKIP"},
                               {"fumble recovery on 13",
                                [] {
                                    G.RecoveryDart = true;
                                    // The number to recover on is aimed at as a single, not as a
                                    // treble.
                                    G.RecoveryNumber = 13;
                                },
                                "S13"},
                               {"extra point on 7",
                                [] {
                                    G.ExtraPointPending = true;
                                    // Segment codes have two digits, so a 7 must come out as S07.
                                    G.ExtraPointTarget = 7;
                                },
                                "S07"},
                               {"extra point off the list",
                                [] {
                                    G.ExtraPointPending = true;
                                    G.ExtraPointTarget = 0;
                                },
                                ""},
                               {"ordinary play", [] {}, "D25"},
                           });
}

TEST_F(ComputerAimTest, OtherGamesAndDeerOutsideHunting) {
    expectAims("Practice", {{"practice", [] {}, "D25"}});
    // Unlike the clock test above, this case sets no target.
    expectAims("Clock", {{"clock", [] {}, "D25"}});
    expectAims("01", {{"a deer in '01 aims like a computer",
                       [] {
                           // The deer's own aim belongs to hunting. Here the name must make no
                           // difference: 40 with double out is D20, a finish in one dart.
                           G.PlayerName[1] = QStringLiteral("DEER2");
                           G.DoubleOut = true;
                           score(1, 40);
                       },
                       "D20"}});
}

}  // namespace
