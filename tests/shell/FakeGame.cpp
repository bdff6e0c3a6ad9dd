/*
 * Runs a small fake game inside the real shell, so that tests can follow starting, playing,
 * abandoning and returning without a player. A test calls install first, which stores the options,
 * clears the log and registers the two forms. The setup form's PLAY button then runs playLoop
 * through RunGameLoop, and playLoop waits for one dart at a time while a timer on the display form
 * supplies the keys. Options and log are shared by all of these, so tests steer and observe the
 * game through them. FormAnswerer is independent of the game and answers any form by name.
 */
#include "FakeGame.h"

#include <QApplication>

#include <algorithm>

#include "core/DartWait.h"
#include "core/GameState.h"
#include "core/KeyMaps.h"
#include "core/PromptForms.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"
#include "shell/Startup.h"
#include "support/TestBoard.h"

namespace fakegame {

namespace {
Options g_options;
Log g_log;

// Called every 10 ms by tmrAutoThrow. A key of 0 turns automatic throwing off, and the waiting
// flag keeps throws out of the pause between darts. With the simple wait the key goes straight
// into G.DartInput; with the real one it is tapped on the test board.
void throwForThePlayer() {
    const int key = g_options.autoThrowKey;
    if (key == 0 || !g_log.waiting) return;
    if (!g_options.realDartWait) {
        if (G.DartInput.KeyCode == kKeyNone) G.DartInput.KeyCode = key;
        return;
    }
    // Only at the throw prompt, once the stuck-panel check has handed over to it.
    auto* check = kit::Forms::find<frmKeyCheck>();
    auto* trap = kit::Forms::find<frmKeyTrap>();
    if ((check && check->visible()) || !trap || !trap->visible() || !trap->hasFocus()) return;
    testenv::TestBoard::tap(key);
}

void playLoop() {
    frmDisplayFake& display = kit::Forms::get<frmDisplayFake>();
    display.show();
    // Called directly, so the menu bar and, with the real dart wait, the focused key trap are
    // asked for before the first dart is awaited.
    display.Form_Activate();
    if (g_options.onScoreboardUp) g_options.onScoreboardUp();
    G.RoundNumber = 1;
    for (int d = 1; d <= g_options.darts; ++d) {
        G.DartNumber = int16(d);
        g_log.waiting = true;
        if (g_options.realDartWait) {
            WaitForDart();
        } else {
            // The last dart's key must go first, or the wait below would end at once and one key
            // would play every dart.
            G.DartInput.clear();
            kit::Wait::gameWaitUntil([] { return G.DartInput.KeyCode != kKeyNone; });
        }
        g_log.waiting = false;
        // Leaves before anything is counted: an abort at the third dart adds 2 to dartsThrown and
        // nothing to completed.
        if (G.DartInput.KeyCode == kKeyAbort) return;
        ++g_log.dartsThrown;
        display.label(QStringLiteral("labDarts")).setCaption(QString::number(d));
        if (g_options.pauseSeconds > 0) kit::Wait::gamePause(g_options.pauseSeconds);
    }
    ++g_log.completed;
    if (!g_options.endWithGameOver) return;
    frmGameOver& over = kit::Forms::get<frmGameOver>();
    over.setHeight(4110);
    over.show();
    over.label(QStringLiteral("labPlayer")).setCaption(G.PlayerName[1]);
    over.label(QStringLiteral("labFrozen")).setVisible(false);
    // Run again for its focus rule: while G.GameOverShowing is set, it gives the focus to
    // frmGameOver and leaves the key trap alone.
    display.Form_Activate();
}
}  // namespace

void ShellTest::SetUp() {
    testenv::CoreTest::SetUp();
    // Registrations and the startup observer outlive a single test, so they are cleared here as
    // well as in TearDown.
    ClearRegistrations();
    SetStartupObserver({});
    // A fixed day keeps results from depending on when the tests run.
    kit::setTodayHandler([] { return QStringLiteral("6/3/2026"); });
}

void ShellTest::TearDown() {
    SetStartupObserver({});
    ClearRegistrations();
    testenv::CoreTest::TearDown();
}

kit::Form& ShellTest::startProgram() {
    return kit::Forms::get<frmGameSelect>();
}

// Returns the live options, which the timer and playLoop read as they go, so a test can change
// them during a game.
Options& options() {
    return g_options;
}
Log& log() {
    return g_log;
}

void install(int gameIndex, const Options& opts) {
    g_options = opts;
    g_log = Log{};
    RegisterGame<frmDisplayFake, frmGamesFake>(gameIndex);
}

int prepareBoardKeys() {
    G.BoardModel = QStringLiteral("QMX4702");
    LoadKeyFiles();
    return G.KeyMapQMX4702[1];
}

// frmGamesFake ----------------------------------------------------------------------------

frmGamesFake::frmGamesFake() : GameSetupForm(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::FixedSingle);
    setBackColor(0x000000);
    move(0, 0, 6780, 7815);
    addButton(QStringLiteral("cmdPlay"))
        .at(600, 6600, 2400, 600)
        .text(QStringLiteral("PLAY"))
        .onClick = [this] { CmdPlay_Click(); };
    addButton(QStringLiteral("cmdReturn"))
        .at(3600, 6600, 2400, 600)
        .text(QStringLiteral("RETURN"))
        .onClick = [this] { cmdReturn_Click(); };
}

void frmGamesFake::Form_Load() {
    ++g_log.setupLoads;
    g_log.gameIdAtLoad = G.GameId;
    g_log.promptTopAtLoad = G.PromptTop;
    setPosition(G.SetupFormLeft, G.SetupFormTop);
    show();
}

void frmGamesFake::CmdPlay_Click() {
    // The address of this local marks how deep the stack is at each play. If replays were nested
    // instead of returning first, the marks would move and maxDepth would rise above 1.
    int marker = 0;
    g_log.stackMarks.push_back(reinterpret_cast<quintptr>(&marker));
    ++g_log.plays;
    ++g_log.depth;
    g_log.maxDepth = std::max(g_log.maxDepth, g_log.depth);
    G.NumPlayers = 1;
    G.PlayerName[1] = g_options.playerName;
    G.CurrentPlayer = 1;
    G.RoundNumber = 0;
    hide();
    // An abandoned game comes back as false, so depth is lowered again on that path too.
    if (!RunGameLoop(playLoop)) ++g_log.abandoned;
    --g_log.depth;
}

void frmGamesFake::cmdReturn_Click() {
    ++g_log.returns;
    // The menu is shown before this form unloads. It is only looked up, not created, so without a
    // loaded menu this step is skipped.
    if (kit::Form* menu = kit::Forms::find(QStringLiteral("frmGameSelect"))) menu->show();
    unload();
}

// frmDisplayFake --------------------------------------------------------------------------

frmDisplayFake::frmDisplayFake() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setBackColor(0x000000);
    move(0, 0, 15225, 10500);
    addShape(QStringLiteral("bdrKeyTrap"))
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderColor(0xFFFFFF)
        .setBorderWidth(6);
    // Odd players stand on the left and even ones on the right, two to a row: player 6 gets 420 +
    // 11160 = 11580 across and 210 + 2 * 2640 = 5490 down.
    for (int p = 1; p <= 8; ++p) {
        addFrame(QStringLiteral("fraPlayer"), p)
            .at(420 + (p % 2 == 0) * 11160, 210 + ((p - 1) / 2) * 2640, 3160, 2100)
            .show(false);
        addShape(QStringLiteral("bdrPlayer"), p).show(false);
    }
    for (int t = 1; t <= 4; ++t) {
        addFrame(QStringLiteral("fraTeam"), t).at(1155, 2520, 1735, 405).show(false);
        addShape(QStringLiteral("bdrTeam"), t).show(false);
    }
    addLabel(QStringLiteral("labDarts"))
        .at(6000, 3000, 3225, 1200)
        .text(QStringLiteral("0"))
        .fore(0xFFFFFF)
        .back(0x000000)
        .fontSpec(QStringLiteral("Arial"), 48, true)
        .align(kit::AlignCenter);
    kit::Timer& flash = addTimer(QStringLiteral("tmrFlash100"));
    flash.setInterval(100);
    flash.onTimer = [] { G.FlashTick = true; };
    flash.setEnabled(true);
    kit::Timer& thrower = addTimer(QStringLiteral("tmrAutoThrow"));
    thrower.setInterval(10);
    thrower.onTimer = throwForThePlayer;
    thrower.setEnabled(true);
}

void frmDisplayFake::Form_Load() {
    setPosition(G.GameAreaLeft, G.GameAreaTop);
}

void frmDisplayFake::Form_Activate() {
    if (kit::Form* bar = kit::Forms::find(QStringLiteral("frmMenuBar"))) bar->show();
    // Returning here keeps the key trap from taking the focus away from the game-over form.
    if (G.GameOverShowing) {
        if (kit::Form* over = kit::Forms::find(QStringLiteral("frmGameOver"))) over->setFocus();
        return;
    }
    if (!g_options.realDartWait) return;
    frmKeyTrap& trap = kit::Forms::get<frmKeyTrap>();
    trap.show();
    trap.setFocus();
}

// FormAnswerer ----------------------------------------------------------------------------

FormAnswerer::FormAnswerer(const QString& formName, std::function<void(kit::Form&)> answer)
    : name_(formName), answer_(std::move(answer)), timer_(new QTimer) {
    timer_->setInterval(1);
    // The connection has no context object, so it lasts as long as timer_. The destructor has to
    // delete the timer, or the lambda would use a dead this.
    QObject::connect(timer_, &QTimer::timeout, [this] { answerNewForm(); });
    timer_->start();
    qApp->installEventFilter(this);
}

FormAnswerer::~FormAnswerer() {
    qApp->removeEventFilter(this);
    delete timer_;
}

bool FormAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == name_)
        QTimer::singleShot(0, this, [this] { answerNewForm(); });
    return false;
}

void FormAnswerer::answerNewForm() {
    kit::Form* f = kit::Forms::find(name_);
    if (!f || f == last_.data() || !f->visible()) return;
    // Noted before the callback runs, because the callback may turn the event loop and let the
    // timer come back here. The same form is then skipped, not answered twice.
    last_ = f;
    ++answered_;
    answer_(*f);
}

}  // namespace fakegame
