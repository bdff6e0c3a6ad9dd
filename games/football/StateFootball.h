#pragma once
#include <QString>

#include "core/GameState.h"

// The running Football game. The field is counted in dart points from team 1's goal line
// (0) to team 2's (FieldLength): team 1 attacks upwards, team 2 downwards. Odd players
// form team 1, even players team 2. What the core reads as well (FieldLength, PuntMode,
// DistanceToGoal, the conversion and recovery darts, TeamScore) lives in G; the rest of
// the game's state lives here. The set-up's Play fills it, the loop and the plays change
// it, the scoreboard and the game end show it.
struct FootballState {
    // -- the field ---------------------------------------------------------------------------
    float FieldScale = 0;  // points of one field unit (a yard): FieldLength / 100
    int16 BallPosition = 0;

    // -- the teams ---------------------------------------------------------------------------
    Arr<QString, 2> TeamName;
    int16 ThrowingTeam = 1;
    int16 OffenseTeam = 1;

    // -- the options, fixed for the game -----------------------------------------------------
    int16 DefenseBullValue = 25;
    bool BlitzOn = false;
    int16 BlitzValue = 40;
    bool ConvertByBull = true;
    bool PossessionMode = true;
    int16 PossessionsPerTeam = 5;
    int16 QuarterDarts = 40;

    // -- the running state -------------------------------------------------------------------
    int16 Down = 1;
    QString DownText = QStringLiteral("1st");
    int16 Quarter = 1;
    int16 DartsLeft = 0;
    int16 ClockMinutes = 0, ClockSeconds = 0;
    int16 PossessionNumber = 1;
    bool Overtime = false;
    bool LastChance = false;
    bool GameDecided = false;
    bool FieldGoalTry = false;
    int16 FieldGoalPointsLeft = 0;
    bool InterceptionMade = false;
    bool InterceptionReturn = false;
    bool SafetyShootAgain = false;
    bool FumbleLost = false;
    int16 BlitzNumber = 1;
    Arr2<int16, 2, 5> QuarterScore;         // team 1..2 x column 0 final, 1..4 quarters, 5 OT
    Arr2<int16, 8, 4> PlayerFootballStats;  // player x column 1 offence, 2 defence, 4 total
};

extern FootballState& FB;

// Columns of PlayerFootballStats.
constexpr int kFbOffense = 1, kFbDefense = 2, kFbTotal = 4;
// Football's row of the statistics table and the slots it fills.
constexpr int16 kFootball = 3;
namespace fbstat {
constexpr int16 Played = 0, Won = 1, Darts = 2, Turns = 3, Points = 4, Yards = 5, Bulls = 6,
                Touchdowns = 9, FieldGoals = 10, Safeties = 11, ExtraPoints = 12, TwoPointers = 13,
                Interceptions = 14, Fumbles = 15;
}

// A fresh game: every option at its default value, team 1 to receive, every flag of the
// running game False, no score and no tally. Nothing of an earlier game survives it.
void ResetFootballState();

// The team of a player: 1 for odd players, 2 for even ones.
inline int16 TeamOfPlayer(int player) {
    return int16(player % 2 == 1 ? 1 : 2);
}
inline int16 OtherTeam(int team) {
    return int16(team == 1 ? 2 : 1);
}
// The spot where a team receiving the ball starts: its own 20-yard line.
int16 OwnTwenty(int team);
// The points the team with the ball still needs for a touchdown from the current spot.
int16 DistanceToGoalOf(int offenseTeam);
// True while the team that throws is the team with the ball.
inline bool OffensiveTurn() {
    return FB.ThrowingTeam == FB.OffenseTeam;
}
