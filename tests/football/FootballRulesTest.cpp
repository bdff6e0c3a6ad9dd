// The Football rules without forms: one dart's effect on the ball, the turn total, the
// field-goal count and the players' tallies; the field's own 20 and the turn's yards.
#include <gtest/gtest.h>

#include <QStringList>

#include "FootballRulesSupport.h"
#include "games/football/RulesFootball.h"
#include "support/CoreTest.h"

using namespace football_test;

namespace {

// Drives the scoring functions directly. Each test builds its position with field() and compares
// the globals afterwards, so no form or event loop takes part.
class FootballRules : public testenv::CoreTest {};

// One row is a starting position, the darts of a single turn and the state expected after the last
// of them. Fields with a default can be left out, so a row names only what is special about it.
struct DartCase {
    const char* name;
    int field, offense, ball, player;
    QStringList darts;  // in order; the last one is the dart under test
    // Team 1 moves towards FieldLength and team 2 towards 0. On a field of 250 a ball at 110 is
    // thus 140 from goal for team 1, while for team 2 the distance is the ball position itself.
    // The turn total is negative when the defence pushes the ball back.
    int ballAfter, distanceAfter, turnTotal;
    // Credited to the throwing player and not always equal to the yards moved. A blitz treble
    // moves the ball 40 but credits 25, and punts credit nothing.
    int offenseTally = 0, defenseTally = 0;
    bool interception = false;
    // options
    int defenseBull = 25;
    int blitzNumber = 0;  // 0: blitz off
    bool punt = false;
    // Also the starting value of the points left, so a try needing 40 has 40 - 20 - 17 = 3 left
    // after a 20 and a 17.
    int fieldGoalNeeds = 0;  // > 0: a field-goal try
    int fieldGoalLeft = 0;
};

// The third bull is the special case. For the offence from 50 on a field of 250, two bulls reach
// 150 and the third goes on to 250: the turn total is 200, but the tally only 3 x 50 = 150. In a
// field-goal try for 140, the third bull adds just the 40 still needed to the total. For the
// defence, two bulls move the ball from 100 to 50, and the third intercepts and adds to the tally
// without a move.
const DartCase kDartCases[] = {
    {.name = "team 1 treble 20",
     .field = 250,
     .offense = 1,
     .ball = 50,
     .player = 1,
     .darts = {"T20"},
     .ballAfter = 110,
     .distanceAfter = 140,
     .turnTotal = 60,
     .offenseTally = 60},
    {.name = "team 1 bull is 50",
     .field = 250,
     .offense = 1,
     .ball = 50,
     .player = 1,
     .darts = {"S25"},
     .ballAfter = 100,
     .distanceAfter = 150,
     .turnTotal = 50,
     .offenseTally = 50},
    {.name = "team 1 third bull goes all the way",
     .field = 250,
     .offense = 1,
     .ball = 50,
     .player = 1,
     .darts = {"S25", "D25", "S25"},
     .ballAfter = 250,
     .distanceAfter = 0,
     .turnTotal = 200,
     .offenseTally = 150},
    {.name = "team 2 single 5",
     .field = 250,
     .offense = 2,
     .ball = 200,
     .player = 2,
     .darts = {"S05"},
     .ballAfter = 195,
     .distanceAfter = 195,
     .turnTotal = 5,
     .offenseTally = 5},
    {.name = "team 1 defends with a bull",
     .field = 250,
     .offense = 2,
     .ball = 120,
     .player = 1,
     .darts = {"S25"},
     .ballAfter = 145,
     .distanceAfter = 145,
     .turnTotal = -25,
     .defenseTally = 25},
    {.name = "defence treble off the blitz number does nothing",
     .field = 250,
     .offense = 2,
     .ball = 120,
     .player = 1,
     .darts = {"T20"},
     .ballAfter = 120,
     .distanceAfter = 120,
     .turnTotal = 0,
     .blitzNumber = 17},
    {.name = "defence blitz treble pushes the blitz value, credits the bull value",
     .field = 250,
     .offense = 2,
     .ball = 120,
     .player = 1,
     .darts = {"T20"},
     .ballAfter = 160,
     .distanceAfter = 160,
     .turnTotal = -40,
     .defenseTally = 25,
     .blitzNumber = 20},
    {.name = "defence double of the blitz number does nothing",
     .field = 250,
     .offense = 2,
     .ball = 120,
     .player = 1,
     .darts = {"D20"},
     .ballAfter = 120,
     .distanceAfter = 120,
     .turnTotal = 0,
     .blitzNumber = 20},
    {.name = "defence single of the blitz number does nothing",
     .field = 250,
     .offense = 2,
     .ball = 120,
     .player = 1,
     .darts = {"S20"},
     .ballAfter = 120,
     .distanceAfter = 120,
     .turnTotal = 0,
     .blitzNumber = 20},
    {.name = "defence miss does nothing",
     .field = 250,
     .offense = 2,
     .ball = 120,
     .player = 1,
     .darts = {"M00"},
     .ballAfter = 120,
     .distanceAfter = 120,
     .turnTotal = 0},
    {.name = "defence third bull intercepts without moving",
     .field = 250,
     .offense = 1,
     .ball = 100,
     .player = 2,
     .darts = {"S25", "S25", "D25"},
     .ballAfter = 50,
     .distanceAfter = 200,
     .turnTotal = -50,
     .defenseTally = 75,
     .interception = true},
    {.name = "push-back behind the goal line credited up to the line",
     .field = 250,
     .offense = 1,
     .ball = 20,
     .player = 2,
     .darts = {"S25"},
     .ballAfter = -10,
     .distanceAfter = 260,
     .turnTotal = -30,
     .defenseTally = 20,
     .defenseBull = 30},
    {.name = "team 1 punt counts double",
     .field = 300,
     .offense = 1,
     .ball = 60,
     .player = 1,
     .darts = {"T20"},
     .ballAfter = 180,
     .distanceAfter = 120,
     .turnTotal = 120,
     .punt = true},
    {.name = "team 2 punt past the goal line",
     .field = 200,
     .offense = 2,
     .ball = 50,
     .player = 2,
     .darts = {"T20"},
     .ballAfter = -70,
     .distanceAfter = -70,
     .turnTotal = 120,
     .punt = true},
    {.name = "field goal 20 and 17 leave 3",
     .field = 250,
     .offense = 1,
     .ball = 200,
     .player = 1,
     .darts = {"S20", "S17"},
     .ballAfter = 200,
     .distanceAfter = 50,
     .turnTotal = 37,
     .offenseTally = 37,
     .fieldGoalNeeds = 40,
     .fieldGoalLeft = 3},
    {.name = "field goal may go below 0",
     .field = 250,
     .offense = 1,
     .ball = 200,
     .player = 1,
     .darts = {"S20", "S17", "S05"},
     .ballAfter = 200,
     .distanceAfter = 50,
     .turnTotal = 42,
     .offenseTally = 42,
     .fieldGoalNeeds = 40,
     .fieldGoalLeft = -2},
    {.name = "field goal third bull makes it exactly",
     .field = 250,
     .offense = 1,
     .ball = 200,
     .player = 1,
     .darts = {"S25", "S25", "S25"},
     .ballAfter = 200,
     .distanceAfter = 50,
     .turnTotal = 140,
     .offenseTally = 150,
     .fieldGoalNeeds = 140,
     .fieldGoalLeft = 0},
};

// Rows share the global state, so every option is written for every row, including those that are
// off. Otherwise a punt or a blitz would leak into the next row.
TEST_F(FootballRules, OneDartByKindOfTurn) {
    for (const DartCase& c : kDartCases) {
        SCOPED_TRACE(c.name);
        // Comes first because it resets the Football state and would wipe options set before it.
        field(c.field, c.offense, c.ball);
        FB.DefenseBullValue = int16(c.defenseBull);
        FB.BlitzOn = c.blitzNumber != 0;
        FB.BlitzNumber = int16(c.blitzNumber);
        // Set even with the blitz off, so rows without one also show that the value is then
        // ignored.
        FB.BlitzValue = 40;
        G.PuntMode = c.punt;
        FB.FieldGoalTry = c.fieldGoalNeeds > 0;
        FB.FieldGoalPointsLeft = int16(c.fieldGoalNeeds);
        // Clears the turn total and the bull count. Without it, bulls from an earlier row would
        // make a later row's first bull count as its third.
        turnOf(c.player);
        // Each dart is decoded and scored before the next. decode() counts the bull, so the
        // scoring of the third one already sees a count of 3.
        for (const QString& code : c.darts) {
            decode(code);
            ScoreFootballDart();
        }
        EXPECT_EQ(FB.BallPosition, c.ballAfter);
        EXPECT_EQ(G.DistanceToGoal, c.distanceAfter);
        EXPECT_EQ(G.TurnTotal, c.turnTotal);
        EXPECT_EQ(FB.PlayerFootballStats(c.player, kFbOffense), c.offenseTally);
        EXPECT_EQ(FB.PlayerFootballStats(c.player, kFbDefense), c.defenseTally);
        EXPECT_EQ(FB.InterceptionMade, c.interception);
        // Outside a field-goal try the count has no expected value in the table, so it is left
        // unchecked.
        if (c.fieldGoalNeeds > 0) {
            EXPECT_EQ(FB.FieldGoalPointsLeft, c.fieldGoalLeft);
        }
    }
}

// Team 1's own 20 is a fifth of the field and team 2's is the same distance from the other end:
// 250 / 5 = 50, and 250 - 50 = 200.
TEST_F(FootballRules, OwnTwentyOfEachField) {
    const int fields[][3] = {{200, 40, 160}, {250, 50, 200}, {300, 60, 240}, {350, 70, 280}};
    for (const auto& f : fields) {
        field(f[0], 1, 0);
        EXPECT_EQ(OwnTwenty(1), f[1]) << f[0];
        EXPECT_EQ(OwnTwenty(2), f[2]) << f[0];
    }
}

TEST_F(FootballRules, TurnYardsAreFieldUnitsRoundedDownThenPositive) {
    // One yard is FieldLength / 100 points.
    const int cases[][3] = {{250, 50, 20}, {250, 51, 20}, {250, -25, 10}, {250, -26, 11},
                            {200, 37, 18}, {350, 0, 0},   {300, 200, 66}};
    // The row holds the field length first, but TurnYards takes the points first. For 51 on 250,
    // 51 x 100 / 250 = 20.4 gives 20. For -26, -10.4 is rounded down to -11 before the sign is
    // dropped, so it gives 11 and not 10.
    for (const auto& c : cases) EXPECT_EQ(TurnYards(c[1], c[0]), c[2]) << c[0] << " " << c[1];
}

}  // namespace
