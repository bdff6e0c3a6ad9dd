#pragma once
// Plays Hunting darts through the rules in the game loop's order, without forms: the
// shot-chance count before the dart, what the decoder leaves, the move, the bounce-back
// update of the dart display, the kill check and its redraw.
#include <QString>
#include <initializer_list>

#include "core/GameState.h"
#include "games/hunting/RulesHunting.h"
#include "games/hunting/StartHunting.h"
#include "games/hunting/UndoHunting.h"

namespace hunt_test {

// A game of the named players (empty names are "P1".."P8") on `field`.
inline void newHunt(std::initializer_list<const char*> names, int field = 200, int kills = 3,
                    bool staggered = false) {
    G.GameId = QStringLiteral("Hunter");
    G.GameIndex = kHuntingGame;
    G.NumPlayers = int16(names.size());
    G.FieldLength = int16(field);
    G.KillsNeeded = int16(kills);
    int p = 0;
    for (const char* n : names) {
        ++p;
        G.PlayerName[p] = *n ? QString::fromLatin1(n) : QStringLiteral("P%1").arg(p);
    }
    StartHuntingGame(staggered);
}

// Positions of players 1, 2, ... as they stand now (before the next turn).
inline void place(std::initializer_list<int> positions) {
    int p = 0;
    for (int pos : positions) G.PlayerScore[++p] = float(pos);
}

inline void turn(int round, int player) {
    G.RoundNumber = int16(round);
    G.CurrentPlayer = int16(player);
    ResetHuntTurn();
    UpdateBounceBack();
}

inline void decode(const QString& code) {
    G.DartInput.clear();
    G.DartInput.KeyCode = 65;
    G.DartInput.SegmentCode = code;
    const int kind = QStringLiteral("MSDT").indexOf(code.front());
    if (code.size() != 3 || kind < 0) return;  // a command: no points
    G.DartInput.Multiplier = kind;
    G.DartInput.Number = code.right(2).toInt();
    G.DartInput.Points = G.DartInput.Number * kind;
    if (code == QLatin1String("S25") && !G.DoubleBull) G.DartInput.Points = 50;
    if (hasHistorySlot(G.RoundNumber))
        G.DartTextHist(G.RoundNumber, G.CurrentPlayer, G.DartNumber) = code;
}

inline KillOutcome dart(const char* code) {
    ++G.DartNumber;
    CountShotChance();
    decode(QString::fromLatin1(code));
    AdvanceHunter();
    UpdateBounceBack();
    const KillOutcome k = CheckKill();
    UpdateBounceBack();
    return k;
}

inline void skip() {
    ++G.DartNumber;
    CountShotChance();
    FillRemainingDarts();
}

// LEFT at the dart awaited next, as the loop does it: afterwards DartNumber counts the
// darts of the turn that still stand.
inline HuntUndo undo() {
    ++G.DartNumber;
    const HuntUndo what = TakeBackHuntDart();
    --G.DartNumber;
    return what;
}

inline int pos(int player) {
    return HuntPosition(player);
}

}  // namespace hunt_test
