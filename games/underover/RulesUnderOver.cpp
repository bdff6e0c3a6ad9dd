/*
 * Carries a turn through the shared state G: its start clears the counters, a scored dart adds to
 * the running total and judges it against the target, and its end makes the total the next target
 * and settles lives and places. The calls must come in that order, since EndUnderOverTurn reads
 * the TurnTotal and failure flags left by the last dart. Turn histories are written only for
 * rounds that hasHistorySlot accepts, so play can go on beyond them while taking back cannot.
 */
#include "games/underover/RulesUnderOver.h"

#include <algorithm>
#include <cmath>

#include "core/Statistics.h"
#include "platform/NumberText.h"

namespace {
constexpr int kStatFailedTurns = 5;
constexpr int kStatOneUnderOver = 7;
constexpr int kStatLastRound = 16;
constexpr int16 kDefaultLives = 3;

int target(int p) {
    return int(std::lround(G.PlayerScore[p]));
}
}  // namespace

bool IsOversGame() {
    return G.GameVariant == QLatin1String("Overs");
}

int16 UnderOverStartTarget() {
    return IsOversGame() ? kOversStartTarget : kUndersStartTarget;
}

int16 UnderOverLivesFrom(const QString& text) {
    bool isNumber = false;
    const double n = kit::leadingNumber(text, &isNumber);
    if (!isNumber) return kDefaultLives;
    return std::clamp<int16>(kit::toInt16(n), 1, kMostLives);
}

void ResetUnderOverGame() {
    const int16 start = UnderOverStartTarget();
    for (int i = 1; i <= 8; ++i) {
        G.PlayerScore[i] = start;
        for (int d = 1; d <= 3; ++d) G.ScoreHist(1, i, d) = start;
        G.LivesLeft[i] = G.UOLives;
        // Round 0 is the state before the first turn; taking back a dart into round 1 reads its
        // lives from there.
        G.LivesHist(0, i) = G.UOLives;
        G.LivesHist(1, i) = G.UOLives;
        G.UOEliminated[i] = false;
        G.PreviousTarget[i] = 0;
        G.RankedNames[i] = QString();
    }
    G.EliminatedHist.fill(false);
    G.UnderFailed = G.OverFailed = false;
}

void BeginUnderOverTurn() {
    G.DartNumber = 0;
    G.TurnTotal = 0;
    G.UnderFailed = false;
    G.OverFailed = false;
    if (hasHistorySlot(G.RoundNumber)) G.EliminatedHist(G.RoundNumber, G.CurrentPlayer) = false;
}

bool UnderOverTurnFails(int total, int target) {
    return IsOversGame() ? total <= target : total >= target;
}

bool IsOneUnderOver(int total, int target) {
    return IsOversGame() ? total - target == 1 : target - total == 1;
}

void ScoreUnderOverDart(int points) {
    G.TurnTotal = int16(G.TurnTotal + points);
    // DartNumber must already be this dart's own, 1 to 3, since it picks the history entry.
    if (hasHistorySlot(G.RoundNumber))
        G.TurnTotalHist(G.RoundNumber, G.CurrentPlayer, G.DartNumber) = G.TurnTotal;
    // An Overs turn counts as failing until it passes the target, so a later dart can clear the
    // flag: at target 40, darts of 20, 20 and 1 fail, fail and pass.
    const bool fails = UnderOverTurnFails(G.TurnTotal, target(G.CurrentPlayer));
    if (IsOversGame())
        G.OverFailed = fails;
    else
        G.UnderFailed = fails;
}

int PlayersWithLives() {
    int n = 0;
    for (int p = 1; p <= G.NumPlayers; ++p) n += G.LivesLeft[p] != 0;
    return n;
}

int16 UnderOverWinner() {
    int16 winner = 0;
    for (int p = 1; p <= G.NumPlayers; ++p)
        if (G.LivesLeft[p] != 0) winner = int16(p);
    return winner;
}

QString PlaceText(int place) {
    static const char* const texts[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
    if (place < 1 || place > 8) return {};
    return QString::fromLatin1(texts[place - 1]);
}

UnderOverTurnEnd EndUnderOverTurn() {
    UnderOverTurnEnd end;
    const int p = G.CurrentPlayer;
    const int round = G.RoundNumber;
    // The old target is kept before it is overwritten, because the tie and one-under tests below
    // compare against it.
    const int previous = target(p);
    G.PreviousTarget[p] = int16(previous);
    G.PlayerScore[p] = G.TurnTotal;
    // The last round the histories hold writes no next round; later rounds write nothing.
    if (hasHistorySlot(round + 1))
        for (int d = 1; d <= 3; ++d) G.ScoreHist(round + 1, p, d) = G.TurnTotal;

    end.failed = G.UnderFailed || G.OverFailed;
    if (end.failed) {
        G.LivesLeft[p] = int16(std::max(0, G.LivesLeft[p] - 1));
        AddStat(int16(p), kStatFailedTurns, 1, true);
    }
    if (hasHistorySlot(round)) G.LivesHist(round, p) = G.LivesLeft[p];

    if (G.LivesLeft[p] == 0 && !G.UOEliminated[p]) {
        end.eliminated = true;
        AddStat(int16(p), kStatLastRound, G.RoundNumber, false);
        int out = 0;
        // Places fill from the back: with four players the first one out finds nobody out before
        // him and takes 4, the next takes 3. The count must come before his own mark is set.
        for (int i = 1; i <= G.NumPlayers; ++i) out += G.UOEliminated[i];
        const int place = G.NumPlayers - out;
        if (place >= 2 && place <= 8) {
            end.place = place;
            G.RankedNames[place] = G.PlayerName[p];
        }
        G.UOEliminated[p] = true;
        if (hasHistorySlot(round)) G.EliminatedHist(round, p) = true;
    }
    if (PlayersWithLives() == 1) {
        // The turn that ends the game leaves here, so it adds nothing to slot 7.
        end.gameOver = true;
        return end;
    }
    end.tie = previous == G.TurnTotal;
    end.oneUnderOver = IsOneUnderOver(G.TurnTotal, previous);
    if (end.oneUnderOver) AddStat(int16(p), kStatOneUnderOver, 1, true);
    return end;
}
