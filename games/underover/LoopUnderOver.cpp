#include "games/underover/LoopUnderOver.h"

#include "core/CompHitForm.h"
#include "core/DartWait.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/underover/GameEndUnderOver.h"
#include "games/underover/RulesUnderOver.h"
#include "games/underover/ScoreboardUnderOver.h"
#include "games/underover/UndoUnderOver.h"
#include "platform/Kit.h"

namespace {
constexpr int kStatTurns = 3;

enum class Dart { Scored, Again, Abort };

bool isCommand(const char* name) {
    return G.DartInput.SegmentCode == QLatin1String(name);
}

// Waits for the dart DartNumber names and deals with it.
Dart nextDart() {
    WaitForDart();
    if (G.DartInput.KeyCode == kKeyAbort) return Dart::Abort;
    if (isCommand("SKIP")) {
        // A ghost answers every dart after his first with SKIP: it counts as a miss, or
        // his turn would never end.
        if (!IsGhostPlayer(G.CurrentPlayer)) return Dart::Again;
        G.DartInput.SegmentCode = QStringLiteral("M00");
        G.DartInput.Points = G.DartInput.Number = G.DartInput.Multiplier = 0;
    }
    if (isCommand("LEFT")) {
        UndoUnderOverDart();
        return Dart::Again;
    }
    // The other commands are darts of 0 points; their code is kept for the undo's caption.
    const QString& code = G.DartInput.SegmentCode;
    if ((code.size() != 3 || code == QLatin1String("M00")) && hasHistorySlot(G.RoundNumber))
        G.DartTextHist(G.RoundNumber, G.CurrentPlayer, G.DartNumber) = code;
    ScoreUnderOverDart(G.DartInput.Points);
    UpdateUnderOverTurnDisplay();
    return Dart::Scored;
}

// One turn of CurrentPlayer (who may change through an undo); false when abandoned.
bool playTurn() {
    BeginUnderOverTurn();
    ShowUnderOverTurn(G.CurrentPlayer);
    UpdateUnderOverTurnDisplay();
    G.DartNumber = 1;
    for (;;) {
        const Dart d = nextDart();
        if (d == Dart::Abort) return false;
        if (d == Dart::Again) continue;
        if (G.DartNumber >= 3) return true;
        ++G.DartNumber;
    }
}

// The end of CurrentPlayer's turn; true when it ended the game.
bool endTurn() {
    const int16 p = G.CurrentPlayer;
    const bool computer = IsComputerPlayer(p);
    ShowRemoveDarts(true);
    const UnderOverTurnEnd end = EndUnderOverTurn();
    ShowUnderOverScore(p, QString::number(G.TurnTotal));
    UpdateUnderOverTurnDisplay();
    if (end.eliminated) EliminateUnderOverPlayer(end);
    if (end.gameOver) {
        EndUnderOverGame();
        return true;
    }
    if (end.tie) PlaySoundEffect(QStringLiteral("Tie"));
    if (end.oneUnderOver) ShowOneUnderOver();
    Pause(computer ? G.CompShotDelay : int16(G.RemoveDartsDelay - 3));
    ShowRemoveDarts(false);
    if (G.CompShowHitMap && computer) kit::Forms::unload<frmCompHit>();
    return false;
}
}  // namespace

void PlayUnderOverGame() {
    SetUpUnderOverScoreboard();
    for (;;) {
        ++G.RoundNumber;
        for (G.CurrentPlayer = 1; G.CurrentPlayer <= G.NumPlayers; ++G.CurrentPlayer) {
            AddStat(G.CurrentPlayer, kStatTurns, 1, true);
            if (G.UOEliminated[G.CurrentPlayer]) {
                if (hasHistorySlot(G.RoundNumber))
                    G.EliminatedHist(G.RoundNumber, G.CurrentPlayer) = true;
                continue;
            }
            if (!playTurn()) return;
            if (endTurn()) return;
        }
    }
}
