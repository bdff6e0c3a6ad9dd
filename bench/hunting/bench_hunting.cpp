// Plays Hunting games with computers and deer only, from the set-up form's Play to the
// game-over box, on a fresh copy of the program folder with time sped up. Player counts,
// field sizes, kills, staggered start and double bull change from game to game. A game
// that does not end within its real-time limit is abandoned and counted as hung.
// Prints the rounds and the time the games took; exits 1 when a game hung.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/GameState.h"
#include "games/hunting/DisplayHunt.h"
#include "games/hunting/SetupFormHunt.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"
#include "support/TestEnv.h"

namespace {

constexpr double kTimeScale = 2000;
constexpr int kHangLimitMs = 20000;

// The players of game g: computers and deer of varied skill, at least one computer.
QStringList playersOf(int g) {
    const int n = 2 + g % 7;
    QStringList names;
    for (int i = 1; i <= n; ++i) {
        const int skill = 1 + (g * 3 + i * 5) % 9;
        const bool deer = i % 3 == 0 || (g % 5 == 0 && i % 2 == 0);
        names << (deer ? QStringLiteral("DEER%1").arg(skill) : QStringLiteral("COMP%1").arg(skill));
    }
    return names;
}

long residentMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong() / 1024;
    return -1;
}

void chooseOptions(frmGamesHunt& f, int g) {
    const QStringList names = playersOf(g);
    f.comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(names.size()));
    for (int i = 0; i < names.size(); ++i)
        f.comboBox(QStringLiteral("cmbName"), i + 1).setText(names[i]);
    f.comboBox(QStringLiteral("cmbGame")).setText(QString::number(200 + 100 * (g % 4)));
    f.checkBox(QStringLiteral("chkMathHelp")).setValue(g % 6 == 1 ? 1 : 0);
    f.comboBox(QStringLiteral("cmbKills")).setText(QString::number(2 + g % 4));
    f.checkBox(QStringLiteral("chkStag")).setValue(g % 2);
    f.checkBox(QStringLiteral("chkDoubleBull")).setValue((g / 2) % 2);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    kit::initialise();
    QTemporaryDir folder;
    testenv::copyAssets(folder.path());
    kit::ProgramFolder::set(folder.path());
    kit::setSoundPlayer(std::make_unique<kit::RecordingSoundPlayer>());
    kit::Clock::setTimeScale(kTimeScale);
    kit::Random::seed(20261217);

    RegisterGame<frmDisplayHunt, frmGamesHunt>(2);
    kit::Forms::get<frmGameSelect>();
    ChooseGame(2);
    G.CompShowHitMap = false;

    int hung = 0, maxRounds = 0;
    long rounds = 0;
    double maxMs = 0;
    QElapsedTimer all;
    all.start();
    for (int g = 0; g < games; ++g) {
        frmGamesHunt* setup = kit::Forms::find<frmGamesHunt>();
        if (!setup) {
            std::printf("game %d: the set-up form is gone\n", g + 1);
            return 1;
        }
        chooseOptions(*setup, g);
        bool stuck = false;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&] {
            stuck = true;
            kit::Wait::setAbandoned(true);
        });
        limit.start(kHangLimitMs);
        QElapsedTimer one;
        one.start();
        setup->CmdPlay_Click();
        limit.stop();
        maxMs = std::max(maxMs, double(one.elapsed()));
        const bool over = kit::Forms::find<frmGameOver>() != nullptr && G.GameOverShowing;
        if (stuck || !over) {
            ++hung;
            std::printf("game %d (%lld players) did not end: round %d\n", g + 1,
                        static_cast<long long>(playersOf(g).size()), int(G.RoundNumber));
            kit::Wait::setAbandoned(false);
        } else {
            rounds += G.RoundNumber;
            maxRounds = std::max<int>(maxRounds, G.RoundNumber);
            kit::Forms::get<frmGameOver>().cmdContinue_Click();
        }
        // Forms unloaded with deleteLater go once the event loop gets to them; this loop
        // runs outside app.exec(), so it lets them go itself.
        kit::Wait::pumpPending();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const int ended = games - hung;
    std::printf(
        "%d Hunting games of computers and deer (2..8 players, fields 200..500, "
        "2..5 kills), time x%.0f\n",
        games, kTimeScale);
    std::printf("ended %d, hung %d; rounds per game: mean %.1f, most %d\n", ended, hung,
                ended ? double(rounds) / ended : 0.0, maxRounds);
    std::printf("real time: %.1f s in all, longest game %.0f ms; memory at the end %ld MB\n",
                all.elapsed() / 1000.0, maxMs, residentMb());
    kit::Forms::destroyAll();
    return hung ? 1 : 0;
}
