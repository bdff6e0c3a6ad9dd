// Plays Practice drills of computers (now and then with a ghost) through the set-up form's
// Play and the real loop at the test time scale, in a fresh program folder: every drill in
// turn with 1 to 8 players, the double bull on every other time. Bulls-Eye has no last
// round, so it is left from the menu bar after three blocks. Reports how many drills
// finished (or were left as planned), the rounds and the time per drill. A drill still
// running after a minute counts as hung and is abandoned.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "bench/support/Soak.h"
#include "core/Dialogs.h"
#include "core/GameState.h"
#include "games/practice/DisplayPractice.h"
#include "games/practice/SetupFormPractice.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"
#include "shell/MenuBar.h"

namespace {
const char* const kDrills[] = {"Singles", "1 Dart Out", "Random Out", "Plimsy's Game", "Bulls-Eye"};
constexpr int kBullsEyeRounds = 30;
}  // namespace

int main(int argc, char** argv) {
    soakPlatform();
    QApplication app(argc, argv);
    const int drills = argc > 1 ? std::atoi(argv[1]) : 200;
    const SoakFolder folder;
    kit::Clock::setTimeScale(100.0);
    RegisterGame<frmDisplayPR, frmGamesPR>(6);
    kit::Forms::get<frmGameSelect>();
    // After the start-up, which installs the real dialogs: leaving Bulls-Eye is confirmed.
    setConfirmDialog([] { G.DialogResult = true; });
    G.CompShotDelay = 0;
    G.CompShowHitMap = false;
    ChooseGame(6);

    int finished = 0, left = 0, hung = 0;
    std::map<QString, std::pair<int, long>> rounds;  // drill: count, rounds
    double slowest = 0;
    QElapsedTimer all;
    all.start();
    runSoak(app, drills, [&](int g) {
        frmGamesPR* setup = kit::Forms::find<frmGamesPR>();
        if (!setup) return false;
        const QString drill = QString::fromLatin1(kDrills[g % 5]);
        const int players = 1 + (g / 5) % 8;
        setup->comboBox(QStringLiteral("cmbGame")).setText(drill);
        setup->comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(players));
        setup->cmbPlayers_Click();
        setup->checkBox(QStringLiteral("chkDoubleBull")).setValue(g % 2);
        for (int i = 1; i <= players; ++i) {
            const bool ghost = players > 1 && i == players && g % 3 == 0;
            setup->comboBox(QStringLiteral("cmbName"), i)
                .setText(ghost ? QStringLiteral("ghost") : randomComputer());
        }
        const bool bullsEye = drill == QLatin1String("Bulls-Eye");
        QTimer leave;
        bool leftAsPlanned = false;
        QObject::connect(&leave, &QTimer::timeout, [&] {
            frmMenuBar* bar = kit::Forms::find<frmMenuBar>();
            if (leftAsPlanned || !bar || G.RoundNumber <= kBullsEyeRounds) return;
            leftAsPlanned = true;
            bar->button(QStringLiteral("cmdBackGames")).click();
        });
        if (bullsEye) leave.start(1);
        const WatchedGame game = playWatched([setup] { setup->CmdPlay_Click(); });
        leave.stop();
        slowest = std::max(slowest, game.seconds);
        frmGameOver* over = kit::Forms::find<frmGameOver>();
        auto& [count, total] = rounds[drill];
        ++count;
        total += G.RoundNumber;
        if (game.stuck || (bullsEye ? !leftAsPlanned : !over)) {
            ++hung;
            std::printf("drill %d (%s, %d players) did not end, round %d\n", g + 1,
                        qPrintable(drill), players, G.RoundNumber);
        } else if (bullsEye) {
            ++left;
        } else {
            ++finished;
            over->cmdContinue_Click();
        }
        if (qEnvironmentVariableIsSet("SOAK_DEBUG"))
            std::printf("drill %d %s: %d rounds, %.3f s, %lld widgets\n", g + 1, qPrintable(drill),
                        G.RoundNumber, game.seconds, qlonglong(QApplication::allWidgets().size()));
        return true;
    });
    const double seconds = all.elapsed() / 1000.0;
    std::printf(
        "Practice soak: %d drills, %d finished, %d Bulls-Eye left after %d rounds, %d hung\n",
        drills, finished, left, kBullsEyeRounds, hung);
    for (const auto& [drill, r] : rounds)
        std::printf("  %-14s %3d drills, mean %.1f rounds\n", qPrintable(drill), r.first,
                    r.first ? double(r.second) / r.first : 0.0);
    std::printf("time per drill: mean %.3f s, slowest %.3f s (time scale 100)\n",
                drills ? seconds / drills : 0.0, slowest);
    kit::Forms::destroyAll();
    return hung == 0 ? 0 : 1;
}
