/*
 * Picks the segment a simulated player aims at next. ChooseComputerTarget branches on GameId to
 * the rule of the running game, which works out a number from the scores, marks or round in G and
 * turns it into a segment code, either by table or by building the text. The '01, Under/Over and
 * Hunting rules look up tables held in G, so InitAimTable and InitDoubleOutAimTable have to run
 * before the first aim. An empty result is an aim without an aim point, while SKIP gives up the
 * dart.
 */
#include "core/ComputerAim.h"

#include <cmath>

#include "core/GameState.h"
#include "core/PlayerKinds.h"

namespace {

// The index is the count still to score. 40 aims at D20 and finishes at once, while 23 aims at S06
// to leave 17, which one single can finish.
const char* const kAimTable[61] = {
    "",    "S01", "S02", "S03", "S04", "S05", "S06", "S07", "S08", "S09", "S10",
    "S11", "S12", "S13", "S14", "S15", "S16", "S17", "S18", "S19", "S20",  //
    "T07", "D11", "S06", "D12", "S06", "D13", "T09", "D14", "S09", "D15",  // 21..30
    "S14", "D16", "T11", "D17", "S19", "D18", "S19", "D19", "T13", "D20",  // 31..40
    "S19", "T14", "S19", "T11", "T15", "S06", "S11", "T16", "S07", "D25",  // 41..50
    "T17", "T17", "T17", "T18", "T18", "T18", "T19", "T19", "T19", "T20",  // 51..60
};

// Even counts up to 40 go straight for their double, and odd ones throw a single that leaves an
// even count: 21 aims at S05 to leave 16, then D08. From 41 to 60, apart from 50, the single
// leaves 40. Entries 0 and 1 are empty because no double finishes them.
const char* const kAimTableDoubleOut[61] = {
    "",    "",    "D01", "S01", "D02", "S01", "D03", "S03", "D04", "S01", "D05",
    "S03", "D06", "S05", "D07", "S07", "D08", "S01", "D09", "S03", "D10",  //
    "S05", "D11", "S07", "D12", "S01", "D13", "S03", "D14", "S05", "D15",  // 21..30
    "S07", "D16", "S01", "D17", "S03", "D18", "S05", "D19", "S07", "D20",  // 31..40
    "S01", "S02", "S03", "S04", "S05", "S06", "S07", "S08", "S09", "D25",  // 41..50
    "S11", "S12", "S13", "S14", "S15", "S16", "S17", "S18", "S19", "S20",  // 51..60
};

const QString kSkip = QStringLiteral("SKIP");
const QString kInnerBull = QStringLiteral("D25");

// A table entry; a count outside the table is an aim without an aim point (a miss).
QString entry(const Arr<QString, 60>& table, long count) {
    // A negative count does occur: a frozen player on 1 under DoubleOut arrives here with 1 - 2 =
    // -1.
    if (count < 0 || count > 60) return {};
    return table[int(count)];
}

// Pads the number to two digits, since the segment codes are matched as text: 'T' and 7 give T07.
QString code(char letter, int number) {
    return QLatin1Char(letter) + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The treble of a Cricket number; the bull's slot stands for 21.
QString trebleOrBull(int number) {
    return number == 21 ? kInnerBull : code('T', number);
}

// Scores are kept as floats; rounding gives the whole number that the table lookups and
// comparisons need.
long scoreOf(int player) {
    return std::lround(G.PlayerScore[player]);
}

QString aim01() {
    const long score = scoreOf(G.CurrentPlayer);
    if (score == G.StartScore01 && G.DoubleIn) return QStringLiteral("D20");

    long count = score;
    if (G.TeamPlay && G.Frozen) {
        // The player may not go out this turn: stay above the finish.
        const long finish = G.DoubleOut ? 2 : 1;
        // Any scoring dart from here would reach or pass the finish, so the dart is given up.
        // Otherwise the count is what may still be scored: under DoubleOut a score of 42 gives 40,
        // and hitting D20 leaves the player on 2.
        if (score == finish) return kSkip;
        count = score - finish;
    }
    if (G.DoubleOut && !G.Frozen) {
        // T20 on 62 leaves 2, which D01 finishes, but on 61 it would leave 1, which no double can.
        // So 61 takes S11 to leave 50 for the inner bull.
        if (count >= 62) return QStringLiteral("T20");
        if (count == 61) return QStringLiteral("S11");
        return entry(G.AimTableDoubleOut, count);
    }
    if (G.DoubleBull) return count > 60 ? QStringLiteral("T20") : entry(G.AimTable, count);

    // Every bull scores 50: some counts go for the bull on the last dart.
    if (count > 60) return kInnerBull;
    // With darts still to come, 59 takes S09 to leave exactly 50 for a bull. On the third dart no
    // bull can follow in this turn, so the bull is thrown at once and leaves 9.
    const bool lastDart = G.DartNumber == 3;
    switch (count) {
        case 60:
            return QStringLiteral("T20");
        case 59:
            return lastDart ? kInnerBull : QStringLiteral("S09");
        case 58:
            return lastDart ? kInnerBull : QStringLiteral("S08");
        case 57:
            return QStringLiteral("T19");
        case 56:
            return lastDart ? kInnerBull : QStringLiteral("S06");
        case 55:
            return lastDart ? kInnerBull : QStringLiteral("S05");
        case 54:
            return QStringLiteral("T18");
        case 53:
            return lastDart ? kInnerBull : QStringLiteral("S03");
        case 52:
            return lastDart ? kInnerBull : QStringLiteral("S02");
        case 25:
            return lastDart ? QStringLiteral("S20") : QStringLiteral("S11");
        default:
            return entry(G.AimTable, count);
    }
}

constexpr int kBullSlot = 21;
constexpr int kFirstCricketSlot = 15;
// The slot is an index into Marks, not necessarily the number on the board; NumberMap translates
// it when an aim is built.
bool closedBy(int player, int slot) {
    return G.Marks(player, slot) == 3;
}

bool closedAll(int player) {
    for (int s = kFirstCricketSlot; s <= kBullSlot; ++s)
        if (!closedBy(player, s)) return false;
    return true;
}

QString aimCricket() {
    const int me = G.CurrentPlayer;
    // The player's own open slots come first, from 20 down to 15 and then the bull. Everything
    // after this runs only once all seven are closed.
    for (int s = 20; s >= kFirstCricketSlot; --s)
        if (!closedBy(me, s)) return trebleOrBull(G.NumberMap[s]);
    if (!closedBy(me, kBullSlot)) return kInnerBull;

    if (G.CutThroat) {
        const float mine = G.PlayerScore[me];
        int lowest = 1;
        // Gives up the dart if a rival has closed everything with a strictly lower score; a tie
        // does not skip. Meanwhile the loop finds the lowest scorer, and the lower player number
        // wins a tie.
        for (int p = 1; p <= G.NumPlayers; ++p) {
            if (p != me && closedAll(p) && G.PlayerScore[p] < mine) return kSkip;
            if (G.PlayerScore[p] < G.PlayerScore[lowest]) lowest = p;
        }
        // Aims at a slot the lowest scorer still has open, bull first. If that is the current
        // player, nothing is open and the result is empty.
        for (int s = kBullSlot; s >= kFirstCricketSlot; --s)
            if (!closedBy(lowest, s)) return trebleOrBull(G.NumberMap[s]);
        return {};
    }
    for (int s = kBullSlot; s >= kFirstCricketSlot; --s)
        if (!G.NumberClosed[s]) return trebleOrBull(G.NumberMap[s]);
    return {};
}

QString aimBermuda() {
    // The round number indexes NumberMap, so it is checked against the array's range before the
    // read.
    if (G.RoundNumber < 0 || G.RoundNumber > Arr<int16, 21>::upper()) return {};
    const int target = G.NumberMap[G.RoundNumber];
    if (target == 22) return QStringLiteral("D20");
    if (target == 33) return QStringLiteral("T20");
    if (target == 25 || target == 50) return kInnerBull;
    if (target >= 1 && target <= 20) return code('T', target);
    return {};
}

QString aimUnderOver() {
    const long score = scoreOf(G.CurrentPlayer);
    const long dartsLeft = std::max(1, 4 - int(G.DartNumber));
    const long need = G.GameVariant == QLatin1String("Unders") ? score - 1 - G.TurnTotal
                                                               : score + 1 - G.TurnTotal;
    // Shares the need over the darts left and rounds down, so the remainder falls to later darts.
    // A need of 46 with three darts gives 15; after hitting that, 31 over two gives 15 again, and
    // the last dart needs 16.
    long allowance = long(std::floor(double(need) / double(dartsLeft)));
    // Nothing left to score, or already past the target: take the smallest score the
    // board offers. An aim with an aim point keeps the repeat of off-board darts finite.
    if (allowance < 1) allowance = 1;

    if (G.DoubleBull) return allowance > 60 ? QStringLiteral("T19") : entry(G.AimTable, allowance);
    switch (allowance) {
        case 60:
            return QStringLiteral("T20");
        case 57:
            return QStringLiteral("T19");
        case 54:
            return QStringLiteral("T18");
        case 59:
        case 58:
        case 56:
        case 55:
        case 53:
        case 52:
            return kInnerBull;
        case 25:
            return QStringLiteral("S11");
        default:
            return allowance > 60 ? kInnerBull : entry(G.AimTable, allowance);
    }
}

QString aimHunting() {
    const int me = G.CurrentPlayer;
    if (IsDeerPlayer(int16(me))) return kInnerBull;
    const double position = G.PlayerScore[me];
    if (G.KillsComplete[me]) {
        const double left = G.FieldLength - position;
        return left > 60 ? QStringLiteral("T20") : entry(G.AimTable, std::lround(left));
    }
    // The nearest player ahead within 60, counted round the field past its end.
    for (int l = 1; l <= 60; ++l) {
        // Past the end the spot wraps: from 195 on a field of 200, ten ahead is 5. A spot equal to
        // FieldLength is not wrapped, so the last place is matched as FieldLength and not as 0.
        double spot = position + l;
        if (spot > G.FieldLength) spot -= G.FieldLength;
        for (int p = 1; p <= G.NumPlayers; ++p)
            if (G.PlayerScore[p] == spot) return entry(G.AimTable, l);
    }
    return QStringLiteral("T20");
}

// Around the Clock: any ring of the target counts, so the wide single is the best aim.
QString aimClock() {
    const long target = scoreOf(G.CurrentPlayer);
    if (target >= 1 && target <= 20) return code('S', int(target));
    return kInnerBull;
}

constexpr int kSkipValue = -1;

// Maps the distance to a value aimFootball can turn into a code. For example 60 gives 21 + 3 * (17
// / 6) = 27, so T09; the integer division makes the steps.
int puntValue(int toGo) {
    if (toGo > 100) return 25;
    if (toGo >= 97) return 48;
    if (toGo <= 42) return kSkipValue;
    // 43..48 aim at the treble worth 21, and each step of six further at 3 more.
    return 21 + 3 * ((toGo - 43) / 6);
}

// The order of the tests matters: a punt takes precedence over a recovery dart, and that over an
// extra point.
QString aimFootball() {
    int v = 0;
    if (G.PuntMode)
        v = puntValue(G.DistanceToGoal);
    else if (G.RecoveryDart)
        v = G.RecoveryNumber;
    else if (G.ExtraPointPending)
        v = G.ExtraPointTarget;
    else
        return kInnerBull;

    if (v == kSkipValue) return kSkip;
    // Values up to 20 are singles even when a treble would score the same, so 18 is S18, while 36
    // becomes T12. A value no branch accepts, such as 22, gives an empty text.
    if (v >= 1 && v <= 20) return code('S', v);
    if (v == 25) return kInnerBull;
    if (v >= 21 && v <= 48 && v % 3 == 0) return code('T', v / 3);
    return {};
}

}  // namespace

void InitAimTable() {
    for (int i = 0; i <= 60; ++i) G.AimTable[i] = QString::fromLatin1(kAimTable[i]);
}

void InitDoubleOutAimTable() {
    for (int i = 0; i <= 60; ++i)
        G.AimTableDoubleOut[i] = QString::fromLatin1(kAimTableDoubleOut[i]);
}

QString ChooseComputerTarget() {
    const QString& game = G.GameId;
    if (game == QLatin1String("01")) return aim01();
    if (game == QLatin1String("Cricket")) return aimCricket();
    if (game == QLatin1String("Bermuda")) return aimBermuda();
    if (game == QLatin1String("UnderOver")) return aimUnderOver();
    if (game == QLatin1String("Hunter")) return aimHunting();
    if (game == QLatin1String("Football")) return aimFootball();
    if (game == QLatin1String("Clock")) return aimClock();
    // A game without a rule of its own here, such as Practice, aims at the inner bull.
    return kInnerBull;
}
