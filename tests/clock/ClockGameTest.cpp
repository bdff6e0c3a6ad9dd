// Around the Clock: its rules, and whole games through the menu's entry, the set-up form
// and the scoreboard.
#include <gtest/gtest.h>

#include <QPointer>

#include "support/PartyGameTest.h"
#include "games/clock/RulesClock.h"
#include "shell/HelpForm.h"
#include "shell/MenuBar.h"

namespace {

using testenv::BoardRobot;
using namespace party_test;

// Each row gives the state before the dart and the ClockDart expected back. After 20 the target
// jumps to kClockBull, not to 21, and the bull moves it on to 26. The win hangs on the count of
// hits: going from 19 to 20 hits wins nothing, whatever the target.
TEST(ClockRules, EachDartMovesTheTargetOnOneStepWhenItHitsIt) {
    const struct {
        const char* what;
        int target, hits, number;
        ClockDart after;
    } cases[] = {
        {"a hit, whatever its ring", 1, 0, 1, {2, 1, false}},
        {"the next number", 1, 0, 2, {1, 0, false}},
        {"a miss", 1, 0, 0, {1, 0, false}},
        {"19 to 20", 19, 18, 19, {20, 19, false}},
        {"20 to the bull", 20, 19, 20, {kClockBull, 20, false}},
        {"after 20 only a bull counts", kClockBull, 20, 20, {kClockBull, 20, false}},
        {"the bull is the 21st hit and wins", kClockBull, 20, 25, {26, 21, true}},
        {"a hit short of 21 wins nothing", 7, 19, 7, {8, 20, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ClockDart d = ScoreClockDart(c.target, c.hits, c.number);
        EXPECT_EQ(d.target, c.after.target);
        EXPECT_EQ(d.hits, c.after.hits);
        EXPECT_EQ(d.won, c.after.won);
    }
}

TEST(ClockRules, TargetsTextsAndFigures) {
    EXPECT_EQ(ClockTargetText(14), QStringLiteral("14"));
    EXPECT_EQ(ClockTargetText(kClockBull), QStringLiteral("Bull"));
    // The text joins the ring and the number. The bull shows no number, and a code without a known
    // ring, a miss included, reads PROBLEM.
    const struct {
        const char* code;
        int number;
        const char* text;
    } darts[] = {{"S14", 14, "Single  14"},  {"T01", 1, "Triple  1"},  {"D25", 25, "Double Bull"},
                 {"S25", 25, "Single Bull"}, {"M00", 0, "PROBLEM  0"}, {"TOGGLE", 0, "PROBLEM  0"}};
    for (const auto& d : darts)
        EXPECT_EQ(ClockDartText(QString::fromLatin1(d.code), d.number).toStdString(), d.text);
    EXPECT_EQ(ClockHitsPerDartText(3, 1), QStringLiteral("NPD:  1.00"));
    EXPECT_EQ(ClockHitsPerRoundText(3, 1), QStringLiteral("NPR:  3.00"));
    // The arguments are hits and rounds, with three darts to a round: 19 / 21 = 0.90 per dart and
    // 19 / 7 = 2.71 per round.
    EXPECT_EQ(ClockHitsPerDartText(19, 7), QStringLiteral("NPD:  0.90"));
    EXPECT_EQ(ClockHitsPerRoundText(19, 7), QStringLiteral("NPR:  2.71"));
}

class ClockGame : public PartyGameTest {
protected:
    // Opens the set-up form through the menu's button, as a player does. The ASSERT matters
    // because setup() dereferences the form: when it fails here, gtest does not run the test body.
    void SetUp() override {
        PartyGameTest::SetUp();
        // The clock game has to leave this value alone; the first test checks that it is still 1.
        G.GameIndex = 1;  // the last game played was Cricket
        kit::Forms::find<frmGameSelect>()->button(QStringLiteral("cmdClock")).click();
        ASSERT_NE(kit::Forms::find<frmClockGames>(), nullptr);
    }
    static frmClockGames& setup() { return *kit::Forms::find<frmClockGames>(); }
    // Null while no board is open, so a watch that may run earlier has to test it.
    static frmDisplayClock* board() { return kit::Forms::find<frmDisplayClock>(); }
    // Empty while no statistics box is up, which lets a watch poll it until the first figures
    // appear.
    static QString figure(const char* name) {
        frmStats* box = kit::Forms::find<frmStats>();
        return box ? box->label(QString::fromLatin1(name)).caption() : QString();
    }
};

TEST_F(ClockGame, TheMenuEntryOpensTheSetUpAndAScriptedGameRunsToItsWinner) {
    EXPECT_EQ(G.GameId, QStringLiteral("Clock"));
    EXPECT_EQ(G.GameIndex, 1) << "the clock game has no game index of its own";
    EXPECT_FALSE(kit::Forms::find<frmGameSelect>()->visible());
    save(setup(), QStringLiteral("clock_setup"));
    // Changed here so that the end of the test can find the choice kept when the set-up is opened
    // again.
    setup().comboBox(QStringLiteral("cmbGame")).setText(QStringLiteral("Count Down"));
    choosePlayers(setup(), {QStringLiteral("Alice")});

    using namespace party_test::key;
    // Twenty-one hits and one Skip make the 22 presses checked below. Round 2 takes two of them,
    // the treble and the Skip, so 19 hits stand after round 7 and the game ends on the second dart
    // of round 8.
    auto script = BoardRobot::keys({
        single(1),  single(2),  single(3),  // round 1: target 4, 3 hits
        treble(4),  Skip,                   // round 2: a treble moves on one step only
        single(5),  single(6),  single(7),  // rounds 3..7
        doubled(8), single(9),  single(10), single(11), single(12),
        single(13), single(14), single(15), single(16), single(17),
        single(18), single(19), single(20), InnerBull,  // round 8: the bull after 20 wins at once
    });
    QString firstPPD, firstPPR, bullTarget;
    bool bullLit = false;
    BoardRobot robot(script);
    // Set before CmdPlay_Click, because that call plays the game to its end before it returns.
    // What shows only in mid-game has to be caught here.
    robot.watch = [&] {
        // Taken once, from the first box that has a figure, which is round 1's: 3 hits with 3
        // darts.
        if (firstPPD.isEmpty() && !figure("labPPD").isEmpty()) {
            firstPPD = figure("labPPD");
            firstPPR = figure("labPPR");
        }
        // board() is tested first because the watch may run before the board exists. bullTarget
        // doubles as the flag that keeps this to one capture.
        if (board() &&
            board()->label(QStringLiteral("labScore"), 1).caption() == QLatin1String("Bull") &&
            bullTarget.isEmpty()) {
            bullTarget = QStringLiteral("Bull");
            bullLit = board()->shape(QStringLiteral("bdrBull")).visible();
            save(*board(), QStringLiteral("clock_bull"));
        }
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    save(*board(), QStringLiteral("clock_end"));

    EXPECT_TRUE(board()->hasWindowFrame()) << "the clock game's board keeps its control box";
    EXPECT_FALSE(board()->window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(firstPPD, QStringLiteral("NPD:  1.00"));
    EXPECT_EQ(firstPPR, QStringLiteral("NPR:  3.00"));
    EXPECT_EQ(bullTarget, QStringLiteral("Bull"));
    EXPECT_TRUE(bullLit);
    EXPECT_EQ(robot.pressed(), 22);
    EXPECT_EQ(G.ClockHits[1], 21);
    EXPECT_EQ(G.RoundNumber, 8);
    // 19 hits in 7 rounds: the win comes in the middle of round 8, whose two hits do not reach the
    // figures.
    EXPECT_EQ(figure("labPPD"), QStringLiteral("NPD:  0.90")) << "round 7's figures stand";
    EXPECT_EQ(figure("labPPR"), QStringLiteral("NPR:  2.71"));
    EXPECT_EQ(gameOver()->label(QStringLiteral("labPlayer")).caption(), QStringLiteral("Alice"));
    // The label still shows the dart before the winning bull.
    EXPECT_EQ(board()->label(QStringLiteral("labDart")).caption(), QStringLiteral("Single  20"));
    EXPECT_FALSE(hasStatsFile(QStringLiteral("Alice"))) << "the clock game keeps no statistics";
    EXPECT_EQ(played("glimmo.wav"), 1);

    // Continue brings the set-up back as it was; the game type is kept for the next time.
    gameOver()->cmdContinue_Click();
    // Lets queued events run, so that the forms have changed over before they are looked at.
    kit::Wait::pumpPending();
    EXPECT_TRUE(setup().visible());
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("Alice"));
    setup().cmdReturn_Click();
    kit::Wait::pumpPending();
    save(*kit::Forms::find<frmGameSelect>(), QStringLiteral("menu_with_clock"));
    kit::Forms::find<frmGameSelect>()->button(QStringLiteral("cmdClock")).click();
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("Count Down"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbPlayers")).text(), QStringLiteral("1"));
}

TEST_F(ClockGame, ATypedPlayerCountIsKeptWithinOneToEight) {
    kit::Clock::setTimeScale(2000);
    const struct {
        const char* typed;
        int players;
    } cases[] = {{"12", 8}, {"0", 1}, {"3", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // All eight names are computers, so whatever count is accepted, the game plays itself out
        // with no key pressed.
        for (int i = 1; i <= 8; ++i)
            setup().comboBox(QStringLiteral("cmbName"), i).setText(QStringLiteral("COMP9"));
        setup().comboBox(QStringLiteral("cmbPlayers")).setText(QString::fromLatin1(c.typed));
        // Started before the click, which does not return until the game has ended.
        testenv::Watchdog watchdog(60000, [] { ADD_FAILURE() << "the game hung"; });
        setup().CmdPlay_Click();
        ASSERT_FALSE(watchdog.fired());
        ASSERT_NE(gameOver(), nullptr);
        EXPECT_EQ(G.NumPlayers, c.players);
        // All eight frames are looked at, because those beyond the accepted count have to be
        // hidden.
        for (int p = 1; p <= 8; ++p)
            EXPECT_EQ(board()->frame(QStringLiteral("fraPlayer"), p).visible(), p <= c.players);
        // Positions are checked for three players alone: the third frame stands 3340 below the
        // first.
        if (c.players == 3) {
            EXPECT_EQ(board()->frame(QStringLiteral("fraPlayer"), 1).top(), 2280);
            EXPECT_EQ(board()->frame(QStringLiteral("fraPlayer"), 3).top(), 5620);
        }
        gameOver()->cmdContinue_Click();
        kit::Wait::pumpPending();
    }
}

TEST_F(ClockGame, HelpOnTheMenuBarShowsTheRulesAndBackResumesTheGame) {
    choosePlayers(setup(), {QStringLiteral("Alice")});
    // Answers the question asked on leaving with yes, so that cmdBackGames can go through
    // unattended.
    setConfirmDialog([] { G.DialogResult = true; });
    // A hit and a Skip give a prompt at which to open help and a turn's end at which the
    // statistics box comes up.
    BoardRobot robot(BoardRobot::keys({key::single(1), key::Skip}));
    bool helped = false, left = false;
    robot.watch = [&] {
        if (!helped && BoardRobot::promptIsUp()) {
            // Raised before the click, so a watch call made while help is open would not open it
            // again.
            helped = true;
            kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdHelp")).click();
            frmHelp* help = kit::Forms::find<frmHelp>();
            // A failed ASSERT leaves just this lambda, not the test, and the game goes on with its
            // script.
            ASSERT_NE(help, nullptr);
            save(*help, QStringLiteral("clock_help"));
            EXPECT_EQ(help->label(QStringLiteral("labPage")).caption(),
                      QStringLiteral("PAGE 1 OF 1"));
            EXPECT_FALSE(help->picture().isNull()) << "a blank page";
            EXPECT_EQ(help->picture(), help->image(QStringLiteral("imgClock"), 1).picture());
            help->button(QStringLiteral("cmdBack")).click();
        }
        // Waits for the box at the turn's end, which proves that play resumed after help. The game
        // is left there because two keys cannot finish it.
        if (helped && !left && kit::Forms::find<frmStats>()) {
            left = true;
            kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames")).click();
        }
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_TRUE(left);
    EXPECT_EQ(robot.pressed(), 2) << "the game went on after help";
    EXPECT_EQ(G.ClockHits[1], 1);
}

TEST_F(ClockGame, PlayAgainFromTheGameOverBoxStartsTheNextGame) {
    kit::Clock::setTimeScale(2000);
    choosePlayers(setup(), {QStringLiteral("COMP9"), QStringLiteral("COMP5")});
    setup().CmdPlay_Click();
    // A QPointer turns null when its form is destroyed, which is how the wait below tells the old
    // box from the new one.
    QPointer<frmGameOver> first = gameOver();
    ASSERT_NE(first, nullptr);
    first->cmdPlayAgain_Click();
    testenv::Watchdog watchdog(60000, [] { ADD_FAILURE() << "the next game did not end"; });
    // Without first.isNull() the wait could end at once on the first game's box.
    kit::Wait::pumpUntil([&] { return first.isNull() && gameOver() && gameOver()->visible(); });
    ASSERT_FALSE(watchdog.fired());
    EXPECT_EQ(G.GameId, QStringLiteral("Clock"));
}

TEST_F(ClockGame, AGamePastRoundOneHundredPlaysOn) {
    kit::Clock::setTimeScale(10000);
    choosePlayers(setup(), {QStringLiteral("Alice")});
    using namespace party_test::key;
    int presses = 0;
    int next = 1;
    BoardRobot robot(
        [&] {
            // A Skip ends the turn, so with a single player the first 101 presses use up 101
            // rounds without a hit.
            if (++presses <= 101) return Skip;
            const int target = next;
            // The numbers run up to 20 and then jump to 25, the bull.
            next = next == 20 ? 25 : next + 1;
            return target == 25 ? OuterBull : single(target);
        },
        60000);
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    // Twenty-one hits at three a round take 7 more rounds, so the winning bull is the last dart of
    // round 108.
    EXPECT_EQ(G.RoundNumber, 101 + 7);
    // The winning round is left out again: 21 hits less its 3, and 18 / 107 = 0.168.
    EXPECT_EQ(figure("labPPR"), QStringLiteral("NPR:  0.17"));  // 18 hits in 107 rounds
}

TEST_F(ClockGame, OnlyThePlayerWhoseTurnItIsIsLitRoundAfterRound) {
    choosePlayers(setup(),
                  {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol")});
    setConfirmDialog([] { G.DialogResult = true; });
    using namespace party_test::key;
    BoardRobot robot(BoardRobot::keys({Skip, Skip, Skip, Skip, Skip, Skip, Skip}));
    QStringList lit;  // at each prompt, the players shown in the turn's colours
    robot.watch = [&] {
        // The watch can run many times at one prompt. With n keys pressed, n + 1 entries mean that
        // this prompt has been noted already.
        if (!BoardRobot::promptIsUp() || lit.size() > robot.pressed()) return;
        QString turn;
        for (int p = 1; p <= 3; ++p) {
            const bool score =
                board()->label(QStringLiteral("labScore"), p).foreColor() == 0x00FFFFu;
            const bool name = board()->label(QStringLiteral("labName"), p).foreColor() == 0x00C0C0u;
            // Either colour counts as lit, so a player whose highlight was not taken back would
            // show as a second digit, such as 12 instead of 2.
            if (score || name) turn += QString::number(p);
        }
        lit << turn;
        // Seven presses lead to an eighth prompt, for which the script has no key, so the game is
        // left there.
        if (lit.size() == 8)
            kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames")).click();
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_EQ(lit, QStringList({"1", "2", "3", "1", "2", "3", "1", "2"}));
}

TEST_F(ClockGame, LeavingDuringThePauseAfterATurnEndsTheGameCleanly) {
    choosePlayers(setup(), {QStringLiteral("Alice"), QStringLiteral("Bob")});
    setConfirmDialog([] { G.DialogResult = true; });
    BoardRobot robot(BoardRobot::keys({key::Skip}));
    bool left = false;
    // Leaving is tied to the statistics box, which is up once the Skip has ended Alice's turn, so
    // the game stops before Bob throws. left keeps it to one attempt, however often the watch
    // runs.
    robot.watch = [&] { leaveOnceWhen(left, kit::Forms::find<frmStats>() != nullptr); };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_TRUE(left);
    expectBackAtSetUp<frmDisplayClock>(setup());
}

}  // namespace
