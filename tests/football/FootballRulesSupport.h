#pragma once
// Football state set up by hand and darts as the decoder leaves them, for the rule tests.
#include <QString>

#include "core/GameState.h"
#include "games/football/StateFootball.h"

namespace football_test {

// A game of `players` on a field of `field` points, team `offense` with the ball at `ball`.
inline void field(int fieldLength, int offense, int ball, int players = 2) {
    ResetFootballState();
    G.GameIndex = kFootball;
    G.GameId = QStringLiteral("Football");
    G.NumPlayers = int16(players);
    G.FieldLength = int16(fieldLength);
    FB.FieldScale = float(fieldLength) / 100.0f;
    FB.OffenseTeam = int16(offense);
    FB.BallPosition = int16(ball);
    G.DistanceToGoal = DistanceToGoalOf(offense);
    FB.TeamName[1] = QStringLiteral("HOME");
    FB.TeamName[2] = QStringLiteral("AWAY");
}

// The turn of `player`, with nothing thrown yet.
inline void turnOf(int player) {
    G.CurrentPlayer = int16(player);
    FB.ThrowingTeam = TeamOfPlayer(player);
    G.TurnTotal = 0;
    G.BullsThisTurn = 0;
}

// What the decoder leaves for a segment code ("T20", "S25", "M00"): either bull is worth
// 50 with double bull off, and bulls are counted.
inline void decode(const QString& code) {
    DartRecord& d = G.DartInput;
    d.clear();
    d.KeyCode = 65;
    d.SegmentCode = code;
    const QChar kind = code.at(0);
    d.Multiplier = kind == QLatin1Char('T')   ? 3
                   : kind == QLatin1Char('D') ? 2
                   : kind == QLatin1Char('S') ? 1
                                              : 0;
    d.Number = code.mid(1).toInt();
    d.Points = d.Number == 25 ? 50 : d.Number * d.Multiplier;
    if (d.Number == 25) ++G.BullsThisTurn;
}

}  // namespace football_test
