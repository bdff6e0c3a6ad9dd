// Whole Hunting games through the real forms: the set-up form's Play runs the game, the
// board's keys arrive at the throw prompt, the time scale removes the waiting.
#include <gtest/gtest.h>

#include <QEvent>
#include <QFileInfo>
#include <QPaintEvent>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "HuntFixture.h"
#include "core/Dialogs.h"
#include "core/PlayerKinds.h"
#include "core/PromptForms.h"
#include "games/hunting/PicturesHunt.h"
#include "games/hunting/RulesHunting.h"
#include "shell/GameOver.h"
#include "shell/MenuBar.h"
#include "support/LoopActions.h"

using namespace hunt_test;

namespace {

// Plays Hunting through the real forms: choose() fills in the set-up form, CmdPlay_Click runs the
// game, and a BoardRobot answers the throw prompts from a list of keys or a function. While the
// game runs, the robot's watch hook or a WhenReady looks at forms that are gone by the end.
// Afterwards the tests read the result from G, the controls, the sounds played and the statistics
// files. Tests that need only the start of a game call setAbandoned(true) from a prompt to end it.
class HuntGame : public HuntProgram {
protected:
    // Needs the game-over form to exist, so callers assert that gameOver() is not null first.
    QString winnerLine() { return gameOver()->label(QStringLiteral("labPlayer")).caption(); }
    // Answers false while there is no board, so the watch hook can call it before the board is
    // loaded and after it is gone.
    bool shown(const char* control, int index = -1) {
        return board() && board()->control(QString::fromLatin1(control), index).visible();
    }
};

constexpr int kSkip = testenv::key::Skip;
constexpr int kLeft = testenv::key::Left;

TEST_F(HuntGame, ThreeHuntersToTheWinnerWithKillsLameGunKickbackAndStatistics) {
    choose({QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol")});
    const int s1 = singleKey(1), s10 = singleKey(10), s20 = singleKey(20);
    // Completing her kills puts Alice back to 0, so her third dart in round 2 leaves her on 20,
    // not on 70. Round 3 then gives 20 + 60 + 60 + 57 = 197, and 197 + 20 = 217 is 17 too far and
    // comes back to 183. That is why a single 17 ends the game. Changing one key shifts the
    // positions of later kills too.
    BoardRobot robot(BoardRobot::keys({
        // round 1
        s10, s10, s10,  // Alice 30
        s20, s20, s1,   // Bob 41
        s20, s20, s10,  // Carol 50
        // round 2
        singleKey(11), singleKey(9), s20,  // Alice shoots Bob and Carol: complete, then 20
        s1, s1, s1,                        // Bob: Alice in reach before every dart, no kill
        singleKey(4), kSkip,               // Carol 4, then gives up her turn
        // round 3
        trebleKey(20), trebleKey(20), trebleKey(19),  // Alice 197
        s1, s1, s1,                                   // Bob shoots Carol on 4, ends on 6
        s1, s1, s1,                                   // Carol 3
        // round 4
        s20,         // Alice: 217 kicks back to 183, the turn is over
        s1, s1, s1,  // Bob 9
        s1, s1, s1,  // Carol 6
        // round 5
        singleKey(17),  // Alice ends on 200
    }));
    // These states pass during play, so each flag keeps its true once it has been seen.
    bool doubleKillShown = false, lameGunShown = false, missedShown = false;
    robot.watch = [&] {
        if (auto* pop = kit::Forms::find<frmPicturesHunt>())
            doubleKillShown =
                doubleKillShown ||
                (pop->visible() && pop->label(QStringLiteral("labKill"), 0).visible() &&
                 pop->label(QStringLiteral("labKill"), 0).caption() ==
                     QLatin1String("DOUBLE KILL !"));
        // Both halves are read in the same look at the board: the picture has to replace the
        // centre panel, not merely appear beside it. The next line does the same for the missed
        // text and the rollover label.
        lameGunShown = lameGunShown || (shown("imgLameGun") && !shown("fraPlayer", 0));
        missedShown = missedShown || (shown("labMissed") && !shown("labRollOver"));
    };
    setup().CmdPlay_Click();
    // If the robot got stuck the game did not run to its end, and the checks below would only
    // repeat that failure.
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_TRUE(gameOver()->visible());
    EXPECT_EQ(winnerLine(), QStringLiteral("Alice"));
    EXPECT_TRUE(doubleKillShown);
    EXPECT_TRUE(lameGunShown);
    EXPECT_TRUE(missedShown);
    EXPECT_EQ(HuntPosition(2), 9);
    EXPECT_EQ(HuntPosition(3), 6);
    EXPECT_EQ(G.Kills[2], 1);
    EXPECT_FALSE(G.Gotcha);
    EXPECT_EQ(board()->label(QStringLiteral("labRound")).caption(), QStringLiteral("5"));
    EXPECT_EQ(board()->label(QStringLiteral("labScore"), 1).caption(), QStringLiteral("200"));
    EXPECT_EQ(board()->shape(QStringLiteral("bdrPlayer"), 1).borderColor(), 0xFFFFFFu)
        << "the winner's flash ends in white";

    EXPECT_EQ(played("gun1.wav"), 3 + 2) << "three kills and the double kill's two shots";
    EXPECT_EQ(played("Nice Shootin Vimp.wav"), 1);
    EXPECT_EQ(played("GunDroop.wav"), 3) << "Bob in round 2, Carol behind Bob in rounds 3 and 4";
    EXPECT_EQ(played("doh.wav"), 1);
    EXPECT_EQ(played("VarnoPogle_Laugh.wav"), 3);
    EXPECT_EQ(played("glimmo.wav"), 1);
    EXPECT_EQ(played("shotgun_reload.wav"), 5 + 4 + 4) << "one per turn";

    // The worst hunter starts the next game.
    EXPECT_EQ(G.RankedNames[1], QStringLiteral("Alice"));
    EXPECT_EQ(G.RankedNames[2], QStringLiteral("Bob"));
    EXPECT_EQ(G.RankedNames[3], QStringLiteral("Carol"));
    // The names go into the set-up form in reverse ranking, so Carol, ranked last, is first and
    // Alice, the winner, third.
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("Carol"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 3).text(), QStringLiteral("Alice"));

    struct Expected {
        const char* name;
        int won, darts, turns, kills, doubleKills;
    };
    // Alice's 11 darts are 3 + 3 + 3 + 1 + 1, since the kickback and the win each end a turn after
    // one dart. Carol's 10 are 3 + 1 + 3 + 3: the darts she skipped are not counted, but the turn
    // is.
    for (const Expected e : {Expected{"Alice", 1, 11, 5, 2, 1}, Expected{"Bob", 0, 12, 4, 1, 0},
                             Expected{"Carol", 0, 10, 4, 0, 0}}) {
        SCOPED_TRACE(e.name);
        const StatsTable t = statsOf(QString::fromLatin1(e.name));
        // Row 2 of the table is Hunting. Its columns 0 to 3 are games, wins, darts and turns; 5
        // and 6 are kills and double kills.
        EXPECT_EQ(t[2][0], 1);
        EXPECT_EQ(t[2][1], e.won);
        EXPECT_EQ(t[2][2], e.darts);
        EXPECT_EQ(t[2][3], e.turns);
        EXPECT_EQ(t[2][5], e.kills);
        EXPECT_EQ(t[2][6], e.doubleKills);
        EXPECT_EQ(t[2][7], 0);
        EXPECT_EQ(t[0][0], 0) << "only the Hunting row changes";
    }
}

// A hunter at the board who always aims well: at the nearest player within reach, or
// at what is left to the end once his kills are complete.
double statsOfGamesPlayed(const QString& name) {
    // Gives 0 when the file can't be read, so it can be polled before a player's first game has
    // been saved.
    StatsTable t{};
    return ReadStatsFile(StatsFile(name, G.StatsSeason), &t) ? t[2][0] : 0;
}

// Picks a key from the state in G at the moment of the prompt and keeps nothing between calls.
int aimingHunter() {
    const int p = G.CurrentPlayer;
    const int at = HuntPosition(p);
    if (G.KillsComplete[p]) {
        // The end has to be hit exactly, as overshooting kicks back. With 51 left it throws treble
        // 17. With 41 left no single dart fits, so it throws 20 and then has 21, which is treble
        // 7. Above 60 a treble 20 can't overshoot.
        const int need = G.FieldLength - at;
        if (need <= 20) return singleKey(need);
        if (need <= 60 && need % 3 == 0) return trebleKey(need / 3);
        if (need <= 40 && need % 2 == 0) return doubleKey(need / 2);
        return need > 60 ? trebleKey(20) : singleKey(20);
    }
    // Counting up from 1 finds the nearest player first.
    for (int j = 1; j <= kShotReach; ++j) {
        int t = at + j;
        // The search goes on past the end of the field: from 190, a distance of 15 looks at 205 -
        // 200 = 5. Since 200 itself stays 200 and 201 becomes 1, a player still on 0 is never
        // aimed at.
        if (t > G.FieldLength) t -= G.FieldLength;
        for (int q = 1; q <= G.NumPlayers; ++q)
            if (q != p && HuntPosition(q) == t) return singleKey(j);
    }
    return trebleKey(20);
}

TEST_F(HuntGame, AHunterAComputerAndADeerPlayToTheGameOver) {
    choose({QStringLiteral("DEER3"), QStringLiteral("Alice"), QStringLiteral("COMP5")});
    // Only Alice is prompted; the computer and the deer throw by themselves.
    BoardRobot robot(aimingHunter);
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_TRUE(gameOver()->visible());

    // The deer goes behind the hunters everywhere; the winner is ranked first.
    EXPECT_EQ(G.PlayerName[3], QStringLiteral("DEER3"));
    EXPECT_EQ(G.RankedNames[3], QStringLiteral("DEER3"));
    EXPECT_EQ(G.NextGameOrder[3], QStringLiteral("DEER3"));
    EXPECT_EQ(winnerLine(), G.RankedNames[1]);
    EXPECT_EQ(gameOver()->label(QStringLiteral("labTeam")).caption(), QStringLiteral(" "))
        << "a single winner has no team line";
    // The other hunter opens the next game, the winner follows, and the deer stays last although
    // it was entered first.
    EXPECT_EQ(G.NextGameOrder[2], G.RankedNames[1]);
    EXPECT_NE(G.RankedNames[1], QStringLiteral("DEER3"));

    int wins = 0;
    for (const char* name : {"DEER3", "Alice", "COMP5"}) {
        SCOPED_TRACE(name);
        const StatsTable t = statsOf(QString::fromLatin1(name));
        EXPECT_EQ(t[2][0], 1);
        EXPECT_GE(t[2][3], 1);
        EXPECT_EQ(t[2][6], 0) << "computers and deer get no multi-kill pictures";
        wins += int(t[2][1]);
        if (QLatin1String(name) == winnerLine()) {
            EXPECT_EQ(t[2][1], 1);
        }
    }
    EXPECT_EQ(wins, 1);
    // Alice is the only human and aimingHunter() never returns skip or left, so the keys pressed
    // and her darts must agree.
    EXPECT_EQ(statsOf(QStringLiteral("Alice"))[2][2], robot.pressed())
        << "every key Alice pressed was a dart";
}

// What of the scoreboard is painted during each deer's turn, in the window's coordinates:
// in all, and before its first dart with the remove-darts panel already hidden.
class DeerTurnPaints : public QObject {
public:
    explicit DeerTurnPaints(QWidget* window) : window_(window) {
        window->installEventFilter(this);
        // Each widget gets its own paint events, so watching the window alone would miss what its
        // children paint. Children created after this point are not watched.
        for (QWidget* w : window->findChildren<QWidget*>()) w->installEventFilter(this);
    }
    std::map<int, QRegion> painted, beforeFirstDart;  // by deer player
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && IsDeerPlayer(G.CurrentPlayer)) {
            auto* w = static_cast<QWidget*>(watched);
            // A paint region is in the coordinates of the widget it belongs to; moving it by the
            // widget's place in the window lets the regions be added up.
            const QRegion region =
                static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(window_, QPoint()));
            painted[G.CurrentPlayer] += region;
            const frmRemove* panel = kit::Forms::find<frmRemove>();
            // Regions painted while the panel is still up don't count here, because the part under
            // it would have to be painted again once it is gone.
            if (G.DartNumber == 0 && !(panel && panel->visible()))
                beforeFirstDart[G.CurrentPlayer] += region;
        }
        // Lets the event go on to its widget; returning true would stop the painting that is being
        // measured.
        return false;
    }

private:
    QWidget* window_;
};

// Deer throw without a pause, so no pass of the event loop paints what a window uncovered
// (the last human's remove-darts panel) or what a dart changed: a deer's turn paints the
// whole board, the panel hidden, before its first dart, and again after each dart.
TEST_F(HuntGame, EveryDeerTurnPaintsTheWholeBoard) {
    choose({QStringLiteral("Alice"), QStringLiteral("DEER1"), QStringLiteral("DEER2"),
            QStringLiteral("DEER3"), QStringLiteral("DEER4"), QStringLiteral("DEER5")});
    std::unique_ptr<DeerTurnPaints> paints;
    int prompts = 0;
    BoardRobot robot([&]() -> int {
        // Prompts 1 to 3 are Alice's first turn. The fourth comes only after the five deer have
        // thrown, so abandoning there gives each deer exactly one turn.
        if (++prompts <= 3) return singleKey(1);
        kit::Wait::setAbandoned(true);  // round 2: the deer's round is over
        return 0;
    });
    robot.watch = [&] {
        // The board doesn't exist until Play has been clicked, so the filter is put on at the
        // first look that finds it.
        if (!paints && board()) paints = std::make_unique<DeerTurnPaints>(board()->window());
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_EQ(prompts, 4);
    ASSERT_TRUE(paints);
    const QRect whole = board()->window()->rect();
    for (int p = 2; p <= 6; ++p) {
        // Nothing may be left of the window's rectangle once the painted regions are taken away
        // from it.
        EXPECT_TRUE(QRegion(whole).subtracted(paints->painted[p]).isEmpty()) << "deer " << p;
        EXPECT_TRUE(QRegion(whole).subtracted(paints->beforeFirstDart[p]).isEmpty())
            << "deer " << p;
    }
}

TEST_F(HuntGame, LeftAfterAComputersTurnTakesBackToTheLastHumanDart) {
    choose({QStringLiteral("Alice"), QStringLiteral("COMP5"), QStringLiteral("Bob")});
    int prompts = 0;
    int alicePosition = -1, dartAfterUndo = -1, playerAfterUndo = -1;
    BoardRobot robot([&]() -> int {
        ++prompts;
        // Singles 1, 2 and 3 put Alice on 1, 3 and 6, so her position alone tells how many of her
        // darts still stand.
        if (prompts <= 3) return singleKey(prompts);  // Alice 1, 3, 6
        // LEFT goes back over the computer's whole turn and Alice's third dart. Prompt 5 is then
        // Alice's again, on 3 with dart 3 awaited.
        if (prompts == 4) return kLeft;               // Bob, before his first dart
        // Read while the prompt is open, before abandoning the game can change the state.
        playerAfterUndo = G.CurrentPlayer;
        dartAfterUndo = G.DartNumber;
        alicePosition = HuntPosition(1);
        kit::Wait::setAbandoned(true);
        return 0;
    });
    setup().CmdPlay_Click();
    EXPECT_EQ(playerAfterUndo, 1);
    EXPECT_EQ(dartAfterUndo, 3);
    EXPECT_EQ(alicePosition, 3) << "her third dart is taken back";
    EXPECT_EQ(HuntPosition(2), 0) << "the computer's darts are taken back";
    EXPECT_EQ(board()->label(QStringLiteral("labDart"), 2).caption(), QStringLiteral("SINGLE  2"));
}

TEST_F(HuntGame, LeftOnTheFirstHumanDartStopsAtTheFirstDartOfTheGame) {
    choose({QStringLiteral("COMP5"), QStringLiteral("Alice")});
    int prompts = 0;
    double computerDarts = 0;
    BoardRobot robot([&]() -> int {
        // Only the computer has thrown before this prompt, so there is no human dart to stop at;
        // the game goes back to its start and the computer throws before Alice is asked again.
        if (++prompts == 1) return kLeft;
        computerDarts = G.GameStats(1, 2, 2);
        EXPECT_EQ(G.RoundNumber, 1);
        EXPECT_EQ(G.CurrentPlayer, 2);
        kit::Wait::setAbandoned(true);
        return 0;
    });
    setup().CmdPlay_Click();
    // Three darts before LEFT and three after it: taking them back does not lower this count.
    EXPECT_EQ(computerDarts, 6) << "the computer threw its turn again";
}

TEST_F(HuntGame, SkipOnTheFirstDartPassesWithoutPromptOrPause) {
    choose({QStringLiteral("Alice"), QStringLiteral("Bob")});
    G.RemoveDartsDelay = 10;  // an ended turn would wait this long
    int prompts = 0;
    bool removeShown = false;
    // From the skip until the next dart's check begins the program's clock all but stands
    // still: a pause on the way would never end, however long the step takes in real time.
    bool clockStill = false;
    constexpr double kStill = 1e-6;
    BoardRobot robot(
        [&]() -> int {
            ++prompts;
            if (prompts == 1) {
                // At this scale a second of real time is a millionth of a second for the program,
                // so a pause of 10 would not end within the test.
                kit::Clock::setTimeScale(kStill);
                clockStill = true;
                return kSkip;
            }
            kit::Wait::setAbandoned(true);
            return 0;
        },
        10000);
    robot.watch = [&] {
        if (auto* remove = kit::Forms::find<frmRemove>()) removeShown |= remove->visible();
        auto* check = kit::Forms::find<frmKeyCheck>();
        // The check form marks the start of the next dart, where waiting is allowed again, so the
        // clock gets its normal speed back.
        if (clockStill && check && check->visible()) {
            kit::Clock::setTimeScale(kTimeScale);
            // The interval has to be set anew, or the timer would keep the one it was given at the
            // stopped scale.
            check->timer(QStringLiteral("tmrKeyCheck")).setInterval(500);  // set while still
            clockStill = false;
        }
    };
    setup().CmdPlay_Click();
    // The hook restores the scale only if the next check was reached; this covers the failing case
    // as well.
    kit::Clock::setTimeScale(kTimeScale);
    EXPECT_FALSE(robot.stuck()) << "a pause ran between the skip and the next dart";
    EXPECT_EQ(prompts, 2);
    EXPECT_FALSE(removeShown);
    EXPECT_EQ(HuntPosition(1), 1) << "moved to the lowest free position";
}

TEST_F(HuntGame, LeavingFromTheMenuBarDuringAnAnimationOrPictureEndsTheGameCleanly) {
    // Answers yes to the confirmation, so leaving through the menu doesn't wait for an operator.
    setConfirmDialog([] { G.DialogResult = true; });
    struct Case {
        const char* name;
        std::function<bool()> during;
    };
    // Builds a condition for WhenReady. Control and index are captured by value because the
    // condition runs long after this call has returned.
    auto boardShows = [this](const char* control, int index) {
        return [this, control, index] {
            return board() && board()->control(QString::fromLatin1(control), index).visible();
        };
    };
    const Case cases[] = {
        {"the kill animation", boardShows("imgVarno", 0)},
        {"the double-kill pictures",
         [] {
             auto* pop = kit::Forms::find<frmPicturesHunt>();
             return pop && pop->visible();
         }},
        {"the lame gun", boardShows("imgLameGun", -1)},
    };
    const int s1 = singleKey(1), s10 = singleKey(10), s20 = singleKey(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose({QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol")});
        // One script reaches all three moments: Alice's 11 kills Bob, her 9 makes the double kill,
        // and Bob's three singles miss Alice within his reach, which brings up the lame gun.
        BoardRobot robot(BoardRobot::keys({s10, s10, s10, s20, s20, s1, s20, s20, s10,
                                           singleKey(11), singleKey(9), s20, s1, s1, s1}));
        bool left = false;
        testenv::WhenReady when;
        // The click arrives in the middle of the running game, so CmdPlay_Click must unwind from
        // inside an animation or a picture's wait.
        when.when(c.during, [&] {
            left = true;
            kit::Forms::find<frmMenuBar>()->cmdBackGames_Click();
        });
        setup().CmdPlay_Click();
        kit::Wait::pumpPending();
        ASSERT_FALSE(robot.stuck());
        EXPECT_TRUE(left);
        EXPECT_EQ(board(), nullptr);
        EXPECT_EQ(gameOver(), nullptr);
        EXPECT_TRUE(setup().visible());
        // A flag still set would end the next game at once, and the next case plays on in the same
        // program.
        EXPECT_FALSE(kit::Wait::abandoned());
        EXPECT_FALSE(G.Gotcha);
        // A game that was left must not reach the players' statistics.
        EXPECT_FALSE(QFileInfo::exists(StatsFile(QStringLiteral("Alice"), G.StatsSeason)));
    }
    setConfirmDialog({});
}

TEST_F(HuntGame, PlayAgainStartsTheNextGameWithTheDeerStillLast) {
    kit::Clock::setTimeScale(1000);  // two games of a computer and a deer
    choose({QStringLiteral("DEER3"), QStringLiteral("COMP5")});
    // With no human player there is no robot to notice a standstill, so the watchdog does it.
    testenv::Watchdog watchdog(30000, [] { ADD_FAILURE() << "the games did not end"; });
    setup().CmdPlay_Click();
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_EQ(G.PlayerName[1], QStringLiteral("COMP5"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("COMP5"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 2).text(), QStringLiteral("DEER3"));

    gameOver()->cmdPlayAgain_Click();
    // The count of 2 is needed because the first game's game-over form would already satisfy the
    // rest. The form is needed because the count alone doesn't show that the second game has
    // reached its last screen. An abandoned game ends the wait too.
    kit::Wait::pumpUntil([] {
        return kit::Wait::abandoned() || (statsOfGamesPlayed(QStringLiteral("COMP5")) == 2 &&
                                          G.GameOverShowing && kit::Forms::find<frmGameOver>());
    });
    ASSERT_FALSE(watchdog.fired());
    EXPECT_EQ(statsOf(QStringLiteral("DEER3"))[2][0], 2);
    EXPECT_EQ(G.PlayerName[1], QStringLiteral("COMP5"));
    EXPECT_EQ(G.PlayerName[2], QStringLiteral("DEER3"));
}

}  // namespace
