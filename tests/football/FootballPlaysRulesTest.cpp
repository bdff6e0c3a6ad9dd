// The rules of the Football plays without forms: restarts and hand-overs, the conversion
// dart, the kick paths, the crowd's chant, the last chance and the coin toss.
#include <gtest/gtest.h>

#include "FootballRulesSupport.h"
#include "core/GameHelpers.h"
#include "games/football/RulesPlays.h"
#include "support/CoreTest.h"

using namespace football_test;

namespace {

class FootballPlaysRules : public testenv::CoreTest {};

TEST_F(FootballPlaysRules, RestartsAndHandOvers) {
    // After a score the other side receives at its own 20; a possession is counted when
    // the ball passes to team 1.
    field(300, 1, 300);
    FB.PossessionNumber = 2;
    RestartAfterScore();
    EXPECT_EQ(FB.OffenseTeam, 2);
    EXPECT_EQ(FB.BallPosition, 240);
    EXPECT_EQ(FB.Down, 0);
    EXPECT_EQ(FB.PossessionNumber, 2);
    RestartAfterScore();
    EXPECT_EQ(FB.OffenseTeam, 1);
    EXPECT_EQ(FB.BallPosition, 60);
    EXPECT_EQ(FB.PossessionNumber, 3);

    // A missed field goal and a turnover leave the ball where it lies.
    field(250, 2, 90);
    FB.PossessionNumber = 1;
    HandOverAtSpot();
    EXPECT_EQ(FB.OffenseTeam, 1);
    EXPECT_EQ(FB.BallPosition, 90);
    EXPECT_EQ(FB.Down, 0);
    EXPECT_EQ(FB.PossessionNumber, 2);
    FB.InterceptionMade = true;
    ChangePossessionState();
    EXPECT_EQ(FB.OffenseTeam, 2);
    EXPECT_EQ(FB.Down, 1);
    EXPECT_EQ(FB.PossessionNumber, 2);
    EXPECT_FALSE(FB.InterceptionMade);
}

TEST_F(FootballPlaysRules, ConversionDartAgainstItsTarget) {
    InitBoardNeighbours();  // 5: side 1, neighbours 12 and 20; 6: side 0, 13 and 10
    struct Case {
        int target, number, multiplier;
        bool byBull;
        int points;
        bool made;
        int path;
    };
    const Case cases[] = {
        {5, 5, 1, true, 1, true, 1},  // the single
        {5, 5, 3, true, 1, true, 3},  // side 1 and a treble
        {5, 5, 2, true, 1, true, 2},
        {6, 6, 2, true, 1, true, 3},  // side 0 and a double
        {6, 6, 3, true, 1, true, 2},
        {5, 25, 1, true, 2, false, 0},  // the bull option: either bull
        {5, 25, 2, true, 2, false, 0},
        {5, 5, 2, false, 2, false, 0},  // "TRIPLE / DOUBLE"
        {5, 5, 3, false, 2, false, 0},
        {5, 5, 1, false, 1, true, 1},
        {5, 25, 1, false, 0, false, 0},  // a bull without the bull option flies wide
        {5, 12, 1, true, 0, false, 1},   // first neighbour: off the left post
        {5, 20, 3, true, 0, false, 2},   // second neighbour
        {5, 0, 0, true, 0, false, 0},    // a miss flies wide
        {5, 17, 1, true, 0, false, 0},
    };
    for (const Case& c : cases) {
        const ConversionResult r = JudgeConversion(c.target, c.number, c.multiplier, c.byBull);
        EXPECT_EQ(r.points, c.points) << c.target << " " << c.number << "x" << c.multiplier;
        EXPECT_EQ(r.twoPoint, c.points == 2);
        EXPECT_EQ(r.made, c.made);
        EXPECT_EQ(r.path, c.path) << c.target << " " << c.number << "x" << c.multiplier;
    }
}

TEST_F(FootballPlaysRules, FieldGoalKickPaths) {
    const struct {
        int left, first, last;
        bool pause;
        const char* crowd;
    } misses[] = {{1, 1, 2, true, "Groan"},   {19, 1, 2, true, "Groan"}, {20, 3, 4, false, "Groan"},
                  {49, 3, 4, false, "Groan"}, {50, 5, 5, false, "Boo"},  {140, 5, 5, false, "Boo"}};
    for (const auto& m : misses) {
        const MissedKick k = MissedFieldGoal(m.left);
        EXPECT_EQ(k.firstPath, m.first) << m.left;
        EXPECT_EQ(k.lastPath, m.last) << m.left;
        EXPECT_EQ(k.pauseFirst, m.pause) << m.left;
        EXPECT_STREQ(k.homeCrowd, m.crowd);
    }
    EXPECT_EQ(GoodFieldGoalPath(1, 0), 1);
    EXPECT_EQ(GoodFieldGoalPath(2, -5), 1);
    EXPECT_EQ(GoodFieldGoalPath(3, -19), 0) << "path 2 or 3";
    EXPECT_EQ(GoodFieldGoalPath(3, -20), 1);
}

TEST_F(FootballPlaysRules, DefenceChant) {
    struct Case {
        const char* team2;
        int offense, throwing, possession, possessions, s1, s2, distance;
        bool chant;
    };
    const Case cases[] = {
        // Four possessions, the third, team 1 defending while trailing 10-17.
        {"RAMS", 2, 1, 3, 4, 10, 17, 40, true},
        {"RAMS", 2, 1, 3, 4, 10, 17, 120, false},
        {"RAMS", 2, 1, 3, 4, 10, 13, 40, true},   // 3 > 2 within 50
        {"RAMS", 2, 1, 3, 4, 10, 13, 60, false},  // 3 is not > 4
        {"RAMS", 2, 1, 2, 4, 10, 17, 40, false},  // too early
        {"RAMS", 2, 2, 3, 4, 10, 17, 40, false},  // an offensive turn
        {"RAMS", 2, 1, 4, 4, 12, 10, 90, true},   // last possession, 2 < 3
        {"RAMS", 2, 1, 4, 4, 14, 10, 90, false},
        {"RAMS", 2, 1, 4, 4, 14, 10, 50, true},   // 4 < 6 within 50
        {"RAMS", 2, 1, 4, 4, 20, 10, 20, false},  // the defence leads by more than 6
        // Team 2 defending.
        {"RAMS", 1, 2, 3, 4, 22, 10, 100, true},  // 12 > 11
        {"RAMS", 1, 2, 3, 4, 19, 10, 50, true},   // 9 > 8
        {"RAMS", 1, 2, 4, 4, 15, 10, 100, true},
        {"RAMS", 1, 2, 4, 4, 13, 10, 60, false},
        {"AWAY", 1, 2, 4, 4, 15, 10, 100, false},  // the home crowd never chants for the away side
    };
    for (const Case& c : cases) {
        field(250, c.offense, 100);
        FB.TeamName[2] = QString::fromLatin1(c.team2);
        FB.ThrowingTeam = int16(c.throwing);
        FB.PossessionNumber = int16(c.possession);
        FB.PossessionsPerTeam = int16(c.possessions);
        G.TeamScore[1] = int16(c.s1);
        G.TeamScore[2] = int16(c.s2);
        G.DistanceToGoal = int16(c.distance);
        EXPECT_EQ(DefenseChantWanted(), c.chant)
            << c.throwing << " defends, P" << c.possession << " " << c.s1 << "-" << c.s2 << " D"
            << c.distance;
    }
}

TEST_F(FootballPlaysRules, LastChanceAndCoinToss) {
    field(250, 2, 100);
    FB.PossessionsPerTeam = 3;
    FB.PossessionNumber = 3;
    G.TeamScore[1] = 10;
    G.TeamScore[2] = 18;
    FB.ThrowingTeam = 2;
    EXPECT_TRUE(LastChanceAfterFumble(true));
    EXPECT_FALSE(LastChanceAfterFumble(false));
    FB.ThrowingTeam = 1;
    EXPECT_FALSE(LastChanceAfterFumble(true)) << "only team 2's fumble";
    EXPECT_TRUE(LastChanceAfterInterception()) << "either side's interception";
    G.TeamScore[2] = 19;
    EXPECT_FALSE(LastChanceAfterInterception());
    G.TeamScore[2] = 18;
    FB.PossessionNumber = 2;
    EXPECT_FALSE(LastChanceAfterInterception());
    FB.PossessionNumber = 3;
    FB.Overtime = true;
    EXPECT_FALSE(LastChanceAfterInterception());

    EXPECT_EQ(ReceivingTeamAfterToss(1, 1), 1);
    EXPECT_EQ(ReceivingTeamAfterToss(2, 1), 2);
    EXPECT_EQ(ReceivingTeamAfterToss(2, 2), 1);
}

}  // namespace
