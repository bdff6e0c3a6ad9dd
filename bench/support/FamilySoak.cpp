/*
 * Plays a run of games one after another and tallies how they end. soakFamily hands runSoak one
 * step per game: look the form up, let the caller set options, play under the watchdog, then count
 * the game by whether a game-over box is there. Callers pass the returned tally to reportSoak, and
 * can use nameComputers while preparing a game.
 */
#include "bench/support/FamilySoak.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "bench/support/Soak.h"
#include "core/GameState.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/SetupFamily.h"

SoakResult soakFamily(QApplication& app, int games, const std::function<SetupFamilyForm*()>& setup,
                      const std::function<void(SetupFamilyForm&, int)>& prepare) {
    SoakResult r;
    QElapsedTimer all;
    all.start();
    runSoak(app, games, [&](int g) {
        SetupFamilyForm* form = setup();
        // A missing form ends the whole run early, and the tally so far is returned.
        if (!form) return false;
        prepare(*form, g);
        const WatchedGame game = playWatched([form] { form->CmdPlay_Click(); });
        r.slowest = std::max(r.slowest, game.seconds);
        frmGameOver* over = kit::Forms::find<frmGameOver>();
        if (game.stuck || !over) {
            ++r.hung;
            std::printf("game %d (%d players, %s) did not finish, round %d\n", g + 1, G.NumPlayers,
                        qPrintable(G.GameVariant), G.RoundNumber);
        } else {
            // Rounds are summed for finished games only, so the mean in reportSoak divides by
            // finished, not by games.
            ++r.finished;
            r.rounds += G.RoundNumber;
            r.longest = std::max<int>(r.longest, G.RoundNumber);
            over->cmdContinue_Click();
        }
        return true;
    });
    r.seconds = all.elapsed() / 1000.0;
    return r;
}

// Times are real seconds, and scale is only printed: 198 finished games with 3960 rounds give a
// mean of 20.0. Zero counts print 0.0 instead of dividing.
void reportSoak(const char* what, int games, const SoakResult& r, double scale) {
    std::printf(
        "%s: %d games, %d finished, %d hung; rounds longest %d, mean %.1f; "
        "time per game mean %.3f s, slowest %.3f s (time scale %.0f)\n",
        what, games, r.finished, r.hung, r.longest,
        r.finished ? double(r.rounds) / r.finished : 0.0, games ? r.seconds / games : 0.0,
        r.slowest, scale);
}

void nameComputers(SetupFamilyForm& form, int players) {
    form.comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(players));
    form.cmbPlayers_Click();
    for (int i = 1; i <= players; ++i)
        form.comboBox(QStringLiteral("cmbName"), i).setText(randomComputer());
}
