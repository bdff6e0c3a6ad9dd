#include "games/underover/RulesUnderOver.h"

namespace {
// Whether `seat` was out before round `round` began.
bool outBefore(int round, int seat) {
    return round - 1 >= 0 && hasHistorySlot(round - 1) && G.EliminatedHist(round - 1, seat);
}

// The previous player who threw, walking back seat by seat from the current one, across
// the start of a round when needed. False when that dart is beyond the histories.
bool walkBack(int* round, int* seat) {
    int r = G.RoundNumber, s = G.CurrentPlayer;
    do {
        if (s == 1) {
            --r;
            s = G.NumPlayers;
        } else {
            --s;
        }
        if (r < 1) return false;
    } while (outBefore(r, s));
    if (!hasHistorySlot(r)) return false;
    *round = r;
    *seat = s;
    return true;
}
}  // namespace

UnderOverUndo TakeBackUnderOverDart() {
    const int p = G.CurrentPlayer;
    const int round = G.RoundNumber;
    if (G.DartNumber <= 1 && p == 1 && round <= 1) return UnderOverUndo::Nothing;

    if (G.DartNumber == 3 || G.DartNumber == 2) {
        if (!hasHistorySlot(round)) return UnderOverUndo::Nothing;
        if (G.DartNumber == 3) {
            G.DartNumber = 2;
            G.PlayerScore[p] = G.ScoreHist(round, p, 1);
            G.TurnTotal = G.TurnTotalHist(round, p, 1);
        } else {
            G.DartNumber = 1;
            if (round == 1) {
                G.PlayerScore[p] = UnderOverStartTarget();
                G.LivesLeft[p] = G.UOLives;
            } else {
                G.PlayerScore[p] = G.ScoreHist(round, p, 3);
            }
            G.TurnTotal = 0;
        }
        return UnderOverUndo::SameTurn;
    }

    int r = 0, seat = 0;
    if (!walkBack(&r, &seat)) return UnderOverUndo::Nothing;
    G.RoundNumber = int16(r);
    G.CurrentPlayer = int16(seat);
    // Back in the game if that turn cost his last life; the mark of his elimination goes
    // with it, so a later walk back does not pass him over.
    G.UOEliminated[seat] = false;
    G.EliminatedHist(r, seat) = false;
    G.DartNumber = 3;
    G.PlayerScore[seat] = G.ScoreHist(r, seat, 2);
    G.TurnTotal = G.TurnTotalHist(r, seat, 2);
    G.LivesLeft[seat] = G.LivesHist(r - 1, seat);
    G.LivesHist(r, seat) = G.LivesLeft[seat];
    return UnderOverUndo::PreviousTurn;
}
