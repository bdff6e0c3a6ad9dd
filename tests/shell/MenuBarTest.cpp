// The in-game menu bar against a small game double: one player whose loop waits for darts
// through the real prompts and, between darts, in one of the game waits (a pause behind
// "REMOVE DARTS", an animation's tick wait, a special key wait).
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <vector>

#include "core/DartWait.h"
#include "core/Dialogs.h"
#include "core/GameState.h"
#include "core/KeyMaps.h"
#include "core/PromptForms.h"
#include "core/Statistics.h"
#include "core/Timing.h"
#include "platform/Kit.h"
#include "shell/DialogForms.h"
#include "shell/GameForms.h"
#include "shell/GameOver.h"
#include "shell/GameRegistry.h"
#include "shell/HelpForm.h"
#include "shell/MenuBar.h"
#include "support/CoreTest.h"
#include "support/LoopActions.h"
#include "support/TestBoard.h"

namespace {

// -- forms of the games that the bar knows only by name ------------------------------------

template <const char* Name>
class NamedForm : public kit::Form {
public:
    static constexpr const char* kName = Name;
    NamedForm() : Form(QString::fromLatin1(Name)) {
        setBorderStyle(kit::BorderStyle::None);
        setShowInTaskbar(false);
        move(0, 0, 1500, 1500);
    }
};
constexpr char kGoalPost[] = "frmGoalPost";
constexpr char kRef[] = "frmRef";
constexpr char kPictures[] = "frmPictures";
constexpr char kCompHit[] = "frmCompHit";
constexpr char kOptions[] = "frmOptions";

class GameCounter : public kit::Form {
public:
    static constexpr const char* kName = "frmGameCnt";
    GameCounter() : Form(QString::fromLatin1(kName)) {
        setBorderStyle(kit::BorderStyle::None);
        setShowInTaskbar(false);
        move(0, 0, 3000, 1500);
        for (int side = 1; side <= 2; ++side) {
            addLabel(QStringLiteral("labSetWin"), side).text(QStringLiteral("2"));
            addLabel(QStringLiteral("labLegWin"), side).text(QStringLiteral("1"));
        }
    }
};

// -- the game double ------------------------------------------------------------------------

enum class Between { Nothing, Pause, TickWait, KeyWait };

struct Script {
    int darts = 2;
    Between between = Between::Nothing;
    bool counter = false;  // the '01 game counter window
};
struct Log {
    int plays = 0, completed = 0, abandoned = 0;
    int darts = 0;         // darts the loop got
    int afterBetween = 0;  // waits between darts that returned into the loop
    bool inBetween = false;
};
Script g_script;
Log g_log;

class frmDisplayDouble : public kit::Form {
public:
    static constexpr const char* kName = "frmDisplayDouble";
    frmDisplayDouble() : Form(QString::fromLatin1(kName)) {
        setBorderStyle(kit::BorderStyle::None);
        setShowInTaskbar(false);
        setBackColor(0x000000);
        move(0, 0, 15225, 9000);
        addShape(QStringLiteral("bdrKeyTrap"));
        kit::Timer& t = addTimer(QStringLiteral("tmrFlash100"));
        t.setInterval(100);
        t.setEnabled(false);
        t.onTimer = [] { G.FlashTick = true; };
    }
    void Form_Load() override { setPosition(G.GameAreaLeft, G.GameAreaTop); }
    // The contract: the bar up, the focus to the game-over box or to the throw prompt.
    void Form_Activate() override {
        kit::Forms::get<frmMenuBar>().show();
        if (G.GameCountOn)
            if (kit::Form* counter = kit::Forms::find<GameCounter>()) counter->show();
        if (G.GameOverShowing) {
            if (kit::Form* over = kit::Forms::find(QStringLiteral("frmGameOver"))) over->setFocus();
            return;
        }
        frmKeyTrap& trap = kit::Forms::get<frmKeyTrap>();
        trap.show();
        trap.setFocus();
    }
};

void BetweenDarts(Between kind) {
    g_log.inBetween = true;
    switch (kind) {
        case Between::Nothing:
            break;
        case Between::Pause:
            ShowRemoveDarts(true);
            Pause(3);
            ShowRemoveDarts(false);
            break;
        case Between::TickWait: {
            // An animation: steps paced by the scoreboard's 100 ms timer.
            G.DisplayForm.get().timer(QStringLiteral("tmrFlash100")).setEnabled(true);
            for (int step = 0; step < 40; ++step) {
                G.FlashTick = false;
                kit::Wait::gameWaitUntil([] { return G.FlashTick; });
            }
            G.DisplayForm.get().timer(QStringLiteral("tmrFlash100")).setEnabled(false);
            break;
        }
        case Between::KeyWait:
            // A special key wait (as the fourth-down box): any key code ends it.
            G.DartInput.KeyCode = 0;
            kit::Wait::gameWaitUntil([] { return G.DartInput.KeyCode != 0; });
            break;
    }
    g_log.inBetween = false;
    ++g_log.afterBetween;
}

void PlayDouble() {
    G.DisplayForm.get().show();
    kit::Forms::get<frmMenuBar>().show();
    kit::Forms::get<frmKeyTrap>();
    kit::Forms::get<frmRemove>();
    kit::Forms::get<frmKeyCheck>();
    if (g_script.counter) kit::Forms::get<GameCounter>().show();
    kit::Forms::get<NamedForm<kGoalPost>>().show();
    kit::Forms::get<NamedForm<kRef>>().show();
    kit::Forms::get<NamedForm<kPictures>>().show();
    kit::Forms::get<NamedForm<kCompHit>>().show();

    G.NumPlayers = 1;
    G.CurrentPlayer = 1;
    G.PlayerName[1] = QStringLiteral("ALICE");
    G.RoundNumber = 1;
    for (int dart = 1; dart <= g_script.darts; ++dart) {
        G.DartNumber = int16(dart);
        WaitForDart();
        if (G.DartInput.KeyCode == kKeyAbort) return;
        ++g_log.darts;
        AddStat(1, 2, 1, true);
        if (dart < g_script.darts) BetweenDarts(g_script.between);
    }
    AddStat(1, 0, 1, true);
    SavePlayerStats(1);
    frmGameOver& over = kit::Forms::get<frmGameOver>();
    over.show();
    over.setFocus();
}

class frmGamesDouble : public GameSetupForm {
public:
    static constexpr const char* kName = "frmGamesDouble";
    frmGamesDouble() : GameSetupForm(QString::fromLatin1(kName)) {
        setBorderStyle(kit::BorderStyle::None);
        move(0, 0, 6690, 8115);
    }
    void Form_Load() override { show(); }
    void CmdPlay_Click() override {
        ++g_log.plays;
        hide();
        if (RunGameLoop(PlayDouble))
            ++g_log.completed;
        else
            ++g_log.abandoned;
    }
    void cmdReturn_Click() override { unload(); }
};

kit::Form* form(const char* name) {
    return kit::Forms::find(QString::fromLatin1(name));
}

// Every file of the program folder (the linked pictures and sounds left out).
QMap<QString, QByteArray> folderFiles(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileInfo().isFile()) continue;
        QFile f(path);
        files[path] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }
    return files;
}

class MenuBarTest : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        g_script = Script{};
        g_log = Log{};
        G.GameId = QStringLiteral("01");
        G.GameAreaLeft = 1500;
        G.GameAreaTop = 500;
        G.PromptWidth = 5025;
        G.PromptHeight = 675;
        G.PromptLeft = G.GameAreaLeft + 5100;
        G.PromptTop = G.GameAreaTop + 6600;
        G.GameOverLeft = G.GameAreaLeft + 3615;
        G.GameOverTop = 1485;
        G.RemoveDartsDelay = 3;
        G.DisplayForm = kit::formType<frmDisplayDouble>();
        G.SetupForm = kit::formType<frmGamesDouble>();
        G.BoardModel = QStringLiteral("QMX4702");
        LoadKeyFiles();
        dartKey_ = G.KeyMapQMX4702[1];
        G.PlayerList[0] = QStringLiteral("ALICE");
        G.StatsSeason = QStringLiteral("2026");

        setConfirmDialog([this] {
            ++asked_;
            question_ = G.ConfirmQuestion;
            detail_ = G.ConfirmDetail;
            if (duringConfirm_) duringConfirm_();
            G.DialogResult = answer_;
        });
        // A test whose script never fires must fail, not hang.
        watchdog_ = std::make_unique<testenv::Watchdog>(20000, [] {
            ADD_FAILURE() << "the game was still waiting after 20 s";
            G.DialogClosed = true;
        });
        kit::Forms::get<frmGamesDouble>();
        before_ = folderFiles(folder());
    }
    void TearDown() override {
        scheduled_.cancel();
        watchdog_.reset();
        setConfirmDialog({});
        ClearRegistrations();
        CoreTest::TearDown();
    }

    frmGamesDouble& setup() { return kit::Forms::get<frmGamesDouble>(); }
    frmMenuBar& bar() { return *kit::Forms::find<frmMenuBar>(); }

    // Runs `action` once, inside whatever wait is running then, as soon as `ready` holds.
    void when(std::function<bool()> ready, std::function<void()> action) {
        scheduled_.when(std::move(ready), std::move(action));
    }

    // "THROW DART" is up and focused for the dart `dart`.
    static bool promptUp(int dart) {
        kit::Form* trap = form("frmKeyTrap");
        kit::Form* check = form("frmKeyCheck");
        return G.DartNumber == dart && trap && trap->visible() && trap->hasFocus() &&
               !(check && check->visible());
    }
    void throwDart() { testenv::TestBoard::tap(dartKey_); }
    void throwDartAt(int dart) {
        when([dart] { return promptUp(dart); }, [this] { throwDart(); });
    }

    void expectGameFormsGone() {
        for (const char* name : {"frmKeyTrap", "frmRemove", "frmKeyCheck", "frmGameOver",
                                 "frmCompHit", "frmDisplayDouble", "frmMenuBar", "frmGoalPost",
                                 "frmRef", "frmGameCnt", "frmPictures"})
            EXPECT_EQ(nullptr, form(name)) << name << " is still loaded";
        EXPECT_TRUE(setup().visible());
        EXPECT_TRUE(setup().enabled());
        EXPECT_TRUE(G.RestoreLastPlayers);
        EXPECT_FALSE(G.GameOverShowing);
        EXPECT_FALSE(kit::Wait::abandoned());
    }
    void expectFilesUnchanged() {
        const QMap<QString, QByteArray> after = folderFiles(folder());
        EXPECT_EQ(before_.keys(), after.keys());
        for (auto it = before_.begin(); it != before_.end(); ++it)
            EXPECT_EQ(it.value(), after.value(it.key())) << qPrintable(it.key());
    }

    int dartKey_ = 0;
    bool answer_ = false;
    int asked_ = 0;
    QString question_, detail_;
    std::function<void()> duringConfirm_;
    QMap<QString, QByteArray> before_;
    testenv::WhenReady scheduled_;
    std::unique_ptr<testenv::Watchdog> watchdog_;
};

TEST_F(MenuBarTest, RefusedBackToGamesResumesTheGameExactlyWhereItWas) {
    g_script.darts = 2;
    g_script.counter = true;
    G.GameCountOn = true;
    const char* const held[] = {"frmDisplayDouble", "frmKeyTrap", "frmRemove", "frmGameCnt",
                                "frmMenuBar"};
    duringConfirm_ = [&] {
        for (const char* name : held) EXPECT_FALSE(form(name)->enabled()) << name;
        // The board's keys go nowhere while the question is up.
        throwDart();
        EXPECT_EQ(0, G.DartInput.KeyCode);
    };
    when([] { return promptUp(1); },
         [&] {
             bar().button(QStringLiteral("cmdBackGames")).click();
             kit::Wait::pumpPending();
             for (const char* name : held) EXPECT_TRUE(form(name)->enabled()) << name;
             EXPECT_TRUE(form("frmKeyTrap")->visible());
             EXPECT_TRUE(form("frmKeyTrap")->hasFocus());
             EXPECT_EQ(1, G.DartNumber);
             EXPECT_EQ(0, G.DartInput.KeyCode);
             throwDart();
         });
    throwDartAt(2);
    setup().CmdPlay_Click();

    EXPECT_EQ(1, asked_);
    EXPECT_EQ(QStringLiteral("Return to 01 Menu?"), question_);
    EXPECT_EQ(QStringLiteral("(This game will End)"), detail_);
    EXPECT_EQ(2, g_log.darts);
    EXPECT_EQ(1, g_log.completed);
    EXPECT_TRUE(G.GameOverShowing);
}

// Leaving the game from each kind of wait ends it there: the dart wait through its abort
// code, the others through the sticky abandoned state, with nothing of the game touching
// the forms the bar has unloaded and no statistics saved.
TEST_F(MenuBarTest, ConfirmedBackToGamesEndsTheGameFromAnyWait) {
    struct Case {
        const char* name;
        Between between;
    };
    for (const Case& c :
         {Case{"dart wait", Between::Nothing}, Case{"pause", Between::Pause},
          Case{"tick wait", Between::TickWait}, Case{"special key wait", Between::KeyWait}}) {
        SCOPED_TRACE(c.name);
        g_script = Script{};
        g_script.darts = 3;
        g_script.between = c.between;
        g_log = Log{};
        answer_ = true;
        G.GameCountOn = false;

        throwDartAt(1);
        const bool inDartWait = c.between == Between::Nothing;
        when([inDartWait] { return inDartWait ? promptUp(2) : g_log.inBetween; },
             [&] { bar().button(QStringLiteral("cmdBackGames")).click(); });
        setup().CmdPlay_Click();
        kit::Wait::pumpPending();  // the unloaded forms are deleted now

        EXPECT_EQ(1, g_log.abandoned);
        EXPECT_EQ(0, g_log.completed);
        EXPECT_EQ(1, g_log.darts);
        EXPECT_EQ(inDartWait ? 1 : 0, g_log.afterBetween);
        EXPECT_EQ(kKeyAbort, G.DartInput.KeyCode);
        expectGameFormsGone();
        expectFilesUnchanged();
    }
}

TEST_F(MenuBarTest, BackToGamesUnderTheGameOverBoxLetsTheNextGamePlayNormally) {
    g_script.darts = 1;
    throwDartAt(1);
    setup().CmdPlay_Click();
    ASSERT_EQ(1, g_log.completed);
    ASSERT_TRUE(G.GameOverShowing);

    answer_ = true;
    bar().button(QStringLiteral("cmdBackGames")).click();
    kit::Wait::pumpPending();
    expectGameFormsGone();

    // The next game waits for its dart at a focused throw prompt, not at a game-over box.
    throwDartAt(1);
    setup().CmdPlay_Click();
    EXPECT_EQ(2, g_log.completed);
    EXPECT_EQ(0, g_log.abandoned);
    EXPECT_EQ(2, g_log.darts);
}

// Quit ends the program at once from inside the game's pause (the test's quit throws out
// of every wait instead), and nothing is saved.
TEST_F(MenuBarTest, QuitEndsTheProgramFromInsideAWaitSavingNothing) {
    g_script.darts = 2;
    g_script.between = Between::Pause;
    answer_ = true;
    throwDartAt(1);
    when([] { return g_log.inBetween; },
         [&] {
             bar().button(QStringLiteral("cmdQuit")).click();
             ADD_FAILURE() << "the program went on after quit";
         });
    EXPECT_THROW(setup().CmdPlay_Click(), testenv::ProgramQuit);
    EXPECT_EQ(QStringLiteral("Quit Dartboard Games?"), question_);
    EXPECT_EQ(QString(), detail_);
    EXPECT_EQ(0, g_log.afterBetween);
    expectFilesUnchanged();
}

TEST_F(MenuBarTest, RefusedQuitGoesOnWithTheGame) {
    g_script.darts = 2;
    answer_ = false;
    when([] { return promptUp(1); },
         [&] {
             bar().button(QStringLiteral("cmdQuit")).click();
             throwDart();
         });
    throwDartAt(2);
    setup().CmdPlay_Click();
    EXPECT_EQ(1, asked_);
    EXPECT_EQ(1, g_log.completed);
    EXPECT_EQ(2, g_log.darts);
}

TEST_F(MenuBarTest, CounterResetClearsLegsAndSetsAndTheGameGoesOn) {
    g_script.darts = 1;
    g_script.counter = true;
    G.GameCountOn = true;
    G.SetsWon[1] = 1;
    G.SetsWon[2] = 2;
    G.LegsWon[1] = 2;
    G.LegsWon[2] = 1;
    when([] { return promptUp(1); },
         [&] {
             ASSERT_TRUE(bar().button(QStringLiteral("cmdResetCnt")).visible());
             bar().button(QStringLiteral("cmdResetCnt")).click();
             EXPECT_EQ(0, asked_);  // no question
             for (int side = 1; side <= 2; ++side) {
                 EXPECT_EQ(0, G.SetsWon[side]);
                 EXPECT_EQ(0, G.LegsWon[side]);
                 EXPECT_EQ(QStringLiteral("0"),
                           form("frmGameCnt")->label(QStringLiteral("labSetWin"), side).caption());
                 EXPECT_EQ(QStringLiteral("0"),
                           form("frmGameCnt")->label(QStringLiteral("labLegWin"), side).caption());
             }
             kit::Wait::pumpPending();
             EXPECT_TRUE(form("frmKeyTrap")->hasFocus());
             EXPECT_TRUE(form("frmGameCnt")->enabled());
             throwDart();
         });
    setup().CmdPlay_Click();
    EXPECT_EQ(1, g_log.completed);
}

TEST_F(MenuBarTest, ResetButtonIsThereOnlyWhileTheGameCounterIsOn) {
    for (bool on : {false, true}) {
        G.GameCountOn = on;
        frmMenuBar& menu = kit::Forms::get<frmMenuBar>();
        EXPECT_EQ(on, menu.button(QStringLiteral("cmdResetCnt")).visible());
        EXPECT_DOUBLE_EQ(G.GameAreaTop - 450, menu.top());
        EXPECT_DOUBLE_EQ(G.GameAreaLeft, menu.left());
        menu.unload();
    }
}

// The real confirmation box counts losing the focus as "no". Asked during the stuck-panel
// check, whose tick brings up the throw prompt with the focus, and with the scoreboard
// activated late by the window system (its Form_Activate focuses the prompt), it must
// still take the answer the player gives.
TEST_F(MenuBarTest, NothingOfTheGameTakesTheFocusFromTheConfirmationBox) {
    InstallDialogHooks();
    g_script.darts = 2;
    bool answered = false;
    when(
        [] {
            kit::Form* check = form("frmKeyCheck");
            return G.DartNumber == 1 && check && check->visible();
        },
        [&] {
            when([] { return form("frmConfirm") && form("frmConfirm")->visible(); },
                 [&] {
                     // No timer of the game runs while the box is up: the check's tick
                     // never comes to bring up the prompt.
                     for (kit::Form* f : kit::Forms::loaded()) {
                         if (f == form("frmConfirm")) continue;
                         for (kit::Control* c : f->controls()) {
                             if (c->kind() != kit::Kind::Timer) continue;
                             EXPECT_FALSE(static_cast<kit::Timer*>(c)->running())
                                 << f->formName().toStdString() << "." << c->name().toStdString();
                         }
                     }
                     QEvent activate(QEvent::WindowActivate);
                     QCoreApplication::sendEvent(G.DisplayForm.find()->window(), &activate);
                     kit::Wait::pumpPending();
                     EXPECT_FALSE(G.DialogClosed);
                     EXPECT_FALSE(form("frmKeyTrap")->visible());
                     answered = true;
                     form("frmConfirm")->button(QStringLiteral("cmdOk")).click();
                 });
            bar().button(QStringLiteral("cmdBackGames")).click();
        });
    setup().CmdPlay_Click();
    EXPECT_TRUE(answered);
    EXPECT_EQ(1, g_log.abandoned);
    EXPECT_EQ(0, g_log.darts);
}

TEST_F(MenuBarTest, HelpFromTheBarSuspendsTheGameAndItsBackResumesIt) {
    g_script.darts = 1;
    g_script.counter = true;
    G.GameCountOn = true;
    G.GameId = QStringLiteral("Cricket");
    G.MenuFromStart = true;  // left over from a "?" box
    G.HelpFromSetup = true;  // left over from a set-up form's help
    when([] { return promptUp(1); },
         [&] {
             bar().button(QStringLiteral("cmdHelp")).click();
             frmHelp* help = kit::Forms::find<frmHelp>();
             ASSERT_NE(nullptr, help);
             EXPECT_TRUE(help->visible());
             EXPECT_EQ(QStringLiteral("Cricket"), G.HelpTopic);
             EXPECT_EQ(QStringLiteral("PAGE 1 OF 2"),
                       help->label(QStringLiteral("labPage")).caption());
             EXPECT_FALSE(form("frmKeyTrap")->visible());
             EXPECT_FALSE(form("frmDisplayDouble")->enabled());
             EXPECT_FALSE(form("frmMenuBar")->visible());
             EXPECT_FALSE(form("frmGoalPost")->visible());
             EXPECT_FALSE(form("frmRef")->visible());
             EXPECT_FALSE(form("frmGameCnt")->enabled());

             help->cmdBack_Click();
             kit::Wait::pumpPending();
             EXPECT_EQ(nullptr, kit::Forms::find<frmHelp>());
             EXPECT_TRUE(form("frmDisplayDouble")->enabled());
             EXPECT_TRUE(form("frmMenuBar")->visible());
             EXPECT_TRUE(form("frmGameCnt")->enabled());
             EXPECT_TRUE(form("frmKeyTrap")->visible());
             EXPECT_TRUE(form("frmKeyTrap")->hasFocus());
             throwDart();
         });
    setup().CmdPlay_Click();
    EXPECT_EQ(1, g_log.completed);

    // Under the game-over box, help's back gives the focus to the box, not to a prompt.
    bar().button(QStringLiteral("cmdHelp")).click();
    kit::Forms::find<frmHelp>()->cmdBack_Click();
    kit::Wait::pumpPending();
    EXPECT_TRUE(form("frmGameOver")->hasFocus());
    EXPECT_FALSE(form("frmKeyTrap")->visible());
}

TEST_F(MenuBarTest, BehindHelpThePausingGameStandsStillUntilHelpCloses) {
    // Help opened during the pause between two darts: the pause runs out behind help, but
    // the game goes on (the stuck-panel check, then "THROW DART") only after help's back.
    g_script.darts = 2;
    g_script.between = Between::Pause;
    double helpOpenedAt = 0;
    when([] { return g_log.inBetween; },
         [&] {
             bar().button(QStringLiteral("cmdHelp")).click();
             helpOpenedAt = kit::Clock::now();
         });
    when([&] { return helpOpenedAt > 0 && kit::Clock::now() - helpOpenedAt > 6.0; },
         [&] {
             EXPECT_TRUE(g_log.inBetween);  // twice the game's pause has gone by
             EXPECT_FALSE(form("frmKeyTrap")->visible());
             kit::Forms::find<frmHelp>()->cmdBack_Click();
         });
    when([] { return promptUp(2); }, [&] { throwDart(); });
    when([] { return promptUp(1); }, [&] { throwDart(); });
    setup().CmdPlay_Click();
    EXPECT_EQ(1, g_log.completed);
    EXPECT_EQ(2, g_log.darts);
}

TEST_F(MenuBarTest, OptionsOpenTheRegisteredHubOverTheSuspendedGame) {
    g_script.darts = 1;
    G.MenuFromStart = true;
    when([] { return promptUp(1); },
         [&] {
             // No hub in this build: the button does nothing.
             bar().button(QStringLiteral("cmdOptions")).click();
             EXPECT_TRUE(form("frmKeyTrap")->visible());
             EXPECT_TRUE(form("frmDisplayDouble")->enabled());

             RegisterForm<NamedForm<kOptions>>();
             bar().button(QStringLiteral("cmdOptions")).click();
             EXPECT_NE(nullptr, form("frmOptions"));
             EXPECT_FALSE(G.MenuFromStart);
             EXPECT_FALSE(form("frmKeyTrap")->visible());
             EXPECT_FALSE(form("frmDisplayDouble")->enabled());
             EXPECT_FALSE(form("frmMenuBar")->visible());

             // What the hub's RETURN does.
             ResumeSuspendedGame();
             kit::Forms::unload(form("frmOptions"));
             kit::Wait::pumpPending();
             EXPECT_TRUE(form("frmDisplayDouble")->enabled());
             EXPECT_TRUE(form("frmKeyTrap")->hasFocus());
             throwDart();
         });
    setup().CmdPlay_Click();
    EXPECT_EQ(1, g_log.completed);
}

// Holds back the activation of a window, as X11 does for a window that is not mapped yet,
// and delivers it when asked: after the activations asked for later.
class LateActivation : public QObject {
public:
    explicit LateActivation(QWidget* window) : window_(window) {
        window_->installEventFilter(this);
    }
    void deliver() {
        window_->removeEventFilter(this);
        window_->activateWindow();
    }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return event->type() == QEvent::WindowActivate;
    }

private:
    QWidget* window_;
};

// Every way back into the game (help's BACK, the options hub's RETURN, a refused question)
// shows the bar before it focuses the prompt; the bar's activation arriving last must not
// take the darts.
TEST_F(MenuBarTest, ALateActivationOfTheBarLeavesTheKeysWithTheThrowPrompt) {
    g_script.darts = 1;
    RegisterForm<NamedForm<kOptions>>();
    struct Way {
        const char* name;
        std::function<void()> open, back;
    };
    const std::vector<Way> ways = {
        {"help", [this] { bar().button(QStringLiteral("cmdHelp")).click(); },
         [] { kit::Forms::find<frmHelp>()->cmdBack_Click(); }},
        {"options", [this] { bar().button(QStringLiteral("cmdOptions")).click(); },
         [] {
             ResumeSuspendedGame();
             kit::Forms::unload(form("frmOptions"));
         }},
        {"refused question", [] {},
         [this] {
             answer_ = false;
             bar().button(QStringLiteral("cmdBackGames")).click();
         }},
    };
    when([] { return promptUp(1); },
         [&] {
             for (const Way& way : ways) {
                 SCOPED_TRACE(way.name);
                 way.open();
                 kit::Wait::pumpPending();
                 LateActivation late(bar().window());
                 way.back();
                 kit::Wait::pumpPending();
                 late.deliver();
                 kit::Wait::pumpPending();
                 EXPECT_TRUE(form("frmKeyTrap")->hasFocus());
             }
             throwDart();
         });
    setup().CmdPlay_Click();
    EXPECT_EQ(1, g_log.completed);
    EXPECT_EQ(1, g_log.darts);
}

TEST_F(MenuBarTest, ALogoOrBarClickGivesTheFocusBackToTheGame) {
    g_script.darts = 1;
    when([] { return promptUp(1); },
         [&] {
             for (const char* what : {"logo", "bar"}) {
                 SCOPED_TRACE(what);
                 bar().setFocus();
                 kit::Wait::pumpPending();
                 ASSERT_FALSE(form("frmKeyTrap")->hasFocus());
                 if (QLatin1String(what) == QLatin1String("logo"))
                     bar().image(QStringLiteral("imgLogo")).click();
                 else
                     bar().Form_Click();
                 kit::Wait::pumpPending();
                 EXPECT_TRUE(form("frmKeyTrap")->hasFocus());
             }
             throwDart();
         });
    setup().CmdPlay_Click();
    EXPECT_EQ(1, g_log.completed);

    // Under the game-over box the box gets it.
    bar().image(QStringLiteral("imgLogo")).click();
    kit::Wait::pumpPending();
    EXPECT_TRUE(form("frmGameOver")->hasFocus());
}

}  // namespace
