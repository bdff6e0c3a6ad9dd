/*
 * Turns darts into Bermuda scores and keeps what an undo needs, working on the shared state G.
 * SetBermudaTargets fills NumberMap, ScoreBermudaDart checks a dart against the current round's
 * entry, and both it and CrashBermudaScore write the score and turn total into the histories.
 * UndoBermudaDartState reads those entries back, so every change to a score has to be recorded
 * there too. The winner and the ranking are judged by PlayerScore alone, and the two text
 * functions only format a dart for display.
 */
#include "games/bermuda/RulesBermuda.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/GameHelpers.h"
#include "core/Statistics.h"
#include "core/Timing.h"

using namespace bermuda;

namespace {
constexpr int kNumberRounds[9] = {1, 2, 3, 5, 6, 7, 9, 10, 11};

// The default for d is read at each call, so it names the dart being scored at that moment. A
// round, player or dart outside the history is skipped silently, while the score itself still
// stands.
void recordDart(int16 score, int d = G.DartNumber) {
    const int r = G.RoundNumber, p = G.CurrentPlayer;
    if (!hasHistorySlot(r) || !G.ScoreHist.inRange(r, p, d)) return;
    G.ScoreHist(r, p, d) = score;
    G.TurnTotalHist(r, p, d) = G.TurnTotal;
}

int16 scoreOf(int p) {
    return int16(std::lround(G.PlayerScore[p]));
}

bool historyAt(int r, int p, int d) {
    return hasHistorySlot(r) && G.ScoreHist.inRange(r, p, d);
}
}  // namespace

void SetBermudaTargets() {
    // Clearing first matters twice: round 13 stays 0 without the double bull, a code that no dart
    // matches, and no number from an earlier game can block a draw.
    G.NumberMap.fill(0);
    G.NumberMap[4] = kAnyDouble;
    G.NumberMap[8] = kAnyTreble;
    G.NumberMap[12] = kBull;
    if (G.DoubleBull) {
        G.NumberMap[13] = kInnerBull;
        G.RoundsInGame = 13;
    } else {
        G.RoundsInGame = 12;
    }
    if (G.GameVariant == QLatin1String("Random")) {
        for (int round : kNumberRounds) {
            int n = 0;
            // The codes 22 and 33 and the cleared zeros can never equal a number from 1 to 20, so
            // only numbers already drawn count as taken.
            auto taken = [&](int v) {
                for (int r = 1; r <= 11; ++r)
                    if (G.NumberMap[r] == v) return true;
                return false;
            };
            do n = int(RandomBetween(1, 20));
            while (n < 1 || n > 20 || taken(n));
            G.NumberMap[round] = int16(n);
        }
        return;
    }
    // k counts the number rounds, not the rounds: round 5 has k = 3 and gets 15, round 11 has k =
    // 8 and gets 20.
    for (int k = 0; k < 9; ++k) G.NumberMap[kNumberRounds[k]] = int16(12 + k);
}

bool BermudaDartCounts(int target, const DartRecord& dart) {
    if (target >= 1 && target <= 20) return dart.Number == target;
    switch (target) {
        case kAnyDouble:
            return dart.Multiplier == 2;
        case kAnyTreble:
            return dart.Multiplier == 3;
        case kBull:
            // Number 25 takes either bull, while the inner bull round needs the exact segment.
            return dart.Number == 25;
        case kInnerBull:
            return dart.SegmentCode == QLatin1String("D25");
        default:
            return false;
    }
}

int BermudaCrashScore(int score) {
    // 0 and 1 are returned before any halving. An odd score goes up: 41 gives 20.6, rounded to 21,
    // while 40 gives 20.1, rounded to 20.
    if (score == 0 || score == 1) return score;
    const long halved = std::lround(score / 2.0 + 0.1);
    return halved == 0 ? 1 : int(halved);
}

void ScoreBermudaDart() {
    const int r = G.RoundNumber;
    const int target = r >= 0 && r <= G.NumberMap.upper() ? G.NumberMap[r] : 0;
    const int p = G.CurrentPlayer;
    if (BermudaDartCounts(target, G.DartInput)) {
        G.PlayerScore[p] += float(G.DartInput.Points);
        G.TurnTotal = int16(G.TurnTotal + G.DartInput.Points);
    }
    // Recorded for a miss as well, since an undo reads this entry whether or not the dart counted.
    recordDart(scoreOf(p));
}

void CrashBermudaScore() {
    const int p = G.CurrentPlayer;
    const int before = scoreOf(p);
    G.PlayerScore[p] = float(BermudaCrashScore(before));
    // The turn's last entry only: a SKIP's entries before it keep the score before the
    // halving, which an undo into this turn restores.
    if (before != 0) recordDart(scoreOf(p), 3);
}

int16 BermudaWinner() {
    int16 winner = 1;
    for (int p = 2; p <= G.NumPlayers; ++p)
        if (G.PlayerScore[p] > G.PlayerScore[winner]) winner = int16(p);
    return winner;
}

void RankBermudaPlayers() {
    // At most eight places are filled, and none for a count below one.
    const int n = std::clamp<int>(G.NumPlayers, 0, 8);
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    // Every score has its place, however high; equal scores keep the order of play.
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return G.PlayerScore[a] > G.PlayerScore[b]; });
    for (int place = 1; place <= n; ++place)
        G.RankedNames[place] = G.PlayerName[order[std::size_t(place - 1)]];
    BuildNextGameOrder();
}

BermudaUndo UndoBermudaDartState() {
    // DartNumber is the dart about to be thrown, so the dart before it is taken back, and the
    // score restored is the one from before that dart. The early returns come ahead of any write,
    // so changed == false means that G is untouched.
    const int d = G.DartNumber;
    const int p = G.CurrentPlayer;
    const int r = G.RoundNumber;
    BermudaUndo out;
    if (d == 2) {
        G.DartNumber = 1;
        // Before his first dart of a round a player has the score left by the third entry of the
        // round before, a crash included; in round 1 that is 0.
        G.PlayerScore[p] = r > 1 && historyAt(r - 1, p, 3) ? G.ScoreHist(r - 1, p, 3) : 0;
        G.TurnTotal = 0;
        out.changed = true;
    } else if (d == 3) {
        if (!historyAt(r, p, 1)) return out;
        G.DartNumber = 2;
        G.PlayerScore[p] = G.ScoreHist(r, p, 1);
        G.TurnTotal = G.TurnTotalHist(r, p, 1);
        out.changed = true;
    } else if (d == 1 && !(p <= 1 && r <= 1)) {
        // With four players, player 1 at dart 1 of round 3 goes back to player 4 in round 2, who
        // is to throw dart 3 again with the score he had after his second.
        int previous = p - 1;
        int round = r;
        if (previous < 1) {
            previous = G.NumPlayers;
            --round;
        }
        if (!historyAt(round, previous, 2)) return out;
        G.CurrentPlayer = int16(previous);
        G.RoundNumber = int16(round);
        G.DartNumber = 3;
        G.PlayerScore[previous] = G.ScoreHist(round, previous, 2);
        G.TurnTotal = G.TurnTotalHist(round, previous, 2);
        out.changed = out.previousTurn = true;
    }
    return out;
}

QString BermudaDartText(int number, const QString& segmentCode) {
    QString digits;
    if (number == 25)
        digits = QStringLiteral("BULL");
    else if (number != 0)
        digits = QString::number(number);
    // A command ("TOGGLE") is no segment, whatever letter it starts with.
    const QString kind = SegmentKindWord(segmentCode.size() != 3 ? QChar() : segmentCode.at(0));
    return digits + QLatin1Char(' ') + kind;
}

QString BermudaHistoryDartText(const QString& storedCode) {
    // The number is in the last two characters: "T20" gives "20 TRIPLE", "D25" gives "BULL DOUBLE"
    // and "M00" gives "0 MISSED".
    const QString tail = storedCode.right(2);
    const QString digits =
        tail == QLatin1String("25") ? QStringLiteral("BULL") : QString::number(tail.toInt());
    QString kind = QStringLiteral("PROBLEM");
    if (storedCode == QLatin1String("0") || storedCode.startsWith(QLatin1Char('M')))
        kind = QStringLiteral("MISSED");
    else if (storedCode.startsWith(QLatin1Char('S')))
        kind = QStringLiteral("SINGLE");
    else if (storedCode.startsWith(QLatin1Char('D')))
        kind = QStringLiteral("DOUBLE");
    else if (storedCode.startsWith(QLatin1Char('T')))
        kind = QStringLiteral("TRIPLE");
    return digits + QLatin1Char(' ') + kind;
}
