// The program's forms on a real X server, bare and under openbox, fluxbox and icewm, driven
// with real input (XTEST) and real close and minimise requests: no close request strands the
// program or ends it, the prompt stays in its frame on the scoreboard, every window keeps off
// the task bar and is never kept above other programs, a minimised prompt comes back, and no
// click buries a box under its board.
//
// Nothing here waits a fixed time for a window manager: each step waits for the state it
// needs (a window mapped and framed, a request received, the focus moved).
#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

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
#include "shell/OptionsHub.h"
#include "shell/TimeDelayForm.h"
#include "support/BoardRobot.h"
#include "support/GameProgramTest.h"
#include "support/LoopActions.h"
#include "support/TestEnv.h"

namespace {

using desktop::WindowManager;
using desktop::xdotool;
using testenv::BoardRobot;

// Bare, or under the window manager of the same order in WindowManager::Kind.
enum class Desktop {
    Bare,
    Openbox,
    Fluxbox,
    Icewm,
    Metacity,
    Jwm,
    MatchboxKiosk,
    Matchbox,
    JwmFramingAll,
};

WindowManager::Kind windowManagerOf(Desktop d) {
    return WindowManager::Kind(int(d) - int(Desktop::Openbox));
}

const char* desktopName(Desktop d) {
    return d == Desktop::Bare ? "bare" : WindowManager::name(windowManagerOf(d));
}

// Handles events as they come, until `done` holds or `ms` of real time have passed. The
// heartbeat looks again at what no event of the program's own announces: what the window
// manager and the X server made of its windows.
bool pumpUntil(const std::function<bool()>& done, int ms = 10000) {
    QTimer heartbeat;
    heartbeat.start(10);
    return testenv::waitFor(done, ms);
}

uint32_t xid(const QWidget* w) {
    return uint32_t(w->winId());
}
uint32_t xid(const kit::Form& f) {
    return xid(f.window());
}

bool shown(const char* name) {
    kit::Form* f = kit::Forms::find(QString::fromLatin1(name));
    return f && f->visible();
}

kit::Form* board() {
    return G.DisplayForm.find();
}

// A real click: the pointer moved to `p` on the screen, its press and release sent back to
// back, as a touch screen's tap comes.
void tapAt(const QPoint& p) {
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}
void tap(const QWidget* w) {
    tapAt(w->mapToGlobal(w->rect().center()));
}
void tap(const kit::Control& c) {
    tap(c.widget());
}

void key(const char* keys) {
    xdotool({QStringLiteral("key"), QString::fromLatin1(keys)});
}

// Stops the window manager after `ms` unless destroyed first, from a thread of its own: a
// program caught in a loop of focus changes with the window manager handles X events without
// end, and no timer runs then. Without the window manager the loop ends, and the test goes on
// to fail.
class StopWindowManagerWhenStuck {
public:
    StopWindowManagerWhenStuck(const desktop::WindowManager* wm, int ms)
        : thread_([this, wm, ms] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return over_; }) &&
                  wm) {
                  stopped_ = true;
                  wm->stopNow();
              }
          }) {}
    ~StopWindowManagerWhenStuck() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            over_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    StopWindowManagerWhenStuck(const StopWindowManagerWhenStuck&) = delete;
    StopWindowManagerWhenStuck& operator=(const StopWindowManagerWhenStuck&) = delete;
    bool stopped() const { return stopped_; }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool over_ = false;
    std::atomic<bool> stopped_{false};
    std::thread thread_;
};

QInputDialog* textPrompt() {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

QString score() {
    kit::Form* b = board();
    return b ? b->label(QStringLiteral("labScore"), 1).caption() : QString();
}

// Counts the events of one type that reach a window, where `when` holds as they come:
// close requests, the mouse releases that a disabled window's widgets never see, or
// becoming minimised.
class EventCount : public QObject {
public:
    EventCount(QObject* target, QEvent::Type type, std::function<bool()> when = {})
        : target_(target), type_(type), when_(std::move(when)) {
        target->installEventFilter(this);
    }
    ~EventCount() override {
        if (target_) target_->removeEventFilter(this);
    }
    int count() const { return count_; }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type_ && (!when_ || when_())) ++count_;
        return false;
    }

private:
    QPointer<QObject> target_;
    QEvent::Type type_;
    std::function<bool()> when_;
    int count_ = 0;
};

// A window of the program minimised by the window manager: seen as its window going off the
// screen (the program may bring it back before it reads the minimised state), or as the
// program hearing that it is minimised (a window manager may keep the window mapped, and the
// program may undo the state before the test could read it on the server).
class Minimised {
public:
    explicit Minimised(QWidget* w)
        : unexposed_(w->windowHandle(), QEvent::Expose,
                     [h = w->windowHandle()] { return !h->isExposed(); }),
          state_(w, QEvent::WindowStateChange,
                 [w] { return w->windowState().testFlag(Qt::WindowMinimized); }) {}
    bool seen() const { return unexposed_.count() + state_.count() > 0; }

private:
    EventCount unexposed_, state_;
};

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
    explicit DesktopTest(Desktop desktop) : desktop_(desktop) {}
    void SetUp() override {
        CoreTest::SetUp();
        startProgram("Ann\r\nBob\r\n");
        RegisterProgramForms();
        if (desktop_ != Desktop::Bare) {
            wm_ = std::make_unique<WindowManager>(windowManagerOf(desktop_));
            ASSERT_TRUE(wm_->running()) << desktopName(desktop_) << " did not start";
        }
        kit::Forms::get<frmGameSelect>();
        G.RemoveDartsDelay = 4;
        ASSERT_TRUE(pumpUntil([this] { return shown("frmGameSelect") && allSettled(); }))
            << describe();
    }
    void TearDown() override {
        kit::Forms::destroyAll();
        kit::Wait::pumpPending();
        wm_.reset();
        GameProgramTest::TearDown();
    }
    bool managed() const { return desktop_ != Desktop::Bare; }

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
        EXPECT_TRUE(pumpUntil([&f, this] { return f.visible() && allSettled(); }));
        return f;
    }
    void play(kit::Form& setup) {
        testenv::Watchdog watchdog(30000, [this] { unstick("the game was still running"); });
        setup.button(QStringLiteral("CmdPlay")).click();
    }
    // A step that never comes must not leave the test waiting for good inside a box's or a
    // game's wait: every box still up is answered no, and a game is abandoned.
    void unstick(const char* what) {
        ADD_FAILURE() << what << describe();
        if (QInputDialog* box = textPrompt()) box->reject();
        G.DialogClosed = true;
        kit::Wait::setAbandoned(true);
    }

    // The window is mapped, and taken in when a window manager runs (framed, where it
    // announces frames: matchbox announces none, metacity none for a frameless window); for
    // a form, the program knows where it is and how big its frame is (a move it asked for
    // has been carried out, and the forms placed beside it have followed). The toolkit's
    // own boxes are placed by the toolkit, whose idea of their place the program never uses.
    bool settled(const QWidget* w) {
        const uint32_t id = xid(w);
        if (!x_.viewable(id) || x_.wmState(id) == 3) return false;
        if (managed() && x_.wmState(id) != 1) return false;
        const std::vector<uint32_t> extents = x_.frameExtents(id);
        if (managed() && extents.size() != 4 && announcesFrames(w)) return false;
        const QList<kit::Form*> forms = kit::Forms::loaded();
        if (std::none_of(forms.begin(), forms.end(),
                         [w](kit::Form* f) { return f->window() == w; }))
            return true;
        const QPoint client = w->geometry().topLeft();
        if (x_.geometryOnScreen(id).topLeft() != client) return false;
        return extents.size() != 4 ||
               w->frameGeometry().topLeft() == client - QPoint(int(extents[0]), int(extents[2]));
    }
    // Whether the window manager writes the frame extents of `w` once it has framed it.
    bool announcesFrames(const QWidget* w) const {
        switch (desktop_) {
            case Desktop::MatchboxKiosk:
            case Desktop::Matchbox:
                return false;
            case Desktop::Metacity:
                return !w->windowFlags().testFlag(Qt::FramelessWindowHint);
            default:
                return true;
        }
    }
    bool allSettled() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !settled(w)) return false;
        return true;
    }
    // The window has the keyboard, as the X server and the window manager have it, and
    // every window has settled: a key typed now reaches it, and Alt+F4 closes it.
    bool hasKeyboard(const QWidget* w) {
        const uint32_t id = xid(w);
        return x_.focus() == id && (!managed() || x_.activeWindow() == id) && allSettled();
    }
    bool keyboardOn(const char* form) {
        return shown(form) && hasKeyboard(kit::Forms::find(QString::fromLatin1(form))->window());
    }
    // The throw prompt is up (no stuck-key check over it) and has the keyboard.
    bool promptSettled() {
        return shown("frmKeyTrap") && !shown("frmKeyCheck") &&
               hasKeyboard(kit::Forms::find<frmKeyTrap>()->window());
    }

    // What the program, the X server and the window manager make of the windows, for a
    // failure's message.
    std::string describe() {
        QString out =
            QStringLiteral("\nQt active %1, X focus %2, WM active %3")
                .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                  : QStringLiteral("-"))
                .arg(x_.focus(), 0, 16)
                .arg(x_.activeWindow(), 0, 16);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            const uint32_t id = xid(w);
            QStringList extents;
            for (uint32_t e : x_.frameExtents(id)) extents << QString::number(e);
            const QRect q = w->geometry(), f = w->frameGeometry(), g = x_.geometryOnScreen(id);
            out += QStringLiteral(
                       "\n  %1 %2: viewable %3 state %4 extents [%5] Qt %6,%7 frame "
                       "%8,%9 X %10,%11%12")
                       .arg(w->objectName(), QString::number(id, 16))
                       .arg(x_.viewable(id))
                       .arg(x_.wmState(id))
                       .arg(extents.join(','))
                       .arg(q.x())
                       .arg(q.y())
                       .arg(f.x())
                       .arg(f.y())
                       .arg(g.x())
                       .arg(g.y())
                       .arg(settled(w) ? QString() : QStringLiteral(" (unsettled)"));
        }
        return out.toStdString();
    }

    // Sends a close request to the window (through the window manager, if one runs) and
    // waits until the program has received it.
    bool requestClose(const QWidget* w) {
        EventCount closes(const_cast<QWidget*>(w), QEvent::Close);
        x_.requestClose(xid(w), managed());
        return pumpUntil([&] { return closes.count() > 0; });
    }
    // Alt+F4 to `w` once it has the keyboard: the window manager's close.
    // Under fluxbox the active window may still swing once between the prompt and the menu
    // bar after the prompt has the focus: the keyboard must have stayed with `w` a moment.
    bool altF4(const QWidget* w) {
        EventCount closes(const_cast<QWidget*>(w), QEvent::Close);
        QElapsedTimer holding;
        bool steady = false;
        pumpUntil([&] {
            if (!hasKeyboard(w)) {
                holding.invalidate();
                return steady = false;
            }
            if (!holding.isValid()) holding.start();
            return steady = holding.elapsed() >= 150;
        });
        if (!steady) {
            ADD_FAILURE() << "no keyboard for Alt+F4" << describe();
            return false;
        }
        key("alt+F4");
        if (pumpUntil([&] { return closes.count() > 0; })) return true;
        ADD_FAILURE() << "Alt+F4 closed nothing" << describe();
        return false;
    }
    // A click on `w` at `p` in its client area; returns once the program has the release,
    // so the window manager has done what it does on a click.
    bool clickAndWait(QWidget* w, const QPoint& p) {
        EventCount releases(w->windowHandle(), QEvent::MouseButtonRelease);
        tapAt(w->mapToGlobal(p));
        return pumpUntil([&] { return releases.count() > 0; });
    }

    // The window's client area lies wholly on the screen, as the X server has it.
    bool onScreen(const QWidget* w) {
        const QRect place = x_.geometryOnScreen(xid(w));
        const bool on = QRect(QPoint(0, 0), w->screen()->size()).contains(place);
        EXPECT_TRUE(on) << w->objectName().toStdString() << " at " << place.x() << ',' << place.y();
        return on;
    }

    // THROW DART is up, mapped and not minimised, where a player sees it.
    bool promptOnScreen() {
        kit::Form* trap = kit::Forms::find<frmKeyTrap>();
        if (!trap || !trap->visible() || shown("frmKeyCheck")) return false;
        const uint32_t id = xid(*trap);
        return x_.viewable(id) && x_.wmState(id) != 3 &&
               QRect(QPoint(0, 0), trap->window()->screen()->size())
                   .contains(x_.geometryOnScreen(id));
    }
    // A window of the program on the screen has the X focus: a dart typed now reaches it.
    bool programHasKeyboard() {
        const uint32_t focus = x_.focus();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && xid(w) == focus) return x_.viewable(focus);
        return false;
    }

    // Waits on the test's own connection, handling none of the program's events, until
    // `done` holds for `window` (five seconds at most): what the window manager does then
    // answers the program's requests so far, not what the program does on hearing of it.
    // `before` runs once the test watches the window.
    bool waitUnheard(uint32_t window, const std::function<bool()>& done,
                     const std::function<void()>& before = {}) {
        xcb_connection_t* c = x_.connection();
        const uint32_t watch = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &watch);
        if (before) before();
        QElapsedTimer since;
        since.start();
        bool held = false;
        for (;;) {
            if ((held = done())) break;
            bool came = false;
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                free(e);
                came = true;
            }
            const int left = 5000 - int(since.elapsed());
            if (left <= 0) break;
            if (came) continue;
            pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
            if (poll(&p, 1, left) <= 0) break;
        }
        const uint32_t none = 0;
        xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &none);
        x_.sync();
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) free(e);
        return held;
    }
    // Mapped, and not minimised, as the X server and the window manager have it.
    bool mappedNormal(uint32_t window) { return x_.viewable(window) && x_.wmState(window) == 1; }

    // Whether `upper` lies above `lower` in the window manager's stacking order.
    bool stackedAbove(const QWidget* upper, const QWidget* lower) {
        const std::vector<uint32_t> order = x_.stacking();
        const auto u = std::find(order.begin(), order.end(), xid(upper));
        const auto l = std::find(order.begin(), order.end(), xid(lower));
        return u != order.end() && l != order.end() && u > l;
    }

    // Every shown window of the program keeps off the task bar and the pager, is never kept
    // above other programs, is of a plain type, and offers no minimise or maximise in its
    // hints; a frameless one asks for no decorations. Returns the windows a window manager
    // framed with a title bar, by name.
    QStringList checkWindows(const char* where) {
        SCOPED_TRACE(where);
        QStringList framed;
        constexpr uint32_t kMotifFunctions = 1, kMotifDecorations = 2;
        constexpr uint32_t kMinimise = 8, kMaximise = 16;
        int checked = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            ++checked;
            const uint32_t id = xid(w);
            const std::string name = (w->objectName() + ' ' + w->windowTitle()).toStdString();
            const QStringList states = x_.netWmStates(id);
            // matchbox has no task bar and writes the states it knows over the window's.
            if (x_.supported().contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")) ||
                !managed()) {
                EXPECT_TRUE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")))
                    << name;
                EXPECT_TRUE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER"))) << name;
            }
            EXPECT_FALSE(states.contains(QStringLiteral("_NET_WM_STATE_ABOVE"))) << name;
            // The toolkit's types only: a window manager reads the first it knows.
            QStringList types = x_.windowTypes(id);
            types.removeAll(QStringLiteral("_KDE_NET_WM_WINDOW_TYPE_OVERRIDE"));
            types.removeAll(QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL"));
            types.removeAll(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
            EXPECT_EQ(types, QStringList()) << name;
            const std::vector<uint32_t> motif = x_.motifHints(id);
            EXPECT_TRUE(motif.size() >= 3 && (motif[0] & kMotifFunctions) &&
                        !(motif[1] & (kMinimise | kMaximise)))
                << name;
            if (w->windowFlags().testFlag(Qt::FramelessWindowHint)) {
                EXPECT_TRUE(motif.size() >= 3 && (motif[0] & kMotifDecorations) && motif[2] == 0)
                    << name;
            }
            if (!managed()) continue;
            const std::vector<uint32_t> extents = x_.frameExtents(id);
            if (extents.size() == 4 && extents[2] > 0)
                framed << (w->objectName().isEmpty() ? w->windowTitle() : w->objectName());
        }
        EXPECT_GT(checked, 0);
        return framed;
    }

    // A frame offers close only, as its window's hints ask (fixed size, Motif functions),
    // where the window manager says what it offers (`actions`: _NET_WM_ALLOWED_ACTIONS).
    // openbox offers minimise on every normal window whatever its hints say; a board
    // minimised there comes back at the next prompt. The toolkit's text prompt may be made
    // wider (metacity offers that, reading its size hints).
    void expectCloseOnly(const QStringList& actions, bool widens = false) {
        if (actions.isEmpty()) return;
        EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
        for (const char* offered : {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"}) {
            if (desktop_ == Desktop::Openbox && offered == std::string_view("MINIMIZE")) continue;
            if (widens && offered == std::string_view("RESIZE")) continue;
            EXPECT_FALSE(actions.contains(QStringLiteral("_NET_WM_ACTION_") +
                                          QLatin1String(offered)))
                << offered;
        }
    }

    // Where the throw prompt lies in the scoreboard's client area, in pixels, as the X
    // server has it, against where its frame on the board (bdrKeyTrap) expects it.
    QPoint promptMisplacement() {
        kit::Form* b = board();
        kit::Form* trap = kit::Forms::find<frmKeyTrap>();
        if (!b || !trap) return {1000, 1000};
        const QPoint actual =
            x_.geometryOnScreen(xid(*trap)).topLeft() - x_.geometryOnScreen(xid(*b)).topLeft();
        const QPoint designed(qRound((G.PromptLeft - G.GameAreaLeft) / 15),
                              qRound((G.PromptTop - G.GameAreaTop) / 15));
        return actual - designed;
    }

    // THROW DART's client area on the server shows its own colour over a good part: the
    // program painted it (a window painted by nobody shows the board that lay there). Not
    // read under jwm, which at times keeps a window of its own over the middle of the board
    // for seconds (seen in 6 of 35 runs on a loaded machine): the server then shows that.
    bool promptPainted() {
        if (desktop_ == Desktop::Jwm) return true;
        kit::Form* trap = kit::Forms::find<frmKeyTrap>();
        if (!trap || !trap->visible()) return false;
        const QImage image = x_.pixels(xid(*trap));
        if (image.isNull()) return false;
        const QRgb back = kit::toQColor(trap->backColor()).rgb() & 0xffffff;
        qint64 own = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xffffff) == back) ++own;
        return own * 4 > qint64(image.width()) * image.height();
    }

    void screenshot(const QString& name) {
        if (qEnvironmentVariable("DESKTOP_SCREENSHOTS").isEmpty()) return;
        // A window the server has just mapped is painted once the toolkit has its expose
        // event: a window manager that takes a window in at once (matchbox) leaves no time
        // for it before the window counts as settled.
        pumpUntil([this] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return allSettled() && std::all_of(windows.begin(), windows.end(), [](QWidget* w) {
                       return !w->isVisible() || w->windowHandle()->isExposed();
                   });
        });
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->repaint();
        // The painted pixels have reached the server.
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11->connection();
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        desktop::saveScreenshot(name + QLatin1Char('_') + QLatin1String(desktopName(desktop_)));
    }

    Desktop desktop_;
    std::unique_ptr<WindowManager> wm_;
    desktop::XClient x_;
};

// Every desktop: bare, and each window manager.
class OnEveryDesktop : public DesktopTest, public testing::WithParamInterface<Desktop> {
protected:
    OnEveryDesktop() : DesktopTest(GetParam()) {}
};
// Each window manager.
class UnderEveryWindowManager : public DesktopTest, public testing::WithParamInterface<Desktop> {
protected:
    UnderEveryWindowManager() : DesktopTest(GetParam()) {}
};
class OnBareServer : public DesktopTest {
protected:
    OnBareServer() : DesktopTest(Desktop::Bare) {}
};
// A window manager that frames every window with a title bar, whatever its hints ask for.
class UnderAWindowManagerThatFramesEveryWindow : public DesktopTest {
protected:
    UnderAWindowManagerThatFramesEveryWindow() : DesktopTest(Desktop::JwmFramingAll) {}
};

std::string paramName(const testing::TestParamInfo<Desktop>& info) {
    return desktopName(info.param);
}
const Desktop kEveryDesktop[] = {Desktop::Bare,     Desktop::Openbox,       Desktop::Fluxbox,
                                 Desktop::Icewm,    Desktop::Metacity,      Desktop::Jwm,
                                 Desktop::Matchbox, Desktop::MatchboxKiosk};
INSTANTIATE_TEST_SUITE_P(, OnEveryDesktop, testing::ValuesIn(kEveryDesktop), paramName);
INSTANTIATE_TEST_SUITE_P(, UnderEveryWindowManager,
                         testing::ValuesIn(std::begin(kEveryDesktop) + 1, std::end(kEveryDesktop)),
                         paramName);

// At THROW DART on '01, Under/Over and the clock game: the prompt sits in its frame on the
// board as on a bare server, painted, every other window of the game is transient for the board,
// and only the clock board (it has a control box) has a title bar. The game menu and the
// set-up form keep off the task bar too.
TEST_P(OnEveryDesktop, ThePromptSitsInItsFrameAndOnlyTheClockBoardHasATitleBar) {
    EXPECT_EQ(checkWindows("game menu"), QStringList());
    struct Case {
        int game;
        const char* shot;
        QStringList framed;
    };
    for (const Case& c : {Case{0, "x01_throw_dart", {}}, Case{4, "underover_throw_dart", {}},
                          Case{-1, "clock_throw_dart", {QStringLiteral("frmDisplayClock")}}}) {
        SCOPED_TRACE(c.shot);
        kit::Form& setup = openSetup(c.game);
        EXPECT_EQ(checkWindows("set-up form"), QStringList());
        Script s;
        QPoint off{1000, 1000};
        QStringList framed;
        bool painted = false;
        s.then([this] { return promptSettled(); },
               [&] {
                   off = promptMisplacement();
                   painted = pumpUntil([this] { return promptPainted(); }, 3000);
                   screenshot(QString::fromLatin1(c.shot));
                   EXPECT_TRUE(onScreen(kit::Forms::find<frmKeyTrap>()->window()));
                   EXPECT_TRUE(onScreen(kit::Forms::find<frmMenuBar>()->window()));
                   framed = checkWindows("game");
                   for (QWidget* w : QApplication::topLevelWidgets()) {
                       if (!w->isVisible() || w == board()->window()) continue;
                       EXPECT_EQ(x_.transientFor(xid(w)), xid(*board()))
                           << w->objectName().toStdString();
                   }
                   LeaveGameToSetup();
               });
        play(setup);
        EXPECT_TRUE(s.finished()) << "stopped before step " << s.reached() << describe();
        EXPECT_LE(std::abs(off.x()), 2);
        EXPECT_LE(std::abs(off.y()), 2);
        EXPECT_TRUE(painted);
        // matchbox announces no frames: what it framed cannot be read.
        if (desktop_ != Desktop::MatchboxKiosk && desktop_ != Desktop::Matchbox) {
            EXPECT_EQ(framed, managed() ? c.framed : QStringList());
        }
        setup.button(QStringLiteral("cmdReturn")).click();
        EXPECT_TRUE(pumpUntil([this] { return shown("frmGameSelect") && allSettled(); }));
    }
}

// At the first THROW DART of '01 and Under/Over the program and the window manager settle on
// one active window (a window manager that activates each transient it maps or raises must
// not be answered with a request for another), and the turn's three darts all count.
TEST_P(OnEveryDesktop, AtThrowDartTheActiveWindowHoldsStillAndThreeDartsEndTheTurn) {
    for (int game : {0, 4}) {
        SCOPED_TRACE(game == 0 ? "'01" : "Under/Over");
        kit::Form& setup = openSetup(game);
        Script s;
        int changes = -1, writes = 0, darts = 0;
        QStringList actives;
        // Counted from the moment THROW DART holds the keyboard: the window manager may still
        // be answering the game's opening activations (board, menu bar, check) before it.
        s.then([this] { return promptSettled(); },
               [&] {
                   desktop::ActiveWindowSpy spy;
                   QEventLoop twoSeconds;
                   QTimer::singleShot(2000, &twoSeconds, &QEventLoop::quit);
                   twoSeconds.exec();
                   changes = spy.changes();
                   writes = spy.writes();
                   for (uint32_t v : spy.values()) {
                       QString name = QString::number(v, 16);
                       for (QWidget* w : QApplication::topLevelWidgets())
                           if (w->internalWinId() && xid(w) == v) name = w->objectName();
                       actives << name;
                   }
               });
        // The third dart ends the turn: the next player's (Under/Over takes two at least) or
        // the next round's begins. THROW DART, shown again for each dart, is painted each time.
        for (int d = 1; d <= 3; ++d) {
            s.then([this] { return promptSettled() && promptPainted(); }, [] { key("1"); });
            s.then([d] { return G.CurrentPlayer > 1 || G.RoundNumber > 1 || G.DartNumber > d; },
                   [&darts] { ++darts; });
        }
        s.then([] { LeaveGameToSetup(); });
        play(setup);
        EXPECT_TRUE(s.finished()) << "stopped before step " << s.reached() << describe();
        RecordProperty(game == 0 ? "x01_active_window_changes" : "underover_active_window_changes",
                       changes);
        EXPECT_GE(changes, 0);
        EXPECT_LT(changes, 10) << writes << " writes, active in turn: "
                               << actives.join(QLatin1Char(' ')).toStdString() << describe();
        EXPECT_EQ(darts, 3);
        setup.button(QStringLiteral("cmdReturn")).click();
        EXPECT_TRUE(pumpUntil([this] { return shown("frmGameSelect") && allSettled(); }));
    }
}

// The board minimised the standard way at THROW DART (metacity and jwm minimise its
// transient windows with it): it comes back with THROW DART within seconds, and the next
// three darts end the turn.
TEST_P(UnderEveryWindowManager, ABoardMinimisedAtThrowDartIsBackAndTheNextDartsCount) {
    kit::Form& setup = openSetup(0);
    Script s;
    bool wentOff = false, back = false;
    int darts = 0;
    std::unique_ptr<Minimised> minimised;
    const bool mustGoOff = desktop_ == Desktop::Metacity || desktop_ == Desktop::Jwm;
    s.then([this] { return promptSettled(); },
           [&] {
               minimised = std::make_unique<Minimised>(board()->window());
               x_.requestMinimise(xid(*board()));
               // icewm refuses: nothing goes off.
               wentOff = pumpUntil(
                   [&] { return minimised->seen() || x_.wmState(xid(*board())) == 3; },
                   mustGoOff ? 10000 : 2000);
               back = pumpUntil(
                   [this] { return promptOnScreen() && programHasKeyboard() && allSettled(); },
                   5000);
           });
    for (int d = 1; d <= 3; ++d) {
        s.then([this] { return promptOnScreen() && programHasKeyboard() && allSettled(); },
               [] { key("1"); });
        s.then([d] { return G.RoundNumber > 1 || G.DartNumber > d; }, [&darts] { ++darts; });
    }
    s.then([] { LeaveGameToSetup(); });
    play(setup);
    EXPECT_TRUE(s.finished()) << "stopped before step " << s.reached() << describe();
    RecordProperty("board_minimised", wentOff);
    if (mustGoOff) {
        EXPECT_TRUE(wentOff);
    }
    EXPECT_TRUE(back);
    EXPECT_EQ(darts, 3);
}

// The clock board's close box asks "This game will End" first, as MENU does: no, and the
// game goes on; yes, and its set-up form comes back.
TEST_P(OnEveryDesktop, ClosingTheClockBoardAsksFirst) {
    kit::Form& setup = openSetup(-1);
    Script s;
    QString before, question;
    bool scoredAfterNo = false;
    // Not waited for here: the question is asked inside the close request's handler.
    auto close = [this] { x_.requestClose(xid(*board()), managed()); };
    auto asked = [this] { return keyboardOn(frmConfirm::kName); };
    QStringList actions;
    s.then([this] { return promptSettled(); },
           [&] {
               actions = x_.allowedActions(xid(*board()));
               close();
           });
    s.then(asked, [&] {
        question =
            kit::Forms::find<frmConfirm>()->label(QStringLiteral("labQuestion"), 1).caption();
        screenshot(QStringLiteral("clock_close_question"));
        key("Escape");  // no
    });
    s.then([this] { return promptSettled(); },
           [&] {
               before = score();
               key("1");
           });
    s.then([&] { return score() != before; }, [&] { scoredAfterNo = true; });
    // Behind help the request is refused: no question comes.
    bool refusedBehindHelp = false;
    s.then([this] { return promptSettled(); },
           [] { tap(kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdHelp"))); });
    s.then([this] { return shown("frmHelp") && allSettled(); },
           [&] {
               EXPECT_TRUE(requestClose(board()->window()));
               refusedBehindHelp = !shown(frmConfirm::kName) && shown("frmHelp");
               tap(kit::Forms::find(QStringLiteral("frmHelp"))->button(QStringLiteral("cmdBack")));
           });
    s.then([this] { return promptSettled(); }, close);
    s.then(asked, [] { tap(kit::Forms::find<frmConfirm>()->button(QStringLiteral("cmdOk"))); });
    play(setup);
    EXPECT_TRUE(refusedBehindHelp);
    EXPECT_TRUE(s.finished()) << "stopped before step " << s.reached() << describe();
    EXPECT_EQ(question, QStringLiteral("(This game will End)"));
    expectCloseOnly(actions);
    EXPECT_TRUE(scoredAfterNo);
    EXPECT_EQ(board(), nullptr);
    EXPECT_TRUE(pumpUntil([&] { return setup.visible(); }));
}

// A pager's minimise request on THROW DART: the program keeps the keyboard, the dart
// typed next scores, and the prompt is back, mapped and not minimised, for the next dart.
// icewm refuses to minimise a window whose hints offer no minimise; the others do it anyway.
TEST_P(UnderEveryWindowManager, APromptMinimisedByRequestIsBackForTheNextDart) {
    const bool obeys = desktop_ != Desktop::Icewm;
    kit::Form& setup = openSetup(0);
    Script s;
    QString before;
    bool back = false;
    std::unique_ptr<Minimised> minimised;
    QElapsedTimer askedAt;
    auto trap = [] { return kit::Forms::find<frmKeyTrap>(); };
    // A window of the program on the screen has the X focus: a dart typed now reaches it.
    auto programHasKeyboard = [this] {
        const uint32_t focus = x_.focus();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && xid(w) == focus) return x_.viewable(focus);
        return false;
    };
    s.then([this] { return promptSettled(); },
           [&] {
               before = score();
               QWidget* w = trap()->window();
               // openbox minimises the board with it.
               minimised = std::make_unique<Minimised>(w);
               x_.requestMinimise(xid(w));
               askedAt.start();
               // A refusal changes nothing to wait for.
               if (!obeys) {
                   EXPECT_TRUE(x_.windowManagerCaughtUp());
               }
           });
    bool wentOff = false;
    // A request that met the prompt's own activation on its way to the window manager may be
    // undone before anything shows it (seen once in many runs under metacity): as a player
    // clicks the pager again, it is asked for again every 3 s.
    auto minimisedOrAskAgain = [&] {
        if (!obeys || minimised->seen()) return true;
        if (askedAt.elapsed() > 3000 && trap() && trap()->visible()) {
            x_.requestMinimise(xid(trap()->window()));
            askedAt.start();
        }
        return false;
    };
    s.then([&] { return minimisedOrAskAgain() && programHasKeyboard(); },
           [&] {
               wentOff = minimised->seen();
               minimised.reset();  // hiding the prompt later takes it off the screen too
               key("1");
           });
    s.then([&] { return score() != before; }, [] {});
    s.then([this] { return promptSettled(); },
           [&] {
               back = x_.viewable(xid(*trap())) && x_.wmState(xid(*trap())) == 1;
               LeaveGameToSetup();
           });
    play(setup);
    EXPECT_TRUE(s.finished()) << "stopped before step " << s.reached() << describe();
    EXPECT_EQ(wentOff, obeys);
    EXPECT_TRUE(back);
}

// The options hub opened from the game, its Time Delay dialog, then help: after a click on
// the board each is still above it and holds the focus, and the game goes on after each.
// The game menu's hub the same.
TEST_P(UnderEveryWindowManager, TheOptionsTheirDialogAndHelpStayAboveTheBoardAfterAClickOnIt) {
    if (desktop_ == Desktop::Jwm)
        GTEST_SKIP() << "jwm raises the clicked form over the box it owns and keeps it there";
    kit::Form& setup = openSetup(0);
    Script s;
    bool hubAbove = false, delayAbove = false, helpAbove = false, resumed = false;
    auto clickBoardThenAbove = [this](QWidget* front) {
        QWidget* b = board()->window();
        EXPECT_TRUE(clickAndWait(b, QPoint(40, 200)));
        return pumpUntil([&] { return hasKeyboard(front) && stackedAbove(front, b); });
    };
    s.then([this] { return promptSettled(); },
           [] { tap(kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdOptions"))); });
    s.then([this] { return keyboardOn(frmOptions::kName); },
           [&] {
               QWidget* hub = kit::Forms::find<frmOptions>()->window();
               EXPECT_EQ(checkWindows("options"), QStringList());
               EXPECT_EQ(x_.transientFor(xid(hub)), xid(*board()));
               hubAbove = clickBoardThenAbove(hub);
               screenshot(QStringLiteral("options_after_board_click"));
               tap(kit::Forms::find<frmOptions>()->button(QStringLiteral("cmdDelays")));
           });
    s.then([this] { return keyboardOn(frmTimeDelay::kName); },
           [&] {
               EXPECT_EQ(checkWindows("time delay"), QStringList());
               delayAbove = clickBoardThenAbove(kit::Forms::find<frmTimeDelay>()->window());
               key("Escape");
           });
    s.then([this] { return keyboardOn(frmOptions::kName); },
           [] { tap(kit::Forms::find<frmOptions>()->button(QStringLiteral("cmdDone"))); });
    s.then([this] { return promptSettled(); },
           [&] {
               resumed = true;
               tap(kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdHelp")));
           });
    s.then([this] { return keyboardOn("frmHelp"); },
           [&] {
               kit::Form* help = kit::Forms::find(QStringLiteral("frmHelp"));
               EXPECT_EQ(checkWindows("help"), QStringList());
               EXPECT_EQ(x_.transientFor(xid(*help)), xid(*board()));
               helpAbove = clickBoardThenAbove(help->window());
               tap(help->button(QStringLiteral("cmdBack")));
           });
    s.then([this] { return promptSettled(); }, [] { LeaveGameToSetup(); });
    play(setup);
    EXPECT_TRUE(s.finished()) << "stopped before step " << s.reached() << describe();
    EXPECT_TRUE(hubAbove);
    EXPECT_TRUE(delayAbove);
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(helpAbove);
}

TEST_P(UnderEveryWindowManager, TheOptionsStayAboveTheGameMenuAfterAClickOnIt) {
    if (desktop_ == Desktop::Jwm)
        GTEST_SKIP() << "jwm raises the clicked form over the box it owns and keeps it there";
    kit::Form* menu = kit::Forms::find<frmGameSelect>();
    tap(menu->button(QStringLiteral("cmdOptions")));
    ASSERT_TRUE(pumpUntil([this] { return keyboardOn(frmOptions::kName); }));
    QWidget* hub = kit::Forms::find<frmOptions>()->window();
    EXPECT_TRUE(clickAndWait(menu->window(), QPoint(20, 300)));
    EXPECT_TRUE(pumpUntil([&] { return hasKeyboard(hub) && stackedAbove(hub, menu->window()); }));
    tap(kit::Forms::find<frmOptions>()->button(QStringLiteral("cmdDone")));
    EXPECT_TRUE(pumpUntil([&] { return !shown(frmOptions::kName) && menu->enabled(); }));
}

// Alt+F4 on the prompt, and a close request on the "Return to '01 Menu?" question: both
// change nothing, and the next dart still scores.
TEST_P(UnderEveryWindowManager, AltF4OnThePromptAndClosingTheReturnQuestionLeaveTheGameScoring) {
    if (desktop_ == Desktop::Matchbox || desktop_ == Desktop::MatchboxKiosk)
        GTEST_SKIP() << "matchbox has no Alt+F4";
    kit::Form& setup = openSetup(0);
    Script s;
    QString before;
    bool promptKept = false, questionKept = false;
    QPointer<kit::Form> prompt;
    s.then([this] { return promptSettled(); },
           [&] {
               before = score();
               prompt = kit::Forms::find<frmKeyTrap>();
               EXPECT_TRUE(altF4(prompt->window()));
           });
    s.then([this] { return promptSettled(); },
           [&] {
               promptKept = prompt && prompt->isLoaded();
               key("1");  // a single 1
           });
    // MENU once the next prompt has settled, as a player's click comes.
    s.then([&] { return score() != before; }, [] {});
    s.then([this] { return promptSettled(); },
           [] { tap(kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames"))); });
    s.then([this] { return keyboardOn(frmConfirm::kName); },
           [&] {
               screenshot(QStringLiteral("x01_return_question"));
               EXPECT_TRUE(requestClose(kit::Forms::find<frmConfirm>()->window()));
               questionKept = shown(frmConfirm::kName);
               key("Escape");  // answers no: the game goes on
           });
    s.then([this] { return promptSettled(); },
           [&] {
               before = score();
               key("1");
           });
    s.then([&] { return score() != before; }, [] { LeaveGameToSetup(); });
    play(setup);
    EXPECT_TRUE(s.finished()) << "stopped before step " << s.reached() << describe();
    EXPECT_TRUE(promptKept);
    EXPECT_TRUE(questionKept);
    EXPECT_TRUE(setup.visible());
}

// Close requests on the game menu, the set-up form and the ADD PLAYER boxes: the forms stay,
// a box's wait ends (the text prompt's as a cancel) and the set-up form takes clicks again.
TEST_P(UnderEveryWindowManager, CloseRequestsOnSetUpFormsAndAddPlayerBoxesLeaveTheProgramRunning) {
    if (desktop_ == Desktop::Matchbox || desktop_ == Desktop::MatchboxKiosk)
        GTEST_SKIP() << "matchbox has no Alt+F4";
    kit::Form* menu = kit::Forms::find<frmGameSelect>();
    EXPECT_TRUE(requestClose(menu->window()));
    kit::Form& setup01 = openSetup(0);
    EXPECT_TRUE(requestClose(setup01.window()));
    EXPECT_TRUE(altF4(setup01.window()));
    EXPECT_TRUE(setup01.isLoaded() && setup01.visible());
    screenshot(QStringLiteral("x01_setup_after_close_requests"));

    // '01's own box.
    Script s;
    bool boxKept = false;
    s.then([this] { return keyboardOn(frmAddPlayer::kName); },
           [&] {
               screenshot(QStringLiteral("x01_add_player"));
               QWidget* box = kit::Forms::find<frmAddPlayer>()->window();
               EXPECT_TRUE(requestClose(box));
               EXPECT_TRUE(altF4(box));
               boxKept = shown(frmAddPlayer::kName);
               key("Escape");
           });
    testenv::Watchdog watchdog(30000, [this] { unstick("a box was still up"); });
    tap(setup01.button(QStringLiteral("cmdAdd")));
    EXPECT_TRUE(pumpUntil([&] { return s.finished() && !shown(frmAddPlayer::kName); }))
        << describe();
    EXPECT_TRUE(boxKept);
    EXPECT_TRUE(setup01.visible() && setup01.enabled());
    setup01.button(QStringLiteral("cmdReturn")).click();
    EXPECT_TRUE(pumpUntil([this] { return shown("frmGameSelect") && allSettled(); }));

    // Bermuda's text prompt has a title bar with close only: closing it cancels it.
    kit::Form& setupBT = openSetup(5);
    Script t;
    t.then([this] { return textPrompt() != nullptr && hasKeyboard(textPrompt()); },
           [&] {
               screenshot(QStringLiteral("bermuda_add_player"));
               EXPECT_EQ(
                   checkWindows("text prompt"),
                   managed() ? QStringList{QStringLiteral("New Player Name")} : QStringList());
               EXPECT_EQ(x_.transientFor(xid(textPrompt())), xid(setupBT));
               EXPECT_TRUE(requestClose(textPrompt()));
           });
    tap(setupBT.button(QStringLiteral("cmdAdd")));
    EXPECT_TRUE(pumpUntil([&] { return t.finished() && !textPrompt(); })) << describe();
    EXPECT_TRUE(setupBT.visible() && setupBT.enabled());
    EXPECT_TRUE(menu->isLoaded());
}

// The clock game's board has a frame, so a player can drag it: the prompt and the menu bar
// go along.
TEST_P(UnderEveryWindowManager, ThePromptFollowsABoardDraggedAway) {
    if (desktop_ == Desktop::Matchbox || desktop_ == Desktop::MatchboxKiosk)
        GTEST_SKIP() << "matchbox keeps every window where it put it";
    kit::Form& setup = openSetup(-1);
    Script s;
    QPoint off{1000, 1000};
    QPoint barFromBoard, barFromBoardBefore;
    QRect frame;
    auto bar = [] {
        return kit::Forms::find<frmMenuBar>()->window()->frameGeometry().topLeft() -
               board()->window()->frameGeometry().topLeft();
    };
    s.then([this] { return promptSettled(); },
           [&] {
               barFromBoardBefore = bar();
               frame = board()->window()->frameGeometry().translated(60, 40);
               xdotool({QStringLiteral("windowmove"), QString::number(xid(*board())),
                        QString::number(frame.x()), QString::number(frame.y())});
           });
    s.then([&] { return board()->window()->frameGeometry() == frame && promptSettled(); },
           [&] {
               off = promptMisplacement();
               barFromBoard = bar();
               screenshot(QStringLiteral("clock_dragged"));
               LeaveGameToSetup();
           });
    play(setup);
    EXPECT_TRUE(s.finished()) << "stopped before step " << s.reached() << describe();
    EXPECT_LE(std::abs(off.x()), 2);
    EXPECT_LE(std::abs(off.y()), 2);
    EXPECT_EQ(barFromBoard, barFromBoardBefore);
}

// A pager's minimise request on THROW DART: at once, long before a player's next dart, the
// X focus is back with the game (its board, or the prompt, which the board's activation
// shows again), and the dart typed then counts. Another program's window, which had the
// keyboard before the game, is where some window managers (openbox, fluxbox) send it
// unless the program takes it. icewm refuses to minimise a window whose hints offer no
// minimise.
TEST_P(UnderEveryWindowManager, AMinimisedPromptLeavesTheKeyboardWithItsBoardAtOnce) {
    if (desktop_ == Desktop::Icewm) GTEST_SKIP() << "icewm refuses to minimise the prompt";
    xcb_connection_t* c = x_.connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t other = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, other, screen->root, 20, 20, 200, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(c, other);
    x_.sync();
    ASSERT_TRUE(pumpUntil([&] { return mappedNormal(other); }));
    // A click gives it the keyboard, where the window manager lets it (matchbox does not).
    tapAt(x_.geometryOnScreen(other).center());
    pumpUntil([&] { return x_.focus() == other; }, 2000);
    kit::Form& setup = openSetup(0);
    Script s;
    QString before;
    bool wentOff = false;
    qint64 keyboardAfter = -1;
    std::string where;
    s.then([this] { return promptSettled(); },
           [&] {
               before = score();
               QWindow* h = kit::Forms::find<frmKeyTrap>()->window()->windowHandle();
               EventCount off(h, QEvent::Expose, [h] { return !h->isExposed(); });
               x_.requestMinimise(xid(*kit::Forms::find<frmKeyTrap>()));
               wentOff = pumpUntil([&] { return off.count() > 0; }, 5000);
               QElapsedTimer since;
               since.start();
               if (pumpUntil([this] { return programHasKeyboard(); }, 2000))
                   keyboardAfter = since.elapsed();
               if (keyboardAfter >= 0) {
                   key("1");
               } else {
                   where = describe() + (x_.focus() == other ? " (the other program's)" : "");
                   LeaveGameToSetup();
               }
           });
    s.then([&] { return score() != before; }, [] { LeaveGameToSetup(); });
    play(setup);
    xcb_destroy_window(c, other);
    x_.sync();
    RecordProperty("keyboard_back_ms", int(keyboardAfter));
    EXPECT_TRUE(wentOff);
    EXPECT_GE(keyboardAfter, 0) << "the keyboard stayed away from the game" << where;
    EXPECT_TRUE(s.finished()) << "stopped before step " << s.reached() << describe();
}

// A form that the window manager minimised is mapped again by the program's own show, with
// nothing more from the program: here the menu bar, which the program shows again at each
// activation of the board. Once the toolkit has heard of the minimise, before it has heard,
// and after the program hid it in between, whose earlier state never maps it minimised. Each
// time the next dart counts, and the three end the turn.
TEST_P(UnderEveryWindowManager, AMinimisedFormShownAgainIsMappedBeforeTheNextDart) {
    if (desktop_ == Desktop::Icewm) GTEST_SKIP() << "icewm refuses to minimise the menu bar";
    enum Then { Heard, NotHeardYet, HiddenFirst };
    const char* const names[] = {"heard", "not heard yet", "hidden first"};
    kit::Form& setup = openSetup(0);
    Script s;
    auto bar = [] { return kit::Forms::find<frmMenuBar>(); };
    bool wentOff[3] = {}, back[3] = {};
    int darts = 0;
    for (int d = 1; d <= 3; ++d) {
        const Then then = Then(d - 1);
        s.then([this] { return promptSettled(); },
               [&, then, bar] {
                   kit::Form* b = bar();
                   const uint32_t id = xid(*b);
                   if (then == NotHeardYet) {
                       wentOff[then] = waitUnheard(
                           id, [&] { return !x_.viewable(id); },
                           [&] { x_.requestMinimise(id); });
                   } else {
                       // Seen as the window going off the screen, or as the state the
                       // toolkit heard of: the program may bring it back before either
                       // (openbox minimises the board and its other windows with it).
                       QWindow* h = b->window()->windowHandle();
                       EventCount gone(h, QEvent::Expose, [h] { return !h->isExposed(); });
                       EventCount minimised(b->window(), QEvent::WindowStateChange,
                                            [b] { return b->window()->isMinimized(); });
                       x_.requestMinimise(id);
                       wentOff[then] = pumpUntil(
                           [&] { return gone.count() > 0 || minimised.count() > 0; }, 5000);
                       if (then == HiddenFirst) b->hide();
                   }
                   back[then] = waitUnheard(id, [&] { return mappedNormal(id); }, [b] { b->show(); });
               });
        s.then([this, bar] { return mappedNormal(xid(*bar())) && programHasKeyboard(); },
               [] { key("1"); });
        s.then([d] { return G.RoundNumber > 1 || G.DartNumber > d; }, [&darts] { ++darts; });
    }
    s.then([] { LeaveGameToSetup(); });
    play(setup);
    EXPECT_TRUE(s.finished()) << "stopped before step " << s.reached() << describe();
    for (int then : {Heard, NotHeardYet, HiddenFirst}) {
        SCOPED_TRACE(names[then]);
        EXPECT_TRUE(wentOff[then]);
        EXPECT_TRUE(back[then]) << "not on the screen again after the program showed it";
    }
    EXPECT_EQ(darts, 3);
}

// THROW DART framed with a title bar of its own: its client area still lies in its frame on
// the board, as on a bare server, at its first show and after each dart of a turn (it is
// shown again for each), in '01 and Under/Over.
TEST_F(UnderAWindowManagerThatFramesEveryWindow, ThePromptSitsInItsFrameOnTheBoard) {
    for (int game : {0, 4}) {
        SCOPED_TRACE(game == 0 ? "'01" : "Under/Over");
        kit::Form& setup = openSetup(game);
        Script s;
        std::vector<QPoint> offs;
        int titleBar = 0;
        // THROW DART is up with the keyboard and where the program put it. Not every window
        // settled as the other tests have it: on a loaded machine jwm at times leaves a
        // prompt shown again with no frame extents, while the toolkit still counts the
        // frame it had (its client area lies in place all the same).
        auto promptInPlace = [this] {
            auto* trap = kit::Forms::find<frmKeyTrap>();
            if (!trap || !trap->visible() || shown("frmKeyCheck")) return false;
            const uint32_t id = xid(*trap);
            return x_.focus() == id && x_.viewable(id) && x_.wmState(id) == 1 &&
                   x_.geometryOnScreen(id).topLeft() == trap->window()->geometry().topLeft();
        };
        for (int d = 1; d <= 3; ++d) {
            s.then(promptInPlace,
                   [&, d] {
                       offs.push_back(promptMisplacement());
                       const std::vector<uint32_t> extents =
                           x_.frameExtents(xid(*kit::Forms::find<frmKeyTrap>()));
                       if (extents.size() == 4) titleBar = std::max(titleBar, int(extents[2]));
                       if (d == 1)
                           screenshot(QString::fromLatin1(game == 0 ? "x01_throw_dart"
                                                                    : "underover_throw_dart"));
                       key("1");
                   });
            s.then([d] { return G.CurrentPlayer > 1 || G.RoundNumber > 1 || G.DartNumber > d; },
                   [] {});
        }
        s.then([] { LeaveGameToSetup(); });
        play(setup);
        EXPECT_TRUE(s.finished()) << "stopped before step " << s.reached() << describe();
        // The window manager did frame it.
        EXPECT_GT(titleBar, 2);
        ASSERT_EQ(offs.size(), 3u);
        for (const QPoint& off : offs) {
            EXPECT_LE(std::abs(off.x()), 2) << off.x() << ',' << off.y();
            EXPECT_LE(std::abs(off.y()), 2) << off.x() << ',' << off.y();
        }
        setup.button(QStringLiteral("cmdReturn")).click();
        EXPECT_TRUE(pumpUntil([this] { return shown("frmGameSelect") && allSettled(); }));
    }
}

// The boxes with a title bar besides the clock board, the board model box and the toolkit's
// text prompt for a new name (Bermuda's), are framed where a window manager frames them, and
// their frames offer close only. A click on the set-up form behind the text prompt gives the
// keyboard back to the prompt, and the active window holds still (matchbox and the toolkit
// once handed it back and forth for good, the program's timers stopped).
TEST_P(OnEveryDesktop, TheBoxesWithATitleBarOfferCloseOnly) {
    kit::Form& model = kit::Forms::get<frmModelSelect>();
    ASSERT_TRUE(pumpUntil([&] { return model.visible() && allSettled(); })) << describe();
    screenshot(QStringLiteral("board_model"));
    // matchbox announces no frames: what it framed cannot be read.
    if (desktop_ != Desktop::MatchboxKiosk && desktop_ != Desktop::Matchbox) {
        EXPECT_EQ(checkWindows("board model box"),
                  managed() ? QStringList{QStringLiteral("frmModelSelect")} : QStringList());
    }
    {
        SCOPED_TRACE("board model box");
        expectCloseOnly(x_.allowedActions(xid(model)));
    }
    G.ModelDialogDone = true;
    kit::Forms::unload<frmModelSelect>();

    kit::Form& setup = openSetup(5);
    Script t;
    int writes = -1;
    bool keyboardBack = false;
    t.then([this] { return textPrompt() != nullptr && allSettled(); },
           [&] {
               screenshot(QStringLiteral("bermuda_add_player"));
               SCOPED_TRACE("text prompt");
               expectCloseOnly(x_.allowedActions(xid(textPrompt())), true);
               // Timed by the clock, not by a timer: a loop of focus changes would keep
               // every timer from running.
               desktop::ActiveWindowSpy spy;
               tapAt(setup.window()->mapToGlobal(QPoint(5, 5)));
               QElapsedTimer clock;
               clock.start();
               QTimer heartbeat;
               heartbeat.start(10);
               kit::Wait::pumpUntil([&clock] { return clock.elapsed() >= 2000; });
               writes = spy.writes();
               keyboardBack = pumpUntil(
                   [this] { return textPrompt() && hasKeyboard(textPrompt()); }, 5000);
               if (QInputDialog* box = textPrompt()) box->reject();
           });
    testenv::Watchdog watchdog(30000, [this] { unstick("the box was still up"); });
    {
        const StopWindowManagerWhenStuck guard(wm_.get(), 10000);
        tap(setup.button(QStringLiteral("cmdAdd")));
        EXPECT_TRUE(pumpUntil([&] { return t.finished() && !textPrompt(); })) << describe();
        EXPECT_FALSE(guard.stopped()) << "the program was stuck with the window manager";
    }
    RecordProperty("text_prompt_active_window_writes", writes);
    EXPECT_GE(writes, 0);
    // jwm writes it up to 14 times; matchbox wrote the same window thousands of times.
    EXPECT_LT(writes, 50);
    EXPECT_TRUE(keyboardBack) << describe();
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
    // A program that ends as the box closes is caught here or by the next wait for a window.
    auto gone = [&](const QString& title) {
        windows.waitUntil([&] { return !windows.shown(title); }, 10000);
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

// On a Wayland desktop, Qt's Wayland plugin installed, the program still runs on X (through
// XWayland there), where it can place its windows: its game menu comes up on the X server.
TEST(RealProgramInAWaylandSession, OpensItsGameMenuOnX) {
    desktop::WaylandCompositor weston;
    ASSERT_TRUE(weston.running()) << "weston did not start (is it installed?)";
    desktop::ProgramWindows windows;
    desktop::RealProgram program;
    ASSERT_TRUE(program.ready());
    ASSERT_TRUE(program.start(weston.session()));
    EXPECT_TRUE(windows.waitUntil(
        [&] { return windows.shown(QStringLiteral("Dartboard Games")) || !program.running(); },
        20000));
    EXPECT_TRUE(program.running());
}

}  // namespace
