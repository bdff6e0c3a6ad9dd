#include "games/hunting/GameEndHunting.h"

#include "core/GameState.h"
#include "core/Sounds.h"
#include "games/cricket/GameEndCricket.h"
#include "games/hunting/DisplayHunt.h"
#include "games/hunting/RankHunting.h"
#include "games/hunting/ScoreboardHunting.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"

namespace {
// The winner flashes through these, one colour a tick, and ends in white.
constexpr kit::BgrColor kFlashColours[8] = {0xFF,     0x80FF,   0xFFFF,   0xFF00,
                                            0xFFFF00, 0xFF0000, 0xFF00FF, 0xFFFFFF};
constexpr int kFlashPasses = 3;

void flashWinner(frmDisplayHunt& board, int winner) {
    board.setFocus();
    kit::Timer& timer = board.timer(QStringLiteral("tmrFlash100"));
    timer.setInterval(100);
    G.FlashTick = false;
    timer.setEnabled(true);
    for (int pass = 0; pass < kFlashPasses; ++pass) {
        for (kit::BgrColor c : kFlashColours) {
            board.shape(QStringLiteral("bdrPlayer"), winner).setBorderColor(c);
            board.shape(QStringLiteral("bdrPlayer"), 0).setBorderColor(c);
            board.label(QStringLiteral("labScore"), winner).setForeColor(c);
            board.label(QStringLiteral("labName"), winner).setForeColor(c);
            kit::Wait::gameWaitUntil([] { return G.FlashTick; });
            G.FlashTick = false;
        }
    }
}
}  // namespace

void HuntGameOver() {
    const int winner = G.CurrentPlayer;
    RecordGameEndStats();
    PlaySoundEffect(QStringLiteral("GameOver"));
    if (frmDisplayHunt* board = HuntBoard()) flashWinner(*board, winner);

    frmGameOver& over = kit::Forms::get<frmGameOver>();
    over.setHeight(4110);
    over.show();
    over.label(QStringLiteral("labPlayer")).setCaption(G.PlayerName[winner]);
    over.label(QStringLiteral("labFrozen")).setVisible(false);

    RankHuntersForNextGame();
    G.Gotcha = false;
}
