/*
 * Works out what a dart does to an '01 game, reading and writing the shared state G.
 * ScoreDartState01 applies the in rule, takes off the points, renews the team totals, tests for a
 * bust and then writes the history that undo and later turns read. It flags a bust without
 * restoring the score, so BustEndScore01 must be called before the caller overwrites PlayerScore.
 * The frozen and Gotcha functions compare players' scores, and the label functions turn dart codes
 * into scoreboard text.
 */
#include "games/x01/Rules01.h"

#include <cmath>

#include "core/GameState.h"
#include "core/SegmentCodes.h"

namespace x01 {

namespace {
int16 toInt16(float v) {
    return int16(std::lround(v));
}

bool atStartScore(int player) {
    // Being on the start score is what "not in yet" means here, so a player sent back by Gotcha
    // has to get in again.
    return G.PlayerScore[player] == float(G.StartScore01);
}

bool isSegment(const QString& code) {
    const int i = SegmentIndex(code);
    return i >= 0 && i < kFirstCommandIndex;
}
}  // namespace

bool CountsUnderInRule(bool doubleIn, bool masterIn, int multiplier, int number) {
    if (doubleIn) return multiplier == 2;
    // The number 25 counts with any multiplier, so a single bull also gets a player in under
    // master in. Double in takes precedence when both flags are set.
    if (masterIn) return multiplier == 2 || multiplier == 3 || number == 25;
    return true;
}

bool BustsUnderOutRule(const OutRule& rule, float newScore, int multiplier, int number) {
    // One left cannot be finished, since the smallest double takes 2. With 20 left, a single 20
    // reaches 0 but busts, while a double 10 goes out.
    if (rule.doubleOut && (newScore == 1 || (newScore == 0 && multiplier != 2))) return true;
    if (rule.masterOut &&
        (newScore == 1 || (newScore == 0 && multiplier != 2 && multiplier != 3 && number != 25)))
        return true;
    // Without double or master out, 1 left is still playable and busts nothing.
    if (newScore < 0) return true;
    // With six or eight players a frozen thrower cannot go out; with four the game ends and
    // the other team wins, which the game end decides.
    if (newScore == 0 && rule.frozen && rule.numPlayers != 4) return true;
    return false;
}

bool HistoryRound(int round) {
    return hasHistorySlot(round);
}

float TurnStartScoreOf01(int round, int player) {
    if (round <= 1 || !HistoryRound(round - 1)) return G.StartScore01;
    // Slot 3 holds the score a turn ended with, which is why busts and Gotcha resets write to it
    // even when fewer darts were thrown.
    return G.ScoreHist(round - 1, player, 3);
}

float BustEndScore01() {
    const float score = G.PlayerScore[G.CurrentPlayer];
    if (G.Gotcha && score < 0) return -score;
    return G.TurnStartScore;
}

void RecomputeTeamScores01() {
    for (int t = 1; t <= G.NumPlayers / 2; ++t)
        G.TeamScore[t] = toInt16(G.PlayerScore[t] + G.PlayerScore[G.PartnerOf[t]]);
}

DartOutcome ScoreDartState01() {
    DartOutcome out;
    const int p = G.CurrentPlayer;
    const DartRecord& dart = G.DartInput;

    // Off the start score every dart counts. On 501 under double in, a single 20 changes neither
    // the score nor TurnTotal, and a double 20 leaves 461.
    out.counted = !(atStartScore(p) && (G.DoubleIn || G.MasterIn)) ||
                  CountsUnderInRule(G.DoubleIn, G.MasterIn, dart.Multiplier, dart.Number);
    if (out.counted) {
        G.PlayerScore[p] -= float(dart.Points);
        G.TurnTotal = int16(G.TurnTotal + dart.Points);
    }
    if (G.TeamPlay) RecomputeTeamScores01();

    const float score = G.PlayerScore[p];
    const OutRule rule{G.DoubleOut, G.MasterOut, G.Frozen, G.NumPlayers};
    if (BustsUnderOutRule(rule, score, dart.Multiplier, dart.Number)) {
        G.BustThisTurn = true;
        out.bust = true;
        out.frozenOut = score == 0 && G.Frozen;
    }

    const int r = G.RoundNumber;
    const int d = G.DartNumber;
    // Only the recording is skipped here; the score and the bust flag have already been set.
    if (!HistoryRound(r) || d < 1 || d > 3) return out;
    // The decoder records segments only; a command dart ("RIGHT", "TOGGLE") is used up with
    // no points and is recorded as not thrown, with the turn's bull counts as they stand.
    if (!isSegment(dart.SegmentCode)) {
        G.DartTextHist(r, p, d) = QStringLiteral("0");
        G.BullsHist(r, p, d) = G.BullsThisTurn;
        G.DoubleBullsHist(r, p, d) = G.DoubleBullsThisTurn;
    }
    if (out.bust) {
        // The bust dart and the darts it cuts off hold the score the turn ends with, so the
        // jeers and a later undo read what the player really had.
        const int16 endScore = toInt16(BustEndScore01());
        // A bust on dart 2 records "B" for dart 2 and "NA" for dart 3, both with the end score and
        // a turn total of 0.
        for (int k = d; k <= 3; ++k) {
            G.DartTextHist(r, p, k) = k == d ? QStringLiteral("B") : QStringLiteral("NA");
            G.ScoreHist(r, p, k) = endScore;
            G.TurnTotalHist(r, p, k) = 0;
            if (k > d) {
                G.BullsHist(r, p, k) = G.BullsThisTurn;
                G.DoubleBullsHist(r, p, k) = G.DoubleBullsThisTurn;
            }
        }
    } else {
        G.ScoreHist(r, p, d) = toInt16(score);
        G.TurnTotalHist(r, p, d) = G.TurnTotal;
    }
    return out;
}

bool IsFrozen01(int player) {
    // Three triple 20s make 180, so a thrower with more left cannot go out this turn.
    if (G.PlayerScore[player] > 180) return false;
    const float partnerScore = G.PlayerScore[G.PartnerOf[player]];
    for (int t = 1; t <= G.NumPlayers / 2; ++t) {
        if (t == G.TeamOf[player]) continue;
        const float total = G.PlayerScore[t] + G.PlayerScore[G.PartnerOf[t]];
        // With 200 left for the partner, opponents on 90 and 80 freeze the thrower; a total of
        // exactly 200 does not.
        if (total < partnerScore) return true;
    }
    return false;
}

QList<GotchaReset> GotchaResetsState01() {
    QList<GotchaReset> victims;
    const int s = G.CurrentPlayer;
    if (atStartScore(s)) return victims;
    const int r = G.RoundNumber;
    const int d = G.DartNumber;
    for (int v = 1; v <= G.NumPlayers; ++v) {
        if (v == s || G.PlayerScore[v] != G.PlayerScore[s]) continue;
        victims.append({v, int(toInt16(G.PlayerScore[v]))});
        // The old score is stored before the next line replaces it, keyed by thrower, dart and
        // victim.
        if (HistoryRound(r) && d >= 0 && d <= 3)
            G.GotchaHist(r, s, d, v) = toInt16(G.PlayerScore[v]);
        G.PlayerScore[v] = G.StartScore01;
        // Players after the thrower have not thrown in this round yet. With player 2 throwing in
        // round 5, a reset of player 3 corrects round 4 and a reset of player 1 corrects round 5,
        // so their next turn start reads the start score.
        const int lastRound = v > s ? r - 1 : r;
        if (HistoryRound(lastRound)) G.ScoreHist(lastRound, v, 3) = G.StartScore01;
    }
    return victims;
}

QString DartLabelText01(const QString& segmentCode, int number) {
    // "RIGHT" and "TOGGLE" use up the dart with no points: it reads as a miss. The other
    // commands never score a dart and leave the label as it is.
    if (segmentCode == QLatin1String("RIGHT") || segmentCode == QLatin1String("TOGGLE"))
        return QStringLiteral("MISSED ");
    if (!isSegment(segmentCode)) return {};
    QString word;
    switch (segmentCode.front().unicode()) {
        case 'S':
            word = QStringLiteral("SINGLE");
            break;
        case 'D':
            word = QStringLiteral("DOUBLE");
            break;
        case 'T':
            word = QStringLiteral("TRIPLE");
            break;
        default:
            word = QStringLiteral("MISSED");
            break;
    }
    QString num;
    if (number == 25)
        num = QStringLiteral("BULL");
    else if (number != 0)
        num = QLatin1Char(' ') + QString::number(number);
    return word + QLatin1Char(' ') + num;
}

QString HistoryDartLabelText01(const QString& text) {
    QString word;
    if (text == QLatin1String("M00") || text == QLatin1String("0"))
        word = QStringLiteral("MISSED");
    else if (text.startsWith(QLatin1Char('S')))
        word = QStringLiteral("SINGLE");
    else if (text.startsWith(QLatin1Char('D')))
        word = QStringLiteral("DOUBLE");
    else if (text.startsWith(QLatin1Char('T')))
        word = QStringLiteral("TRIPLE");
    else
        word = QStringLiteral("PROBLEM");
    // The number must fill the last two characters: "S05" gives 5, but "S5" would not parse and
    // give 0. "0" also gives 0.
    const QString last = text.right(2);
    QString num;
    if (last == QLatin1String("25")) {
        num = QStringLiteral("BULL");
    } else {
        bool ok = false;
        const int n = last.trimmed().toInt(&ok);
        num = QLatin1Char(' ') + QString::number(ok ? n : 0);
    }
    return word + QLatin1Char(' ') + num;
}

QString ScoreCaption01(float score) {
    // Two left under double out can be finished with double 1 alone.
    if (score == 2 && G.DoubleOut) return QStringLiteral("X");
    return QString::number(std::lround(score));
}

}  // namespace x01
