// Plays Under/Over games of computers only (both modes, 2 to 8 players, 1 to 5 lives)
// through the set-up form's Play and the real loop at the test time scale, in a fresh
// program folder, and reports how many finished, the longest game in rounds and the time
// per game. A game still running after a minute counts as hung and is abandoned.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench/support/Soak.h"
#include "core/GameState.h"
#include "games/underover/DisplayUnderOver.h"
#include "games/underover/SetupFormUnderOver.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"

int main(int argc, char** argv) {
    soakPlatform();
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 200;
    const SoakFolder folder;
    kit::Clock::setTimeScale(100.0);

    RegisterGame<frmDisplayUO, frmGamesUO>(4);
    kit::Forms::get<frmGameSelect>();
    G.CompShotDelay = 0;
    G.CompShowHitMap = false;
    ChooseGame(4);

    int finished = 0, hung = 0, longest = 0;
    long rounds = 0;
    double slowest = 0;
    QElapsedTimer all;
    all.start();
    runSoak(app, games, [&](int g) {
        frmGamesUO* setup = kit::Forms::find<frmGamesUO>();
        if (!setup) return false;
        const int players = 2 + g % 7;
        setup->comboBox(QStringLiteral("cmbGame"))
            .setText(g % 2 ? QStringLiteral("Overs") : QStringLiteral("Unders"));
        setup->comboBox(QStringLiteral("cmbLives")).setText(QString::number(1 + (g / 2) % 5));
        setup->comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(players));
        setup->cmbPlayers_Click();
        for (int i = 1; i <= players; ++i)
            setup->comboBox(QStringLiteral("cmbName"), i).setText(randomComputer());
        const WatchedGame game = playWatched([setup] { setup->CmdPlay_Click(); });
        slowest = std::max(slowest, game.seconds);
        frmGameOver* over = kit::Forms::find<frmGameOver>();
        if (game.stuck || !over) {
            ++hung;
            std::printf("game %d (%d players, %s) did not finish, round %d\n", g + 1, players,
                        qPrintable(G.GameVariant), G.RoundNumber);
        } else {
            ++finished;
            rounds += G.RoundNumber;
            longest = std::max<int>(longest, G.RoundNumber);
            over->cmdContinue_Click();
        }
        if (qEnvironmentVariableIsSet("SOAK_DEBUG"))
            std::printf("game %d: %d rounds, %.2f s, %lld widgets\n", g + 1, G.RoundNumber,
                        game.seconds, qlonglong(QApplication::allWidgets().size()));
        return true;
    });
    const double seconds = all.elapsed() / 1000.0;
    std::printf("Under/Over soak: %d games, %d finished, %d hung\n", games, finished, hung);
    std::printf("rounds: longest %d, mean %.1f\n", longest,
                finished ? double(rounds) / finished : 0.0);
    std::printf("time per game: mean %.3f s, slowest %.3f s (time scale 100)\n",
                games ? seconds / games : 0.0, slowest);
    kit::Forms::destroyAll();
    return hung == 0 ? 0 : 1;
}
