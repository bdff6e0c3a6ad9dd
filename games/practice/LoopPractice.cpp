#include "games/practice/LoopPractice.h"

#include "core/CompHitForm.h"
#include "core/DartWait.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/practice/GameEndPractice.h"
#include "games/practice/PracticeDrills.h"
#include "games/practice/PracticeState.h"
#include "games/practice/RulesPracticeScoring.h"
#include "games/practice/RulesPracticeTargets.h"
#include "games/practice/ScoreboardPractice.h"
#include "platform/Kit.h"

namespace {
constexpr int kStatTurns = 3;

enum class Turn { Over, GameOver, Abandoned };

bool isCode(const char* code) {
    return G.DartInput.SegmentCode == QLatin1String(code);
}

// Commands that ask for the same dart again.
bool repeatsTheDart() {
    return isCode("LEFT") || isCode("RIGHT") || isCode("PROBLEM") || isCode("UP") || isCode("DOWN");
}

// One turn of CurrentPlayer.
Turn playTurn() {
    AddStat(G.CurrentPlayer, kStatTurns, 1, true);
    G.DartNumber = 0;
    G.TurnTotal = IsDrill(drill::Plimsy) ? 25 : 0;
    G.TurnEndsEarly = false;
    PR.OutFrame = OutLook::Plain;
    ShowPracticeTurn(G.CurrentPlayer);
    UpdatePracticeDisplay();
    for (;;) {
        ++G.DartNumber;
        for (;;) {
            SelectPracticeTarget();
            ShowPlimsyLevelAtTurnStart();
            ShowPracticeTarget();
            ShowPracticeState();
            if (PR.PracticeFinished) {
                EndPracticeGame();
                return Turn::GameOver;
            }
            WaitForDart();
            if (G.DartInput.KeyCode == kKeyAbort) return Turn::Abandoned;
            // LEFT would take a dart back; the drills keep every dart, so it asks again.
            if (!repeatsTheDart()) break;
        }
        if (isCode("SKIP")) {
            SkipPracticeDarts();
            ShowPracticeState();
            return Turn::Over;
        }
        // Any other code is a dart; TOGGLE carries no points and matches no target.
        ScorePracticeDart();
        MarkTargetUsed();
        UpdatePracticeDisplay();
        if (G.DartNumber >= 3 || G.TurnEndsEarly) return Turn::Over;
    }
}

// The end of CurrentPlayer's turn; true when it ended the game.
bool endTurn() {
    const int16 p = G.CurrentPlayer;
    if (IsDrill(drill::Plimsy) && PR.TargetUsed(p, 1)) {
        EndPracticeGame();
        return true;
    }
    if (G.RoundNumber >= G.RoundsInGame && p == G.NumPlayers) {
        if (!IsDrill(drill::BullsEye)) {
            EndPracticeGame();
            return true;
        }
        EndBullsEyeBlock();
        ShowBullsEyeBlockResult();
    }
    const bool computer = IsComputerPlayer(p);
    ShowRemoveDarts(true);
    Pause(computer ? G.CompShotDelay : G.RemoveDartsDelay);
    ShowRemoveDarts(false);
    if (G.CompShowHitMap && computer) kit::Forms::unload<frmCompHit>();
    // Computers with no shot delay throw without waiting for anything, and Bulls-Eye has
    // no last round: the events that repaint the board and leave the game must still be
    // handled between turns.
    kit::Wait::pumpPending();
    kit::Wait::throwIfAbandoned();
    return false;
}
}  // namespace

void PlayPracticeGame() {
    PR.PracticeFinished = false;
    PR.LevelLit = false;
    PR.OutFrame = OutLook::Plain;
    BuildPracticeTargets();
    SetUpPracticeScoreboard();
    ClearTargetUsed();
    for (;;) {
        ++G.RoundNumber;
        for (G.CurrentPlayer = 1; G.CurrentPlayer <= G.NumPlayers; ++G.CurrentPlayer) {
            const Turn turn = playTurn();
            if (turn != Turn::Over) return;
            if (endTurn()) return;
        }
    }
}
