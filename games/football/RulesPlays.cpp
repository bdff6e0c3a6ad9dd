/*
 * Decides who has the ball next, how a kick or conversion comes out, and whether late-game
 * conditions hold, without drawing anything. The possession changes share one helper, which moves
 * the offence and keeps the possession count in step. The other functions change no state: they
 * work from their arguments or read the scores and possession, and leave it to the caller to act
 * on the answer.
 */
#include "games/football/RulesPlays.h"

#include "games/football/StateFootball.h"

namespace {
void passTo(int team) {
    FB.OffenseTeam = int16(team);
    if (team == 1) ++FB.PossessionNumber;
}
}  // namespace

void RestartAfterScore() {
    FB.Down = 0;
    passTo(OtherTeam(FB.OffenseTeam));
    // Has to follow passTo: the yard line is worked out for the side that has just received the
    // ball.
    FB.BallPosition = OwnTwenty(FB.OffenseTeam);
}

void HandOverAtSpot() {
    FB.Down = 0;
    passTo(OtherTeam(FB.OffenseTeam));
}

void ChangePossessionState() {
    FB.InterceptionMade = false;
    passTo(OtherTeam(FB.OffenseTeam));
    FB.Down = 1;
}

ConversionResult JudgeConversion(int target, int number, int multiplier, bool convertByBull) {
    ConversionResult r;
    if (multiplier == 1 && number == target) {
        r.points = 1;
        r.made = true;
        r.path = 1;
    } else if (convertByBull && multiplier > 1 && number == target) {
        r.points = 1;
        r.made = true;
        // The kick curls in from the side of the board the dart landed on.
        const int side = G.BoardNeighbour(target, 0);
        // With neighbour result 0 a double flies path 3 and a triple path 2; with result 1 it is
        // the other way round.
        r.path = (side == 0 && multiplier == 2) || (side == 1 && multiplier == 3) ? 3 : 2;
    } else if ((convertByBull && number == 25) ||
               (!convertByBull && multiplier > 1 && number == target)) {
        r.points = 2;
        r.twoPoint = true;
    } else {
        r.path = number == G.BoardNeighbour(target, 1)   ? 1
                 : number == G.BoardNeighbour(target, 2) ? 2
                                                         : 0;
    }
    return r;
}

MissedKick MissedFieldGoal(int pointsLeft) {
    if (pointsLeft < 20) return {1, 2, true, "Groan"};
    if (pointsLeft < 50) return {3, 4, false, "Groan"};
    return {5, 5, false, "Boo"};
}

int GoodFieldGoalPath(int dartNumber, int pointsLeft) {
    // On the third dart -20 still gives path 1, while -19 gives 0.
    return dartNumber < 3 || pointsLeft < -19 ? 1 : 0;
}

bool AwayTeamHasBall() {
    return FB.TeamName[2] == QLatin1String("AWAY") && FB.OffenseTeam == 2;
}

bool DefenseChantWanted() {
    const int t = FB.ThrowingTeam;
    if (FB.TeamName[2] == QLatin1String("AWAY") && FB.OffenseTeam == 1) return false;
    if (t == FB.OffenseTeam) return false;
    const int p = FB.PossessionNumber, n = FB.PossessionsPerTeam;
    // A possession number above n also ends in false, through the last return of either branch.
    if (p < n - 1) return false;
    const int s1 = G.TeamScore[1], s2 = G.TeamScore[2];
    const int lead = t == 1 ? s1 - s2 : s2 - s1;
    if (lead > 6) return false;
    const int d = G.DistanceToGoal;
    // Example with team 1 defending in possession n: ahead 20 to 18, the lead of 2 is under 3, so
    // a distance of 90 is enough; ahead by 5, it must be 50 or less.
    if (t == 1) {
        if (p == n - 1) return (s2 - s1 > 4 && d <= 100) || (s2 - s1 > 2 && d <= 50);
        if (p == n) return (s1 - s2 < 3 && d <= 100) || (s1 - s2 < 6 && d <= 50);
        return false;
    }
    if (p == n - 1) return (s1 - s2 > 11 && d <= 100) || (s1 - s2 > 8 && d <= 50);
    if (p == n) return (s1 - s2 > 4 && d <= 100) || (s1 - s2 > 2 && d <= 50);
    return false;
}

bool LastChanceAfterFumble(bool lost) {
    return lost && FB.ThrowingTeam == 2 && LastChanceAfterInterception();
}

bool LastChanceAfterInterception() {
    // Behind 20 to 28 team 1 qualifies, behind 20 to 29 it does not; level or ahead passes too.
    return G.TeamScore[2] <= G.TeamScore[1] + 8 && FB.PossessionNumber == FB.PossessionsPerTeam &&
           !FB.Overtime;
}

int ReceivingTeamAfterToss(int call, int toss) {
    return call == toss ? 1 : 2;
}
