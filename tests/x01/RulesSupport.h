#pragma once
// A small driver of the '01 rules without any form: turns and darts as the game loop runs
// them, so the rule tests can set up a position in a few lines.
#include <QString>
#include <QStringList>

#include "core/GameState.h"
#include "games/x01/Rules01.h"
#include "games/x01/Undo01.h"

namespace x01test {

// DartInput as the decoder leaves it for a segment code or a command.
inline void setDart(const QString& code) {
    G.DartInput.clear();
    G.DartInput.SegmentCode = code;
    const QChar kind = code.isEmpty() ? QChar() : code.front();
    const bool segment = code.size() == 3 && QStringLiteral("MSDT").contains(kind);
    if (!segment) return;
    G.DartInput.Multiplier = QStringLiteral("MSDT").indexOf(kind);
    G.DartInput.Number = code.right(2).toInt();
    G.DartInput.Points = G.DartInput.Number * G.DartInput.Multiplier;
    if (code == QLatin1String("S25") && !G.DoubleBull) G.DartInput.Points = 50;
}

// A game of `names.size()` players at `start`, before its first turn.
inline void newGame(int players, int start = 501) {
    G.NumPlayers = int16(players);
    G.StartScore01 = int16(start);
    for (int p = 1; p <= 8; ++p) {
        G.PlayerScore[p] = start;
        G.PlayerName[p] = QStringLiteral("P%1").arg(p);
    }
    for (int r = 1; r <= kLastHistoryRound; ++r)
        for (int p = 1; p <= 8; ++p)
            for (int d = 1; d <= 3; ++d) G.DartTextHist(r, p, d) = QStringLiteral("0");
    G.GotchaHist.fill(0);
    G.RoundNumber = 0;
    G.GameIndex = 0;
}

// Team play with the pairs the set-up form makes: player p with player p + half the players.
inline void pairTeams() {
    G.TeamPlay = true;
    const int h = G.NumPlayers / 2;
    for (int p = 1; p <= G.NumPlayers; ++p) {
        G.PartnerOf[p] = int16(p > h ? p - h : p + h);
        G.TeamOf[p] = int16(p > h ? p - h : p);
    }
}

inline void startTurn(int round, int player) {
    G.RoundNumber = int16(round);
    G.CurrentPlayer = int16(player);
    G.DartNumber = 0;
    G.BullsThisTurn = G.DoubleBullsThisTurn = 0;
    G.Frozen = false;
    G.TurnStartScore = int16(G.PlayerScore[player]);
    G.TurnTotal = 0;
    G.BustThisTurn = false;
    if (G.TeamPlay) G.Frozen = x01::IsFrozen01(player);
    if (x01::HistoryRound(round)) G.FrozenHist(round, player) = G.Frozen;
}

// One dart as the loop scores it: decoded (history and bull counts), scored, Gotcha.
inline x01::DartOutcome throwDart(const QString& code) {
    G.DartNumber = int16(G.DartNumber + 1);
    setDart(code);
    const int r = G.RoundNumber, p = G.CurrentPlayer, d = G.DartNumber;
    if (G.DartInput.Number == 25) {
        ++G.BullsThisTurn;
        if (G.DartInput.Multiplier == 2) ++G.DoubleBullsThisTurn;
    }
    if (x01::HistoryRound(r) && code != QLatin1String("RIGHT") && code != QLatin1String("TOGGLE")) {
        G.DartTextHist(r, p, d) = code;
        G.BullsHist(r, p, d) = G.BullsThisTurn;
        G.DoubleBullsHist(r, p, d) = G.DoubleBullsThisTurn;
    }
    const x01::DartOutcome out = x01::ScoreDartState01();
    if (G.Gotcha) x01::GotchaResetsState01();
    return out;
}

inline void skip() {
    G.DartNumber = int16(G.DartNumber + 1);
    FillSkippedDarts();
}

// The bust step of the end of the turn.
inline void endTurn() {
    if (!G.BustThisTurn) return;
    G.PlayerScore[G.CurrentPlayer] = x01::BustEndScore01();
    if (G.Gotcha) x01::GotchaResetsState01();
}

// A whole turn: darts by code ("SKIP" gives up the rest), then the end of the turn.
inline void turn(int round, int player, const QStringList& darts) {
    startTurn(round, player);
    for (const QString& code : darts) {
        if (code == QLatin1String("SKIP")) {
            skip();
            break;
        }
        throwDart(code);
        if (G.BustThisTurn) break;
    }
    endTurn();
}

}  // namespace x01test
