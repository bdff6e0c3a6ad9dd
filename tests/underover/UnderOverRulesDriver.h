#pragma once
// Plays Under/Over turns through the rules in the game loop's order, without forms.
#include <QString>
#include <initializer_list>

#include "core/GameState.h"
#include "games/underover/RulesUnderOver.h"

namespace uo_test {

inline void startGame(const char* variant, int players, int lives) {
    G.GameIndex = 4;
    G.GameId = QStringLiteral("UnderOver");
    G.GameVariant = QString::fromLatin1(variant);
    G.NumPlayers = int16(players);
    G.UOLives = int16(lives);
    for (int p = 1; p <= 8; ++p) G.PlayerName[p] = QStringLiteral("P%1").arg(p);
    G.RankedNames[1] = QStringLiteral("from an earlier game");
    ResetUnderOverGame();
    G.RoundNumber = 0;
}

// One whole turn of `player` in `round`, darts of the given points (the decoding's code
// is written as "S01" for every dart: only the points count here).
inline UnderOverTurnEnd turn(int round, int player, std::initializer_list<int> points) {
    G.RoundNumber = int16(round);
    G.CurrentPlayer = int16(player);
    BeginUnderOverTurn();
    int d = 0;
    for (int pts : points) {
        G.DartNumber = int16(++d);
        if (hasHistorySlot(round)) G.DartTextHist(round, player, d) = QStringLiteral("S01");
        ScoreUnderOverDart(pts);
    }
    return EndUnderOverTurn();
}

// A whole round with the loop's skips: `totals` holds one turn total per seat (thrown as
// a single dart of that many points and two of 0); seats that are out are passed over.
inline void round(int r, std::initializer_list<int> totals) {
    int seat = 0;
    for (int total : totals) {
        ++seat;
        if (G.UOEliminated[seat]) {
            G.EliminatedHist(r, seat) = true;
            continue;
        }
        turn(r, seat, {total, 0, 0});
    }
}

// The game loop's place after a turn: the next seat's first dart is awaited.
inline void awaitFirstDart(int round, int player) {
    G.RoundNumber = int16(round);
    G.CurrentPlayer = int16(player);
    BeginUnderOverTurn();
    G.DartNumber = 1;
}

}  // namespace uo_test
