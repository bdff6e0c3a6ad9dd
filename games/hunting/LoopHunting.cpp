/*
 * Runs a whole game as nested loops: rounds, the players within a round, and the darts of a turn.
 * playDarts waits for input and either handles a board command or scores the dart, and its TurnEnd
 * tells PlayHuntingGame whether to stop, go straight to the next player or run endTurn first. The
 * state is shared through G, where CurrentPlayer is both the loop's counter and the player the
 * turn acts on. For players who throw by simulation the window is repainted explicitly.
 */
#include "games/hunting/LoopHunting.h"

#include <QWidget>

#include "core/CompHitForm.h"
#include "core/DartWait.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/hunting/DisplayHunt.h"
#include "games/hunting/GameEndHunting.h"
#include "games/hunting/KillAnimation.h"
#include "games/hunting/PicturesHunt.h"
#include "games/hunting/RulesHunting.h"
#include "games/hunting/ScoreboardHunting.h"
#include "games/hunting/UndoHunting.h"
#include "platform/Kit.h"

namespace {

enum class TurnEnd { Won, Abandoned, Passed, Ended };

constexpr int kShortPause = 2;
constexpr int kMultiKillPause = 4;

bool is(const QString& code, const char* name) {
    return code == QLatin1String(name);
}

bool throwsBySimulation(int player) {
    return IsComputerPlayer(int16(player)) || IsDeerPlayer(int16(player));
}

void showThrowerPosition() {
    if (frmDisplayHunt* f = HuntBoard()) {
        const QString at = QString::number(HuntPosition(G.CurrentPlayer));
        f->label(QStringLiteral("labScore"), G.CurrentPlayer).setCaption(at);
        f->label(QStringLiteral("labScore"), 0).setCaption(at);
        f->label(QStringLiteral("labCum")).setCaption(QString::number(G.TurnTotal));
    }
}

// LEFT: back over the darts the program threw, to a human's dart or the game's first.
void takeBack() {
    for (;;) {
        // The thrower is tested after the undo, so the loop goes on as long as the undo leaves a
        // computer or a deer as the current player.
        const bool undone = UndoHuntDart();
        ShowTrophies();
        if (!undone || AtFirstHuntDart() || !throwsBySimulation(G.CurrentPlayer)) return;
    }
}

// Deer (and computers without a shot delay) throw with no pass of the event loop between
// darts, so nothing would be painted until a human's turn: their turn is painted before
// its first dart, over what the last human's remove-darts panel covered (the repaint also
// sends the window system the panel's hiding), and each of their darts at once after it.
void paintForSimulatedThrower() {
    if (!throwsBySimulation(G.CurrentPlayer)) return;
    if (frmDisplayHunt* f = HuntBoard()) f->window()->repaint();
}

void scoreDart() {
    AdvanceHunter();
    ShowHuntDart();
    const KillOutcome kill = CheckKill();
    if (kill.victim == 0) return;
    // The animation writes 0 straight into the victim's score label, so the board is refreshed
    // once more after it.
    AnimateKill(kill.victim);
    ShowHuntDart();
}

TurnEnd playDarts() {
    for (;;) {
        ++G.DartNumber;
        CountShotChance();
        WaitForDart();
        if (G.DartInput.KeyCode == kKeyAbort) return TurnEnd::Abandoned;
        const QString code = G.DartInput.SegmentCode;
        if (is(code, "SKIP")) {
            FillRemainingDarts();
            showThrowerPosition();
            paintForSimulatedThrower();
            // Giving up before the first dart is a pass: no remove-darts prompt and no pause
            // follow. From the second dart on, endTurn still runs.
            return G.DartNumber == 1 ? TurnEnd::Passed : TurnEnd::Ended;
        }
        if (is(code, "LEFT")) {
            takeBack();
            // Cancels the increment at the top of the loop, so the next pass begins with the dart
            // number that takeBack left.
            --G.DartNumber;
            continue;
        }
        if (is(code, "UP") || is(code, "DOWN") || is(code, "PROBLEM")) {
            --G.DartNumber;
            continue;
        }
        scoreDart();
        paintForSimulatedThrower();
        // Tested before the dart count, so a win with the third dart ends the game and not just
        // the turn.
        if (HunterHasWon(G.CurrentPlayer)) {
            HuntGameOver();
            return TurnEnd::Won;
        }
        if (G.DartNumber >= 3 || G.KickbackMiss) return TurnEnd::Ended;
    }
}

void endTurn() {
    const int16 p = G.CurrentPlayer;
    ShowRemoveDarts(true);
    if (!G.KillsComplete[p] && G.ShotChances == 3) ShowLameGun();
    if (G.KillsThisTurn > 1) ShowMultiKill();
    if (G.DeerSave) ShowDeerSave();
    frmDisplayHunt* f = HuntBoard();
    if (G.KickbackMiss && f) {
        f->label(QStringLiteral("labRollOver")).setVisible(false);
        f->label(QStringLiteral("labField")).setVisible(false);
        f->label(QStringLiteral("labMissed")).setVisible(true);
        PlaySoundEffect(QStringLiteral("Missed"));
    }
    if (IsComputerPlayer(p)) {
        Pause(G.CompShotDelay);
    } else if (!IsDeerPlayer(p)) {
        Pause(kShortPause);
        if (auto* pictures = kit::Forms::find<frmPicturesHunt>()) pictures->hide();
        // ShowMultiKill has paused already, one second for each kill shown and one after the text,
        // so more is taken off. With a delay of 10, a human waits 2 + 8 after a plain turn and 2 +
        // 6 after a multiple kill.
        const int shorter = G.KillsThisTurn > 1 ? kMultiKillPause : kShortPause;
        Pause(int16(G.RemoveDartsDelay - shorter));
    }
    if ((f = HuntBoard())) {
        f->image(QStringLiteral("imgLameGun")).setVisible(false);
        f->frame(QStringLiteral("fraPlayer"), 0).setVisible(true);
    }
    ShowRemoveDarts(false);
    if (IsComputerPlayer(p) && G.CompShowHitMap) kit::Forms::unload<frmCompHit>();
}

}  // namespace

void PlayHuntingGame() {
    kit::Forms::get<frmPicturesHunt>();
    SetupHuntDisplay();
    BuildRotationList();
    for (;;) {
        ++G.RoundNumber;
        AdvanceRotation();
        // Counts in the global itself, so an undo that returns to an earlier player makes play go
        // on from him.
        for (G.CurrentPlayer = 1; G.CurrentPlayer <= G.NumPlayers; ++G.CurrentPlayer) {
            AddStat(G.CurrentPlayer, kHuntStatTurns, 1, true);
            ResetHuntTurn();
            ShowHuntTurn();
            ShowHuntDart();
            paintForSimulatedThrower();
            switch (playDarts()) {
                case TurnEnd::Won:
                case TurnEnd::Abandoned:
                    return;
                case TurnEnd::Passed:
                    continue;
                case TurnEnd::Ended:
                    endTurn();
                    break;
            }
        }
    }
}
