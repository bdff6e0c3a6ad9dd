/*
 * Runs Around the Clock on the shared state, where PlayerScore holds a player's next target
 * instead of points and ClockHits counts his hits. PlayClockGame resets both and then gives each
 * player one playTurn per round, which waits for a dart, has the rules score it, stores the
 * outcome and redraws. Only a win or an abort ends the loop. Drawing during play looks the
 * scoreboard up afresh and is left out when it is not loaded.
 */
#include "games/clock/LoopClock.h"

#include <QList>
#include <QPointer>
#include <cmath>

#include "core/DartWait.h"
#include "core/PromptForms.h"
#include "core/Sounds.h"
#include "core/Timing.h"
#include "games/clock/DisplayClock.h"
#include "games/clock/RulesClock.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/MenuBar.h"
#include "shell/ScoreboardFamily.h"

using namespace kit::palette;

namespace {
constexpr int kPauseAfterTurn = 2;
constexpr int kPauseAfterFigures = 5;

frmDisplayClock* board() {
    return kit::Forms::find<frmDisplayClock>();
}

int targetOf(int p) {
    return int(std::lround(G.PlayerScore[p]));
}

void lightTarget(frmDisplayClock& f, int target) {
    // All numbers go dark first, so that no earlier target stays lit. Target 25 has no number
    // label and lights the ring alone.
    for (int n = 1; n <= 20; ++n) f.label(QStringLiteral("labNum"), n).setForeColor(kBlack);
    f.shape(QStringLiteral("bdrBull")).setVisible(target == kClockBull);
    if (target >= 1 && target <= 20)
        f.label(QStringLiteral("labNum"), target).setForeColor(kYellow);
}

// The between-turns figures, kept in the between-turns box.
void writeFigures(int p) {
    // RoundNumber already counts the turn just ended: 4 hits after round 2 give 0.67 per dart and
    // 2.00 per round.
    frmStats& box = kit::Forms::get<frmStats>();
    box.label(QStringLiteral("labStatsPlayer")).setCaption(G.PlayerName[p]);
    box.label(QStringLiteral("labPPD"))
        .setCaption(ClockHitsPerDartText(G.ClockHits[p], G.RoundNumber));
    box.label(QStringLiteral("labPPR"))
        .setCaption(ClockHitsPerRoundText(G.ClockHits[p], G.RoundNumber));
}

enum class Turn { Over, Won, Abandoned };

Turn playTurn(int16 p) {
    if (frmDisplayClock* f = board())
        f->label(QStringLiteral("labDart")).setCaption(QStringLiteral(" "));
    HighlightClockPlayer(p);
    for (int d = 1; d <= 3; ++d) {
        // A "PROBLEM" input uses up no dart, as the loop waits again with the same d. The abort
        // key is tested first, so it leaves the game whatever the segment code says.
        for (;;) {
            G.CurrentPlayer = p;
            G.DartNumber = int16(d);
            WaitForDart();
            if (G.DartInput.KeyCode == kKeyAbort) return Turn::Abandoned;
            if (G.DartInput.SegmentCode != QLatin1String("PROBLEM")) break;
        }
        // The remaining darts are not asked for, and the game goes on as after a full turn.
        if (G.DartInput.SegmentCode == QLatin1String("SKIP")) return Turn::Over;
        const ClockDart dart = ScoreClockDart(targetOf(p), G.ClockHits[p], G.DartInput.Number);
        G.PlayerScore[p] = float(dart.target);
        G.ClockHits[p] = int16(dart.hits);
        // Tested before ShowClockTarget, because the winning bull comes back with target 26, which
        // is nothing to show.
        if (dart.won) {
            ClockGameOver(p);
            return Turn::Won;
        }
        ShowClockTarget(p);
    }
    return Turn::Over;
}
}  // namespace

void SetupClockDisplay() {
    frmDisplayClock& f = kit::Forms::get<frmDisplayClock>();
    f.show();
    OpenScoreboardCompanions();
    const int n = G.NumPlayers;
    f.showPlayerPanels(n);
    const QList<double> tops = PlayerRowTops(n, {240, 2880, 5520, 8160});
    for (int p = 1; p <= n; ++p) {
        f.label(QStringLiteral("labName"), p).setCaption(G.PlayerName[p]);
        f.label(QStringLiteral("labScore"), p).setCaption(QStringLiteral("1"));
        f.frame(QStringLiteral("fraPlayer"), p).setTop(tops[(p - 1) / 2]);
    }
}

void HighlightClockPlayer(int16 player) {
    frmDisplayClock* f = board();
    if (!f) return;
    // Player 1 follows the last player. In a game for one, previous is the player himself, so the
    // idle colours have to be set before the thrower's.
    const int previous = player == 1 ? G.NumPlayers : player - 1;
    f->label(QStringLiteral("labScore"), previous).setForeColor(kIdleScore);
    f->label(QStringLiteral("labName"), previous).setForeColor(kIdleName);
    f->label(QStringLiteral("labScore"), player).setForeColor(kThrowerScore);
    f->label(QStringLiteral("labName"), player).setForeColor(kThrowerName);
    lightTarget(*f, targetOf(player));
}

void ShowClockTarget(int16 player) {
    frmDisplayClock* f = board();
    if (!f) return;
    // PlayerScore must hold the new target by now, while DartInput must still hold the dart just
    // thrown, since both are shown.
    const int target = targetOf(player);
    f->label(QStringLiteral("labScore"), player).setCaption(ClockTargetText(target));
    lightTarget(*f, target);
    f->label(QStringLiteral("labDart"))
        .setCaption(ClockDartText(G.DartInput.SegmentCode, G.DartInput.Number));
}

void ClockGameOver(int16 player) {
    PlaySoundEffect(QStringLiteral("GameOver"));
    // Without a scoreboard the flash is skipped, but the game-over box still appears.
    if (QPointer<frmDisplayClock> f = board()) {
        f->setFocus();
        ScoreboardTimer(QStringLiteral("tmrFLASH100"), true);
        G.FlashTick = false;
        FlashColourSteps([&](kit::BgrColor c) {
            f->shape(QStringLiteral("bdrPlayer"), player).setBorderColor(c);
            f->label(QStringLiteral("labScore"), player).setForeColor(c);
            f->label(QStringLiteral("labName"), player).setForeColor(c);
        });
    }
    ShowWinnerGameOver(G.PlayerName[player]);
}

void PlayClockGame() {
    G.RoundNumber = 0;
    G.FlashTick = false;
    // All eight slots are reset, whatever the number of players.
    for (int p = 1; p <= 8; ++p) {
        G.PlayerScore[p] = 1;
        G.ClockHits[p] = 0;
    }
    SetupClockDisplay();
    for (;;) {
        // No round limit: the clock game writes no per-round history of its own, and the
        // dart decoding keeps none past round 100.
        if (G.RoundNumber < INT16_MAX) ++G.RoundNumber;
        if (frmDisplayClock* f = board())
            f->label(QStringLiteral("labRound")).setCaption(QString::number(G.RoundNumber));
        for (int p = 1; p <= G.NumPlayers; ++p) {
            const Turn turn = playTurn(int16(p));
            // A win and an abort both leave here, without the pauses or the figures.
            if (turn != Turn::Over) return;
            ShowRemoveDarts(true);
            Pause(kPauseAfterTurn);
            // Written between the two pauses: the box keeps its earlier figures during the first,
            // and the second leaves time to read the new ones.
            writeFigures(p);
            Pause(kPauseAfterFigures);
            ShowRemoveDarts(false);
        }
    }
}
