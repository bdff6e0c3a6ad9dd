/*
 * Plays one dart at a time on the shared state G: the current player moves, whoever he lands on is
 * sent back to 0, and the result is stored by round, player and dart for the undo.
 * UpdateBounceBack has to run before AdvanceHunter, which relies on its answer; CheckKill then
 * works from the position AdvanceHunter leaves, and HunterHasWon comes last. Darts of rounds
 * without a history slot are played but not stored. The rotation functions stand apart and only
 * choose the name a turn shows.
 */
#include "games/hunting/RulesHunting.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerKinds.h"
#include "core/Statistics.h"

namespace {

bool recorded(int r, int p, int d) {
    return hasHistorySlot(r) && G.ScoreHist.inRange(r, p, d);
}

void recordPosition(int r, int p, int d) {
    if (!recorded(r, p, d)) return;
    G.TurnTotalHist(r, p, d) = G.TurnTotal;
    G.ScoreHist(r, p, d) = int16(HuntPosition(p));
}

// The lowest position 1, 2, ... on which nobody stands.
int lowestFreePosition() {
    // Each player takes up one position, so a free one is found by NumPlayers + 1 at the latest.
    // Players on 1, 2 and 5 give 3.
    for (int b = 1;; ++b) {
        bool taken = false;
        for (int i = 1; i <= G.NumPlayers; ++i) taken = taken || HuntPosition(i) == b;
        if (!taken) return b;
    }
}

}  // namespace

int HuntPosition(int player) {
    return int(std::lround(G.PlayerScore[player]));
}

void ResetHuntTurn() {
    G.DartNumber = 0;
    G.KillsThisTurn = 0;
    G.TurnTotal = 0;
    G.KickbackMiss = false;
    G.ShotChances = 0;
}

void UpdateBounceBack() {
    const int p = G.CurrentPlayer;
    G.BounceBack = G.Kills[p] == G.KillsNeeded || !G.RolloverAllowed;
}

void AdvanceHunter() {
    const int p = G.CurrentPlayer;
    const int field = G.FieldLength;
    const int v = G.DartInput.Points;
    int pos = HuntPosition(p) + v;
    G.TurnTotal = int16(G.TurnTotal + v);
    // A complete hunter escapes this line only because UpdateBounceBack has set BounceBack for
    // him. On a field of 200, 190 + 20 = 210 rolls over to 10, while exactly 200 stays 200.
    if (G.RolloverAllowed && !G.BounceBack && pos > field) pos -= field;
    if (!G.KillsComplete[p] && G.BounceBack && pos > field) pos = 2 * field - pos;
    // Turns back like the line above but also ends the turn: 190 + 20 = 210 becomes 400 - 210 =
    // 190.
    if (G.KillsComplete[p] && pos > field) {
        pos = 2 * field - pos;
        G.KickbackMiss = true;
    }
    G.PlayerScore[p] = float(pos);
    recordPosition(G.RoundNumber, p, G.DartNumber);
    if (G.KickbackMiss) FillRemainingDarts();
}

KillOutcome CheckKill() {
    KillOutcome out;
    const int p = G.CurrentPlayer;
    const int r = G.RoundNumber;
    const int d = G.DartNumber;
    const int pos = HuntPosition(p);
    const bool winningDart = G.KillsComplete[p] && pos == G.FieldLength;
    // Several players may share 0, so nobody is shot there; a winning dart shoots nobody either.
    for (int i = 1; i <= G.NumPlayers && pos != 0 && !winningDart; ++i) {
        if (i == p || HuntPosition(i) != pos) continue;
        out.victim = i;
        out.victimPosition = pos;
        if (recorded(r, p, d)) G.GotchaHist(r, p, d, i) = int16(pos);
        G.PlayerScore[i] = 0;
        // The victim's last turn now ends on 0, so taking back his next dart keeps him there.
        const int lastRound = i > p ? r - 1 : r;
        if (recorded(lastRound, i, 3)) G.ScoreHist(lastRound, i, 3) = 0;
        // A complete hunter still sends others back and adds to the statistics, but his own count
        // stays at KillsNeeded, which UpdateBounceBack compares for equality.
        if (!G.KillsComplete[p]) {
            ++G.Kills[p];
            ++G.KillsThisTurn;
            out.counted = true;
        }
        AddStat(int16(p), kHuntStatKills, 1, true);
        if (G.Kills[p] == G.KillsNeeded && !G.KillsComplete[p]) {
            G.KillsComplete[p] = true;
            G.PlayerScore[p] = 0;
            if (recorded(r, p, d)) G.ScoreHist(r, p, d) = 0;
            out.completed = true;
        }
        G.ShotChances = 0;
        if (G.KillsComplete[i] && IsDeerPlayer(int16(p))) G.DeerSave = true;
        break;
    }
    // Stored even without a kill, because the undo reads the kill count from whichever dart it
    // returns to.
    if (recorded(r, p, d)) {
        G.KillsHist(r, p, d) = G.Kills[p];
        G.KillsCompleteHist(r, p, d) = G.KillsComplete[p];
    }
    return out;
}

void FillRemainingDarts() {
    const int p = G.CurrentPlayer;
    const int r = G.RoundNumber;
    // Starts at the current dart, so a kickback dart is itself stored as M00. Skipping dart 1 from
    // 0 with others on 1 and 2 gives S03, M00, M00.
    for (int d = std::max<int>(G.DartNumber, 1); d <= 3; ++d) {
        QString text = QStringLiteral("M00");
        if (HuntPosition(p) == 0) {
            const int b = lowestFreePosition();
            G.PlayerScore[p] = float(b);
            G.TurnTotal = int16(G.TurnTotal + b);
            text = QStringLiteral("S%1").arg(b, 2, 10, QLatin1Char('0'));
        }
        if (!recorded(r, p, d)) continue;
        recordPosition(r, p, d);
        G.DartTextHist(r, p, d) = text;
        G.BullsHist(r, p, d) = G.BullsThisTurn;
        G.DoubleBullsHist(r, p, d) = G.DoubleBullsThisTurn;
        G.KillsHist(r, p, d) = G.Kills[p];
        G.KillsCompleteHist(r, p, d) = G.KillsComplete[p];
    }
}

void CountShotChance() {
    const int pos = HuntPosition(G.CurrentPlayer);
    for (int j = 1; j <= kShotReach; ++j) {
        int t = pos + j;
        // On a field of 200 a thrower on 195 reaches 196 to 200 and then 1 to 15; 0 is never a
        // target.
        if (t > G.FieldLength) t -= G.FieldLength;
        for (int i = 1; i <= G.NumPlayers; ++i) {
            if (HuntPosition(i) == t) {
                ++G.ShotChances;
                return;
            }
        }
    }
}

bool HunterHasWon(int player) {
    return G.KillsComplete[player] && HuntPosition(player) == G.FieldLength;
}

bool IsRotatePlayer(int player) {
    const QString& name = G.PlayerName[player];
    return name == QLatin1String("Rotate") || name == QLatin1String("ROTATE");
}

void BuildRotationList() {
    G.RotationNames.fill(QString());
    int n = 0;
    for (int p = 1; p <= G.NumPlayers; ++p)
        if (!IsDeerPlayer(int16(p)) && !IsRotatePlayer(p)) G.RotationNames[++n] = G.PlayerName[p];
    G.RotationWrap = int16(n + 1);
}

void AdvanceRotation() {
    ++G.RotationIndex;
    // With three names the wrap is 4, so the index runs 1, 2, 3, 1. With none the wrap is 1 and
    // the index stays on an empty name.
    if (G.RotationIndex >= G.RotationWrap) G.RotationIndex = 1;
}

QString HuntTurnName(int player) {
    if (!IsRotatePlayer(player)) return G.PlayerName[player];
    const int i = G.RotationIndex;
    // With nobody to rotate through the player keeps his own name.
    if (i < 1 || i > 8 || G.RotationNames[i].isEmpty()) return G.PlayerName[player];
    return G.RotationNames[i];
}
