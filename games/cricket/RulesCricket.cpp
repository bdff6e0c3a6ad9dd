/*
 * Holds the rules of the game as functions on the shared state, without drawing anything. A turn
 * begins by clearing the dart counters and drawing target numbers; a dart is then mapped to a
 * slot, scored and recorded, after which closed numbers, eliminations and the winner are worked
 * out in that order. Slots 15 to 20 and the bull's 21 index marks and closed flags in all
 * variants, while NumberMap says which board number a slot stands for. State is written to the
 * histories after each dart, including one that counts for nothing, so that an undo finds an
 * entry.
 */
#include "games/cricket/RulesCricket.h"

#include <algorithm>
#include <cmath>

#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/cricket/HistoryCricket.h"

namespace {
constexpr int kStatTurns = 3;
constexpr int kStatMarks = 5;

bool isVariant(const char* name) {
    return G.GameVariant == QLatin1String(name);
}

// Rounds first and limits afterwards, because converting a larger value straight to 16 bits would
// change it: 40000 becomes 32767.
int16 scoreAsWhole(float score) {
    return int16(std::clamp(std::lround(score), -32768L, 32767L));
}
}  // namespace

// -- the turn log the undo reads ------------------------------------------------------------

CricketTurnLog& CricketLog() {
    // Created on first use and not deleted, so the reference stays valid until the program ends.
    static CricketTurnLog* log = new CricketTurnLog;
    return *log;
}

void ClearCricketLog() {
    // The contents are replaced inside the same object, so references obtained earlier still point
    // to the live log.
    CricketLog() = CricketTurnLog{};
}

void RecordCricketDartState(int round, int player, int dart) {
    if (!HasCricketEntry(round, player, dart)) return;
    G.ScoreHist(round, player, dart) = scoreAsWhole(G.PlayerScore[player]);
    // All scores are kept, not just the thrower's, because a cut-throat dart adds points to other
    // players. Marks below are kept for the thrower alone, since a dart changes no one else's.
    for (int q = 1; q <= G.NumPlayers; ++q)
        G.AllScoresHist(round, player, dart, q) = G.PlayerScore[q];
    for (int s = kFirstTargetSlot; s <= kBullSlot; ++s) {
        G.MarksHist(round, player, dart, s) = G.Marks(player, s);
        G.ClosedHist(round, player, dart, s) = G.NumberClosed[s];
    }
    RecordCricketElimination(round, player, dart);
}

void RecordCricketElimination(int round, int player, int dart) {
    if (!HasCricketEntry(round, player, dart)) return;
    CricketTurnLog& log = CricketLog();
    for (int q = 1; q <= 8; ++q) log.EliminatedHist(round, player, dart, q) = G.Eliminated[q];
    log.LowestClosedHist(round, player, dart) = G.LowestClosedScore;
}

// -- set-up -------------------------------------------------------------------------------

bool IsRandomTargetsVariant() {
    return isVariant("Wild Card") || isVariant("Shuffle");
}

// Teams are fixed by seat: 1 with 3 and 2 with 4. Other players get 0, meaning no partner.
int16 CricketPartnerOf(int16 player) {
    switch (player) {
        case 1:
            return 3;
        case 2:
            return 4;
        case 3:
            return 1;
        case 4:
            return 2;
        default:
            return 0;
    }
}

void SetCricketPairing(int16 player) {
    static constexpr int16 kOpponents[5][2] = {{0, 0}, {2, 4}, {1, 3}, {4, 2}, {3, 1}};
    // Players outside 1 to 4 use row 0, which sets both opponents to 0 instead of reading past the
    // table.
    const int i = (player >= 1 && player <= 4) ? player : 0;
    G.CricketPartner = CricketPartnerOf(player);
    G.CricketOpponent1 = kOpponents[i][0];
    G.CricketOpponent2 = kOpponents[i][1];
}

void ResetCricketGame() {
    G.RoundNumber = 0;
    // The start value stands until a player who has closed everything has a lower score;
    // ApplyElimination only lowers it.
    G.LowestClosedScore = 999;
    G.FlashTick = false;
    for (int p = 0; p <= 8; ++p)
        for (int row = 0; row <= 10; ++row)
            for (int slot = 0; slot <= 20; ++slot) G.GameStats(p, row, slot) = 0;
    G.NumberClosed.fill(false);
    G.Marks.fill(0);
    G.Eliminated.fill(false);
    G.PlayerScore.fill(0);
    G.NumberFixed.fill(false);
    for (int r = 1; r <= kLastHistoryRound; ++r)
        for (int p = 1; p <= 8; ++p)
            for (int d = 1; d <= 3; ++d) G.DartTextHist(r, p, d) = QStringLiteral("0");
    ClearCricketLog();
}

void BeginCricketTurn() {
    AddStat(G.CurrentPlayer, kStatTurns, 1, true);
    if (HasCricketEntry(G.RoundNumber, G.CurrentPlayer, 1))
        CricketLog().TurnPlayed(G.RoundNumber, G.CurrentPlayer) = true;
    // The game loop counts up before each wait, so 0 here makes the first dart number 1. Mark
    // counts must be cleared too, or TurnMarks would include the previous turn.
    G.DartNumber = 0;
    G.DartMarks[1] = G.DartMarks[2] = G.DartMarks[3] = 0;
    if (G.TeamPlay) SetCricketPairing(G.CurrentPlayer);
    ShuffleCricketNumbers();
}

// -- a dart ---------------------------------------------------------------------------------

void ShuffleCricketNumbers() {
    if (!IsRandomTargetsVariant()) {
        // In the other variants each slot stands for its own number, so code that reads the map
        // needs no special case.
        for (int s = kFirstTargetSlot; s <= kLastNumberSlot; ++s) G.NumberMap[s] = int16(s);
    } else {
        for (int s = kFirstTargetSlot; s <= kLastNumberSlot; ++s) {
            if (!G.NumberFixed[s]) {
                // A slot drawn anew never keeps its number and never takes another's.
                int16 r;
                bool taken;
                // The slot's old number is still in the map during the draw, so it is refused as
                // well. At most six of the twenty numbers are taken, so a free one is left and the
                // loop can end.
                do {
                    r = int16(RandomBetween(1, 20));
                    taken = false;
                    for (int t = kFirstTargetSlot; t <= kLastNumberSlot; ++t)
                        if (G.NumberMap[t] == r) taken = true;
                } while (taken);
                G.NumberMap[s] = r;
            }
            if (hasHistorySlot(G.RoundNumber) && G.CurrentPlayer >= 0 && G.CurrentPlayer <= 8)
                G.NumberMapHist(G.RoundNumber, G.CurrentPlayer, s) = G.NumberMap[s];
        }
    }
    G.NumberMap[kBullSlot] = kBullSlot;
}

void MapCricketNumber() {
    const int n = G.DartInput.Number;
    // If slot 18 currently stands for 5, a dart in the 5 becomes Number 18, and the multiplier is
    // unchanged.
    for (int s = kFirstTargetSlot; s <= kLastNumberSlot; ++s) {
        if (G.NumberMap[s] == n) {
            G.DartInput.Number = s;
            // In Wild Card the first hit fixes the slot's number, so later draws leave it alone.
            // In Shuffle that happens only on closing, in UpdateClosedNumbers.
            if (isVariant("Wild Card")) G.NumberFixed[s] = true;
            return;
        }
    }
    // A board number from 15 to 20 that no slot stands for would otherwise be read as a slot
    // itself. Lower numbers already lie outside the slots, and the bull keeps its value.
    if (n >= kFirstTargetSlot && n != kBullSlot) G.DartInput.Number = kNoTargetSlot;
}

bool HasClosedAllNumbers(int16 player) {
    for (int s = kFirstTargetSlot; s <= kBullSlot; ++s)
        if (G.Marks(player, s) != 3) return false;
    return true;
}

void UpdateClosedNumbers() {
    const bool shuffle = isVariant("Shuffle");
    const int r = G.RoundNumber, p = G.CurrentPlayer, d = G.DartNumber;
    for (int s = kFirstTargetSlot; s <= kBullSlot; ++s) {
        // A slot is closed when all players have three marks on it. With no players it starts as
        // false, because the loop would find nobody to object.
        bool closed = G.NumPlayers >= 1;
        for (int q = 1; q <= G.NumPlayers; ++q)
            if (G.Marks(q, s) != 3) closed = false;
        G.NumberClosed[s] = closed;
        // The fixed flag follows the closed flag both ways, so a slot that opens again is drawn
        // anew.
        if (shuffle) G.NumberFixed[s] = closed;
        if (HasCricketEntry(r, p, d)) G.ClosedHist(r, p, d, s) = closed;
    }
}

bool ScoreCricketDart() {
    const int16 P = G.CurrentPlayer;
    const int d = G.DartNumber, r = G.RoundNumber;
    const int n = G.DartInput.Number;
    const int m = G.DartInput.Multiplier;

    const bool onTarget = n >= kFirstTargetSlot && n <= kBullSlot;
    // In Master Cricket a player gets nothing for a number he has closed until he has closed all
    // seven slots.
    const bool blocked =
        onTarget && G.MasterCricket && G.Marks(P, n) == 3 && !HasClosedAllNumbers(P);
    if (!onTarget || G.NumberClosed[n] || blocked) {
        RecordCricketDartState(r, P, d);
        return false;
    }

    int extra = 0;
    bool scores = true;
    // The dart is handled one hit at a time. With two marks on 20, a triple first adds the third
    // mark, then the other two hits raise extra to 2, worth 40 points.
    for (int pass = 0; pass < m; ++pass) {
        if (G.Marks(P, n) == 3) {
            // The flags are refreshed inside the loop because this same dart may just have closed
            // the slot for the last player. Its remaining hits then earn nothing.
            UpdateClosedNumbers();
            if (G.NumberClosed[n]) {
                scores = false;
                break;
            }
            if (G.TeamPlay && G.Marks(G.CricketOpponent1, n) == 3 &&
                G.Marks(G.CricketOpponent2, n) == 3) {
                scores = false;
                break;
            }
            ++extra;
        } else {
            ++G.Marks(P, n);
            AddStat(P, kStatMarks, 1, true);
            if (d >= 1 && d <= 3) ++G.DartMarks[d];
            extra = 0;
        }
        // Without the double bull every bull is a single mark.
        if (n == kBullSlot && !G.DoubleBull) break;
    }
    // An eliminated player can still add marks but no longer hands out points.
    if (G.Eliminated[P] && G.CutThroat && G.Elimination) scores = false;

    if (scores && extra > 0) {
        int worth;
        // With the double bull a double makes two passes at 25 each; without it the loop stops
        // after one pass worth 50. In the random variants n is a slot, so the value comes from the
        // map: two extra hits on slot 18 standing for 5 give 10.
        if (n == kBullSlot)
            worth = G.DoubleBull ? 25 : 50;
        else if (IsRandomTargetsVariant())
            worth = G.NumberMap[n];
        else
            worth = n;
        const float v = float(extra * worth);
        if (!G.CutThroat) {
            G.PlayerScore[P] += v;
        } else {
            // In cut-throat the points go to the others, except a partner and anyone who has
            // closed the number.
            for (int q = 1; q <= G.NumPlayers; ++q) {
                if (q == P || (G.TeamPlay && q == G.CricketPartner)) continue;
                if (G.Marks(q, n) != 3) G.PlayerScore[q] += v;
            }
        }
    }
    RecordCricketDartState(r, P, d);
    return true;
}

QList<int16> ApplyElimination() {
    // The limit is settled over all players before anyone is compared with it, so the result does
    // not depend on player order. If the best closed player has 40, a score of 55 is out and a
    // score of 40 stays.
    for (int p = 1; p <= G.NumPlayers; ++p) {
        if (HasClosedAllNumbers(int16(p)) && G.PlayerScore[p] < G.LowestClosedScore)
            G.LowestClosedScore = scoreAsWhole(G.PlayerScore[p]);
    }
    QList<int16> newly;
    // At a limit of 0 nobody is eliminated, whatever the scores.
    if (G.LowestClosedScore != 0) {
        for (int p = 1; p <= G.NumPlayers; ++p) {
            if (G.PlayerScore[p] > G.LowestClosedScore) {
                if (!G.Eliminated[p]) newly.append(int16(p));
                G.Eliminated[p] = true;
            }
        }
    }
    // The dart was recorded before this step, so its elimination entry is written again with the
    // new state.
    RecordCricketElimination(G.RoundNumber, G.CurrentPlayer, G.DartNumber);
    return newly;
}

void CheckCricketWinner() {
    const int N = G.NumPlayers;
    for (int i = 1; i <= N; ++i) {
        if (!HasClosedAllNumbers(int16(i))) continue;
        // Equal scores leave this true, so a tie does not prevent a win. Players are tried in
        // order, and of several who qualify the lowest number wins.
        bool level = true;
        for (int k = 1; k <= N; ++k) {
            if (k == i) continue;
            if (G.CutThroat ? G.PlayerScore[i] > G.PlayerScore[k]
                            : G.PlayerScore[i] < G.PlayerScore[k])
                level = false;
        }
        if (!level) continue;
        if (G.TeamPlay) {
            // The partner is looked up for player i, since the shared CricketPartner belongs to
            // the thrower. For i = 3 the partner is 1 and the others are 2 and 4. The player must
            // pass his own test above before the team totals are compared.
            const int partner = CricketPartnerOf(int16(i));
            const int other1 = (i % 2 == 1) ? 2 : 1;
            const int other2 = other1 + 2;
            const float own = G.PlayerScore[i] + G.PlayerScore[partner];
            const float theirs = G.PlayerScore[other1] + G.PlayerScore[other2];
            if (G.CutThroat ? own > theirs : own < theirs) continue;
        }
        G.WinnerFound = true;
        G.CurrentPlayer = int16(i);
        return;
    }
    G.WinnerFound = false;
}

// Elimination alone does not cost a player his turns: he is passed over only once he has also
// closed everything, because until then he can still add marks.
bool IsPassedOver(int16 player) {
    return HasClosedAllNumbers(player) && G.Eliminated[player] && G.Elimination && G.CutThroat;
}

void RecordSkippedDarts() {
    // The darts not thrown get entries with the unchanged state, so the turn has no gap in the
    // histories up to dart 3.
    for (int d = G.DartNumber; d <= 3; ++d)
        RecordCricketDartState(G.RoundNumber, G.CurrentPlayer, d);
}

// Counts new marks and not hits that earn points: a triple on a number with two marks adds 1.
// Three darts can reach 9 at most when each adds three.
int TurnMarks() {
    return G.DartMarks[1] + G.DartMarks[2] + G.DartMarks[3];
}
