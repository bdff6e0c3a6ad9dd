// The options hub: its way to every settings screen and back, from the menu and from a
// running game, and the board-model button.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "FakeGame.h"
#include "core/GameState.h"
#include "core/KeyMaps.h"
#include "core/PromptForms.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "shell/GameRegistry.h"
#include "shell/MenuBar.h"
#include "shell/OptionsHub.h"
#include "support/LoopActions.h"
#include "support/TestBoard.h"

namespace {

// Gives null when no form of that name is loaded, so a null result after a closing click shows
// that the screen was unloaded, not merely hidden.
kit::Form* form(const QString& name) {
    return kit::Forms::find(name);
}

// Compares exactly, with no tolerance: on a screen 15360 twips wide, a form 5490 wide must have
// its left edge at (15360 - 5490) / 2 = 4935.
bool centred(const kit::Form& f) {
    const QSizeF screen = kit::screenSizeTwips();
    return f.left() == (screen.width() - f.width()) / 2 &&
           f.top() == (screen.height() - f.height()) / 2;
}

// A screen of the hub: the button that opens it, the form, and how it closes.
struct Screen {
    const char* button;
    const char* form;
    const char* close;
};
// Each form stands here twice, once per closing button, because OK and CANCEL must both lead back
// to the hub. The model dialog cannot join this table: its button's click returns only after the
// dialog has been answered, while visitEveryScreen needs the click to return with the screen still
// open.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"cmdDelays", "frmTimeDelay", "cmdOK"},
        {"cmdDelays", "frmTimeDelay", "cmdCancel"},
        {"cmdSounds", "frmSounds", "cmdOK"},
        {"cmdSounds", "frmSounds", "cmdCancel"},
        {"cmdNames", "frmEditNames", "cmdOK"},
        {"cmdNames", "frmEditNames", "cmdCancel"},
        {"cmdRemoteSetup", "frmRemoteSetup", "cmdOK"},
        {"cmdRemoteSetup", "frmRemoteSetup", "cmdCancel"},
        {"cmdComputer", "frmComputerSetup", "cmdOK"},
        {"cmdComputer", "frmComputerSetup", "cmdCancel"},
    };
    return all;
}

// A statistics screen as the hub knows it: by name, loaded after the hub hides.
class frmStatisticsStandIn : public kit::Form {
public:
    static constexpr const char* kName = "frmStatistics";
    frmStatisticsStandIn() : Form(QString::fromLatin1(kName)) { move(0, 0, 3000, 3000); }
    // Notes the hub's state before showing itself, since the order under test is hub hidden first,
    // screen loaded second. The hub must still be loaded at this point, as the pointer is used
    // unchecked.
    void Form_Load() override {
        hubVisibleAtLoad = kit::Forms::find<frmOptions>()->visible();
        show();
    }
    // Starts as true so that a later check for false passes only if Form_Load really ran and found
    // the hub hidden.
    static inline bool hubVisibleAtLoad = true;
};

class OptionsHubTest : public fakegame::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        RegisterForm<frmOptions>();
        // Several tests sit in waits nested inside a click, where a missing answer would hang the
        // run. After 20000 ms this records a failure and sets the flag that stays false while the
        // model dialog is open.
        watchdog_ = std::make_unique<testenv::Watchdog>(20000, [] {
            ADD_FAILURE() << "still waiting after 20 s";
            G.ModelDialogDone = true;
        });
    }
    void TearDown() override {
        // Pending actions go first: their lambdas hold references to locals of the test body,
        // which has already ended when TearDown runs.
        scheduled_.cancel();
        watchdog_.reset();
        ShellTest::TearDown();
    }

    // Looks the hub up anew at each call, because it is unloaded and loaded again between uses. It
    // must be loaded, as the result is dereferenced unchecked.
    static frmOptions& hub() { return *kit::Forms::find<frmOptions>(); }

    // Runs `action` once, inside whatever wait is running then, as soon as `ready` holds.
    void when(std::function<bool()> ready, std::function<void()> action) {
        scheduled_.when(std::move(ready), std::move(action));
    }

    // Opens every screen of the hub in turn and closes it; each time the hub is hidden
    // while the screen is up and shown again afterwards.
    static void visitEveryScreen() {
        for (const Screen& s : screens()) {
            SCOPED_TRACE(std::string(s.form) + " " + s.close);
            hub().button(QString::fromLatin1(s.button)).click();
            kit::Form* screen = form(QString::fromLatin1(s.form));
            // A failed ASSERT leaves only this function; the calling test carries on with its own
            // checks.
            ASSERT_NE(screen, nullptr);
            EXPECT_TRUE(screen->visible());
            EXPECT_TRUE(centred(*screen));
            EXPECT_FALSE(hub().visible());
            screen->button(QString::fromLatin1(s.close)).click();
            // Searched by name again instead of through `screen`, which may no longer point to a
            // live form once the closing click has unloaded it.
            EXPECT_EQ(form(QString::fromLatin1(s.form)), nullptr);
            EXPECT_TRUE(hub().visible());
        }
    }

    testenv::WhenReady scheduled_;
    std::unique_ptr<testenv::Watchdog> watchdog_;
};

TEST_F(OptionsHubTest, FromTheMenuEveryScreenReturnsToTheHubAndReturnGoesBackToTheMenu) {
    kit::Form& menu = startProgram();
    menu.button(QStringLiteral("cmdOptions")).click();
    ASSERT_NE(kit::Forms::find<frmOptions>(), nullptr);
    EXPECT_TRUE(hub().visible());
    EXPECT_TRUE(centred(hub()));
    EXPECT_EQ(hub().width(), 5490);
    EXPECT_EQ(hub().height(), 9015);
    EXPECT_FALSE(menu.enabled());

    visitEveryScreen();

    hub().button(QStringLiteral("cmdDone")).click();
    // Lets queued events be handled before the checks below, since a window gains focus through
    // events and not at the moment of the call.
    kit::Wait::pumpPending();
    EXPECT_EQ(kit::Forms::find<frmOptions>(), nullptr);
    EXPECT_TRUE(menu.visible());
    EXPECT_TRUE(menu.enabled());
    EXPECT_TRUE(menu.hasFocus());
    EXPECT_FALSE(G.MenuFromStart);
}

TEST_F(OptionsHubTest, FromARunningGameEveryScreenReturnsToTheHubAndReturnResumesTheGame) {
    fakegame::Options opts;
    // Two darts are the least that show the game continuing: one thrown right after the visit to
    // the hub, one at the prompt that follows.
    opts.darts = 2;
    // The first scheduled action clicks a button on the menu bar, so the bar has to be up as soon
    // as the scoreboard is.
    opts.onScoreboardUp = [] { kit::Forms::get<frmMenuBar>().show(); };
    fakegame::install(0, opts);
    kit::Form& menu = startProgram();
    const int key = fakegame::prepareBoardKeys();
    menu.button(QStringLiteral("cmd01Game")).click();
    auto* setup = kit::Forms::find<fakegame::frmGamesFake>();
    ASSERT_NE(setup, nullptr);

    // True only when a throw can be taken: the game is waiting, and the key trap is visible,
    // focused and not covered by the key check. Focus matters because tap() names no target form.
    auto promptUp = [] {
        auto* trap = kit::Forms::find<frmKeyTrap>();
        auto* check = kit::Forms::find<frmKeyCheck>();
        return fakegame::log().waiting && trap && trap->visible() && trap->hasFocus() &&
               !(check && check->visible());
    };
    bool visited = false;
    // Both actions are registered before play starts, because CmdPlay_Click below returns only
    // when the game is over. This one runs at the first dart, from inside the game's own wait.
    when([&] { return promptUp() && G.DartNumber == 1; },
         [&] {
             kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdOptions")).click();
             ASSERT_NE(kit::Forms::find<frmOptions>(), nullptr);
             EXPECT_TRUE(hub().visible());
             EXPECT_FALSE(G.MenuFromStart);
             EXPECT_FALSE(G.DisplayForm.find()->enabled());
             // The trap is hidden but still loaded while the hub is up; the lookup must not give
             // null here.
             EXPECT_FALSE(kit::Forms::find<frmKeyTrap>()->visible());

             visitEveryScreen();

             hub().button(QStringLiteral("cmdDone")).click();
             kit::Wait::pumpPending();
             EXPECT_EQ(kit::Forms::find<frmOptions>(), nullptr);
             EXPECT_TRUE(G.DisplayForm.find()->enabled());
             EXPECT_TRUE(kit::Forms::find<frmMenuBar>()->visible());
             EXPECT_FALSE(menu.visible());  // a game does not go back to the menu
             visited = true;
             // The game goes on where it was: the throw prompt takes the next dart.
             EXPECT_TRUE(promptUp());
             testenv::TestBoard::tap(key);
         });
    // Waits for `visited` as well as dart 2, so this tap can only follow the trip through the hub
    // and the first throw.
    when([&] { return visited && promptUp() && G.DartNumber == 2; },
         [key] { testenv::TestBoard::tap(key); });
    setup->CmdPlay_Click();

    EXPECT_TRUE(visited);
    // Equals opts.darts: the detour through the hub neither lost a throw nor added one.
    EXPECT_EQ(fakegame::log().dartsThrown, 2);
    EXPECT_EQ(fakegame::log().completed, 1);
}

// A hub opened during a game whose scoreboard has gone meanwhile (the game-over box
// behind it led back to the set-up form) returns to what is left, not into a game.
TEST_F(OptionsHubTest, ReturnWithNoGameLeftShowsTheSetUpForm) {
    fakegame::install(0);
    kit::Form& menu = startProgram();
    menu.button(QStringLiteral("cmd01Game")).click();
    auto* setup = kit::Forms::find<fakegame::frmGamesFake>();
    ASSERT_NE(setup, nullptr);
    setup->hide();
    // The same value an open hub sees during a running game, so the hub takes the way back to a
    // game although no scoreboard is shown.
    G.MenuFromStart = false;
    LoadRegisteredForm(QStringLiteral("frmOptions"));

    hub().button(QStringLiteral("cmdDone")).click();
    EXPECT_EQ(kit::Forms::find<frmOptions>(), nullptr);
    EXPECT_TRUE(setup->visible());
    EXPECT_FALSE(menu.visible());
    // No throw prompt may come up, as there is no game to take a dart.
    EXPECT_EQ(kit::Forms::find<frmKeyTrap>(), nullptr);
}

TEST_F(OptionsHubTest, ModelButtonStoresTheModelAndReadsTheKeyFilesAgain) {
    kit::Form& menu = startProgram();
    // The first two cases expect this model to survive, so the test depends on starting with it.
    ASSERT_EQ(G.BoardModel, QStringLiteral("QMX4702"));
    menu.button(QStringLiteral("cmdOptions")).click();
    // An edited key file is read again whatever the dialog's answer.
    QByteArray keys = readBytes(QStringLiteral("keyfiles/RZT6C194.txt"));
    // Swaps everything before the first newline for 250 and leaves the newline, so the number of
    // lines stays the same. The first line feeds entry 1 of the key map, not entry 0.
    keys.replace(0, keys.indexOf('\n'), " 250");
    writeBytes(QStringLiteral("keyfiles/RZT6C194.txt"), keys);
    // Start-up read the old file, so a 250 seen later can only come from a new read.
    ASSERT_NE(G.KeyMapRZT6C194[1], 250);

    struct Case {
        QByteArray fileBefore;  // model.txt before the click; empty: as it is
        const char* typed;
        const char* button;
        QByteArray file;  // model.txt afterwards
        const char* model;
    };
    const QByteArray installed = readBytes(QStringLiteral("game/model.txt"));
    // The same model chosen again still rewrites the file.
    // Only one of the four models is stored: another text keeps the dialog open.
    for (const Case& c : {Case{{}, "rzt6c194", "cmdOK", installed, "QMX4702"},
                          Case{{}, "RZT6C194", "cmdCancel", installed, "QMX4702"},
                          Case{{}, "RZT6C194", "cmdOK", "RZT6C194\r\n", "RZT6C194"},
                          Case{"RZT6C194", "RZT6C194", "cmdOK", "RZT6C194\r\n", "RZT6C194"}}) {
        SCOPED_TRACE(std::string(c.button) + " " + c.fileBefore.toStdString());
        // The last case writes the model without a line end; finding "\r\n" after it later proves
        // that the file was written again.
        if (!c.fileBefore.isEmpty()) writeBytes(QStringLiteral("game/model.txt"), c.fileBefore);
        // Cleared in every round, so an earlier round's 250 cannot pass for a fresh read.
        G.KeyMapRZT6C194[1] = 0;
        bool hubHidden = false;
        // Has to exist before the click on cmdModel, because the dialog is answered while that
        // click is still running.
        fakegame::FormAnswerer answer(QStringLiteral("frmModelSelect"), [&](kit::Form& f) {
            hubHidden = !hub().visible();
            f.comboBox(QStringLiteral("cmbModel")).setText(QString::fromLatin1(c.typed));
            f.button(QString::fromLatin1(c.button)).click();
            // A valid model means either button has closed the dialog, so `f` is not touched
            // again. Lower-case "rzt6c194" is not a model: OK leaves the dialog open, and CANCEL
            // has to end it.
            if (IsBoardModel(QString::fromLatin1(c.typed))) return;
            EXPECT_TRUE(f.isLoaded());
            EXPECT_FALSE(G.ModelDialogDone);
            f.button(QStringLiteral("cmdCancel")).click();
        });
        hub().button(QStringLiteral("cmdModel")).click();
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_TRUE(hubHidden);
        EXPECT_TRUE(hub().visible());
        EXPECT_EQ(kit::Forms::find<frmModelSelect>(), nullptr);
        EXPECT_EQ(readBytes(QStringLiteral("game/model.txt")), c.file);
        EXPECT_EQ(G.BoardModel, QString::fromLatin1(c.model));
        EXPECT_EQ(G.KeyMapRZT6C194[1], 250);
        EXPECT_EQ(G.KeyMapRZT6C194[0], kKeyOffBoard);
    }
}

TEST_F(OptionsHubTest, ModelDialogOverADamagedKeyFileStopsNamingIt) {
    kit::Form& menu = startProgram();
    menu.button(QStringLiteral("cmdOptions")).click();
    // Damaged only after start-up, which loads the key files too. Two numbers followed by END make
    // the file too short.
    writeBytes(QStringLiteral("keyfiles/QMX4702A.txt"), "65\r\n66\r\nEND\r\n");
    fakegame::FormAnswerer answer(QStringLiteral("frmModelSelect"), [](kit::Form& f) {
        f.button(QStringLiteral("cmdCancel")).click();
    });
    try {
        hub().button(QStringLiteral("cmdModel")).click();
        // Reached only if the click returns normally, which means the damage went unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const testenv::FatalFileError& e) {
        EXPECT_TRUE(e.path.endsWith("keyfiles/QMX4702A.txt")) << e.path.toStdString();
    }
    // The dialog did come up and was answered; the error does not take its place.
    EXPECT_EQ(answer.answered(), 1);
}

TEST_F(OptionsHubTest, StatisticsOpensTheStatisticsScreenOnceThereIsOne) {
    kit::Form& menu = startProgram();
    menu.button(QStringLiteral("cmdOptions")).click();
    hub().button(QStringLiteral("cmdStatistics")).click();
    EXPECT_TRUE(hub().visible());

    RegisterForm<frmStatisticsStandIn>();
    hub().button(QStringLiteral("cmdStatistics")).click();
    ASSERT_NE(kit::Forms::find<frmStatisticsStandIn>(), nullptr);
    EXPECT_FALSE(frmStatisticsStandIn::hubVisibleAtLoad);
    EXPECT_FALSE(hub().visible());
}

}  // namespace
