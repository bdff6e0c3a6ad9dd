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

#include "bench/support/SoakFolder.h"
#include "core/GameState.h"
#include "games/party/DisplayUO.h"
#include "games/party/SetupFormUO.h"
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

    // Each game starts from the event loop, as a Play click or Play Again does in the
    // program, so the forms a game unloads are deleted once it has returned.
    int finished = 0, hung = 0, longest = 0, g = 0;
    long rounds = 0;
    double slowest = 0;
    QElapsedTimer all;
    all.start();
    std::function<void()> playOne = [&] {
        frmGamesUO* setup = kit::Forms::find<frmGamesUO>();
        if (!setup || g >= games) return app.quit();
        const int players = 2 + g % 7;
        setup->comboBox(QStringLiteral("cmbGame"))
            .setText(g % 2 ? QStringLiteral("Overs") : QStringLiteral("Unders"));
        setup->comboBox(QStringLiteral("cmbLives")).setText(QString::number(1 + (g / 2) % 5));
        setup->comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(players));
        setup->cmbPlayers_Click();
        for (int i = 1; i <= players; ++i)
            setup->comboBox(QStringLiteral("cmbName"), i)
                .setText(QStringLiteral("COMP%1").arg(1 + int(kit::Random::next() * 9) % 9));
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool stuck = false;
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            stuck = true;
            kit::Wait::setAbandoned(true);
        });
        watchdog.start(60000);
        QElapsedTimer t;
        t.start();
        setup->CmdPlay_Click();
        watchdog.stop();
        slowest = std::max(slowest, t.elapsed() / 1000.0);
        frmGameOver* over = kit::Forms::find<frmGameOver>();
        ++g;
        if (stuck || !over) {
            ++hung;
            std::printf("game %d (%d players, %s) did not finish, round %d\n", g, players,
                        qPrintable(G.GameVariant), G.RoundNumber);
        } else {
            ++finished;
            rounds += G.RoundNumber;
            longest = std::max<int>(longest, G.RoundNumber);
            over->cmdContinue_Click();
        }
        if (qEnvironmentVariableIsSet("SOAK_DEBUG"))
            std::printf("game %d: %d rounds, %.2f s, %lld widgets\n", g, G.RoundNumber,
                        t.elapsed() / 1000.0, qlonglong(QApplication::allWidgets().size()));
        QTimer::singleShot(0, &app, playOne);
    };
    QTimer::singleShot(0, &app, playOne);
    app.exec();
    const double seconds = all.elapsed() / 1000.0;
    std::printf("Under/Over soak: %d games, %d finished, %d hung\n", games, finished, hung);
    std::printf("rounds: longest %d, mean %.1f\n", longest,
                finished ? double(rounds) / finished : 0.0);
    std::printf("time per game: mean %.3f s, slowest %.3f s (time scale 100)\n",
                games ? seconds / games : 0.0, slowest);
    kit::Forms::destroyAll();
    return hung == 0 ? 0 : 1;
}
