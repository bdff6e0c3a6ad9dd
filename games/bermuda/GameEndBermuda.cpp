/*
 * Plays the crash of a scoreless turn and closes a finished game. Each crash is counted in
 * GameStats as it happens, and the count is read back at the end to tell games with no crash or
 * just one. Closing a game first makes the winner the current player, because the statistics
 * credit the win to CurrentPlayer. Both animations are paced by a board timer and G.FlashTick, and
 * are skipped when there is no board.
 */
#include "games/bermuda/GameEndBermuda.h"

#include <QPointer>
#include <cmath>

#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/Sounds.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "games/bermuda/DisplayBermuda.h"
#include "games/bermuda/RulesBermuda.h"
#include "games/bermuda/ScoreboardBermuda.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/ScoreboardFamily.h"

using namespace bermuda;

namespace {
constexpr int kCrashFrameMs = 150;
constexpr int kFlashMs = 100;

void diveIntoTheSea() {
    QPointer<frmDisplayBT> f = BermudaBoard();
    if (!f) return;
    f->image(QStringLiteral("imgP38"), 0).setVisible(false);
    f->image(QStringLiteral("imgP38"), 1).setVisible(false);
    kit::Timer& timer = f->timer(QStringLiteral("tmrFlash100"));
    timer.setInterval(kCrashFrameMs);
    timer.setEnabled(true);
    // A tick left from earlier would cut the first frame short.
    G.FlashTick = false;
    // 0 means no sea picture has been shown yet, so the first pass has none to hide.
    int sea = 0;
    for (int frame = 2; frame < frmDisplayBT::kPlaneFrames; ++frame) {
        if (sea) f->image(QStringLiteral("imgWater"), sea).setVisible(false);
        // Runs 1 to 7 and round again: 7 % 7 + 1 = 1. The 24 passes end on picture 3.
        sea = sea % frmDisplayBT::kSeaFrames + 1;
        f->image(QStringLiteral("imgWater"), sea).setVisible(true);
        f->image(QStringLiteral("imgP38"), frame - 1).setVisible(false);
        f->image(QStringLiteral("imgP38"), frame).setVisible(true);
        WaitForTick(G.FlashTick);  // unwinds when the board is gone
    }
    f->image(QStringLiteral("imgP38"), frmDisplayBT::kPlaneFrames - 1).setVisible(false);
    // Only the first sea picture stays, so the next dive's waves are not hidden under
    // the last frame's.
    for (int w = 1; w <= frmDisplayBT::kSeaFrames; ++w)
        f->image(QStringLiteral("imgWater"), w).setVisible(w == 1);
    timer.setEnabled(false);
    // The timer is only borrowed; without this its next user would get 150 ms steps.
    timer.setInterval(kFlashMs);
}
}  // namespace

void CrashBermudaTurn() {
    AddStat(G.CurrentPlayer, kStatCrashes, 1, true);
    PlaySoundEffect(QStringLiteral("Crash"));
    // The score is halved after the dive, so the old one stays on the board until the plane is
    // gone.
    diveIntoTheSea();
    CrashBermudaScore();
    ShowBermudaScore(G.CurrentPlayer);
    // The dive's 3.6 seconds and these 2 are the reason endTurn can take 4 off a human player's
    // delay after a crash.
    if (!IsComputerPlayer(G.CurrentPlayer)) Pause(2);
}

void RecordBermudaStats() {
    AddStat(G.CurrentPlayer, kStatWon, 1, true);
    for (int p = 1; p <= G.NumPlayers; ++p) {
        const auto player = int16(p);
        // AddStat takes whole numbers; lround takes a half away from zero, 40.5 to 41.
        const auto score = int16(std::lround(G.PlayerScore[p]));
        AddStat(player, kStatPlayed, 1, true);
        AddStat(player, kStatPoints, score, true);
        AddStat(player, kStatHighScore, score, false);
        const double crashes = G.GameStats(p, G.GameIndex, kStatCrashes);
        // Set to 1 as a maximum, not counted up. Two or more crashes set neither slot.
        if (crashes == 0) AddStat(player, kStatNoCrash, 1, false);
        if (crashes == 1) AddStat(player, kStatOneCrash, 1, false);
        // Comes last for each player, since it merges the row as it stands. A second call would
        // add the totals to the file again.
        SavePlayerStats(player);
    }
}

void EndBermudaGame() {
    const int16 winner = BermudaWinner();
    G.CurrentPlayer = winner;
    RecordBermudaStats();
    PlaySoundEffect(QStringLiteral("GameOver"));
    if (QPointer<frmDisplayBT> f = BermudaBoard()) {
        f->setFocus();
        ScoreboardTimer(QStringLiteral("tmrFLASH100"), true);
        G.FlashTick = false;
        FlashColourSteps([&](kit::BgrColor c) {
            f->shape(QStringLiteral("bdrPlayer"), winner).setBorderColor(c);
            f->label(QStringLiteral("labScore"), winner).setForeColor(c);
            f->label(QStringLiteral("labName"), winner).setForeColor(c);
        });
    }
    ShowWinnerGameOver(G.PlayerName[winner]);
    // The box may already be gone, so it is looked up again.
    if (frmGameOver* over = kit::Forms::find<frmGameOver>())
        over->label(QStringLiteral("labTeam")).setCaption(QStringLiteral(" "));
    RankBermudaPlayers();
}
