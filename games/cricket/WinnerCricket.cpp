/*
 * Closes a Cricket game: records the end statistics, flashes the winner on the scoreboard, fills
 * the game-over form and then ranks the players. In team play the partner and the team box flash
 * too, and both names are shown. The flashing is paced by G.FlashTick, so the game-over form
 * appears only after the last colour step.
 */
#include "core/GameHelpers.h"
#include "core/GameState.h"
#include "core/Sounds.h"
#include "games/cricket/DisplayCricket.h"
#include "games/cricket/GameEndCricket.h"
#include "games/cricket/RulesCricket.h"
#include "games/cricket/ScoreboardCricket.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"

void ShowCricketWinner(int16 winner) {
    RecordGameEndStats();
    G.WinnerFound = false;
    // Players 2 and 4 form team 2, the others team 1; the number is used only in team play.
    const int team = (winner == 2 || winner == 4) ? 2 : 1;
    const int16 partner = CricketPartnerOf(winner);
    PlaySoundEffect(QStringLiteral("GameOver"));

    // Without a board the flashing is skipped, but the game-over form still follows.
    if (frmDisplayCricket* board = CricketBoard()) {
        board->setFocus();
        kit::Timer& timer = board->timer(QStringLiteral("tmrFLASH100"));
        timer.setInterval(100);
        timer.setEnabled(true);
        G.FlashTick = false;
        // The whole colour cycle runs three times, one colour per tick.
        for (int pass = 0; pass < 3; ++pass) {
            for (kit::BgrColor c : FlashColourCycle) {
                if (G.TeamPlay) {
                    board->shape(QStringLiteral("bdrPlayer"), winner).setBorderColor(c);
                    if (partner)
                        board->shape(QStringLiteral("bdrPlayer"), partner).setBorderColor(c);
                    board->shape(QStringLiteral("bdrTeam"), team).setBorderColor(c);
                    board->label(QStringLiteral("labTeam"), team).setForeColor(c);
                } else {
                    board->shape(QStringLiteral("bdrPlayer"), winner).setBorderColor(c);
                    board->label(QStringLiteral("labScore"), winner).setForeColor(c);
                    board->label(QStringLiteral("labName"), winner).setForeColor(c);
                }
                kit::Wait::gameWaitUntil([] { return G.FlashTick; });
                // Cleared after each wait; left set, the next wait would end at once and the
                // colours would rush past.
                G.FlashTick = false;
            }
        }
    }

    QString playerLine = G.PlayerName[winner];
    QString teamLine = QStringLiteral(" ");
    if (G.TeamPlay) {
        playerLine += QStringLiteral(" and ") + G.PlayerName[partner];
        teamLine = QStringLiteral("TEAM %1").arg(team);
    }
    frmGameOver& over = kit::Forms::get<frmGameOver>();
    over.setHeight(4110);
    over.show();
    over.label(QStringLiteral("labPlayer")).setCaption(playerLine);
    over.label(QStringLiteral("labTeam")).setCaption(teamLine);
    over.label(QStringLiteral("labFrozen")).setVisible(false);

    RankPlayersByScore();
}
