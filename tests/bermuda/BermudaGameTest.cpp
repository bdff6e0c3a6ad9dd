// Whole Bermuda games through the real forms: the menu's BERMUDA button opens the set-up
// form, Play runs the game, the board's keys arrive at the throw prompt for the humans and
// computers throw by simulation; the time scale removes the waiting.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSet>

#include "support/PartyGameTest.h"
#include "core/SettingsFiles.h"
#include "games/bermuda/GameEndBermuda.h"
#include "games/bermuda/RulesBermuda.h"
#include "games/bermuda/ScoreboardBermuda.h"
#include "platform/Random.h"
#include "shell/GameForms.h"
#include "shell/MenuBar.h"

namespace {

using testenv::BoardRobot;
using namespace party_test;

constexpr int kRow = 5;  // Bermuda's row of the statistics files

// A test starts with Bermuda's set-up form open. CmdPlay_Click returns only when the game has
// ended or been left, so the expectations after it read the final state, and whatever must happen
// during play hangs on a robot or a timer set up beforehand.
class BermudaGame : public PartyGameTest {
protected:
    void SetUp() override {
        PartyGameTest::SetUp();
        kit::Forms::find<frmGameSelect>()->button(QStringLiteral("cmdBermuda")).click();
        // A failed ASSERT in SetUp keeps the test body from running, which matters because setup()
        // dereferences the form without a check.
        ASSERT_NE(kit::Forms::find<frmGamesBT>(), nullptr);
    }
    static frmGamesBT& setup() { return *kit::Forms::find<frmGamesBT>(); }
    // Null until the game has put its scoreboard up and again once it is gone, so code that polls
    // during play has to test it first.
    static frmDisplayBT* board() { return kit::Forms::find<frmDisplayBT>(); }
    // The type is set as text, so a test can also enter one the form does not offer.
    static void choose(const char* type, const QStringList& names, bool doubleBull) {
        setup().comboBox(QStringLiteral("cmbGame")).setText(QString::fromLatin1(type));
        setup().checkBox(QStringLiteral("chkDoubleBull")).setValue(doubleBull ? 1 : 0);
        choosePlayers(setup(), names);
    }
    static QString caption(const char* name, int index = -1) {
        return board()->label(QString::fromLatin1(name), index).caption();
    }
};

TEST_F(BermudaGame, AScriptedStandardGameWithCrashesSkipsAndAnUndo) {
    choose("Standard", {QStringLiteral("Alice"), QStringLiteral("Bob")}, false);
    using namespace party_test::key;
    // Round targets without the double bull: 12 13 14 D 15 16 17 T 18 19 20 SB.
    auto script = BoardRobot::keys({
        treble(12), Skip,       Skip,              // 1: Alice 36; Bob crashes at 0
        single(1),  Left,       single(13), Skip,  // 2: Alice takes a miss back
        single(13), single(13), single(13),        //    Bob 39
        single(14), Skip,       Skip,              // 3: Bob 20
        doubled(1), Skip,       Skip,              // 4: Bob 10
        single(15), Skip,       Skip,       single(16), Skip, Skip,  // 5, 6: Bob 5, 3
        single(17), Skip,       Skip,       treble(1),  Skip, Skip,  // 7, 8: Bob 2, 1
        single(18), Skip,       Skip,       single(19), Skip, Skip,  // 9, 10
        single(20), Skip,       Skip,       OuterBull,  Skip, Skip,  // 11, 12: a bull is 50
    });
    // Skip ends the turn, whatever darts are left. In round 1 Alice's treble and the first Skip
    // are her turn, and the second Skip is Bob's whole turn.
    BoardRobot robot(script);
    bool savedCrash = false;
    // Looked at again and again during play; the flag keeps it to one picture, taken the first
    // time frame 12 of the crash is up.
    robot.watch = [&] {
        if (!savedCrash && board() && board()->image(QStringLiteral("imgP38"), 12).visible()) {
            savedCrash = true;
            save(*board(), QStringLiteral("bermuda_crash"));
        }
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    save(*board(), QStringLiteral("bermuda_end"));

    EXPECT_EQ(G.RoundsInGame, 12);
    EXPECT_FALSE(board()->label(QStringLiteral("labRound"), 13).visible());
    EXPECT_FALSE(board()->window()->windowFlags() & Qt::WindowCloseButtonHint)
        << "a scoreboard closed mid-game would strand its game";
    // Alice: 36 + 13 + 14 + 2 + 15 + 16 + 17 + 3 + 18 + 19 + 20 + 50 = 223. The single 1 she took
    // back in round 2 adds nothing.
    EXPECT_EQ(caption("labScore", 1), QStringLiteral("223"));
    // A crash halves the score and rounds a half up: 39, 20, 10, 5, 3, 2, 1. From 1 it goes to 0.5
    // and back to 1, so Bob stays there to the end.
    EXPECT_EQ(caption("labScore", 2), QStringLiteral("1"));
    EXPECT_EQ(gameOver()->label(QStringLiteral("labPlayer")).caption(), QStringLiteral("Alice"));
    EXPECT_EQ(gameOver()->label(QStringLiteral("labTeam")).caption(), QStringLiteral(" "));
    EXPECT_EQ(G.RankedNames[1], QStringLiteral("Alice"));
    // The boxes read the next game's order: the last placed first.
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("Bob"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 2).text(), QStringLiteral("Alice"));
    // Bob crashes in every round but the second, and the crash at 0 in round 1 counts too.
    EXPECT_EQ(played("PlaneCrash.wav"), 11);
    EXPECT_EQ(played("glimmo.wav"), 1);

    struct Expected {
        const char* name;
        double won, darts, points, crashes, noCrash, best;
    };
    // Alice throws one dart a round and two in round 2, where the dart taken back still counts:
    // 13. Bob's only darts are his three in round 2; his other turns are a bare Skip.
    for (const Expected& e :
         {Expected{"Alice", 1, 13, 223, 0, 1, 223}, Expected{"Bob", 0, 3, 1, 11, 0, 1}}) {
        SCOPED_TRACE(e.name);
        const StatsTable t = statsOf(QString::fromLatin1(e.name));
        EXPECT_EQ(t[kRow][0], 1);
        EXPECT_EQ(t[kRow][1], e.won);
        EXPECT_EQ(t[kRow][2], e.darts) << "commands are no darts";
        EXPECT_EQ(t[kRow][3], 12);
        EXPECT_EQ(t[kRow][4], e.points);
        EXPECT_EQ(t[kRow][5], e.crashes);
        EXPECT_EQ(t[kRow][7], e.noCrash);
        EXPECT_EQ(t[kRow][8], 0);
        EXPECT_EQ(t[kRow][16], e.best);
        EXPECT_EQ(t[0][0], 0) << "only the Bermuda row changes";
    }

    // Continue brings the set-up back with the board gone.
    gameOver()->cmdContinue_Click();
    kit::Wait::pumpPending();
    EXPECT_TRUE(setup().visible());
    EXPECT_EQ(board(), nullptr);
}

TEST_F(BermudaGame, ComputersPlayARandomNumbersGameToItsEnd) {
    choose("Random Numbers",
           {QStringLiteral("COMP9"), QStringLiteral("COMP5"), QStringLiteral("COMP3")}, true);
    save(setup(), QStringLiteral("bermuda_setup"));
    // No keys are needed with computers only, so there is no robot to report being stuck; the
    // watchdog ends a game that hangs.
    testenv::Watchdog watchdog(60000, [] { ADD_FAILURE() << "the game hung"; });
    setup().CmdPlay_Click();
    ASSERT_FALSE(watchdog.fired());
    ASSERT_NE(gameOver(), nullptr);
    save(*board(), QStringLiteral("bermuda_random_end"));

    EXPECT_EQ(G.GameVariant, QStringLiteral("Random"));
    QSet<QString> numbers;
    // The rounds left out have fixed targets: D in 4, T in 8, the bulls in 12 and 13.
    for (int r : {1, 2, 3, 5, 6, 7, 9, 10, 11}) {
        EXPECT_EQ(caption("labRound", r), QString::number(G.NumberMap[r])) << "revealed, " << r;
        numbers.insert(caption("labRound", r));
    }
    // The set drops duplicates, so nine entries mean that no number was drawn twice.
    EXPECT_EQ(numbers.size(), 9);
    EXPECT_TRUE(board()->label(QStringLiteral("labRound"), 13).visible());

    // The places follow the scores; every player's file holds the game.
    for (int i = 1; i < 3; ++i) {
        // Scores are kept by player slot and not by place, so each ranked name is looked up first.
        // Comparing neighbours, 1 with 2 and 2 with 3, is enough to prove the whole order.
        const auto slotOf = [](const QString& n) {
            for (int p = 1; p <= 3; ++p)
                if (G.PlayerName[p] == n) return p;
            return 0;
        };
        EXPECT_GE(G.PlayerScore[slotOf(G.RankedNames[i])],
                  G.PlayerScore[slotOf(G.RankedNames[i + 1])]);
    }
    double won = 0;
    for (const char* n : {"COMP9", "COMP5", "COMP3"}) {
        const StatsTable t = statsOf(QString::fromLatin1(n));
        EXPECT_EQ(t[kRow][0], 1) << n;
        // The double bull adds a thirteenth round to the twelve.
        EXPECT_EQ(t[kRow][3], 13) << n;
        EXPECT_EQ(t[kRow][7] + t[kRow][8] <= 1, true) << n;
        // Column 7 marks a game without a crash, so it must agree with the crash count in column
        // 5.
        EXPECT_EQ(t[kRow][7], t[kRow][5] == 0 ? 1 : 0) << n;
        won += t[kRow][1];
    }
    // Summed over the three files: one win for the whole game, whoever took it.
    EXPECT_EQ(won, 1);

    // The set-up is saved as the form shows it and comes back so.
    LoadGameDefaults(5);
    // The saved entries are the game type as the box shows it, the number of players, and the
    // double bull as 1 or 0.
    EXPECT_EQ(G.GameDefaults[0].toText(), QStringLiteral("Random Numbers"));
    EXPECT_EQ(G.GameDefaults[1].toText(), QStringLiteral("3"));
    EXPECT_EQ(G.GameDefaults[2].toText(), QStringLiteral("1"));
    gameOver()->cmdMainMenu_Click();
    kit::Wait::pumpPending();
    kit::Forms::find<frmGameSelect>()->button(QStringLiteral("cmdBermuda")).click();
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("Random Numbers"));
    EXPECT_EQ(setup().checkBox(QStringLiteral("chkDoubleBull")).foreColor(), 0x00FF00u);
    // The names come back in the order for the next game and not as they were chosen above.
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), G.NextGameOrder[1]);
}

// A turn that scores only a single 1 scores, however little: it is no crash, and the game
// plays on.
TEST_F(BermudaGame, ATurnWhoseOnlyHitIsASingleOneDoesNotCrash) {
    int draws = 0;  // the numbers rounds draw 1, 2, 3, ...: round 1's number is 1
    // Steps through 0, 0.05, 0.10 up to 0.95 and starts again, so the draws are known in advance
    // and stay below 1.
    kit::Random::setSource([&] { return (draws++ % 20) / 20.0; });
    choose("Random Numbers", {QStringLiteral("Alice")}, false);
    using namespace party_test::key;
    // Round 1: 1 point; rounds 2..12: a crash each, and 1 stays 1.
    BoardRobot robot(BoardRobot::keys(
        {single(1), Skip, Skip, Skip, Skip, Skip, Skip, Skip, Skip, Skip, Skip, Skip, Skip}));
    setup().CmdPlay_Click();
    // The source holds a reference to the local `draws`, so it is dropped before the first ASSERT,
    // which could leave the test early.
    kit::Random::setSource({});
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    // The rest proves nothing unless round 1's target really was 1.
    ASSERT_EQ(G.NumberMap[1], 1);
    EXPECT_EQ(caption("labScore", 1), QStringLiteral("1"));
    EXPECT_EQ(played("PlaneCrash.wav"), 11);
    EXPECT_EQ(statsOf(QStringLiteral("Alice"))[kRow][5], 11) << "crashes";
}

TEST_F(BermudaGame, ATypedGameTypeBecomesStandardAndAOnePlayerGameLeavesHisName) {
    // An earlier game left another order behind.
    G.NextGameOrder[1] = QStringLiteral("Carol");
    G.RankedNames[1] = QStringLiteral("Carol");
    choose("Random", {QStringLiteral("COMP5")}, false);
    setup().CmdPlay_Click();
    ASSERT_NE(gameOver(), nullptr);
    // "Random" is the variant's name inside the program, but the set-up form knows the type as
    // "Random Numbers", so the typed text counts as neither choice. The box and the saved defaults
    // are corrected along with the variant.
    EXPECT_EQ(G.GameVariant, QStringLiteral("Standard"));
    EXPECT_EQ(G.RoundsInGame, 12);
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("Standard"));
    LoadGameDefaults(5);
    EXPECT_EQ(G.GameDefaults[0].toText(), QStringLiteral("Standard"));
    EXPECT_EQ(G.GameDefaults[2].toText(), QStringLiteral("0"));
    EXPECT_EQ(G.RankedNames[1], QStringLiteral("COMP5"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("COMP5"));
    // A lone player is counted as the winner of his game.
    EXPECT_EQ(statsOf(QStringLiteral("COMP5"))[kRow][1], 1);
}

TEST_F(BermudaGame, TheCrashTakesTwentyFourFramesOf150Milliseconds) {
    // The state is filled in by hand, without the set-up form, so that a single crash can be run
    // and timed on its own.
    G.NumPlayers = 1;
    G.PlayerName[1] = QStringLiteral("COMP5");
    G.GameVariant = QStringLiteral("Random");
    G.DoubleBull = true;
    QStringList strip;
    double programSeconds = 0, realMs = 0;
    QList<int> frames;
    QTimer poll;
    poll.setInterval(0);
    // Notes a frame only when it differs from the last one noted, so the list shows the order in
    // which the frames were seen.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!board()) return;
        for (int f = 2; f <= 25; ++f)
            if (board()->image(QStringLiteral("imgP38"), f).visible() &&
                (frames.isEmpty() || frames.last() != f))
                frames << f;
    });
    RunGameLoop([&] {
        SetUpBermudaScoreboard();
        // Read before the targets are set and before any round has begun.
        for (int r = 1; r <= 13; ++r) strip << caption("labRound", r);
        SetBermudaTargets();
        G.RoundNumber = 1;
        G.CurrentPlayer = 1;
        G.DartNumber = 3;
        // An odd score shows the rounding: 37 halves to 18.5, and 19 is expected below.
        G.PlayerScore[1] = 37;
        poll.start();
        // Two clocks are compared: the program's own, which the time scale speeds up, and real
        // time.
        const double start = kit::Clock::now();
        QElapsedTimer real;
        real.start();
        CrashBermudaTurn();
        realMs = double(real.elapsed());
        programSeconds = kit::Clock::now() - start;
    });
    poll.stop();
    // A Random game's strip hides its numbers until their round.
    EXPECT_EQ(strip.join(QLatin1Char(' ')), QStringLiteral("? ? ? D ? ? ? T ? ? ? SB DB"));
    // Frames 2 to 25 make 24 steps of 0.150 s, 3.6 s of program time; the millisecond allows for
    // rounding in the clock's doubles.
    EXPECT_GE(programSeconds, 24 * 0.150 - 0.001);
    EXPECT_LT(realMs, 2000) << "the time scale speeds the animation up";
    // The poll may miss frames while time runs fast, so half of the 24 are enough, but those seen
    // must keep rising.
    EXPECT_GE(frames.size(), 12) << "the frames come one after another";
    for (int i = 1; i < frames.size(); ++i) EXPECT_GT(frames[i], frames[i - 1]);
    EXPECT_EQ(G.PlayerScore[1], 19);
    kit::Timer& timer = board()->timer(QStringLiteral("tmrFlash100"));
    // Afterwards this timer must be off with its interval at 100, not at the 150 ms of a frame.
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(timer.interval(), 100);
    for (int f = 0; f <= 25; ++f)
        EXPECT_FALSE(board()->image(QStringLiteral("imgP38"), f).visible());
    EXPECT_TRUE(board()->image(QStringLiteral("imgWater"), 1).visible());
    EXPECT_EQ(G.GameStats(1, 5, bermuda::kStatCrashes), 1);
}

TEST_F(BermudaGame, LeavingDuringTheCrashEndsTheGameCleanly) {
    choose("Standard", {QStringLiteral("Alice"), QStringLiteral("Bob")}, true);
    // Installed before play starts, so the question about leaving is answered yes as soon as it
    // comes up.
    setConfirmDialog([] { G.DialogResult = true; });
    // One Skip makes Alice crash in the very first turn; frame 8 lies well inside the animation's
    // 2 to 25.
    BoardRobot robot(BoardRobot::keys({key::Skip}));
    bool left = false;
    robot.watch = [&] {
        leaveOnceWhen(left, board() && board()->image(QStringLiteral("imgP38"), 8).visible());
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_TRUE(left);
    expectBackAtSetUp<frmDisplayBT>(setup());
    // A game that is left writes no statistics, and the names keep the order they were entered in.
    EXPECT_FALSE(hasStatsFile(QStringLiteral("Alice")));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("Alice"));
}

TEST_F(BermudaGame, CommandsThatAreNoDartsAndOnesThatAre) {
    choose("Standard", {QStringLiteral("Alice")}, true);
    using namespace party_test::key;
    auto script = BoardRobot::keys({Right, Up, Down, single(12), Toggle, single(12)});
    QStringList darts;
    // The script gives 0 once its keys are used up. The first time that happens the board's three
    // dart labels are copied and the game is left; the filled list keeps this from happening
    // twice.
    BoardRobot robot([&] {
        const int k = script();
        if (k) return k;
        if (darts.isEmpty() && board()) {
            for (int d = 1; d <= 3; ++d) darts << caption("labDart", d);
            kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames")).click();
        }
        return 0;
    });
    setConfirmDialog([] { G.DialogResult = true; });
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    // Round 1's three darts were 12, TOGGLE and 12; the next turn had begun when we left.
    ASSERT_EQ(darts.size(), 3);
    // ScoreHist runs on through the turn: 12 after the first dart, still 12 after TOGGLE, 24 after
    // the third.
    EXPECT_EQ(G.ScoreHist(1, 1, 3), 24);
    EXPECT_EQ(G.ScoreHist(1, 1, 2), 12) << "TOGGLE used a dart and scored nothing";
}

}  // namespace
