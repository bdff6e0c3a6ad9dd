// Whole Under/Over games through the real forms: the game menu's button opens the set-up
// form, Play runs the game, computers throw by simulation and the board's keys arrive at
// the throw prompt for the humans; the time scale removes the waiting.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <deque>

#include "core/Dialogs.h"
#include "core/GameState.h"
#include "core/PromptForms.h"
#include "core/SettingsFiles.h"
#include "core/Statistics.h"
#include "games/underover/DisplayUnderOver.h"
#include "games/underover/SetupFormUnderOver.h"
#include "platform/Kit.h"
#include "shell/MenuBar.h"
#include "support/BoardRobot.h"
#include "support/GameProgramTest.h"
#include "support/LoopActions.h"
#include "support/TestBoard.h"

namespace {

// Virtual keys of the default board model (see the README's chart).
using testenv::BoardRobot;
namespace key = testenv::key;

// With UO_SCREENSHOTS set to a folder, the forms in their typical states are saved there
// as PNG files.
void save(kit::Form& form, const QString& name) {
    testenv::saveScreenshot("UO_SCREENSHOTS", form, name);
}

// Every test starts on the set-up form of game 4. The same 4 picks the Under/Over row in the
// statistics, so it comes back below as `t[4][...]` and `G.GameStats(p, 4, ...)`.
class UnderOverGame : public testenv::OneGameTest<frmDisplayUO, frmGamesUO> {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        startAtSetUp(4, "COMP2\r\nCOMP4\r\nCOMP6\r\nCOMP9\r\nAlice\r\nBob\r\n", 0);
    }

    // Fills the set-up form but does not press Play. Seats follow the order of `names`: `names[0]`
    // goes into box 1, because the name boxes count from 1.
    static void choose(const QString& type, const QStringList& names, int lives = 3) {
        frmGamesUO& f = setup();
        f.comboBox(QStringLiteral("cmbGame")).setText(type);
        f.comboBox(QStringLiteral("cmbLives")).setText(QString::number(lives));
        kit::ComboBox& players = f.comboBox(QStringLiteral("cmbPlayers"));
        // The count is picked by its place in the list, so `names.size()` must be one of the
        // entries; with no match the selection stays as it was.
        for (int i = 0; i < players.listCount(); ++i)
            if (players.list(i) == QString::number(names.size())) players.setListIndex(i);
        for (int i = 0; i < names.size(); ++i)
            f.comboBox(QStringLiteral("cmbName"), i + 1).setText(names[i]);
    }

    // `expectFinished` wants exactly one game per player and exact sound counts, so a test that
    // plays several games has to clear both the files and the sound log between them.
    void removeStatsFolder() {
        QDir(file(QStringLiteral("stats"))).removeRecursively();
        sounds().played.clear();
    }

    // The checks every finished game must pass: the box shows the winner, every player has
    // one place, the boxes read the places, winner first, and the files hold the game.
    void expectFinished(const QStringList& names) {
        // A failed ASSERT leaves this helper only; the calling test carries on after it.
        ASSERT_NE(gameOver(), nullptr);
        EXPECT_TRUE(gameOver()->visible());
        const QString winner = gameOver()->label(QStringLiteral("labPlayer")).caption();
        EXPECT_EQ(G.RankedNames[1], winner);
        EXPECT_EQ(gameOver()->label(QStringLiteral("labTeam")).caption(), QStringLiteral(" "))
            << "a single winner has no team line";
        // A set shows up double places: if COMP2 stood in both places of a game against COMP9, the
        // set would hold one name and differ from the two expected.
        QSet<QString> placed;
        for (int i = 1; i <= names.size(); ++i) {
            placed.insert(G.RankedNames[i]);
            // The set-up boxes are rewritten in the order of the places, which is what puts the
            // winner in seat 1 when the next game starts.
            EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), i).text(), G.RankedNames[i]);
        }
        EXPECT_EQ(placed, QSet<QString>(names.begin(), names.end()));
        ASSERT_NE(board(), nullptr);
        // Board rows follow the seats, not the places, so the winner's seat is looked up by name.
        // 0 means not found: `labScore` 0 exists too, but shows the running turn total instead of
        // a player.
        int winnerSlot = 0;
        for (int p = 1; p <= names.size(); ++p)
            if (G.PlayerName[p] == winner) winnerSlot = p;
        ASSERT_GT(winnerSlot, 0);
        EXPECT_EQ(board()->label(QStringLiteral("labScore"), winnerSlot).caption(),
                  QStringLiteral("1st"));
        for (const QString& n : names) {
            const StatsTable t = statsOf(n);
            // The first two columns are games played and games won: after one game from empty
            // files, 1 and 1 for the winner, 1 and 0 for the others.
            EXPECT_EQ(t[4][0], 1) << n.toStdString();
            EXPECT_EQ(t[4][1], n == winner ? 1 : 0) << n.toStdString();
            EXPECT_GE(t[4][16], 1) << n.toStdString();
            EXPECT_GT(t[4][2], 0) << n.toStdString();
            EXPECT_LE(t[4][2], 3 * t[4][3]) << "darts within the turns counted";
            EXPECT_EQ(t[0][0], 0) << "only the Under/Over row changes";
        }
        // Column 16 holds the round a player got to. The winner is still in when the game ends, so
        // his is the final round.
        EXPECT_EQ(statsOf(winner)[4][16], G.RoundNumber);
        EXPECT_EQ(played("glimmo.wav"), 1);
        // Each player but the winner goes out once: four players give three of these sounds and a
        // single winner's sound.
        EXPECT_EQ(played("Goodbye To You.wav"), names.size() - 1);
    }
};

struct ComputerGame {
    const char* type;
    QStringList names;
};

// With one life each, the first failed turn puts a player out, which keeps the simulated games
// short.
TEST_F(UnderOverGame, ComputersPlayWholeGamesInEachModeToTheGameOverBox) {
    const ComputerGame games[] = {
        {"Unders", {"COMP2", "COMP9"}},
        {"Overs", {"COMP4", "COMP6"}},
        {"Unders", {"COMP2", "COMP4", "COMP6", "COMP9"}},
        {"Overs", {"COMP9", "COMP6", "COMP4", "COMP2"}},
    };
    for (const ComputerGame& g : games) {
        SCOPED_TRACE(g.type);
        removeStatsFolder();
        choose(QString::fromLatin1(g.type), g.names, 1);
        // `CmdPlay_Click` returns only when the game is over, so the time limit has to be armed
        // before it.
        testenv::Watchdog watchdog(60000, [] { ADD_FAILURE() << "the game hung"; });
        setup().CmdPlay_Click();
        ASSERT_FALSE(watchdog.fired());
        EXPECT_EQ(G.GameVariant, QString::fromLatin1(g.type));
        expectFinished(g.names);
        EXPECT_EQ(board()->image(QStringLiteral("imgOvers")).visible(),
                  G.GameVariant == QLatin1String("Overs"));
        // Back to the set-up form, which the next pass of the loop fills again. Pending events are
        // pumped first so that the checks see the finished state.
        gameOver()->cmdContinue_Click();
        kit::Wait::pumpPending();
        EXPECT_TRUE(setup().visible());
        EXPECT_EQ(board(), nullptr);
    }
}

TEST_F(UnderOverGame, AHumanAgainstAComputerWithUndoAndTheOneUnderCelebration) {
    choose(QStringLiteral("Unders"), {QStringLiteral("Alice"), QStringLiteral("COMP4")}, 1);
    // Her targets run 181, 3, 2, 0. The celebration comes whatever COMP4 throws: no total reaches
    // 181 in round 1, so COMP4 cannot go out before Alice, in seat 1, throws her 2 against 3 in
    // round 2.
    auto script = BoardRobot::keys({
        key::S1, key::Skip, key::Left, key::S1, key::S1, key::S1,  // 3: SKIP ignored, undo
        key::S1, key::S1, key::Up,                                 // 2: one under 3
        key::Up, key::Up, key::Up,                                 // 0
    });
    BoardRobot robot([script] {
        const int k = script();
        return k ? k : key::S1;  // then she fails on 0 and is out
    });
    QString oneWord;
    bool oneSaved = false, lastLifeShown = false;
    // The celebration and the last-life label are seen only while the game runs, so the watch
    // notes them in locals that are checked after Play returns.
    robot.watch = [&] {
        if (frmONE* one = kit::Forms::find<frmONE>(); one && one->visible()) {
            // The picture waits until the word has reached size 100 and is taken once, however
            // often the watch runs.
            if (!oneSaved && one->label(QStringLiteral("labONE")).font().size >= 100) {
                oneSaved = true;
                save(*one, QStringLiteral("uo_one"));
            }
            oneWord = one->label(QStringLiteral("labUO")).caption();
        }
        if (board() && board()->label(QStringLiteral("labLastLife")).visible())
            lastLifeShown = true;
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_EQ(oneWord, QStringLiteral("UNDER"));
    EXPECT_TRUE(lastLifeShown);
    EXPECT_EQ(kit::Forms::find<frmONE>(), nullptr);
    // One sound for Alice's turn plus one for each time COMP4, seat 2, happened to be one under;
    // its throws are simulated, so that number is read from column 7. Two such turns of COMP4
    // would make it 3.
    EXPECT_EQ(played("nice_effect.wav"), 1 + int(G.GameStats(2, 4, 7)));
    const StatsTable alice = statsOf(QStringLiteral("Alice"));
    EXPECT_EQ(alice[4][7], 1);
    EXPECT_GE(alice[4][2], 6) << "the dart taken back stays counted";
    EXPECT_GT(statsOf(QStringLiteral("COMP4"))[4][2], 0) << "the computer threw without keys";
    expectFinished({QStringLiteral("Alice"), QStringLiteral("COMP4")});
}

TEST_F(UnderOverGame, LeavingDuringTheCelebrationEndsTheGameCleanly) {
    choose(QStringLiteral("Unders"), {QStringLiteral("Alice"), QStringLiteral("Bob")});
    // Answers yes to the question whether to leave, so the click on the menu bar goes through.
    setConfirmDialog([] { G.DialogResult = true; });
    // Alice scores 3, Bob 60, then Alice 1 + 1 + 0 = 2, one under her 3, which brings up the
    // celebration.
    BoardRobot robot(BoardRobot::keys(
        {key::S1, key::S1, key::S1, key::S20, key::S20, key::S20, key::S1, key::S1, key::Up}));
    bool left = false;
    robot.watch = [&] {
        frmONE* one = kit::Forms::find<frmONE>();
        if (left || !one || !one->visible()) return;
        // Set before the click, so that a watch run while the click is handled returns at once and
        // does not leave twice.
        left = true;
        kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames")).click();
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_TRUE(left);
    kit::Wait::pumpPending();
    EXPECT_FALSE(kit::Wait::abandoned());
    EXPECT_TRUE(setup().visible());
    EXPECT_EQ(kit::Forms::find<frmONE>(), nullptr);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(gameOver(), nullptr);
    // A game that was left counts for nobody: no statistics file is written for Alice.
    EXPECT_FALSE(QFile::exists(StatsFile(QStringLiteral("Alice"), G.StatsSeason)));
    // No places were given: the boxes keep the players as they played.
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("Alice"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 2).text(), QStringLiteral("Bob"));
}

TEST_F(UnderOverGame, PlayAgainStartsTheNextGameWithTheWinnerFirst) {
    choose(QStringLiteral("Overs"), {QStringLiteral("COMP2"), QStringLiteral("COMP9")}, 1);
    setup().CmdPlay_Click();
    frmGameOver* first = gameOver();
    ASSERT_NE(first, nullptr);
    // Copied now, because starting the next game empties the ranked names.
    const QString winner = G.RankedNames[1];
    // The pointer turns null when the first box is deleted, which lets the wait below tell the
    // second game's box from the first one's.
    QPointer<frmGameOver> firstBox(first);
    // Clears the first game's files and sounds, so that `expectFinished` counts the second game
    // alone.
    removeStatsFolder();
    first->cmdPlayAgain_Click();
    testenv::Watchdog watchdog(60000, [] { ADD_FAILURE() << "the next game did not end"; });
    // The click only queues the next game; it is played inside this wait.
    kit::Wait::pumpUntil([&] { return firstBox.isNull() && gameOver() && gameOver()->visible(); });
    EXPECT_EQ(G.PlayerName[1], winner);
    // The order given here does not matter: places are compared as a set and seats are found by
    // name.
    expectFinished({QStringLiteral("COMP2"), QStringLiteral("COMP9")});
}

TEST_F(UnderOverGame, TheLastSetUpIsSavedAndRestored) {
    frmGamesUO& f = setup();
    f.comboBox(QStringLiteral("cmbGame")).setText(QStringLiteral("Overs"));
    f.comboBox(QStringLiteral("cmbLives")).setText(QStringLiteral("5"));
    f.comboBox(QStringLiteral("cmbPlayers")).setText(QStringLiteral("6"));
    // Run by hand after the text is set, as if 6 had been picked from the list.
    f.cmbPlayers_Click();
    f.checkBox(QStringLiteral("chkDoubleBull")).setValue(1);
    setConfirmDialog([] { G.DialogResult = true; });
    bool fiveMarkers = false;
    testenv::WhenReady when;
    // Registered before Play, which does not return until the game is left. The menu bar is part
    // of the condition because the action presses its button.
    when.when([] { return board() && board()->visible() && kit::Forms::find<frmMenuBar>(); },
              [&] {
                  // Five lives show as a visible fifth marker, here on the last player's row, and
                  // six players as a hidden seventh frame.
                  fiveMarkers = board()->shape(QStringLiteral("shpLife5"), 6).visible() &&
                                !board()->frame(QStringLiteral("fraPlayer"), 7).visible();
                  kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames")).click();
              });
    testenv::Watchdog watchdog(20000);
    f.CmdPlay_Click();
    // Also fails when the board never came up, since the flag is set nowhere else.
    EXPECT_TRUE(fiveMarkers);
    // The file holds one value a line: variant, number of players, double bull, lives. `trimmed`
    // drops a carriage return left by splitting at the line feed.
    const QList<QByteArray> lines = readBytes(QStringLiteral("Defaults/UO.dat")).split('\n');
    ASSERT_GE(lines.size(), 11);
    EXPECT_EQ(lines[0].trimmed(), "Overs");
    EXPECT_EQ(lines[1].trimmed(), "6");
    EXPECT_EQ(lines[2].trimmed(), "1");
    EXPECT_EQ(lines[3].trimmed(), "5");

    f.cmdReturn_Click();
    kit::Wait::pumpPending();
    ChooseGame(4);
    // Looked up afresh instead of using `f`, which belongs to the form that Return closed.
    frmGamesUO& again = setup();
    EXPECT_EQ(again.comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("Overs"));
    EXPECT_EQ(again.comboBox(QStringLiteral("cmbLives")).text(), QStringLiteral("5"));
    EXPECT_EQ(again.comboBox(QStringLiteral("cmbPlayers")).text(), QStringLiteral("6"));
    EXPECT_TRUE(again.comboBox(QStringLiteral("cmbName"), 6).visible());
    EXPECT_FALSE(again.comboBox(QStringLiteral("cmbName"), 7).visible());
    EXPECT_EQ(again.checkBox(QStringLiteral("chkDoubleBull")).value(), 1);
    EXPECT_EQ(again.checkBox(QStringLiteral("chkDoubleBull")).foreColor(), 0xFFFFu);

    // What the boxes hold but the game cannot play is put right before it is saved.
    again.comboBox(QStringLiteral("cmbGame")).setText(QStringLiteral("overs"));
    again.comboBox(QStringLiteral("cmbLives")).setText(QStringLiteral("lots"));
    again.comboBox(QStringLiteral("cmbPlayers")).setText(QStringLiteral("9"));
    when.when(
        [] { return board() && board()->visible() && kit::Forms::find<frmMenuBar>(); },
        [] { kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames")).click(); });
    again.CmdPlay_Click();
    // Three different corrections: the variant is matched with its capital, so "overs" becomes
    // Unders; lives that are no number become 3; 9 players are cut to 8.
    EXPECT_EQ(G.GameVariant, QStringLiteral("Unders"));
    EXPECT_EQ(G.UOLives, 3);
    EXPECT_EQ(G.NumPlayers, 8);
    EXPECT_EQ(again.comboBox(QStringLiteral("cmbLives")).text(), QStringLiteral("3"));
    // Reads the defaults back from the file, so the checks below see what was saved and not what
    // the game still held.
    LoadGameDefaults(4);
    EXPECT_EQ(G.GameDefaults[0].toText(), QStringLiteral("Unders"));
    EXPECT_EQ(G.GameDefaults[1].toNumber(), 8);
    EXPECT_EQ(G.GameDefaults[3].toNumber(), 3);
}

// The set-up form and the scoreboard mid-game for two and for eight players: the rows
// follow the count.
TEST_F(UnderOverGame, TheScoreboardLaysOutTwoToEightPlayers) {
    setConfirmDialog([] { G.DialogResult = true; });
    struct Layout {
        QStringList names;
        int lives;
        // Needs one entry for each name, since it is indexed by player number less one.
        QList<double> tops;  // frame Tops of players 1..n
    };
    // Two players share a single row. Eight stand in four rows of two, 2640 apart: 195, 2835,
    // 5475, 8115.
    const Layout layouts[] = {
        {{"Alice", "Bob"}, 3, {3880, 3880}},
        {{"Alice", "Bob", "Carol", "Dave", "COMP2", "COMP4", "COMP6", "COMP9"},
         5,
         {195, 195, 2835, 2835, 5475, 5475, 8115, 8115}},
    };
    for (const Layout& l : layouts) {
        choose(QStringLiteral("Overs"), l.names, l.lives);
        setup().checkBox(QStringLiteral("chkDoubleBull")).setValue(1);
        save(setup(), QStringLiteral("uo_setup%1").arg(l.names.size()));
        // Alice throws 60 + 40 + 20 = 120 and Bob 1 + 1. Then the keys run out, so the game stands
        // still at Bob's third dart while the watch looks at the board. Both are human in either
        // layout, so no simulated throw changes the numbers.
        BoardRobot robot(BoardRobot::keys({key::T20, key::D20, key::S20, key::S1, key::S1}));
        bool checked = false;
        robot.watch = [&] {
            if (checked || !board() || G.CurrentPlayer != 2 || G.DartNumber != 3 ||
                !BoardRobot::promptIsUp())
                return;
            // Set first, so the checks run once per layout although the watch is called again and
            // again.
            checked = true;
            frmDisplayUO& b = *board();
            const int n = int(l.names.size());
            for (int p = 1; p <= 8; ++p) {
                EXPECT_EQ(b.frame(QStringLiteral("fraPlayer"), p).visible(), p <= n) << p;
                if (p > n) continue;
                EXPECT_EQ(b.frame(QStringLiteral("fraPlayer"), p).top(), l.tops[p - 1]) << p;
                EXPECT_EQ(b.shape(QStringLiteral("bdrPlayer"), p).top(), l.tops[p - 1] - 75);
                // The marker numbered as the lives chosen is the last one a full row shows.
                EXPECT_EQ(b.shape(QStringLiteral("shpLife%1").arg(l.lives), p).visible(), true);
            }
            // In Overs a passing total becomes the next target: 120 beat the starting 0 and now
            // stands as Alice's score.
            EXPECT_EQ(b.label(QStringLiteral("labScore"), 1).caption(), QStringLiteral("120"));
            EXPECT_EQ(b.shape(QStringLiteral("shpLife1"), 1).fillColor(), 0x00FF00u);
            EXPECT_EQ(b.label(QStringLiteral("labDart"), 1).caption(), QStringLiteral("SINGLE 1"));
            // Index 0 is the total of the turn under way, Bob's 1 + 1.
            EXPECT_EQ(b.label(QStringLiteral("labScore"), 0).caption(), QStringLiteral("2"));
            EXPECT_EQ(b.label(QStringLiteral("labScore"), 0).foreColor(), 0x00FFFFu);
            EXPECT_TRUE(b.image(QStringLiteral("imgOvers")).visible());
            EXPECT_TRUE(b.image(QStringLiteral("imgDBLBull")).visible());
            save(b, QStringLiteral("uo_scoreboard%1").arg(n));
            // Leaving from inside the watch is what lets `CmdPlay_Click` below return, as neither
            // game is played out.
            kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames")).click();
        };
        setup().CmdPlay_Click();
        EXPECT_TRUE(checked);
    }
}

}  // namespace
