// Darts thrown at the pace of play through real key events (XTEST) with the pointer resting
// off the program's windows. With no window manager a window that hides while it has the
// input focus leaves it to the root window, and keys then reach no window of the program;
// a keypad key may go down with Num Lock on and come up with it off, reading as another
// key; and under a window manager the board that takes the focus must not come forward
// over the pop-ups in front of it.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QtTest/QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "XServer.h"
#include "app/ProgramForms.h"
#include "core/GameState.h"
#include "core/PromptForms.h"
#include "platform/Clock.h"
#include "platform/Kit.h"
#include "shell/GameSelect.h"
#include "shell/MenuBar.h"
#include "shell/PicturesForm.h"
#include "support/BoardRobot.h"
#include "support/GameProgramTest.h"
#include "support/LoopActions.h"

namespace {

using testenv::BoardRobot;

// The X server has handled every request the program (this process) has made so far.
void syncProgram() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (c) free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Until the program has handled every X event the server had sent it before the call, and
// the server every request the program made meanwhile: a message of the test's own, sent
// to one of the program's windows after those events, has come through the toolkit. With
// `windowManager`, the window manager has first done what the program's requests ask of it.
class Settle : public QAbstractNativeEventFilter {
public:
    explicit Settle(desktop::XClient& x)
        : x_(x), mark_(desktop::internAtom(x.connection(), "_DARTS_TEST_MARK")) {
        qApp->installNativeEventFilter(this);
    }
    ~Settle() override { qApp->removeNativeEventFilter(this); }

    bool operator()(xcb_window_t programWindow, bool windowManager) {
        syncProgram();
        if (windowManager && !x_.windowManagerCaughtUp()) return false;
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = programWindow;
        e.type = mark_;
        e.data.data32[0] = ++sent_;
        xcb_send_event(x_.connection(), 0, programWindow, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&e));
        x_.sync();
        const bool came = testenv::waitFor([this] { return seen_ == sent_; });
        kit::Wait::pumpPending();
        syncProgram();
        return came;
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
        if (m->type != mark_) return false;
        seen_ = m->data.data32[0];
        return true;
    }

private:
    desktop::XClient& x_;
    const uint32_t mark_;
    uint32_t sent_ = 0, seen_ = 0;
};

// Holds the program for every synchronous sound, `hitSeconds` for each hit of a dart.
class HoldingPlayer : public kit::RecordingSoundPlayer {
public:
    explicit HoldingPlayer(double hitSeconds) : hit_(hitSeconds) {}
    void play(const QString& path, bool synchronous) override {
        RecordingSoundPlayer::play(path, synchronous);
        if (!synchronous) return;
        if (onHold) onHold();
        const bool hit = QFileInfo(path).fileName() == QLatin1String("hit.wav");
        kit::holdFor(hit ? hit_ : kit::wavDuration(path));
    }
    // Runs as a sound that holds the program starts: after a dart, its key has been
    // handled and the next dart's wait has not begun.
    std::function<void()> onHold;

private:
    double hit_;
};

// A window manager that maps and places the windows as they ask and does nothing more: it
// says it answers activation requests (_NET_ACTIVE_WINDOW) and lets them go, so it gives
// the focus to no window. It runs while the test's event loop runs.
class IdleWindowManager {
public:
    IdleWindowManager() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t* taken = xcb_request_check(
            c_, xcb_change_window_attributes_checked(c_, root_, XCB_CW_EVENT_MASK, &mask));
        running_ = taken == nullptr;
        free(taken);
        check_ = xcb_generate_id(c_);
        xcb_create_window(c_, 0, check_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const uint32_t checkAtom = desktop::internAtom(c_, "_NET_SUPPORTING_WM_CHECK");
        const uint32_t supported[] = {desktop::internAtom(c_, "_NET_ACTIVE_WINDOW"), checkAtom};
        for (xcb_window_t w : {root_, check_})
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, checkAtom, XCB_ATOM_WINDOW, 32, 1,
                                &check_);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_,
                            desktop::internAtom(c_, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                            uint32_t(std::size(supported)), supported);
        xcb_flush(c_);
        notifier_ =
            std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { handle(); });
    }
    ~IdleWindowManager() {
        notifier_.reset();
        desktop::XClient().forgetWindowManager();
        xcb_disconnect(c_);
    }
    bool running() const { return running_; }

private:
    void handle() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7f) == XCB_MAP_REQUEST) {
                xcb_map_window(c_, reinterpret_cast<xcb_map_request_event_t*>(e)->window);
            } else if ((e->response_type & 0x7f) == XCB_CONFIGURE_REQUEST) {
                const auto* r = reinterpret_cast<xcb_configure_request_event_t*>(e);
                // The values in the order of their bits in the mask.
                const uint32_t all[] = {uint32_t(r->x),  uint32_t(r->y), r->width,     r->height,
                                        r->border_width, r->sibling,     r->stack_mode};
                std::vector<uint32_t> values;
                for (int bit = 0; bit < int(std::size(all)); ++bit)
                    if (r->value_mask & (1u << bit)) values.push_back(all[bit]);
                xcb_configure_window(c_, r->window, r->value_mask, values.data());
            }
            free(e);
        }
        xcb_flush(c_);
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0, check_ = 0;
    bool running_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

class DartFocus : public testenv::GameProgramTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        startProgram("Ann\r\nBob\r\n");
        RegisterProgramForms();
        kit::Clock::setTimeScale(1.0);  // the board's keys come in real time
        auto owned = std::make_unique<HoldingPlayer>(0.3);
        player_ = owned.get();
        kit::setSoundPlayer(std::move(owned));
        kit::Forms::get<frmGameSelect>();
        G.RemoveDartsDelay = 3;  // the shortest pause between turns
    }
    void TearDown() override {
        xdotool_.waitForFinished(5000);
        kit::Forms::destroyAll();
        GameProgramTest::TearDown();
    }

    // Opens the '01 set-up form with one player, Ann.
    static kit::Form& openSetup() {
        ChooseGame(0);
        kit::Form& f = *G.SetupForm.find();
        kit::ComboBox& players = f.comboBox(QStringLiteral("cmbPlayers"));
        for (int i = 0; i < players.listCount(); ++i)
            if (players.list(i) == QLatin1String("1")) players.setListIndex(i);
        f.comboBox(QStringLiteral("cmbName"), 1).setText(QStringLiteral("Ann"));
        return f;
    }

    // Moves the pointer off the program's windows, then types `keys` (xdotool's key names)
    // `gapSeconds` apart, without waiting: the program goes on meanwhile.
    void typeApart(const QStringList& keys, double gapSeconds) {
        QStringList args{QStringLiteral("mousemove"), QStringLiteral("1279"),
                         QStringLiteral("1023")};
        for (const QString& k : keys) {
            if (&k != &keys.first()) args << QStringLiteral("sleep") << QString::number(gapSeconds);
            args << QStringLiteral("key") << k;
        }
        xdotool_.start(QStringLiteral("xdotool"), args);
    }

    // Once Ann's second dart has come: her first two darts, "S01 S02" say, and back to the
    // set-up form.
    static void takeTwoDartsThenLeave(testenv::WhenReady& when, QString& darts) {
        when.when([] { return G.DartTextHist(1, 1, 2).startsWith(QLatin1Char('S')); },
                  [&darts] {
                      darts = G.DartTextHist(1, 1, 1) + QLatin1Char(' ') + G.DartTextHist(1, 1, 2);
                      LeaveGameToSetup();
                  });
    }
    static std::string dartsSoFar() {
        return (G.DartTextHist(1, 1, 1) + QStringLiteral(" / ") + G.DartTextHist(1, 1, 2))
            .toStdString();
    }

    int sirens() const {
        int n = 0;
        for (const auto& p : player_->played) n += p.file == QLatin1String("siren.wav");
        return n;
    }

    QProcess xdotool_;
    HoldingPlayer* player_ = nullptr;
};

// '01, one turn a row. A hit holds the program for 0.3 s, so a treble's three hits hold it
// for 0.9 s and the next darts come while it is held, its prompt gone.
TEST_F(DartFocus, EveryDartOfATurnIsScored) {
    struct Row {
        const char* what;
        QStringList keys;
        double gap;
        const char* darts;
    };
    const Row rows[] = {
        {"two darts while a treble's hits sound", {"F7", "1", "2"}, 0.35, "T20 S01 S02"},
        {"keypad trebles, whose key-up may read as PgDn",
         {"KP_3", "KP_3", "KP_3"},
         0.45,
         "T03 T03 T03"},
        {"an even pace", {"3", "4", "5"}, 0.45, "S03 S04 S05"},
    };
    kit::Form& setup = openSetup();
    std::string got[std::size(rows)];
    int sirensInTurn[std::size(rows)] = {};
    auto turn = [](int round) {
        QStringList darts;
        for (int d = 1; d <= 3; ++d) darts << G.DartTextHist(round, 1, d);
        return darts.join(QLatin1Char(' ')).toStdString();
    };
    testenv::WhenReady when;
    for (int r = 0; r <= int(std::size(rows)); ++r) {
        when.when([r] { return G.RoundNumber == r + 1 && BoardRobot::promptIsUp(); },
                  [&, r] {
                      if (r > 0) {
                          got[r - 1] = turn(r);
                          sirensInTurn[r - 1] = sirens();
                          player_->clear();
                      }
                      if (r < int(std::size(rows)))
                          typeApart(rows[r].keys, rows[r].gap);
                      else
                          LeaveGameToSetup();
                  });
    }
    testenv::Watchdog watchdog(40000, [&] {
        ADD_FAILURE() << "the game stopped in round " << G.RoundNumber << ": "
                      << turn(G.RoundNumber);
    });
    setup.button(QStringLiteral("CmdPlay")).click();
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        SCOPED_TRACE(rows[r].what);
        EXPECT_EQ(got[r], rows[r].darts);
        EXPECT_EQ(sirensInTurn[r], 0) << "PANEL STUCK";
    }
}

// A prompt that hides while another program has the focus leaves the focus there.
TEST_F(DartFocus, AHidingPromptLeavesAnotherProgramsFocusAlone) {
    desktop::XClient x;
    xcb_connection_t* c = x.connection();
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t other = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, other, screen->root, 1100, 900, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(c, other);

    kit::Form& setup = openSetup();
    Settle settle(x);
    xcb_window_t after = 0;
    bool away = false, settled = false;
    testenv::WhenReady when;
    when.when(BoardRobot::promptIsUp, [&] {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, other, XCB_CURRENT_TIME);
        xcb_flush(c);
        away = true;
    });
    when.when([&] { return away && !QGuiApplication::focusWindow(); },
              [&] {
                  // The pointer crosses the board: the program has seen a later time than
                  // the other program's focus change, so the X server would let it take
                  // the focus back.
                  const QPoint board = G.DisplayForm.find()->window()->geometry().center();
                  QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("mousemove"), QString::number(board.x()),
                                     QString::number(board.y()), QStringLiteral("mousemove"),
                                     QStringLiteral("1279"), QStringLiteral("1023")});
                  const auto boardWindow = xcb_window_t(G.DisplayForm.find()->window()->winId());
                  settled = settle(boardWindow, false);
                  kit::Forms::find<frmKeyTrap>()->hide();
                  settled = settle(boardWindow, false) && settled;
                  after = x.focus();
                  LeaveGameToSetup();
              });
    testenv::Watchdog watchdog(10000, [] { ADD_FAILURE() << "the program kept the focus"; });
    setup.button(QStringLiteral("CmdPlay")).click();
    EXPECT_TRUE(settled);
    EXPECT_EQ(after, other);
}

// No window manager: a pop-up that takes the focus while a dart's hits sound and unloads
// while it holds it leaves the focus to the board, and the next prompt takes the dart.
TEST_F(DartFocus, APopUpUnloadedWithTheFocusLeavesItToTheBoard) {
    desktop::XClient x;
    Settle settle(x);
    kit::Form& setup = openSetup();
    testenv::WhenReady when;
    bool unloaded = false, settled = false;
    xcb_window_t focus = 0, board = 0;
    when.when(BoardRobot::promptIsUp, [&] { typeApart({QStringLiteral("1")}, 0); });
    player_->onHold = [&] {
        if (unloaded) return;
        unloaded = true;
        frmPictures& pictures = kit::Forms::get<frmPictures>();
        pictures.show();
        EXPECT_TRUE(testenv::waitFor(
            [&] { return QGuiApplication::focusWindow() == pictures.window()->windowHandle(); }));
        pictures.unload();
        board = xcb_window_t(G.DisplayForm.find()->window()->winId());
        settled = settle(board, false);
        focus = x.focus();
    };
    when.when([&] { return unloaded && BoardRobot::promptIsUp(); },
              [&] {
                  xdotool_.waitForFinished(5000);
                  typeApart({QStringLiteral("2")}, 0);
              });
    QString darts;
    takeTwoDartsThenLeave(when, darts);
    testenv::Watchdog watchdog(15000, [&] {
        ADD_FAILURE() << "the second dart never came: " << dartsSoFar() << " prompt "
                      << BoardRobot::promptIsUp() << " focus " << x.focus() << " board " << board;
    });
    setup.button(QStringLiteral("CmdPlay")).click();
    ASSERT_TRUE(unloaded);
    EXPECT_TRUE(settled);
    EXPECT_EQ(focus, board);
    EXPECT_EQ(darts, QStringLiteral("S01 S02"));
}

// No window manager: the dart's key reaches the board just before THROW DART takes the
// focus, and the key hides the prompt before the program has heard that the prompt had it
// (on a loaded machine the notice comes late). The board takes the focus, and a dart thrown
// while the hit sounds counts.
TEST_F(DartFocus, APromptHiddenBeforeTheProgramHeardItHadTheFocusLeavesItToTheBoard) {
    desktop::XClient x;
    Settle settle(x);
    // The key goes in as the server tells the program that the prompt has the focus,
    // before the toolkit has handled that notice.
    class KeyBeforeFocusNotice : public QAbstractNativeEventFilter {
    public:
        bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
            const auto* e = static_cast<const xcb_generic_event_t*>(message);
            auto* trap = kit::Forms::find<frmKeyTrap>();
            if (sent || (e->response_type & 0x7f) != XCB_FOCUS_IN || !trap || !trap->visible())
                return false;
            const auto* in = reinterpret_cast<const xcb_focus_in_event_t*>(e);
            if (in->event != xcb_window_t(trap->window()->winId())) return false;
            sent = true;
            QWidget* board = G.DisplayForm.find()->window();
            heardPromptFocus = QGuiApplication::focusWindow() == trap->window()->windowHandle();
            QTest::keyPress(board, Qt::Key_1);
            QTest::keyRelease(board, Qt::Key_1);
            return false;
        }
        bool sent = false;
        bool heardPromptFocus = false;
    } keyFirst;
    qApp->installNativeEventFilter(&keyFirst);
    kit::Form& setup = openSetup();
    testenv::WhenReady when;
    bool held = false, settled = false;
    xcb_window_t focus = 0, board = 0;
    player_->onHold = [&] {
        if (held || !keyFirst.sent) return;
        held = true;
        board = xcb_window_t(G.DisplayForm.find()->window()->winId());
        settled = settle(board, false);
        focus = x.focus();
        // The next dart while the program is held: it reaches the window with the focus.
        typeApart({QStringLiteral("2")}, 0);
        xdotool_.waitForFinished(5000);
        x.sync();
    };
    QString darts;
    takeTwoDartsThenLeave(when, darts);
    testenv::Watchdog watchdog(15000, [&] {
        ADD_FAILURE() << "the second dart never came: " << dartsSoFar() << "; focus " << focus
                      << ", board " << board;
    });
    setup.button(QStringLiteral("CmdPlay")).click();
    qApp->removeNativeEventFilter(&keyFirst);
    ASSERT_TRUE(held);
    EXPECT_FALSE(keyFirst.heardPromptFocus) << "the key came after the focus notice";
    EXPECT_TRUE(settled);
    EXPECT_EQ(focus, board);
    EXPECT_EQ(darts.toStdString(), "S01 S02");
}

// No window manager: when no window holds the focus (none, or the root) at THROW DART, and
// the prompt then shows again (as the board's activation shows it), the prompt takes the
// focus, and the dart counts. One row for each dart of a turn.
TEST_F(DartFocus, APromptShownWhileNoWindowHoldsTheFocusTakesIt) {
    struct Row {
        const char* what;
        xcb_window_t focus;  // 0: the root window
        const char* key;
        const char* dart;
    };
    const Row rows[] = {
        {"pointer root", XCB_INPUT_FOCUS_POINTER_ROOT, "1", "S01"},
        {"none", XCB_NONE, "2", "S02"},
        {"the root window", 0, "3", "S03"},
    };
    desktop::XClient x;
    xcb_connection_t* c = x.connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    Settle settle(x);
    kit::Form& setup = openSetup();
    testenv::WhenReady when;
    xcb_window_t focus[std::size(rows)] = {};
    xcb_window_t trap = 0;
    QString darts[std::size(rows)];
    bool settled = true;
    for (int d = 0; d < int(std::size(rows)); ++d) {
        when.when(
            [d] { return G.RoundNumber == 1 && G.DartNumber == d + 1 && BoardRobot::promptIsUp(); },
            [&, d] {
                const Row& row = rows[d];
                xcb_set_input_focus(c, XCB_INPUT_FOCUS_NONE, row.focus ? row.focus : root,
                                    XCB_CURRENT_TIME);
                x.sync();
                RefocusDartPrompt();
                trap = xcb_window_t(kit::Forms::find<frmKeyTrap>()->window()->winId());
                settled = settle(trap, false) && settled;
                focus[d] = x.focus();
                typeApart({QLatin1String(row.key)}, 0);
            });
    }
    when.when([] { return G.RoundNumber == 2 && BoardRobot::promptIsUp(); },
              [&] {
                  for (int d = 0; d < int(std::size(rows)); ++d)
                      darts[d] = G.DartTextHist(1, 1, d + 1);
                  LeaveGameToSetup();
              });
    testenv::Watchdog watchdog(20000, [&] {
        ADD_FAILURE() << "the turn stopped at dart " << G.DartNumber << ", focus " << x.focus();
    });
    setup.button(QStringLiteral("CmdPlay")).click();
    EXPECT_TRUE(settled);
    for (std::size_t d = 0; d < std::size(rows); ++d) {
        SCOPED_TRACE(rows[d].what);
        EXPECT_EQ(focus[d], trap);
        EXPECT_EQ(darts[d].toStdString(), rows[d].dart);
    }
}

// Under a window manager that gives the focus to no window: the focus is on no window as
// the stuck-panel check goes (the pointer rests on the desktop); THROW DART, shown next,
// takes it once the window manager has mapped it, and the dart counts.
TEST_F(DartFocus, UnderAWindowManagerThatGivesNoFocusAPromptShownTakesIt) {
    IdleWindowManager wm;
    ASSERT_TRUE(wm.running());
    desktop::XClient x;
    xcb_connection_t* c = x.connection();
    Settle settle(x);
    kit::Form& setup = openSetup();
    testenv::WhenReady when;
    auto shown = [](kit::Form* f) { return f && f->visible(); };
    bool dropped = false, settled = false;
    xcb_window_t focus = 0, trap = 0;
    auto mapped = [&x](kit::Form* f) {
        return f && f->visible() && x.viewable(xcb_window_t(f->window()->winId()));
    };
    // Once the check has taken the focus.
    when.when(
        [&] {
            frmKeyCheck* check = kit::Forms::find<frmKeyCheck>();
            return mapped(check) && x.focus() == xcb_window_t(check->window()->winId());
        },
        [&] {
            xcb_set_input_focus(c, XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
            x.sync();
            dropped = true;
        });
    when.when(
        [&] {
            return dropped && mapped(kit::Forms::find<frmKeyTrap>()) &&
                   !shown(kit::Forms::find<frmKeyCheck>());
        },
        [&] {
            trap = xcb_window_t(kit::Forms::find<frmKeyTrap>()->window()->winId());
            settled = settle(trap, false);
            focus = x.focus();
            typeApart({QStringLiteral("1")}, 0);
        });
    QString dart;
    when.when([] { return G.DartTextHist(1, 1, 1).startsWith(QLatin1Char('S')); },
              [&] {
                  dart = G.DartTextHist(1, 1, 1);
                  LeaveGameToSetup();
              });
    testenv::Watchdog watchdog(15000, [&] {
        ADD_FAILURE() << "the dart never came; focus " << x.focus() << ", THROW DART " << trap;
    });
    setup.button(QStringLiteral("CmdPlay")).click();
    EXPECT_TRUE(settled);
    EXPECT_EQ(focus, trap);
    EXPECT_EQ(dart.toStdString(), "S01");
}

// Under a window manager: a pop-up shown over the board, then the throw prompt focused
// again; the dart's key hides the prompt, the board takes the focus and stays behind the
// pop-up.
TEST_F(DartFocus, UnderAWindowManagerTheBoardTakesTheFocusBehindItsPopUps) {
    desktop::WindowManager openbox;
    ASSERT_TRUE(openbox.running()) << "openbox did not start (is it installed?)";
    desktop::XClient x;
    Settle settle(x);
    kit::Form& setup = openSetup();
    testenv::WhenReady when;
    bool popUpShown = false, dartTaken = false, settled = false;
    xcb_window_t focus = 0, board = 0;
    int boardPlace = -1, popUpPlace = -1;
    when.when(BoardRobot::promptIsUp, [&] {
        frmPictures& pictures = kit::Forms::get<frmPictures>();
        pictures.show();  // it takes the activation
        EXPECT_TRUE(testenv::waitFor(
            [&] { return QGuiApplication::focusWindow() == pictures.window()->windowHandle(); }));
        kit::Forms::find<frmKeyTrap>()->KeyTrap();
        popUpShown = true;
    });
    when.when([&] { return popUpShown && BoardRobot::promptIsUp(); },
              [&] { typeApart({QStringLiteral("1")}, 0); });
    player_->onHold = [&] {
        if (dartTaken || !popUpShown) return;
        board = xcb_window_t(G.DisplayForm.find()->window()->winId());
        settled = settle(board, true);
        focus = x.focus();
        boardPlace = x.stackingPlace(board);
        popUpPlace =
            x.stackingPlace(xcb_window_t(kit::Forms::find<frmPictures>()->window()->winId()));
        dartTaken = true;
    };
    QString dart;
    when.when([&] { return dartTaken; },
              [&] {
                  dart = G.DartTextHist(1, 1, 1);
                  LeaveGameToSetup();
              });
    testenv::Watchdog watchdog(20000, [] { ADD_FAILURE() << "the game was still running"; });
    setup.button(QStringLiteral("CmdPlay")).click();
    ASSERT_TRUE(dartTaken);
    EXPECT_EQ(dart, QStringLiteral("S01"));
    EXPECT_TRUE(settled);
    EXPECT_EQ(focus, board);
    EXPECT_LT(boardPlace, popUpPlace) << "the board came forward over its pop-up";
}

}  // namespace
