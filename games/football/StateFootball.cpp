/*
 * Keeps the one Football state on the heap and rebuilds it in the same storage, so the FB
 * reference stays valid from game to game.
 */
#include "games/football/StateFootball.h"

#include <new>

namespace {
FootballState* instance() {
    static FootballState* s = new FootballState;
    return s;
}
}  // namespace

FootballState& FB = *instance();

void ResetFootballState() {
    FootballState* s = instance();
    s->~FootballState();
    new (s) FootballState;
    G.PuntMode = false;
    G.ExtraPointPending = false;
    G.RecoveryDart = false;
    G.ExtraPointTarget = 0;
    G.RecoveryNumber = 0;
    G.DistanceToGoal = 0;
    G.TeamScore.fill(0);
}

int16 OwnTwenty(int team) {
    // Single precision, as the field scale is kept: 20 yards of a 350 field are 70 points.
    const float twenty = 20.0f * FB.FieldScale;
    if (team == 1) return int16(twenty);
    return int16(float(G.FieldLength) - twenty);
}

// Team 1 counts up to FieldLength, team 2 down to 0: at 280 of 350 team 1 still needs 70 points,
// team 2 needs 280.
int16 DistanceToGoalOf(int offenseTeam) {
    return offenseTeam == 1 ? int16(G.FieldLength - FB.BallPosition) : FB.BallPosition;
}
