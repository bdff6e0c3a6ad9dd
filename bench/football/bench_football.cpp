// Plays Football games between computers through the real forms, in the time game and
// the possession game, and reports how they ended: no game may hang. Each game has a
// real-time limit; a game that passes it is abandoned and counted as hung.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/Dialogs.h"
#include "core/GameState.h"
#include "games/football/DisplayFootball.h"
#include "games/football/SetupFormFootball.h"
#include "games/football/StateFootball.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"
#include "support/TestEnv.h"

namespace {

constexpr double kTimeScale = 1000;
constexpr int kGameLimitMs = 60000;

struct Tally {
    int games = 0, hung = 0, overtime = 0, decidedEarly = 0;
    long rounds = 0;
    int maxRounds = 0;
    double ms = 0, maxMs = 0;
};

// Game g of a mode: 2 to 8 computers of mixed skills on every field length, with and
// without the blitz, over 2 to 8 possessions.
void playGame(bool timeMode, int g, Tally& t) {
    {
        ChooseGame(kFootball);
        auto& setup = kit::Forms::get<frmGamesFB>();
        const int players = 2 + 2 * (g % 4);
        setup.comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(players));
        setup.cmbPlayers_Click();
        for (int p = 1; p <= players; ++p)
            setup.comboBox(QStringLiteral("cmbName"), p)
                .setText(QStringLiteral("COMP%1").arg(1 + (g + p) % 9));
        setup.comboBox(QStringLiteral("cmbGame")).setText(QString::number(200 + 50 * (g % 4)));
        setup.optionButton(timeMode ? QStringLiteral("optTime") : QStringLiteral("optPoss"))
            .setValue(true);
        setup.comboBox(QStringLiteral("cmbTime")).setText(QStringLiteral("10:00"));
        setup.comboBox(QStringLiteral("cmbPoss")).setText(QString::number(2 + g % 7));
        setup.checkBox(QStringLiteral("chkBlitz")).setValue(g % 2);

        bool hung = false;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&] {
            hung = true;
            kit::Wait::setAbandoned(true);
        });
        limit.start(kGameLimitMs);
        const auto start = std::chrono::steady_clock::now();
        setup.CmdPlay_Click();
        limit.stop();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        ++t.games;
        const bool over = kit::Forms::find<frmGameOver>() != nullptr;
        if (hung || !over || G.TeamScore[1] == G.TeamScore[2]) ++t.hung;
        t.overtime += FB.Overtime;
        t.decidedEarly += FB.GameDecided;
        t.rounds += G.RoundNumber;
        t.maxRounds = std::max<int>(t.maxRounds, G.RoundNumber);
        t.ms += ms;
        t.maxMs = std::max(t.maxMs, ms);
        if (frmGameOver* box = kit::Forms::find<frmGameOver>()) box->cmdMainMenu_Click();
    }
}

void report(const char* mode, const Tally& t) {
    std::printf(
        "%-12s games %4d  hung %d  overtime %3d  mercy-rule ends %3d  rounds mean %.1f max %d"
        "  real ms mean %.0f max %.0f\n",
        mode, t.games, t.hung, t.overtime, t.decidedEarly,
        t.games ? double(t.rounds) / t.games : 0.0, t.maxRounds, t.games ? t.ms / t.games : 0.0,
        t.maxMs);
}

// The offscreen platform's notes about window calls it ignores say nothing here.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg || text.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    kit::initialise();
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    QTemporaryDir folder;
    testenv::copyAssets(folder.path());
    QDir().mkpath(folder.path() + QStringLiteral("/stats"));
    kit::ProgramFolder::set(folder.path());
    kit::Clock::setTimeScale(kTimeScale);
    kit::Random::seed(20261217);
    kit::setSoundPlayer(std::make_unique<kit::RecordingSoundPlayer>());
    setConfirmDialog([] { G.DialogResult = true; });

    RegisterGame<frmDisplayFB, frmGamesFB>(kFootball);
    kit::Forms::get<frmGameSelect>();
    G.CompShotDelay = 1;
    G.RemoveDartsDelay = 1;

    // Each game starts from the event loop, as the menu's buttons start them, so the
    // forms a game unloads are deleted before the next one.
    Tally time, possessions;
    int played = 0;
    std::function<void()> next = [&] {
        if (played == 2 * games) {
            // exit, not quit: the menu refuses to close but through its own button.
            QCoreApplication::exit(0);
            return;
        }
        const bool timeMode = played < games;
        playGame(timeMode, timeMode ? played : played - games, timeMode ? time : possessions);
        ++played;
        if (qEnvironmentVariableIsSet("BENCH_TRACE") || played % 50 == 0)
            std::fprintf(stderr, "%d games\n", played);
        QTimer::singleShot(0, next);
    };
    QTimer::singleShot(0, next);
    app.exec();
    report("time", time);
    report("possessions", possessions);
    kit::Forms::destroyAll();
    return time.hung + possessions.hung == 0 ? 0 : 1;
}
