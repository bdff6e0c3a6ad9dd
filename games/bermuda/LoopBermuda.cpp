#include "games/bermuda/LoopBermuda.h"

#include "core/CompHitForm.h"
#include "core/DartWait.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/bermuda/GameEndBermuda.h"
#include "games/bermuda/RulesBermuda.h"
#include "games/bermuda/ScoreboardBermuda.h"
#include "games/x01/Undo01.h"
#include "platform/Kit.h"

using namespace bermuda;

namespace {
bool isCommand(const char* name) {
    return G.DartInput.SegmentCode == QLatin1String(name);
}

// The darts of CurrentPlayer's turn (who may change through an undo); false when the
// game has been abandoned.
bool playDarts() {
    G.DartNumber = 1;
    for (;;) {
        WaitForDart();
        if (G.DartInput.KeyCode == kKeyAbort) return false;
        if (isCommand("SKIP")) {
            // The darts not thrown keep the score so far, so that an undo into this turn
            // finds the score from before a crash at its end.
            FillSkippedDarts();
            return true;
        }
        if (isCommand("LEFT")) {
            UndoBermudaDart();
            ShowPlaneAfterUndo();
            continue;
        }
        if (isCommand("RIGHT") || isCommand("UP") || isCommand("DOWN") || isCommand("PROBLEM"))
            continue;
        ScoreBermudaDart();
        UpdateBermudaDisplay();
        if (G.DartNumber >= 3) return true;
        ++G.DartNumber;
    }
}

void startTurn() {
    AddStat(G.CurrentPlayer, kStatTurns, 1, true);
    G.DartNumber = 0;
    G.TurnTotal = 0;
    ShowBermudaTurn(G.CurrentPlayer);
    UpdateBermudaDisplay();
}

// The end of CurrentPlayer's turn; true when it ended the game.
bool endTurn() {
    const int16 p = G.CurrentPlayer;
    ShowRemoveDarts(true);
    const bool crashed = G.TurnTotal == 0;
    if (crashed) CrashBermudaTurn();
    if (G.RoundNumber >= G.RoundsInGame && p == G.NumPlayers) {
        EndBermudaGame();
        return true;
    }
    const bool computer = IsComputerPlayer(p);
    if (computer)
        Pause(G.CompShotDelay);
    else
        Pause(int16(crashed ? G.RemoveDartsDelay - 4 : G.RemoveDartsDelay));
    ShowRemoveDarts(false);
    if (computer && G.CompShowHitMap) kit::Forms::unload<frmCompHit>();
    return false;
}
}  // namespace

void UndoBermudaDart() {
    const BermudaUndo undo = UndoBermudaDartState();
    if (undo.changed) ShowBermudaUndo(undo.previousTurn);
}

void PlayBermudaGame() {
    SetUpBermudaScoreboard();
    SetBermudaTargets();
    G.RoundNumber = 1;
    G.CurrentPlayer = 1;
    for (;;) {
        startTurn();
        if (!playDarts()) return;
        if (endTurn()) return;
        if (++G.CurrentPlayer > G.NumPlayers) {
            G.CurrentPlayer = 1;
            ++G.RoundNumber;
        }
    }
}
