/*
 * Chooses what the player in turn throws at in a practice drill, working on the arrays in PR.
 * BuildPracticeTargets fills them at game start; SelectPracticeTarget then puts a slot number in
 * PR.CurrentTarget, CurrentTargetIndex turns that slot into a segment index, and MarkTargetUsed
 * closes the slot after the dart. Slots count from 1. In Plimsy's Game the slot is itself the
 * target to hit, and Random Out stores its numbers by round.
 */
#include "games/practice/RulesPracticeTargets.h"

#include "core/Timing.h"
#include "games/practice/PracticeDrills.h"

namespace {
int16 draw(int lo, int hi) {
    return int16(RandomBetween(int16(lo), int16(hi)));
}

// The list of a drill with a list: 1 Dart Out S1..S20, D11..D20, T7..T20 and the bull;
// Singles S1..S20 and the bull. Returns how many targets it has.
int fillList(bool oneDartOut) {
    // 1 Dart Out gives 20 + 10 + 14 + 1 = 45 targets, Singles 20 + 1 = 21. SelectPracticeTarget
    // draws by kOneDartOutTargets and kSinglesTargets, not by this count, so a changed list needs
    // its constant changed too.
    int k = 0;
    for (int i = 1; i <= 20; ++i) PR.TargetList[++k] = int16(i);
    if (oneDartOut) {
        // A double's index is 20 plus its number, a treble's 40 plus its number: D11 is 31, T7 is
        // 47.
        for (int i = 31; i <= 40; ++i) PR.TargetList[++k] = int16(i);
        for (int i = 47; i <= 60; ++i) PR.TargetList[++k] = int16(i);
    }
    PR.TargetList[++k] = kOuterBullIndex;
    return k;
}

bool allUsed(int16 player, int count) {
    for (int k = 1; k <= count; ++k)
        if (!PR.TargetUsed(player, k)) return false;
    return true;
}

// A random unused slot of 1..count, drawn as the list's own draw does: again and again
// until the slot is free (the caller has made sure one is).
void drawUnused(int count) {
    do {
        PR.CurrentTarget = draw(1, count);
    } while (PR.TargetUsed(G.CurrentPlayer, PR.CurrentTarget));
    PR.ListMarks[PR.CurrentTarget] = ListMark::Current;
}
}  // namespace

bool OutNumberFitsRound(int outNumber, int round) {
    // A sum of 121 fits none of the rounds 1 to 9, so DrawOutNumber throws again.
    if (round >= 1 && round <= 3) return outNumber <= 60;
    if (round >= 4 && round <= 6) return outNumber >= 61 && outNumber <= 120;
    if (round >= 7 && round <= 9) return outNumber >= 122;
    return true;
}

int16 DrawOutNumber(int round) {
    for (;;) {
        int sum = 0;
        // T20, D19 and S5 give 60 + 38 + 5 = 103: kept in rounds 4 to 6, drawn again in rounds 1
        // to 3 and 7 to 9.
        for (int dart = 0; dart < 3; ++dart) {
            const int number = draw(1, 20);
            sum += number * draw(1, 3);
        }
        if (OutNumberFitsRound(sum, round)) return int16(sum);
    }
}

void BuildPracticeTargets() {
    for (int p = 1; p <= 8; ++p)
        for (int k = 1; k <= kPracticeSlots; ++k) PR.PracticeTargets(p, k) = 0;
    PR.ListMarks.fill(ListMark::Plain);
    const int players = G.NumPlayers;
    if (IsDrill(drill::OneDartOut) || IsDrill(drill::Singles)) {
        const bool oneDartOut = IsDrill(drill::OneDartOut);
        // At three darts a round the list is used up exactly: 15 x 3 = 45 and 7 x 3 = 21.
        G.RoundsInGame = oneDartOut ? 15 : 7;
        const int count = fillList(oneDartOut);
        for (int p = 1; p <= players; ++p)
            for (int k = 1; k <= count; ++k) PR.PracticeTargets(p, k) = PR.TargetList[k];
    } else if (IsDrill(drill::BullsEye)) {
        G.RoundsInGame = 10;
        for (int p = 1; p <= players; ++p)
            for (int k = 1; k <= kBullsEyeSlots; ++k) PR.PracticeTargets(p, k) = kOuterBullIndex;
    } else if (IsDrill(drill::Plimsy)) {
        G.RoundsInGame = 30;
        for (int p = 1; p <= 8; ++p)
            for (int t = 1; t <= kPlimsyBull; ++t) PR.TargetUsed(p, t) = false;
    } else if (IsDrill(drill::RandomOut)) {
        G.RoundsInGame = kRandomOutRounds;
        PR.CurrentTarget = 1;
        for (int p = 1; p <= players; ++p)
            for (int r = 1; r <= kRandomOutRounds; ++r) PR.PracticeTargets(p, r) = DrawOutNumber(r);
    }
}

void ClearTargetUsed() {
    PR.TargetUsed.fill(false);
}

int16 PlimsyTarget(int16 player) {
    for (int t = kPlimsyBull; t >= 1; --t)
        if (!PR.TargetUsed(player, t)) return int16(t);
    return 0;
}

int PlimsyNumber(int target) {
    return target == kPlimsyBull ? 25 : target;
}

int16 CurrentTargetIndex() {
    return PR.PracticeTargets(G.CurrentPlayer, PR.CurrentTarget);
}

void SelectPracticeTarget() {
    const int16 p = G.CurrentPlayer;
    if (IsDrill(drill::OneDartOut)) {
        PR.PracticeFinished = allUsed(p, kOneDartOutTargets);
        if (!PR.PracticeFinished) drawUnused(kOneDartOutTargets);
    } else if (IsDrill(drill::Singles)) {
        PR.PracticeFinished = false;
        // With the whole list used nothing is drawn: CurrentTarget keeps its last slot and
        // PracticeFinished stays false.
        if (!allUsed(p, kSinglesTargets)) drawUnused(kSinglesTargets);
    } else if (IsDrill(drill::BullsEye)) {
        PR.CurrentTarget = 1;
    } else if (IsDrill(drill::Plimsy)) {
        const int16 t = PlimsyTarget(p);
        if (t == 0)
            PR.PracticeFinished = true;
        else
            PR.CurrentTarget = t;
    }
}

void MarkTargetUsed() {
    // In Plimsy's Game the flag means hit, not thrown at; setting it here would let a miss pass
    // for a hit.
    if (IsDrill(drill::RandomOut) || IsDrill(drill::Plimsy)) return;
    PR.TargetUsed(G.CurrentPlayer, PR.CurrentTarget) = true;
}
