// Plays Around the Clock games (1 to 8 players) of computers only, through the set-up
// form's Play and the real loop, in a fresh program folder, and reports how many finished
// and the time per game. A game still running after a minute counts as hung and is
// abandoned.
#include <QApplication>
#include <cstdlib>

#include "bench/support/FamilySoak.h"
#include "bench/support/Soak.h"
#include "core/GameState.h"
#include "games/clock/DisplayClock.h"
#include "games/clock/SetupFormClock.h"
#include "platform/Kit.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"

int main(int argc, char** argv) {
    soakPlatform();
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 200;
    const SoakFolder folder;

    RegisterForm<frmClockGames>();
    RegisterForm<frmDisplayClock>();
    kit::Forms::get<frmGameSelect>();
    G.CompShotDelay = 0;
    G.CompShowHitMap = false;

    constexpr double kScale = 1000;  // the clock game pauses 7 s after every turn
    kit::Clock::setTimeScale(kScale);
    ChooseClockGame();
    const SoakResult clock = soakFamily(
        app, games, [] { return kit::Forms::find<frmClockGames>(); },
        [](SetupFamilyForm& f, int g) { nameComputers(f, 1 + g % 8); });

    reportSoak("Around the Clock soak", games, clock, kScale);
    kit::Forms::destroyAll();
    return clock.hung == 0 ? 0 : 1;
}
