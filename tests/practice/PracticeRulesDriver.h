#pragma once
// Plays Practice darts through the rules in the game loop's order, without forms.
#include <QString>

#include "core/GameState.h"
#include "games/practice/PracticeState.h"
#include "games/practice/RulesPracticeScoring.h"
#include "games/practice/RulesPracticeTargets.h"
#include "support/CoreTest.h"

namespace practice_test {

class PracticeRules : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        resetPracticeState();
    }

public:
    // A drill set up as Play leaves it: scores 0 (25 with one clean strike count in
    // Plimsy's Game), targets built, nothing used.
    static void startDrill(const char* code, int players = 1, bool doubleBull = false) {
        G.GameId = QStringLiteral("Practice");
        G.GameIndex = 6;
        G.GameVariant = QString::fromLatin1(code);
        G.NumPlayers = int16(players);
        G.DoubleBull = doubleBull;
        G.RoundNumber = 0;
        G.GameStats.fill(0);
        const bool plimsy = G.GameVariant == QLatin1String("Plimsy");
        for (int p = 1; p <= 8; ++p) {
            G.PlayerName[p] = QStringLiteral("P%1").arg(p);
            G.PlayerScore[p] = plimsy ? 25 : 0;
            PR.Strikes[p] = 1;
        }
        PR.PracticeFinished = false;
        BuildPracticeTargets();
        ClearTargetUsed();
    }

    // The loop's turn start for `player` in `round`.
    static void turn(int round, int player) {
        G.RoundNumber = int16(round);
        G.CurrentPlayer = int16(player);
        G.DartNumber = 0;
        G.TurnTotal = G.GameVariant == QLatin1String("Plimsy") ? 25 : 0;
        G.TurnEndsEarly = false;
    }

    // The next dart's target, as the loop draws it.
    static void nextDart() {
        ++G.DartNumber;
        SelectPracticeTarget();
        ShowPlimsyLevelAtTurnStart();
    }

    // The decoded dart of a segment code ("T20", "S25", "M00") or command, as the decoding
    // fills DartInput.
    static void decoded(const QString& code) {
        DartRecord& d = G.DartInput;
        d.clear();
        d.SegmentCode = code;
        if (code.size() != 3 || !code.at(1).isDigit()) return;
        const char ring = code.at(0).toLatin1();
        d.Multiplier = ring == 'S' ? 1 : ring == 'D' ? 2 : ring == 'T' ? 3 : 0;
        d.Number = code.right(2).toInt();
        d.Points = d.Number * d.Multiplier;
        if (!G.DoubleBull && code == QLatin1String("S25")) d.Points = 50;
    }

    // Scores a dart at the current target, as the loop does after its wait.
    static void throwDart(const char* code) {
        decoded(QString::fromLatin1(code));
        ScorePracticeDart();
        MarkTargetUsed();
    }

    // Makes `segmentIndex` CurrentPlayer's current target (Singles, 1 Dart Out).
    static void aimAt(int segmentIndex) {
        for (int k = 1; k <= kPracticeSlots; ++k)
            if (PR.PracticeTargets(G.CurrentPlayer, k) == segmentIndex) {
                PR.CurrentTarget = int16(k);
                return;
            }
        ADD_FAILURE() << "no target " << segmentIndex;
    }

    static float score(int player = 1) { return G.PlayerScore[player]; }
    static double stat(int player, int slot) { return G.GameStats(player, 6, slot); }
};

}  // namespace practice_test
