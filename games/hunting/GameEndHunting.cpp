/*
 * Closes a won game in a fixed order: statistics first, then the flashing board, the game-over
 * box, and the ranking last, because RankHuntersForNextGame may move names to other player slots.
 */
#include "games/hunting/GameEndHunting.h"

#include "core/GameState.h"
#include "core/Sounds.h"
#include "games/cricket/GameEndCricket.h"
#include "games/hunting/DisplayHunt.h"
#include "games/hunting/RankHunting.h"
#include "games/hunting/ScoreboardHunting.h"
#include "platform/Kit.h"

void HuntGameOver() {
    const int winner = G.CurrentPlayer;
    RecordGameEndStats();
    PlaySoundEffect(QStringLiteral("GameOver"));
    if (frmDisplayHunt* board = HuntBoard()) {
        board->setFocus();
        // A kill animation leaves the timer stopped.
        board->timer(QStringLiteral("tmrFlash100")).setInterval(100);
        G.FlashTick = false;
        ScoreboardTimer(QStringLiteral("tmrFlash100"), true);
        FlashColourSteps([board, winner](kit::BgrColor c) {
            board->shape(QStringLiteral("bdrPlayer"), winner).setBorderColor(c);
            board->shape(QStringLiteral("bdrPlayer"), 0).setBorderColor(c);
            board->label(QStringLiteral("labScore"), winner).setForeColor(c);
            board->label(QStringLiteral("labName"), winner).setForeColor(c);
        });
    }
    // Reads the winner's name by slot, so it must come before the ranking: in a game of two with a
    // deer in slot 1 and the winner in slot 2, the ranking puts the deer's name into slot 2.
    ShowWinnerGameOver(G.PlayerName[winner]);
    RankHuntersForNextGame();
    G.Gotcha = false;
}
