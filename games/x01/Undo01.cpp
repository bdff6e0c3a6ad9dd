/*
 * Takes darts back from the recorded histories and fills those histories when a turn is cut short.
 * An undo first moves the round, player and dart number back, then copies the score and turn
 * counts from the entry before that dart, and last gives back the scores that the dart had reset.
 * UndoLastDart01 refreshes the display only if the state changed.
 */
#include "games/x01/Undo01.h"

#include <algorithm>

#include "core/GameState.h"
#include "games/x01/Display01.h"
#include "games/x01/Rules01.h"

void FillSkippedDarts() {
    const int r = G.RoundNumber;
    const int p = G.CurrentPlayer;
    if (!hasHistorySlot(r) || p < 0 || p > 8) return;
    // DartNumber 2 fills entries 2 and 3; a number above 3 writes nothing.
    for (int d = std::max<int>(G.DartNumber, 0); d <= 3; ++d) {
        G.ScoreHist(r, p, d) = int16(G.PlayerScore[p]);
        G.TurnTotalHist(r, p, d) = G.TurnTotal;
        // The undo restores the bull counts from the same entries.
        G.BullsHist(r, p, d) = G.BullsThisTurn;
        G.DoubleBullsHist(r, p, d) = G.DoubleBullsThisTurn;
    }
}

void UndoGotchaResets() {
    if (!G.Gotcha) return;
    const int r = G.RoundNumber;
    const int s = G.CurrentPlayer;
    const int d = G.DartNumber;
    if (!hasHistorySlot(r) || s < 0 || s > 8 || d < 0 || d > 3) return;
    for (int v = 1; v <= G.NumPlayers; ++v) {
        const int16 old = G.GotchaHist(r, s, d, v);
        if (old == 0) continue;
        G.PlayerScore[v] = old;
        // Players after the thrower have not had their turn in this round. If player 2 throws in
        // round 5, player 3's last turn is in round 4 and player 1's in round 5.
        const int lastRound = v > s ? r - 1 : r;
        if (hasHistorySlot(lastRound)) G.ScoreHist(lastRound, v, 3) = old;
        G.GotchaHist(r, s, d, v) = 0;
    }
}

namespace x01 {

namespace {
void restoreFromDart(int r, int p, int d) {
    G.PlayerScore[p] = G.ScoreHist(r, p, d);
    G.BullsThisTurn = G.BullsHist(r, p, d);
    G.DoubleBullsThisTurn = G.DoubleBullsHist(r, p, d);
    G.TurnTotal = G.TurnTotalHist(r, p, d);
}

void restoreTurnStart(int r, int p) {
    G.PlayerScore[p] = TurnStartScoreOf01(r, p);
    G.BullsThisTurn = 0;
    G.DoubleBullsThisTurn = 0;
    G.TurnTotal = 0;
}
}  // namespace

UndoOutcome UndoDartState01() {
    UndoOutcome out;
    int r = G.RoundNumber;
    int p = G.CurrentPlayer;
    const int d = G.DartNumber;
    if (d == 1 && p == 1 && r <= 1) return out;
    // The dart to take back must have its history: a game that ran past the last recorded
    // round plays on, but its later darts cannot be taken back.
    const int backRound = d == 1 && p == 1 ? r - 1 : r;
    if (!HistoryRound(backRound) || p < 1) return out;

    out.changed = true;
    G.BustThisTurn = false;
    // DartNumber is the dart to be thrown next, so at 3 it is dart 2 that goes, and the state
    // after dart 1 returns.
    if (d >= 3) {
        G.DartNumber = 2;
        restoreFromDart(r, p, 1);
    } else if (d == 2) {
        G.DartNumber = 1;
        restoreTurnStart(r, p);
    } else {
        out.previousTurn = true;
        if (p == 1) {
            out.roundChanged = true;
            G.RoundNumber = int16(--r);
            p = G.NumPlayers;
        } else {
            --p;
        }
        G.CurrentPlayer = int16(p);
        // The marks show which dart ended the reopened turn; without one it was the third.
        if (G.DartTextHist(r, p, 1) == QLatin1String("B")) {
            G.DartNumber = 1;
            out.dartPictureShown = {false, true, true, true};
            restoreTurnStart(r, p);
        } else if (G.DartTextHist(r, p, 2) == QLatin1String("B") ||
                   G.DartTextHist(r, p, 2) == QLatin1String("NA")) {
            G.DartNumber = 2;
            out.dartPictureShown = {false, false, true, true};
            restoreFromDart(r, p, 1);
        } else {
            G.DartNumber = 3;
            out.dartPictureShown = {false, false, false, true};
            restoreFromDart(r, p, 2);
        }
        G.Frozen = G.FrozenHist(r, p);
        G.TurnStartScore = int16(TurnStartScoreOf01(r, p));
    }
    // Must follow the steps above, as it finds the resets by the round, player and dart number
    // just moved back.
    UndoGotchaResets();
    return out;
}

}  // namespace x01

void UndoLastDart01() {
    const x01::UndoOutcome out = x01::UndoDartState01();
    if (out.changed) ShowUndoneDart01(out);
}
