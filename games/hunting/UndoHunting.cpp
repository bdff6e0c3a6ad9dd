#include "games/hunting/UndoHunting.h"

#include "core/GameState.h"
#include "games/hunting/RulesHunting.h"
#include "games/x01/Undo01.h"

namespace {

// The player's state after dart d of round r (round r - 1, dart 3 is the end of his
// previous turn; round 0, dart 3 holds the start of the game).
void restoreFrom(int r, int p, int d) {
    G.PlayerScore[p] = G.ScoreHist(r, p, d);
    G.Kills[p] = G.KillsHist(r, p, d);
    G.KillsComplete[p] = G.KillsCompleteHist(r, p, d);
}

void restoreTurnFigures(int r, int p, int d) {
    G.BullsThisTurn = G.BullsHist(r, p, d);
    G.DoubleBullsThisTurn = G.DoubleBullsHist(r, p, d);
    G.TurnTotal = G.TurnTotalHist(r, p, d);
}

// What is left of the turn decides the kills counted in it and how an overshoot ends.
void settleTurn() {
    const int r = G.RoundNumber;
    const int p = G.CurrentPlayer;
    G.KillsThisTurn = int16(G.Kills[p] - G.KillsHist(r - 1, p, 3));
    UpdateBounceBack();
    UndoGotchaResets();
}

}  // namespace

bool AtFirstHuntDart() {
    return G.RoundNumber == 1 && G.CurrentPlayer == 1 && G.DartNumber <= 1;
}

HuntUndo TakeBackHuntDart() {
    const int r = G.RoundNumber;
    const int p = G.CurrentPlayer;
    const int d = G.DartNumber;
    if (AtFirstHuntDart() || r < 1) return HuntUndo::Nothing;
    if (d >= 2) {
        if (!hasHistorySlot(r)) return HuntUndo::Nothing;
        G.DartNumber = int16(d - 1);
        if (d == 3) {
            restoreFrom(r, p, 1);
            restoreTurnFigures(r, p, 1);
        } else {
            restoreFrom(r - 1, p, 3);
            G.BullsThisTurn = 0;
            G.DoubleBullsThisTurn = 0;
            G.TurnTotal = 0;
        }
        settleTurn();
        return HuntUndo::SameTurn;
    }
    const int pr = p == 1 ? r - 1 : r;
    if (!hasHistorySlot(pr)) return HuntUndo::Nothing;
    G.RoundNumber = int16(pr);
    G.CurrentPlayer = int16(p == 1 ? G.NumPlayers : p - 1);
    G.DartNumber = 3;
    restoreFrom(pr, G.CurrentPlayer, 2);
    restoreTurnFigures(pr, G.CurrentPlayer, 2);
    settleTurn();
    return HuntUndo::PreviousTurn;
}
