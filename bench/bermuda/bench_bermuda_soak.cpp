// Plays Bermuda games (Standard and Random Numbers, with and without the double bull, 1
// to 8 players) and Around the Clock games (1 to 8 players) of computers only, through
// the set-up forms' Play and the real loops, in a fresh program folder, and reports how
// many finished and the time per game. A game still running after a minute counts as
// hung and is abandoned.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench/support/Soak.h"
#include "core/GameState.h"
#include "games/bermuda/DisplayBermuda.h"
#include "games/clock/DisplayClock.h"
#include "games/bermuda/SetupFormBermuda.h"
#include "games/clock/SetupFormClock.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"

namespace {

struct Result {
    int finished = 0, hung = 0;
    long rounds = 0;
    int longest = 0;
    double seconds = 0, slowest = 0;
};

// Plays `games` games on `setup` (found again before every game), `prepare` choosing
// the options of game g.
Result soak(QApplication& app, int games, const std::function<SetupFamilyForm*()>& setup,
            const std::function<void(SetupFamilyForm&, int)>& prepare) {
    Result r;
    QElapsedTimer all;
    all.start();
    runSoak(app, games, [&](int g) {
        SetupFamilyForm* form = setup();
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

void report(const char* what, int games, const Result& r, double scale) {
    std::printf(
        "%s: %d games, %d finished, %d hung; rounds longest %d, mean %.1f; "
        "time per game mean %.3f s, slowest %.3f s (time scale %.0f)\n",
        what, games, r.finished, r.hung, r.longest,
        r.finished ? double(r.rounds) / r.finished : 0.0, games ? r.seconds / games : 0.0,
        r.slowest, scale);
}

void name(SetupFamilyForm& form, int players) {
    form.comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(players));
    form.cmbPlayers_Click();
    for (int i = 1; i <= players; ++i)
        form.comboBox(QStringLiteral("cmbName"), i).setText(randomComputer());
}

}  // namespace

int main(int argc, char** argv) {
    soakPlatform();
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 200;
    const SoakFolder folder;

    RegisterGame<frmDisplayBT, frmGamesBT>(5);
    RegisterForm<frmClockGames>();
    RegisterForm<frmDisplayClock>();
    kit::Forms::get<frmGameSelect>();
    G.CompShotDelay = 0;
    G.CompShowHitMap = false;

    // Bermuda pauses little between computer turns; the clock game pauses 7 s after every
    // turn, so it runs at a higher scale.
    constexpr double kBermudaScale = 100, kClockScale = 1000;
    kit::Clock::setTimeScale(kBermudaScale);
    ChooseGame(5);
    const Result bermuda = soak(
        app, games, [] { return kit::Forms::find<frmGamesBT>(); },
        [](SetupFamilyForm& f, int g) {
            f.comboBox(QStringLiteral("cmbGame"))
                .setText(g % 2 ? QStringLiteral("Random Numbers") : QStringLiteral("Standard"));
            f.checkBox(QStringLiteral("chkDoubleBull")).setValue((g / 2) % 2 ? 0 : 1);
            name(f, 1 + g % 8);
        });
    kit::Forms::find<frmGamesBT>()->cmdReturn_Click();
    kit::Wait::pumpPending();

    kit::Clock::setTimeScale(kClockScale);
    ChooseClockGame();
    const Result clock = soak(
        app, games, [] { return kit::Forms::find<frmClockGames>(); },
        [](SetupFamilyForm& f, int g) { name(f, 1 + g % 8); });

    report("Bermuda soak", games, bermuda, kBermudaScale);
    report("Around the Clock soak", games, clock, kClockScale);
    kit::Forms::destroyAll();
    return bermuda.hung == 0 && clock.hung == 0 ? 0 : 1;
}
