/*
 * Turns each dart into points, marks and strikes for the running drill. ScorePracticeDart picks
 * the drill's function, which reads DartInput and the current target and changes the player's
 * score, TurnTotal and PR; the loop marks the target used afterwards. SkipPracticeDarts gives up
 * the rest of a turn, and the block, winner and ranking functions work on the finished scores.
 * Everything acts on G.CurrentPlayer, so that and the current target must be set first.
 */
#include "games/practice/RulesPracticeScoring.h"

#include <algorithm>
#include <cmath>

#include "core/Statistics.h"
#include "games/practice/PracticeDrills.h"
#include "games/practice/PracticeState.h"
#include "games/practice/RulesPracticeTargets.h"

namespace {
constexpr int kStatBestBullsEyeBlock = 18;
const QString kOuterBull = QStringLiteral("S25");
const QString kInnerBull = QStringLiteral("D25");

// A reference into PlayerScore, so assigning to it changes the score of whoever is CurrentPlayer
// at that moment.
float& score() {
    return G.PlayerScore[G.CurrentPlayer];
}

void keepHistory(int dart) {
    const int r = G.RoundNumber, p = G.CurrentPlayer;
    if (!hasHistorySlot(r) || !G.ScoreHist.inRange(r, p, dart)) return;
    G.ScoreHist(r, p, dart) = int16(std::lround(score()));
    G.TurnTotalHist(r, p, dart) = G.TurnTotal;
}

// The dart's code, an inner bull counting as the outer one while the double bull is off.
QString dartCode(bool innerBullIsOuter) {
    const QString& code = G.DartInput.SegmentCode;
    return innerBullIsOuter && code == kInnerBull ? kOuterBull : code;
}

QString targetCode() {
    return TargetCode(CurrentTargetIndex());
}

void scoreOneDartOut() {
    const QString code = dartCode(!G.DoubleBull);
    const int worth = code == kOuterBull ? 2 : 2 * G.DartInput.Multiplier;
    // Whole codes are compared, so the ring counts too: a treble 20 misses a target of single 20.
    const bool hit = code == targetCode();
    if (hit) {
        score() += float(worth);
        G.TurnTotal = int16(G.TurnTotal + worth);
    }
    PR.ListMarks[PR.CurrentTarget] = hit ? ListMark::Hit : ListMark::Missed;
}

// The points a Singles target stands for: its number times the ring of its code (25 for
// the bull).
int faceValue(const QString& target) {
    // "T20" gives 3 * 20 = 60 and "D05" gives 10.
    const int number = target.right(2).toInt();
    switch (target.isEmpty() ? 0 : target.at(0).unicode()) {
        case 'T':
            return 3 * number;
        case 'D':
            return 2 * number;
        case 'S':
            return number;
        default:
            return 0;
    }
}

void scoreSingles() {
    const QString target = targetCode();
    ListMark mark = ListMark::Missed;
    // With target S05, a single 5 scores 3, a double 5 (10 points) costs 1, and a single 3 costs
    // nothing.
    if (dartCode(!G.DoubleBull) == target) {
        score() += 3;
        G.TurnTotal = int16(G.TurnTotal + 3);
        mark = ListMark::Hit;
    } else if (G.DartInput.Points > faceValue(target)) {
        score() -= 1;
        G.TurnTotal = int16(G.TurnTotal - 1);
        mark = ListMark::Penalty;
    }
    PR.ListMarks[PR.CurrentTarget] = mark;
}

void scoreBullsEye() {
    if (dartCode(true) != kOuterBull) return;
    score() += 1;
    G.TurnTotal = int16(G.TurnTotal + 1);
}

void scoreRandomOut() {
    // The stored out number itself is counted down, so the remainder carries over from dart to
    // dart and the original number is not kept here.
    int16& remaining = PR.PracticeTargets(G.CurrentPlayer, G.RoundNumber);
    remaining = int16(remaining - G.DartInput.Points);
    G.TurnTotal = int16(G.TurnTotal + G.DartInput.Points);
    bool bust = remaining < 0;
    if (remaining == 0) {
        // Integer division makes bands of three rounds: 1 to 3 score 1, 4 to 6 score 2, 7 to 9
        // score 3.
        score() += float((G.RoundNumber - 1) / 3 + 1);  // first: the darts left keep it
        if (G.DartNumber < 3) SkipPracticeDarts();
        PR.OutFrame = OutLook::Out;
        return;
    }
    // A dart takes off 60 at most, so more than 120 cannot be cleared with two darts left, nor
    // more than 60 with one. From 170, a first dart of 40 leaves 130 and busts at once.
    if (remaining > 120 || (remaining > 60 && G.DartNumber >= 2)) bust = true;
    if (!bust) return;
    if (G.DartNumber < 3) SkipPracticeDarts();
    PR.OutFrame = OutLook::Bust;
}

void scorePlimsy() {
    const int16 p = G.CurrentPlayer;
    const int t = PR.CurrentTarget;
    const int n = PlimsyNumber(t);
    int16& strikes = PR.Strikes[p];
    // Only the number is compared, so single, double and treble all count.
    if (G.DartInput.Number == n) {
        PR.LevelLit = true;
        PR.TargetUsed(p, t) = true;
        strikes = 1;
        G.TurnTotal = int16(n);
    } else if (t == kPlimsyBull) {
        // A miss at the Bull costs nothing.
    } else if (strikes >= 3) {
        // Strikes holds the misses plus one, so 3 here means this is the third miss: all levels
        // open again and the player restarts at the Bull.
        PR.LevelLit = false;
        for (int k = 1; k <= kPlimsyBull; ++k) PR.TargetUsed(p, k) = false;
        G.TurnTotal = 25;
        strikes = 1;
    } else {
        ++strikes;
    }
    // The score only ever goes down. A player who reached 15 and is sent back has a TurnTotal of
    // 25 but keeps his 15.
    if (score() > G.TurnTotal) score() = G.TurnTotal;
}

// Singles and 1 Dart Out: the current target is thrown away unthrown.
void forfeitCurrentTarget() {
    PR.ListMarks[PR.CurrentTarget] = ListMark::Missed;
    PR.TargetUsed(G.CurrentPlayer, PR.CurrentTarget) = true;
}
}  // namespace

void ScorePracticeDart() {
    if (IsDrill(drill::OneDartOut))
        scoreOneDartOut();
    else if (IsDrill(drill::BullsEye))
        scoreBullsEye();
    else if (IsDrill(drill::Singles))
        scoreSingles();
    else if (IsDrill(drill::Plimsy))
        return scorePlimsy();
    else if (IsDrill(drill::RandomOut))
        scoreRandomOut();
    keepHistory(G.DartNumber);
}

void SkipPracticeDarts() {
    if (IsDrill(drill::Plimsy)) {
        if (score() > G.TurnTotal) score() = G.TurnTotal;
        for (int d = G.DartNumber; d <= 3; ++d) {
            G.DartInput.Number = 0;
            // Each dart given up is a miss at the target the player stands at then: once a
            // third strike has sent him back, the rest are misses at the Bull, which cost
            // nothing.
            if (const int16 t = PlimsyTarget(G.CurrentPlayer)) PR.CurrentTarget = t;
            scorePlimsy();
        }
    } else if (IsDrill(drill::Singles) || IsDrill(drill::OneDartOut)) {
        forfeitCurrentTarget();
        // Starts one dart later because the current target is already forfeited: a skip at dart 1
        // costs that target and two new ones. Each is marked used before the next is drawn.
        for (int d = G.DartNumber + 1; d <= 3; ++d) {
            SelectPracticeTarget();
            forfeitCurrentTarget();
        }
    } else if (IsDrill(drill::RandomOut)) {
        G.TurnEndsEarly = true;
        // Fills the history slots of the unthrown darts with the standing score and total, which
        // is why scoreRandomOut adds its points before it calls this.
        for (int d = G.DartNumber; d <= 3; ++d) keepHistory(d);
    }
}

void ShowPlimsyLevelAtTurnStart() {
    if (!IsDrill(drill::Plimsy) || G.DartNumber != 1) return;
    const int t = PR.CurrentTarget;
    if (PR.Strikes[G.CurrentPlayer] >= 3 || t == kPlimsyBull || t < 1) return;
    // At target 17 the total shows 18; at 20 the number above would be 21, the Bull's slot, so it
    // shows 25.
    G.TurnTotal = int16(t + 1 == kPlimsyBull ? 25 : t + 1);
}

double BullsEyeRoundRate() {
    // RoundsInGame is the block's last round, so this counts rounds within the block: round 13 of
    // a block ending at 20 is 13 - 20 + 10 = 3.
    const int rounds = G.RoundNumber - G.RoundsInGame + 10;
    return rounds > 0 ? double(score()) / rounds : 0.0;
}

double BullsEyeDartRate() {
    // Full rounds before this one times three, plus the current dart: round 13, dart 2, block end
    // 20 gives 2 * 3 + 2 = 8.
    const int darts = (G.RoundNumber - G.RoundsInGame + 9) * 3 + G.DartNumber;
    return darts > 0 ? double(score()) / darts : 0.0;
}

void EndBullsEyeBlock() {
    // The bests must be taken before the scores are cleared below.
    for (int p = 1; p <= G.NumPlayers; ++p)
        AddStat(int16(p), kStatBestBullsEyeBlock, int16(std::lround(G.PlayerScore[p])), false);
    G.RoundsInGame = int16(G.RoundsInGame + 10);
    for (int p = 1; p <= G.NumPlayers; ++p) G.PlayerScore[p] = 0;
}

bool LowestScoreWins() {
    return IsDrill(drill::Plimsy);
}

int16 PracticeWinner() {
    const bool lowest = LowestScoreWins();
    int16 winner = 1;
    for (int p = 2; p <= G.NumPlayers; ++p) {
        const float s = G.PlayerScore[p], best = G.PlayerScore[winner];
        // The strict comparison leaves the earlier player in front on equal scores.
        if (lowest ? s < best : s > best) winner = int16(p);
    }
    return winner;
}

QList<int16> PracticeRanking() {
    QList<int16> order;
    // Filled from the highest number down because the stable sort keeps equal scores in this
    // order. Scores 5, 7, 7 rank as 3, 2, 1, while PracticeWinner names player 2.
    for (int p = G.NumPlayers; p >= 1; --p) order << int16(p);
    const bool lowest = LowestScoreWins();
    std::stable_sort(order.begin(), order.end(), [lowest](int16 a, int16 b) {
        return lowest ? G.PlayerScore[a] < G.PlayerScore[b] : G.PlayerScore[a] > G.PlayerScore[b];
    });
    return order;
}
