// The program's forms on a real X server, bare and under openbox, driven with real input
// (XTEST) and real close requests: no close request strands the program or ends it, the
// prompt stays in its frame on the scoreboard, and no title bar offers minimise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <memory>

#include "RealProgram.h"
#include "XServer.h"
#include "app/ProgramForms.h"
#include "core/GameState.h"
#include "core/PromptForms.h"
#include "games/bermuda/SetupFormBermuda.h"
#include "games/clock/SetupFormClock.h"
#include "games/underover/SetupFormUnderOver.h"
#include "games/x01/SetupForm01.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "shell/GameSelect.h"
#include "shell/MenuBar.h"
#include "support/BoardRobot.h"
#include "support/GameProgramTest.h"
#include "support/LoopActions.h"
#include "support/TestEnv.h"

namespace {

using desktop::xdotool;
using testenv::BoardRobot;

// Processes events for real time, until `done` holds or `ms` have passed.
bool pumpUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
void pumpFor(int ms) {
    pumpUntil([] { return false; }, ms);
}

uint32_t xid(const kit::Form& f) {
    return uint32_t(f.window()->winId());
}

bool shown(const char* name) {
    kit::Form* f = kit::Forms::find(QString::fromLatin1(name));
    return f && f->visible();
}

// A real click: the pointer moved over the control, its press and release sent back to
// back, as a touch screen's tap comes.
void tap(const QWidget* w) {
    const QPoint p = w->mapToGlobal(w->rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

void tap(const kit::Control& c) {
    tap(c.widget());
}

void key(const char* keys) {
    xdotool({QStringLiteral("key"), QString::fromLatin1(keys)});
}

QInputDialog* textPrompt() {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

// Steps that run one after the other from inside whatever wait is running, each as soon
// as its condition holds.
class Script {
public:
    Script() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    void then(std::function<bool()> ready, std::function<void()> action) {
        steps_.push_back({std::move(ready), std::move(action)});
    }
    void then(std::function<void()> action) {
        then([] { return true; }, std::move(action));
    }
    // The next step waits at least `ms` of real time.
    void pause(int ms) {
        auto since = std::make_shared<QElapsedTimer>();
        then(
            [since, ms] {
                if (!since->isValid()) since->start();
                return since->elapsed() >= ms;
            },
            [] {});
    }
    bool finished() const { return next_ == steps_.size(); }
    std::size_t reached() const { return next_; }

private:
    void poll() {
        if (busy_ || finished() || !steps_[next_].ready()) return;
        busy_ = true;
        auto action = steps_[next_++].action;
        action();
        busy_ = false;
    }
    struct Step {
        std::function<bool()> ready;
        std::function<void()> action;
    };
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool busy_ = false;
    QTimer timer_;
};

class DesktopTest : public testenv::GameProgramTest {
protected:
    explicit DesktopTest(bool windowManager) : withWindowManager_(windowManager) {}
    void SetUp() override {
        CoreTest::SetUp();
        startProgram("Ann\r\nBob\r\n");
        RegisterProgramForms();
        if (withWindowManager_) {
            wm_ = std::make_unique<desktop::WindowManager>();
            ASSERT_TRUE(wm_->running()) << "openbox did not start (is it installed?)";
        }
        kit::Forms::get<frmGameSelect>();
        G.RemoveDartsDelay = 4;
        ASSERT_TRUE(pumpUntil([] { return shown("frmGameSelect"); }));
    }
    void TearDown() override {
        kit::Forms::destroyAll();
        pumpFor(20);
        wm_.reset();
        GameProgramTest::TearDown();
    }

    // Opens a game's set-up form (the clock game for -1) with one player, Ann.
    kit::Form& openSetup(int game) {
        if (game < 0)
            ChooseClockGame();
        else
            ChooseGame(game);
        kit::Form& f = *G.SetupForm.find();
        kit::ComboBox& players = f.comboBox(QStringLiteral("cmbPlayers"));
        for (int i = 0; i < players.listCount(); ++i)
            if (players.list(i) == QLatin1String("1")) players.setListIndex(i);
        f.comboBox(QStringLiteral("cmbName"), 1).setText(QStringLiteral("Ann"));
        EXPECT_TRUE(pumpUntil([&f] { return f.visible(); }));
        return f;
    }
    void play(kit::Form& setup) {
        testenv::Watchdog watchdog(20000, [] { ADD_FAILURE() << "the game was still running"; });
        setup.button(QStringLiteral("CmdPlay")).click();
    }

    // Every window of the program that a window manager framed with a title bar offers
    // no minimise; returns how many such windows there are.
    int checkNoTitleBarOffersMinimise() {
        desktop::XClient x;
        int framed = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            const std::vector<uint32_t> extents = x.frameExtents(uint32_t(w->winId()));
            if (extents.size() < 4 || extents[2] == 0) continue;
            ++framed;
            EXPECT_FALSE(x.allowedActions(uint32_t(w->winId()))
                             .contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")))
                << w->windowTitle().toStdString() << " " << w->objectName().toStdString();
        }
        return framed;
    }

    void screenshot(const QString& name) {
        const QString dir = qEnvironmentVariable("DESKTOP_SCREENSHOTS");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        pumpFor(100);
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            dir + QLatin1Char('/') + name + (withWindowManager_ ? "_openbox" : "_bare") +
            QStringLiteral(".png"));
    }

    // Where the throw prompt lies in the scoreboard's client area, in pixels, against
    // where its frame on the board (bdrKeyTrap) expects it.
    QPoint promptMisplacement() {
        kit::Form* board = G.DisplayForm.find();
        kit::Form* trap = kit::Forms::find<frmKeyTrap>();
        if (!board || !trap) return {1000, 1000};
        const QPoint actual =
            trap->window()->mapToGlobal(QPoint()) - board->window()->mapToGlobal(QPoint());
        const QPoint designed(qRound((G.PromptLeft - G.GameAreaLeft) / 15),
                              qRound((G.PromptTop - G.GameAreaTop) / 15));
        return actual - designed;
    }

    void checkPromptSitsInItsFrame(int game, const QString& shot) {
        kit::Form& setup = openSetup(game);
        Script s;
        QPoint off{1000, 1000};
        s.then(BoardRobot::promptIsUp, [] {});
        s.pause(200);  // the window manager has placed and framed everything by now
        s.then(BoardRobot::promptIsUp, [&] {
            off = promptMisplacement();
            screenshot(shot);
            if (withWindowManager_) checkNoTitleBarOffersMinimise();
            LeaveGameToSetup();
        });
        play(setup);
        EXPECT_TRUE(s.finished());
        EXPECT_LE(std::abs(off.x()), 2) << shot.toStdString();
        EXPECT_LE(std::abs(off.y()), 2) << shot.toStdString();
    }

    bool withWindowManager_;
    std::unique_ptr<desktop::WindowManager> wm_;
};

class UnderOpenbox : public DesktopTest {
protected:
    UnderOpenbox() : DesktopTest(true) {}
};
class OnBareServer : public DesktopTest {
protected:
    OnBareServer() : DesktopTest(false) {}
};

TEST_F(UnderOpenbox, ThePromptSitsInItsFrameOnEveryBoard) {
    checkPromptSitsInItsFrame(0, QStringLiteral("x01_throw_dart"));
    checkPromptSitsInItsFrame(4, QStringLiteral("underover_throw_dart"));
    checkPromptSitsInItsFrame(-1, QStringLiteral("clock_throw_dart"));
}

TEST_F(OnBareServer, ThePromptSitsInItsFrameOnEveryBoard) {
    checkPromptSitsInItsFrame(0, QStringLiteral("x01_throw_dart"));
    checkPromptSitsInItsFrame(4, QStringLiteral("underover_throw_dart"));
    checkPromptSitsInItsFrame(-1, QStringLiteral("clock_throw_dart"));
}

// Alt+F4 on the throw prompt, and a close request on the "Return to '01 Menu?" question:
// both change nothing, and the next dart still scores.
TEST_F(UnderOpenbox, AltF4OnThePromptAndClosingTheReturnQuestionLeaveTheGameScoring) {
    kit::Form& setup = openSetup(0);
    Script s;
    auto score = [] {
        kit::Form* board = G.DisplayForm.find();
        return board ? board->label(QStringLiteral("labScore"), 1).caption() : QString();
    };
    QString before;
    bool promptKept = false, questionKept = false;
    int framed = -1;
    s.then(BoardRobot::promptIsUp, [&] {
        before = score();
        framed = checkNoTitleBarOffersMinimise();
        key("alt+F4");
    });
    s.pause(300);
    s.then(BoardRobot::promptIsUp, [&] {
        promptKept = true;
        key("1");  // a single 1
    });
    // MENU once the next prompt has settled, as a player's click comes.
    s.then([&] { return score() != before; }, [] {});
    s.then(BoardRobot::promptIsUp, [] {});
    s.pause(300);
    s.then([] { tap(kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames"))); });
    s.then([] { return shown(frmConfirm::kName); },
           [&] {
               screenshot(QStringLiteral("x01_return_question"));
               desktop::XClient().requestClose(xid(*kit::Forms::find<frmConfirm>()), true);
           });
    s.pause(300);
    s.then([&] {
        questionKept = shown(frmConfirm::kName);
        key("Escape");  // answers no: the game goes on
    });
    s.then(BoardRobot::promptIsUp, [&] {
        before = score();
        key("1");
    });
    s.then([&] { return score() != before; }, [] { LeaveGameToSetup(); });
    play(setup);
    EXPECT_TRUE(s.finished()) << "stopped before step " << s.reached();
    EXPECT_TRUE(promptKept);
    EXPECT_TRUE(questionKept);
    EXPECT_EQ(framed, 0) << "in a game no window has the window manager's frame";
    EXPECT_TRUE(setup.visible());
}

// Close requests on the set-up form, the game menu and the ADD PLAYER boxes: the forms stay,
// a box's wait ends (the text prompt's as a cancel) and the set-up form takes clicks again.
TEST_F(UnderOpenbox, CloseRequestsOnSetUpFormsAndAddPlayerBoxesLeaveTheProgramRunning) {
    desktop::XClient x;
    kit::Form* menu = kit::Forms::find<frmGameSelect>();
    x.requestClose(xid(*menu), true);
    kit::Form& setup01 = openSetup(0);
    x.requestClose(xid(setup01), true);
    key("alt+F4");
    pumpFor(300);
    EXPECT_TRUE(setup01.isLoaded() && setup01.visible());
    screenshot(QStringLiteral("x01_setup_after_close_requests"));

    // '01's own box.
    Script s;
    bool boxKept = false;
    s.then([] { return shown(frmAddPlayer::kName); },
           [&] {
               screenshot(QStringLiteral("x01_add_player"));
               x.requestClose(xid(*kit::Forms::find<frmAddPlayer>()), true);
               key("alt+F4");
           });
    s.pause(300);
    s.then([&] {
        boxKept = shown(frmAddPlayer::kName);
        key("Escape");
    });
    tap(setup01.button(QStringLiteral("cmdAdd")));
    EXPECT_TRUE(pumpUntil([&] { return s.finished() && !shown(frmAddPlayer::kName); }));
    EXPECT_TRUE(boxKept);
    EXPECT_TRUE(setup01.visible() && setup01.enabled());

    // Bermuda's text prompt has a title bar with close only: closing it cancels it.
    kit::Form& setupBT = openSetup(5);
    Script t;
    QStringList actions;
    t.then([] { return textPrompt() != nullptr; },
           [&] {
               screenshot(QStringLiteral("bermuda_add_player"));
               actions = x.allowedActions(uint32_t(textPrompt()->winId()));
               x.requestClose(uint32_t(textPrompt()->winId()), true);
           });
    tap(setupBT.button(QStringLiteral("cmdAdd")));
    EXPECT_TRUE(pumpUntil([&] { return t.finished() && !textPrompt(); }));
    EXPECT_FALSE(actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")))
        << actions.join(' ').toStdString();
    EXPECT_TRUE(setupBT.visible() && setupBT.enabled());
    EXPECT_TRUE(menu->isLoaded());
}

// The clock game's board has a frame, so a player can drag it: the prompt and the menu bar
// go along.
TEST_F(UnderOpenbox, ThePromptFollowsABoardDraggedAway) {
    kit::Form& setup = openSetup(-1);
    Script s;
    QPoint off{1000, 1000};
    QPoint barFromBoard, barFromBoardBefore;
    auto bar = [] {
        return kit::Forms::find<frmMenuBar>()->window()->frameGeometry().topLeft() -
               G.DisplayForm.find()->window()->frameGeometry().topLeft();
    };
    s.then(BoardRobot::promptIsUp, [] {});
    s.pause(200);
    s.then([&] {
        barFromBoardBefore = bar();
        const QRect frame = G.DisplayForm.find()->window()->frameGeometry();
        xdotool({QStringLiteral("windowmove"), QString::number(xid(*G.DisplayForm.find())),
                 QString::number(frame.x() + 60), QString::number(frame.y() + 40)});
    });
    s.pause(300);
    s.then([&] {
        off = promptMisplacement();
        barFromBoard = bar();
        screenshot(QStringLiteral("clock_dragged"));
        LeaveGameToSetup();
    });
    play(setup);
    EXPECT_TRUE(s.finished());
    EXPECT_LE(std::abs(off.x()), 2);
    EXPECT_LE(std::abs(off.y()), 2);
    EXPECT_EQ(barFromBoard, barFromBoardBefore);
}

// The clock game's board has a control box: closing it ends the game as a cancel, and its
// set-up form comes back.
TEST_F(UnderOpenbox, ClosingTheClockBoardEndsItsGame) {
    kit::Form& setup = openSetup(-1);
    Script s;
    s.then([] { return shown("frmKeyTrap"); }, [] {});
    s.pause(300);
    s.then([] { desktop::XClient().requestClose(xid(*G.DisplayForm.find()), true); });
    play(setup);
    EXPECT_TRUE(s.finished());
    EXPECT_EQ(G.DisplayForm.find(), nullptr);
    EXPECT_TRUE(pumpUntil([&] { return setup.visible(); }));
}

// ADD PLAYER three times in a row, each a press and release sent back to back, on the
// Bermuda and Under/Over set-up forms, from a fresh start and after a game: the program
// runs on, and every name is kept. It runs inside the application's own event loop, as
// the program does; the test below runs the program itself.
TEST_F(OnBareServer, QuickAddPlayerClicksNeverEndTheProgram) {
    int added = 0;
    Script s;
    auto setup = [] { return G.SetupForm.find(); };
    auto addThree = [&] {
        for (int i = 0; i < 3; ++i) {
            // The form is not active when the click comes, as when a quick tap beats
            // the activation.
            s.then([] { desktop::XClient().dropFocus(); });
            s.then([] { return QApplication::activeWindow() == nullptr; },
                   [setup] { tap(setup()->button(QStringLiteral("cmdAdd"))); });
            s.then(
                [] { return textPrompt() != nullptr; },
                [&added] {
                    textPrompt()->setTextValue(QStringLiteral("Guest%1").arg(++added));
                    tap(textPrompt()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
                });
            s.then([] { return textPrompt() == nullptr; }, [] {});
        }
    };
    for (int game : {5, 4}) {
        s.then([this, game] { openSetup(game); });
        addThree();
        // A game, left from its first prompt; then the same again.
        s.then([setup] {
            QTimer::singleShot(0, [setup] { setup()->button(QStringLiteral("CmdPlay")).click(); });
        });
        s.then(BoardRobot::promptIsUp, [] { LeaveGameToSetup(); });
        s.then([setup] { return setup() && setup()->visible() && !G.DisplayForm.find(); }, [] {});
        addThree();
        s.then([setup] { setup()->button(QStringLiteral("cmdReturn")).click(); });
    }
    bool done = false;
    s.then([&done] {
        done = true;
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });
    const int rc = QCoreApplication::exec();
    EXPECT_TRUE(done) << "the program ended at step " << s.reached();
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(added, 12);
    int listed = 0;
    for (int i = 0; i <= 100; ++i) listed += G.PlayerList[i].startsWith(QLatin1String("Guest"));
    EXPECT_EQ(listed, 12);
}

// The same with the program itself, as a kiosk runs it: its own process on a bare server,
// clicked and typed at only through the X server.
TEST(RealProgramOnBareServer, QuickAddPlayerClicksNeverEndIt) {
    desktop::ProgramWindows windows;
    desktop::RealProgram program;
    ASSERT_TRUE(program.ready());
    ASSERT_TRUE(program.write(QStringLiteral("game/names.txt"), "Ann\r\nBob\r\n"));
    ASSERT_TRUE(program.start());
    auto waitFor = [&](const QString& title) {
        windows.waitUntil([&] { return windows.shown(title) || !program.running(); }, 10000);
        return windows.place(title);
    };
    auto gone = [&](const QString& title) {
        windows.waitUntil([&] { return !windows.shown(title); }, 10000);
        windows.watchFor(100);  // the program's reaction to the box closing
        return program.running();
    };
    auto click = [](const QRect& window, int x, int y) {
        desktop::click(window.topLeft() + QPoint(x, y));
    };
    // The centres of the game menu's buttons and of the set-up forms' ADD PLAYER and
    // RETURN, in pixels within their windows.
    struct Game {
        const char* setupTitle;
        QPoint menuButton;
    };
    int added = 0;
    for (const Game& game : {Game{"Bermuda", {398, 312}}, Game{"Under / Over", {398, 188}}}) {
        SCOPED_TRACE(game.setupTitle);
        const QRect menu = waitFor(QStringLiteral("Dartboard Games"));
        ASSERT_FALSE(menu.isNull());
        click(menu, game.menuButton.x(), game.menuButton.y());
        const QRect setup = waitFor(QString::fromLatin1(game.setupTitle));
        ASSERT_FALSE(setup.isNull());
        for (int i = 0; i < 3; ++i) {
            click(setup, 277, setup.height() - 46);
            ASSERT_FALSE(waitFor(QStringLiteral("New Player Name")).isNull()) << i;
            xdotool({QStringLiteral("type"), QStringLiteral("Guest%1").arg(++added)});
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            ASSERT_TRUE(gone(QStringLiteral("New Player Name")))
                << "the program ended at ADD PLAYER " << i + 1;
        }
        click(setup, 171, setup.height() - 46);  // RETURN
    }
    EXPECT_TRUE(program.running());
    QFile names(program.path(QStringLiteral("game/names.txt")));
    names.open(QIODevice::ReadOnly);
    EXPECT_EQ(names.readAll().count("Guest"), 6);
}

}  // namespace
