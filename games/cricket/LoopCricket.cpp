/*
 * Runs a game as three nested loops: rounds, players and the darts of a turn. A dart passes from
 * the wait into playDart, which translates it to a target slot, scores it, updates closed numbers
 * and eliminations, and finally looks for a winner. That order matters because later steps read
 * what earlier ones wrote. The loops use the shared round, player and dart counters directly, so
 * the functions they call see the current position and can change it.
 */
#include "games/cricket/LoopCricket.h"

#include "core/CompHitForm.h"
#include "core/DartWait.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/Timing.h"
#include "games/cricket/GameEndCricket.h"
#include "games/cricket/MarksAnimation.h"
#include "games/cricket/RulesCricket.h"
#include "games/cricket/ScoreboardCricket.h"
#include "games/cricket/UndoCricket.h"
#include "platform/Kit.h"

namespace {
constexpr int kMarksForAnimation = 4;
// In endTurn this pause is also subtracted from the longer one. With a delay of 5 the two waits
// are 2 and 3, together 5 again.
constexpr int kShortPause = 2;

void startTurn() {
    BeginCricketTurn();
    ShowCricketTurn(G.CurrentPlayer);
    UpdateCricketScoreboard();
    ColorTargetMap();
}

// Scores the dart in DartInput; returns true when it won the game.
bool playDart() {
    const QString& code = G.DartInput.SegmentCode;
    // Both bull codes lead to one slot; whether it was a double is left to the multiplier. This
    // comes before the mapping, which leaves the bull slot unchanged.
    if (code == QLatin1String("S25") || code == QLatin1String("D25"))
        G.DartInput.Number = kBullSlot;
    if (IsRandomTargetsVariant()) MapCricketNumber();
    const bool counted = ScoreCricketDart();
    ShowDartCounted(counted);
    ColorClosedNumbers();
    UpdateCricketScoreboard();
    UpdateClosedNumbers();
    // The closed flags were just recomputed with this dart's marks, so the numbers are coloured
    // again from the new flags.
    ColorClosedNumbers();
    ColorTargetMap();
    if (G.CutThroat && G.Elimination) {
        ApplyElimination();
        ShowEliminatedPlayers();
    }
    // When there is a winner this also puts him into CurrentPlayer, which need not be the thrower.
    // The caller passes that value on.
    CheckCricketWinner();
    return G.WinnerFound;
}

void endTurn() {
    const bool computer = IsComputerPlayer(G.CurrentPlayer);
    ShowRemoveDarts(true);
    if (TurnMarks() >= kMarksForAnimation)
        ShowRoundMarks();
    else
        Pause(kShortPause);
    Pause(computer ? G.CompShotDelay : int16(G.RemoveDartsDelay - kShortPause));
    ShowRemoveDarts(false);
    if (G.CompShowHitMap && computer) kit::Forms::unload<frmCompHit>();
}

bool isCommand(const QString& code, const char* name) {
    return code == QLatin1String(name);
}
}  // namespace

void PlayCricketGame() {
    SetUpCricketScoreboard();
    for (;;) {
        ++G.RoundNumber;
        for (G.CurrentPlayer = 1; G.CurrentPlayer <= G.NumPlayers; ++G.CurrentPlayer) {
            if (IsPassedOver(G.CurrentPlayer)) continue;
            startTurn();
            for (;;) {
                G.WinnerFound = false;
                // Counting up before the wait makes DartNumber name the dart being awaited. Input
                // that uses no dart must count down again before it continues.
                ++G.DartNumber;
                WaitForDart();
                const QString code = G.DartInput.SegmentCode;
                if (G.DartInput.KeyCode == kKeyAbort) return;
                if (isCommand(code, "SKIP")) {
                    // DartNumber still names the dart not thrown, so skipping at dart 2 records
                    // darts 2 and 3. The turn then ends normally through endTurn.
                    RecordSkippedDarts();
                    break;
                }
                if (isCommand(code, "LEFT")) {
                    UndoCricketDart();
                    --G.DartNumber;
                    continue;
                }
                // Board buttons that are no dart here use none up.
                if (isCommand(code, "RIGHT") || isCommand(code, "UP") || isCommand(code, "DOWN") ||
                    isCommand(code, "TOGGLE")) {
                    --G.DartNumber;
                    continue;
                }
                if (playDart()) {
                    ShowCricketWinner(G.CurrentPlayer);
                    return;
                }
                if (G.DartNumber >= 3) break;
            }
            endTurn();
        }
    }
}
