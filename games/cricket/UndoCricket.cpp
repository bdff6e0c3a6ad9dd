/*
 * Takes back one Cricket dart by finding it, reading the state before it from the per-dart
 * histories, and writing that state into G. The history entry after a dart serves as the state
 * before the next one, so nothing is calculated backwards from the dart itself. Statistics are
 * corrected from the same histories. Closed and fixed slots are not read back but derived again
 * from the restored marks.
 */
#include "games/cricket/UndoCricket.h"

#include <algorithm>

#include "core/GameState.h"
#include "core/Statistics.h"
#include "games/cricket/HistoryCricket.h"
#include "games/cricket/RulesCricket.h"

namespace {
constexpr int kStatDarts = 2, kStatTurns = 3, kStatMarks = 5, kStatBigTurns = 6;

struct Turn {
    int round = 0;
    int player = 0;
};

enum class Found { Yes, None, BeyondHistories };

// The turn played before (round, player), stepping over turns the loop passed over.
Found previousPlayedTurn(int round, int player, Turn* out) {
    // With 4 players, round 3 player 1 steps back to round 2 player 4. Falling below round 1 ends
    // the walk, also when no turn was played.
    for (;;) {
        if (player > 1) {
            --player;
        } else {
            --round;
            player = G.NumPlayers;
        }
        if (round < 1 || player < 1) return Found::None;
        if (!hasHistorySlot(round)) return Found::BeyondHistories;
        if (CricketLog().TurnPlayed(round, player)) {
            *out = {round, player};
            return Found::Yes;
        }
    }
}

// The player's own last turn before `round`.
bool ownPreviousTurn(int round, int player, Turn* out) {
    // The cap keeps the first lookup inside the histories when the game has run past them.
    for (int r = std::min(round - 1, kLastHistoryRound); r >= 1; --r) {
        if (CricketLog().TurnPlayed(r, player)) {
            *out = {r, player};
            return true;
        }
    }
    return false;
}

// The state right before a dart: the thrower's marks, every score, the eliminations.
struct StateBefore {
    Arr<int16, 21> marks;
    Arr<float, 8> scores;
    Arr<bool, 8> eliminated;
    int16 lowestClosed = 999;
};

// The thrower's marks before dart `dart` of his turn in `round`.
Arr<int16, 21> marksBefore(int round, int player, int dart) {
    Arr<int16, 21> marks;
    if (dart >= 2) {
        for (int s = kFirstTargetSlot; s <= kBullSlot; ++s)
            marks[s] = G.MarksHist(round, player, dart - 1, s);
        return marks;
    }
    // Before a first dart, the thrower's marks are those after dart 3 of his own last turn, not of
    // the turn just before. In his first turn the array stays as constructed.
    Turn own;
    if (ownPreviousTurn(round, player, &own))
        for (int s = kFirstTargetSlot; s <= kBullSlot; ++s)
            marks[s] = G.MarksHist(own.round, player, 3, s);
    return marks;
}

StateBefore stateBefore(int round, int player, int dart) {
    StateBefore before;
    before.marks = marksBefore(round, player, dart);
    Turn at{round, player};
    int atDart = dart - 1;
    // Scores and eliminations cover all players, so for dart 1 they come from whoever threw last.
    // For the first dart of the game the defaults stand, with lowestClosed at 999.
    if (dart == 1) {
        Turn prev;
        if (previousPlayedTurn(round, player, &prev) != Found::Yes) return before;
        at = prev;
        atDart = 3;
    }
    for (int q = 1; q <= G.NumPlayers; ++q) {
        before.scores[q] = G.AllScoresHist(at.round, at.player, atDart, q);
        before.eliminated[q] = CricketLog().EliminatedHist(at.round, at.player, atDart, q);
    }
    before.lowestClosed = CricketLog().LowestClosedHist(at.round, at.player, atDart);
    return before;
}

int marksAdded(int round, int player, int dart) {
    const Arr<int16, 21> before = marksBefore(round, player, dart);
    int added = 0;
    // Going from 2 marks to 3 adds 1; a slot whose marks fell adds 0 rather than lowering the sum.
    for (int s = kFirstTargetSlot; s <= kBullSlot; ++s)
        added += std::max(0, G.MarksHist(round, player, dart, s) - before[s]);
    return added;
}

bool wasThrown(const QString& code) {
    return !code.isEmpty() && QStringLiteral("SDTM").contains(code.at(0));
}

// A slot is closed when all players have exactly 3 marks. Shuffle fixes closed numbers, Wild Card
// those with any mark; the bull is never fixed here.
void recomputeClosedAndFixed() {
    const bool wild = G.GameVariant == QLatin1String("Wild Card");
    const bool shuffle = G.GameVariant == QLatin1String("Shuffle");
    for (int s = kFirstTargetSlot; s <= kBullSlot; ++s) {
        bool closed = G.NumPlayers >= 1, marked = false;
        for (int q = 1; q <= G.NumPlayers; ++q) {
            if (G.Marks(q, s) != 3) closed = false;
            if (G.Marks(q, s) > 0) marked = true;
        }
        G.NumberClosed[s] = closed;
        if (s > kLastNumberSlot) continue;
        if (shuffle) G.NumberFixed[s] = closed;
        if (wild) G.NumberFixed[s] = marked;
    }
}

}  // namespace

CricketUndo TakeBackCricketDart() {
    const int r = G.RoundNumber, P = G.CurrentPlayer, D = G.DartNumber;
    Turn target{r, P};
    // Awaiting dart 3 takes back dart 2; awaiting dart 1 takes back dart 3 of the previous played
    // turn.
    int td = D - 1;
    const bool stepBack = D <= 1;
    if (stepBack) {
        if (previousPlayedTurn(r, P, &target) != Found::Yes) return CricketUndo::Nothing;
        td = 3;
    }
    const int tr = target.round, tp = target.player;
    // Last exit before anything is changed, so a refused undo leaves game and statistics as they
    // were.
    if (!HasCricketEntry(tr, tp, td)) return CricketUndo::Nothing;

    const StateBefore before = stateBefore(tr, tp, td);

    // Take back what the dart and, for a turn left again, its turn start counted.
    if (wasThrown(G.DartTextHist(tr, tp, td))) AddStat(int16(tp), kStatDarts, -1, true);
    if (const int added = marksAdded(tr, tp, td))
        AddStat(int16(tp), kStatMarks, int16(-added), true);
    if (stepBack) {
        // The turn count belongs to P, whose turn is being left; the dart, marks and big turn
        // belong to tp.
        AddStat(int16(P), kStatTurns, -1, true);
        if (hasHistorySlot(r)) CricketLog().TurnPlayed(r, P) = false;
        int turnMarks = 0;
        // The mark histories still include the third dart, so darts of 3, 0 and 1 marks sum to 4
        // and the big turn is uncounted.
        for (int d = 1; d <= 3; ++d) turnMarks += marksAdded(tr, tp, d);
        if (turnMarks >= 4) AddStat(int16(tp), kStatBigTurns, -1, true);
    }
    G.DartTextHist(tr, tp, td) = QStringLiteral("0");

    for (int s = kFirstTargetSlot; s <= kBullSlot; ++s) G.Marks(tp, s) = before.marks[s];
    for (int q = 1; q <= G.NumPlayers; ++q) {
        G.PlayerScore[q] = before.scores[q];
        G.Eliminated[q] = before.eliminated[q];
    }
    G.LowestClosedScore = before.lowestClosed;

    G.RoundNumber = int16(tr);
    G.CurrentPlayer = int16(tp);
    G.DartNumber = int16(td);
    if (stepBack) {
        if (IsRandomTargetsVariant())
            for (int s = kFirstTargetSlot; s <= kLastNumberSlot; ++s)
                G.NumberMap[s] = G.NumberMapHist(tr, tp, s);
        // DartMarks must describe the turn returned to, so its first two darts are worked out
        // again; the awaited one is zeroed below.
        G.DartMarks[1] = int16(marksAdded(tr, tp, 1));
        G.DartMarks[2] = int16(marksAdded(tr, tp, 2));
    }
    G.DartMarks[td] = 0;
    // Reads G.Marks, so it has to come after the marks are restored.
    recomputeClosedAndFixed();
    if (G.TeamPlay) SetCricketPairing(int16(tp));
    return stepBack ? CricketUndo::PreviousTurn : CricketUndo::SameTurn;
}
