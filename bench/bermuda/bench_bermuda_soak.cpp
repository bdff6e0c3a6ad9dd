// Plays Bermuda games (Standard and Random Numbers, with and without the double bull, 1
// to 8 players) of computers only, through the set-up form's Play and the real loop, in a
// fresh program folder, and reports how many finished and the time per game. A game
// still running after a minute counts as hung and is abandoned.
#include <QApplication>
#include <cstdlib>

#include "bench/support/FamilySoak.h"
#include "bench/support/Soak.h"
#include "core/GameState.h"
#include "games/bermuda/DisplayBermuda.h"
#include "games/bermuda/SetupFormBermuda.h"
#include "platform/Kit.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"

int main(int argc, char** argv) {
    soakPlatform();
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 200;
    const SoakFolder folder;

    RegisterGame<frmDisplayBT, frmGamesBT>(5);
    kit::Forms::get<frmGameSelect>();
    G.CompShotDelay = 0;
    G.CompShowHitMap = false;

    constexpr double kScale = 100;  // Bermuda pauses little between computer turns
    kit::Clock::setTimeScale(kScale);
    ChooseGame(5);
    const SoakResult bermuda = soakFamily(
        app, games, [] { return kit::Forms::find<frmGamesBT>(); },
        [](SetupFamilyForm& f, int g) {
            f.comboBox(QStringLiteral("cmbGame"))
                .setText(g % 2 ? QStringLiteral("Random Numbers") : QStringLiteral("Standard"));
            f.checkBox(QStringLiteral("chkDoubleBull")).setValue((g / 2) % 2 ? 0 : 1);
            nameComputers(f, 1 + g % 8);
        });

    reportSoak("Bermuda soak", games, bermuda, kScale);
    kit::Forms::destroyAll();
    return bermuda.hung == 0 ? 0 : 1;
}
