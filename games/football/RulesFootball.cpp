/*
 * Applies one dart to the game state: a field-goal try comes first, then a punt, and only then
 * does the turn count as offence or defence. The order matters because a try or a punt replaces
 * the ordinary scoring. Each branch updates the turn's total, and the ball moves through one
 * helper that keeps its position and the distance to the goal in step.
 */
#include "games/football/RulesFootball.h"

#include <cmath>

#include "games/football/StateFootball.h"

namespace {
constexpr int kBullPoints = 50;

// The count must already include the dart being scored.
bool thirdBull() {
    return G.BullsThisTurn == 3;
}

// Moves the ball `gain` points towards the goal the offence attacks.
void advance(int team, int gain) {
    // Team 1 attacks upwards and team 2 down to 0. On a field of 400, a gain of 20 from 100 puts
    // team 1 at 120 with 280 to go, and team 2 at 80 with 80 to go. Nothing is clamped, so the
    // distance can drop below 0.
    if (team == 1) {
        FB.BallPosition = int16(FB.BallPosition + gain);
        G.DistanceToGoal = int16(G.FieldLength - FB.BallPosition);
    } else {
        FB.BallPosition = int16(FB.BallPosition - gain);
        G.DistanceToGoal = FB.BallPosition;
    }
}

void addTally(int column, int value) {
    int16& cell = FB.PlayerFootballStats(G.CurrentPlayer, column);
    cell = int16(cell + value);
}

// A third bull clears whatever is left and makes the try good, but the player's tally still gets
// only the dart's own points.
void scoreFieldGoalTry(const DartRecord& d) {
    const int counted = thirdBull() ? FB.FieldGoalPointsLeft : d.Points;
    FB.FieldGoalPointsLeft = int16(FB.FieldGoalPointsLeft - counted);
    G.TurnTotal = int16(G.TurnTotal + counted);
    addTally(kFbOffense, d.Points);
}

// Punted points count double, and the player's tally is left alone. A distance of 0 or less
// afterwards is a touchback in EndPunt().
void scorePunt(const DartRecord& d) {
    G.TurnTotal = int16(G.TurnTotal + 2 * d.Points);
    advance(FB.ThrowingTeam, 2 * d.Points);
}

void scoreOffense(const DartRecord& d) {
    // A third bull covers all the remaining distance, which brings it to exactly 0.
    const int gain = thirdBull() ? G.DistanceToGoal : d.Points;
    G.TurnTotal = int16(G.TurnTotal + gain);
    addTally(kFbOffense, d.Points);
    advance(FB.ThrowingTeam, gain);
}

void scoreDefense(const DartRecord& d) {
    const bool bull = d.Points == kBullPoints;
    const bool blitz = FB.BlitzOn && d.Multiplier == 3 && d.Number == FB.BlitzNumber;
    if (!bull && !blitz) return;
    if (!thirdBull()) {
        const int push = bull ? FB.DefenseBullValue : FB.BlitzValue;
        G.TurnTotal = int16(G.TurnTotal - push);
        // Pushing back moves the ball towards the offence's own goal line.
        advance(FB.OffenseTeam, -push);
    } else {
        // The third bull takes the ball instead of pushing it back, so neither position nor total
        // changes.
        FB.InterceptionMade = true;
    }
    // A push-back past the offence's goal line (a safety) counts only up to that line.
    const int behindGoal = std::max(0, G.DistanceToGoal - G.FieldLength);
    addTally(kFbDefense, FB.DefenseBullValue - behindGoal);
}
}  // namespace

void ScoreFootballDart() {
    const DartRecord& d = G.DartInput;
    if (FB.FieldGoalTry)
        scoreFieldGoalTry(d);
    else if (G.PuntMode)
        scorePunt(d);
    else if (OffensiveTurn())
        scoreOffense(d);
    else
        scoreDefense(d);
}

int16 TurnYards(int turnTotal, int fieldLength) {
    // Rounding down happens before the sign is dropped, so losses round up: on a field of 300, a
    // total of 55 gives 18 yards and -55 gives 19. The field length must not be 0.
    const double yards = std::floor(double(turnTotal) * 100.0 / double(fieldLength));
    return int16(std::abs(yards));
}
