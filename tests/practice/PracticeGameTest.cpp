/*
 * Plays whole Practice games on the real forms and checks the scores, statistics, best-score file,
 * sounds and captions they leave. Each test fills the set-up form with choose() and calls
 * CmdPlay_Click(), which comes back when the game-over box is up or the game has been left.
 * Computers throw by themselves, while a BoardRobot answers the human's prompts with keys. What
 * shows only during play is checked in the robot's watch callback, and a flag or captured text
 * proves afterwards that the check ran. Results are read from the shared G, so they hold only
 * until the next game starts.
 */
#include <QFile>
#include <functional>
#include <set>

#include "PracticeGameFixture.h"
#include "core/SettingsFiles.h"
#include "games/practice/RulesPracticeTargets.h"

using namespace practice_test;

namespace {

// One computer game to play: the name typed into the form, the code G.GameVariant must then hold,
// and the rounds, which are only an upper limit for a drill without a best-score slot.
struct ComputerDrill {
    const char* shown;
    const char* code;
    int rounds;
    int bestSlot;  // statistics slot of the drill's best score; -1 none
};

// The drills run one after another on the same form, so the loop clears the stats folder, the
// best-score file and the sound log each time; otherwise the counts of 1 below would add up from
// drill to drill.
TEST_F(PracticeGame, ComputersPlayEachDrillToTheGameOverBox) {
    const ComputerDrill drills[] = {
        {"Singles", "Singles", 7, 17},
        {"1 Dart Out", "1DartOut", 15, 16},
        {"Random Out", "Random Out", 9, 19},
        {"Plimsy's Game", "Plimsy", 30, -1},
    };
    const QStringList names = {QStringLiteral("COMP2"), QStringLiteral("COMP9")};
    for (const ComputerDrill& d : drills) {
        SCOPED_TRACE(d.shown);
        QDir(file(QStringLiteral("stats"))).removeRecursively();
        QFile::remove(file(QStringLiteral("game/1DartOut.txt")));
        sounds().played.clear();
        choose(QString::fromLatin1(d.shown), names);
        testenv::Watchdog watchdog(60000, [] { ADD_FAILURE() << "the game hung"; });
        setup().CmdPlay_Click();
        ASSERT_FALSE(watchdog.fired());
        EXPECT_EQ(G.GameVariant, QString::fromLatin1(d.code));
        ASSERT_NE(gameOver(), nullptr);
        EXPECT_TRUE(gameOver()->visible());
        // Plimsy's Game ends as soon as a player gets down to 1, so it may stop before round 30;
        // the other drills must run their full number, such as 7 for Singles.
        if (d.bestSlot >= 0) {
            EXPECT_EQ(G.RoundNumber, d.rounds);
        }
        EXPECT_LE(G.RoundNumber, d.rounds);

        // Plimsy's Game is won by the lowest score, the others by the highest. Both comparisons
        // are strict, so a tie such as 25 to 25 gives winnerSlot 1, although the set-up form then
        // lists player 2 first.
        const bool lowest = G.GameVariant == QLatin1String("Plimsy");
        const float s1 = G.PlayerScore[1], s2 = G.PlayerScore[2];
        const int winnerSlot = (lowest ? s2 < s1 : s2 > s1) ? 2 : 1;
        const QString winner = names[winnerSlot - 1];
        EXPECT_EQ(gameOver()->label(QStringLiteral("labPlayer")).caption(), winner);
        const QString first = s1 == s2 ? names[1] : winner;  // equal: the higher number first
        EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), first);
        for (int p = 1; p <= 2; ++p) {
            const StatsTable t = statsOf(names[p - 1]);
            EXPECT_EQ(t[6][0], 1);
            EXPECT_EQ(t[6][1], p == winnerSlot ? 1 : 0);
            EXPECT_EQ(t[6][3], G.RoundNumber) << "one turn a round";
            EXPECT_GT(t[6][2], 0);
            EXPECT_LE(t[6][2], 3 * t[6][3]);
            // Slots 16 to 19 are the drills' best scores. Only the slot of the drill just played
            // may change, and a score below zero must leave it at 0, hence the max.
            for (int slot = 16; slot <= 19; ++slot)
                EXPECT_EQ(t[6][slot], slot == d.bestSlot ? std::max(0.0f, G.PlayerScore[p]) : 0)
                    << "slot " << slot;
            EXPECT_EQ(t[0][0], 0) << "only the Practice row changes";
        }
        EXPECT_EQ(played("glimmo.wav"), 1);
        EXPECT_EQ(QFile::exists(file(QStringLiteral("game/1DartOut.txt"))),
                  G.GameVariant == QLatin1String("1DartOut") && std::max(s1, s2) > 0);
        gameOver()->cmdContinue_Click();
        kit::Wait::pumpPending();
        EXPECT_TRUE(setup().visible());
        EXPECT_EQ(board(), nullptr);
    }
}

// Singles has 21 targets in 7 rounds of 3 darts, and each hit is worth 3, which makes 63. Three of
// the 24 prompts get a command key, which leaves the same dart to throw, so targets still ends
// with 21 different codes.
TEST_F(PracticeGame, AHumanHitsEverySinglesTargetAndTheCommandsRepeatTheDart) {
    choose(QStringLiteral("Singles"), {QStringLiteral("Alice")});
    int prompt = 0;
    QStringList targets;
    BoardRobot robot([&] {
        ++prompt;
        if (prompt == 2) return int(key::Left);
        if (prompt == 9) return int(key::Up);
        if (prompt == 14) return int(key::Right);
        targets << shownTarget();
        return keyOf(shownTarget());
    });
    bool listChecked = false;
    // watch is called repeatedly while the game runs; listChecked lets the checks run once, on the
    // last dart, and the EXPECT_TRUE after the game fails if that moment never came.
    robot.watch = [&] {
        if (listChecked || !board() || G.RoundNumber != 7 || G.DartNumber != 3) return;
        listChecked = true;
        for (int k = 1; k <= 63; ++k)
            EXPECT_EQ(board()->label(QStringLiteral("labTList"), k).visible(), k <= 21) << k;
        EXPECT_EQ(board()->label(QStringLiteral("labTList"), 21).caption(), QStringLiteral("Bull"));
        EXPECT_EQ(board()->label(QStringLiteral("labSingles")).caption(),
                  QStringLiteral("SINGLES"));
        EXPECT_EQ(board()->label(QStringLiteral("labTarget"), 0).caption(),
                  QStringLiteral("3 Point"));
        save(*board(), QStringLiteral("practice_singles"));
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_TRUE(listChecked);
    EXPECT_EQ(std::set<QString>(targets.begin(), targets.end()).size(), 21u);
    EXPECT_EQ(G.PlayerScore[1], 63);
    EXPECT_EQ(board()->label(QStringLiteral("labScore"), 1).caption(), QStringLiteral("63"));
    for (int k = 1; k <= 21; ++k)
        EXPECT_EQ(board()->label(QStringLiteral("labTList"), k).foreColor(), 0x80FF80u) << k;
    const StatsTable t = statsOf(QStringLiteral("Alice"));
    EXPECT_EQ(t[6][17], 63);
    EXPECT_EQ(t[6][2], 21) << "the commands are no darts";
    EXPECT_EQ(t[6][3], 7);
    EXPECT_EQ(t[6][0], 1);
    EXPECT_EQ(t[6][1], 1);
    EXPECT_EQ(played("spaceship.wav"), 7) << "Ready once a turn";
    EXPECT_EQ(played("hit.wav"), 0) << "no dart sounds in Singles";
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("Alice"));
}

// Two games with one robot: the first fills the best-score file; in the second the winner Alice
// has moved to seat 1, and her best must be found by her name.
TEST_F(PracticeGame, OneDartOutKeepsTheBestScoresOfThePlayersNotTheirSeats) {
    // Bob gives up every turn; Alice, player 2, hits all 45 targets.
    choose(QStringLiteral("1 Dart Out"), {QStringLiteral("Bob"), QStringLiteral("Alice")});
    // The robot's lambda holds game by reference, so setting it to 2 before Play Again changes
    // Alice's play: only her first dart of a turn aims at the target, which keeps her score above
    // 0 and below the full 166.
    int game = 1;
    QString aliceTarget;
    BoardRobot robot([&] {
        const bool alice = G.PlayerName[G.CurrentPlayer] == QLatin1String("Alice");
        if (game == 1 && alice) return keyOf(shownTarget());
        if (game == 2 && alice && G.DartNumber == 1) return keyOf(shownTarget());
        return int(key::Skip);
    });
    robot.watch = [&] {
        if (aliceTarget.isEmpty() && board() && shownTarget() == QLatin1String("S25") &&
            BoardRobot::promptIsUp()) {
            aliceTarget = board()->label(QStringLiteral("labTarget"), 0).caption();
            save(*board(), QStringLiteral("practice_1dartout"));
        }
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    // 20 targets at 2 points, 10 at 4, 14 at 6 and the bull at 2: 40 + 40 + 84 + 2 = 166, from
    // three targets in each of 15 rounds.
    const int all = 20 * 2 + 10 * 4 + 14 * 6 + 2;
    EXPECT_EQ(G.PlayerScore[2], all);
    EXPECT_EQ(gameOver()->label(QStringLiteral("labPlayer")).caption(), QStringLiteral("Alice"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("Alice"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 2).text(), QStringLiteral("Bob"));
    EXPECT_EQ(aliceTarget, QStringLiteral("2 Point")) << "the bull target's worth";
    EXPECT_EQ(readBytes(QStringLiteral("game/1DartOut.txt")),
              QByteArray("Alice\r\n ") + QByteArray::number(all) + " \r\n");
    EXPECT_EQ(played("hit.wav"), 10 * 2 + 14 * 3) << "TwoHits and ThreeHits";
    EXPECT_EQ(statsOf(QStringLiteral("Alice"))[6][16], all);
    EXPECT_EQ(statsOf(QStringLiteral("Bob"))[6][16], 0);
    EXPECT_EQ(statsOf(QStringLiteral("Bob"))[6][2], 0) << "a skip throws no dart";

    // Play Again: Alice is now player 1; a lower score leaves her best alone.
    game = 2;
    // The first box may still exist when the click returns. A QPointer turns null once its object
    // is deleted, so the wait below cannot take the old box for the new one.
    QPointer<frmGameOver> firstBox(gameOver());
    gameOver()->cmdPlayAgain_Click();
    testenv::Watchdog watchdog(60000, [] { ADD_FAILURE() << "the next game did not end"; });
    kit::Wait::pumpUntil([&] {
        return watchdog.fired() || (firstBox.isNull() && gameOver() && gameOver()->visible());
    });
    ASSERT_FALSE(watchdog.fired());
    EXPECT_EQ(G.PlayerName[1], QStringLiteral("Alice"));
    EXPECT_GT(G.PlayerScore[1], 0);
    EXPECT_LT(G.PlayerScore[1], all);
    EXPECT_EQ(readBytes(QStringLiteral("game/1DartOut.txt")),
              QByteArray("Alice\r\n ") + QByteArray::number(all) + " \r\n");
    EXPECT_EQ(statsOf(QStringLiteral("Alice"))[6][0], 2);
    EXPECT_EQ(statsOf(QStringLiteral("Alice"))[6][1], 2);
}

// A whole out number's darts: the first that leaves a number the darts still to come can
// finish without busting.
int outDart(int remaining, int dartsLeft, int dartNumber) {
    // Tries every value for the next dart and calls itself with what is then left. r is what must
    // still be scored, left the darts to come and n the number of the next one. It is a
    // std::function because a lambda held in auto cannot call itself by name.
    std::function<bool(int, int, int)> finishable = [&](int r, int left, int n) {
        if (r == 0) return true;
        // The zero test above has to come first, or a finish with the last dart would count as a
        // failure. From the second dart on at most 60 may be left, so 61 after the first dart is
        // given up.
        if (left == 0 || r < 0 || r > 120 || (r > 60 && n >= 2)) return false;
        for (int v = 1; v <= 60; ++v) {
            // Singles reach 20, doubles 40 and trebles 60. Bulls are not considered, so 25 and 50
            // do not count as one throw, nor does 59.
            const bool throwable = v <= 20 || (v <= 40 && v % 2 == 0) || v % 3 == 0;
            if (throwable && finishable(r - v, left - 1, n + 1)) return true;
        }
        return false;
    };
    // The highest usable value wins, and a treble comes before a double or single of the same
    // value: 6 is T02. With 59 left on the second dart, 59 and 58 have no code, and 57 (T19)
    // leaves 2, which the third dart can finish.
    for (int v = 60; v >= 1; --v) {
        QString code;
        if (v % 3 == 0)
            code = QStringLiteral("T%1").arg(v / 3, 2, 10, QLatin1Char('0'));
        else if (v <= 40 && v % 2 == 0)
            code = QStringLiteral("D%1").arg(v / 2, 2, 10, QLatin1Char('0'));
        else if (v <= 20)
            code = QStringLiteral("S%1").arg(v, 2, 10, QLatin1Char('0'));
        if (code.isEmpty() || v > remaining) continue;
        const int r = remaining - v;
        if (r == 0 || (r <= 120 && !(r > 60 && dartNumber >= 2) &&
                       finishable(r, dartsLeft - 1, dartNumber + 1)))
            return keyOf(code);
    }
    return keyOf(QStringLiteral("T20"));
}

TEST_F(PracticeGame, RandomOutThrownOutEveryRoundScoresEighteen) {
    choose(QStringLiteral("Random Out"), {QStringLiteral("Alice")});
    QList<int> outNumbers;
    bool greenSeen = false;
    BoardRobot robot([&] {
        // labScore 0 shows what is still to be scored; at the first dart that is the whole out
        // number. 4 - DartNumber gives the darts left: 3, 2 or 1.
        const int remaining = board()->label(QStringLiteral("labScore"), 0).caption().toInt();
        if (G.DartNumber == 1) outNumbers << remaining;
        return outDart(remaining, 4 - G.DartNumber, G.DartNumber);
    });
    robot.watch = [&] {
        if (!greenSeen && board() &&
            board()->shape(QStringLiteral("bdrPlayer"), 0).borderColor() == 0xFF00u) {
            greenSeen = true;
            EXPECT_EQ(board()->label(QStringLiteral("labScore"), 0).caption(), QStringLiteral("0"));
            save(*board(), QStringLiteral("practice_random_out"));
        }
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_TRUE(greenSeen);
    ASSERT_EQ(outNumbers.size(), 9);
    for (int r = 1; r <= 9; ++r) EXPECT_TRUE(OutNumberFitsRound(outNumbers[r - 1], r)) << r;
    EXPECT_EQ(G.PlayerScore[1], 1 * 3 + 2 * 3 + 3 * 3);
    EXPECT_EQ(statsOf(QStringLiteral("Alice"))[6][19], 18);
    EXPECT_TRUE(board()->label(QStringLiteral("labName"), 0).visible());
    EXPECT_EQ(board()->label(QStringLiteral("labName"), 0).caption(), QStringLiteral("OUT NUMBER"));
}

// Alice needs 21 hits: the bull, then 20 down to 1. Two deliberate misses make 23 darts, and 7
// full rounds use 21 of them.
TEST_F(PracticeGame, PlimsysGameRunsFromTheBullToOneWithStrikesOnTheWay) {
    choose(QStringLiteral("Plimsy's Game"), {QStringLiteral("Alice"), QStringLiteral("COMP2")});
    // Only Alice's darts are counted, since COMP2 needs no key. The limit of 40 below ends the
    // misses even if the strike count never reached 3, so the game cannot stay at 14 for good.
    int aliceDarts = 0;
    bool twoStrikesShown = false, scoresAt25 = false;
    BoardRobot robot([&] {
        ++aliceDarts;
        const QString target = board()->label(QStringLiteral("labSingles")).caption();
        // Two misses at 14 (two strikes), then the hit.
        if (target == QLatin1String("14") && aliceDarts < 40 && PR.Strikes[1] < 3)
            return keyOf(QStringLiteral("S01"));
        if (target == QLatin1String("Bull")) return keyOf(QStringLiteral("D25"));
        return keyOf(QStringLiteral("T%1").arg(target.toInt(), 2, 10, QLatin1Char('0')));
    });
    robot.watch = [&] {
        if (!board()) return;
        if (G.RoundNumber == 1 && G.CurrentPlayer == 1 && G.DartNumber == 1 &&
            BoardRobot::promptIsUp())
            scoresAt25 =
                board()->label(QStringLiteral("labScore"), 1).caption() == QLatin1String("25") &&
                board()->label(QStringLiteral("labScore"), 2).caption() == QLatin1String("25") &&
                board()->label(QStringLiteral("labName"), 2).caption() ==
                    QLatin1String("Best Score P2");
        if (!twoStrikesShown && board()->image(QStringLiteral("imgStrike"), 2).visible() &&
            BoardRobot::promptIsUp()) {
            twoStrikesShown = true;
            EXPECT_TRUE(board()->image(QStringLiteral("imgStrike"), 1).visible());
            EXPECT_EQ(board()->label(QStringLiteral("labSingles")).caption(), QStringLiteral("14"));
            save(*board(), QStringLiteral("practice_plimsy"));
        }
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_TRUE(scoresAt25);
    EXPECT_TRUE(twoStrikesShown);
    EXPECT_EQ(G.PlayerScore[1], 1);
    EXPECT_EQ(gameOver()->label(QStringLiteral("labPlayer")).caption(), QStringLiteral("Alice"));
    EXPECT_EQ(G.RoundNumber, 8) << "21 hits and two misses: the second dart of round 8 hits 1";
    const StatsTable t = statsOf(QStringLiteral("Alice"));
    EXPECT_EQ(t[6][0], 1);
    EXPECT_EQ(t[6][1], 1);
    for (int slot = 16; slot <= 19; ++slot) EXPECT_EQ(t[6][slot], 0);
}

// Rates are kept for blocks of ten rounds: 30 bulls in the first give 3.0 a round, 10 in the
// second give 1.0. Two more turns with one bull each follow before the game is left in round 23.
TEST_F(PracticeGame, BullsEyeKeepsEachBlocksRateAndALeftGameSavesNothing) {
    choose(QStringLiteral("Bulls-Eye"), {QStringLiteral("Alice")}, true);
    int darts = 0;
    BoardRobot robot([&] {
        ++darts;
        // The first block: every dart an inner or outer bull; then one bull a turn.
        if (G.RoundNumber <= 10) return darts % 2 ? int(key::InnerBull) : int(key::OuterBull);
        return G.DartNumber == 1 ? int(key::OuterBull) : keyOf(QStringLiteral("S20"));
    });
    QString firstBlock, secondBlock, rates;
    setConfirmDialog([] { G.DialogResult = true; });
    robot.watch = [&] {
        if (!firstBlock.isEmpty() || !board() || G.RoundNumber != 23 || !BoardRobot::promptIsUp())
            return;
        // firstBlock is also the flag against a second visit, so it is filled before the menu
        // click below, which may run events and call watch again.
        firstBlock = board()->label(QStringLiteral("labBPR2"), 10).caption();
        secondBlock = board()->label(QStringLiteral("labBPR2"), 20).caption();
        // These two captions belong to the block in progress: 2 bulls in 2 rounds and 6 darts give
        // 1.0 and 0.3. Over the whole game the first would be 42 / 22 = 1.9.
        rates = board()->label(QStringLiteral("labBPR")).caption() + QLatin1Char('|') +
                board()->label(QStringLiteral("labBPD")).caption();
        EXPECT_FALSE(board()->label(QStringLiteral("labBPR2"), 30).visible());
        EXPECT_TRUE(board()->pictureBox(QStringLiteral("picBullsEye")).visible());
        save(*board(), QStringLiteral("practice_bullseye"));
        kit::Forms::find<frmMenuBar>()->button(QStringLiteral("cmdBackGames")).click();
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    kit::Wait::pumpPending();
    EXPECT_EQ(firstBlock, QStringLiteral("10) Bull Per Round = 3.0"));
    EXPECT_EQ(secondBlock, QStringLiteral("20) Bull Per Round = 1.0"));
    EXPECT_EQ(rates, QStringLiteral("Bull Per Round = 1.0|Bull Per Dart = 0.3"));
    EXPECT_EQ(played("hit.wav"), 30 + 10 + 2) << "OneHit for each bull";
    EXPECT_EQ(gameOver(), nullptr);
    EXPECT_EQ(board(), nullptr);
    EXPECT_TRUE(setup().visible());
    EXPECT_FALSE(hasStats(QStringLiteral("Alice"))) << "an abandoned game saves nothing";
}

// In round 103 ten blocks are complete. The eight result labels then hold 30 to 100, with 10 and
// 20 dropped, and RoundsInGame is 110, the end of the running block.
TEST_F(PracticeGame, BullsEyePastItsNinthBlockListsTheLatestEightAndGoesOn) {
    choose(QStringLiteral("Bulls-Eye"), {QStringLiteral("COMP9")});
    QStringList results;
    // The condition also gathers the captions, because the board is gone once the game has been
    // left.
    leaveWhen([&] {
        if (!board() || G.RoundNumber < 103) return false;
        for (int r = 10; r <= 80; r += 10)
            results << board()
                           ->label(QStringLiteral("labBPR2"), r)
                           .caption()
                           .section(QLatin1Char(')'), 0, 0);
        return true;
    });
    testenv::Watchdog watchdog(60000, [] { ADD_FAILURE() << "the game hung"; });
    setup().CmdPlay_Click();
    ASSERT_FALSE(watchdog.fired());
    EXPECT_EQ(results, QStringList({"30", "40", "50", "60", "70", "80", "90", "100"}));
    EXPECT_EQ(G.RoundsInGame, 110);
}

// The flash comes after the last dart, so leaving then must keep the game in the statistics and
// skip only the game-over box, unlike leaving in the middle of play.
TEST_F(PracticeGame, LeavingDuringTheWinnersFlashKeepsTheFinishedGame) {
    choose(QStringLiteral("1 Dart Out"), {QStringLiteral("COMP9")});
    leaveWhen([] { return board() && board()->timer(QStringLiteral("tmrFlash100")).running(); });
    setup().CmdPlay_Click();
    kit::Wait::pumpPending();
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(gameOver(), nullptr);
    EXPECT_TRUE(setup().visible());
    EXPECT_EQ(statsOf(QStringLiteral("COMP9"))[6][0], 1) << "the game was played to its end";
    EXPECT_EQ(QFile::exists(file(QStringLiteral("game/1DartOut.txt"))), G.PlayerScore[1] > 0);
}

// The defaults file: what Play saves and what the form shows when it loads again.
TEST_F(PracticeGame, TheLastSetUpIsSavedAndRestoredAndNoUnplayableOneIsKept) {
    auto playAndLeave = [&] {
        leaveWhen([] { return board() && BoardRobot::promptIsUp(); });
        BoardRobot robot([] { return 0; });
        setup().CmdPlay_Click();
        kit::Wait::pumpPending();
    };
    // Returning to the menu and choosing game 6 again loads the form anew, so what it shows
    // afterwards comes from the defaults file.
    auto reopen = [] {
        setup().cmdReturn_Click();
        kit::Wait::pumpPending();
        ChooseGame(6);
    };
    auto saved = [&] {
        QStringList s;
        for (const QByteArray& line :
             readBytes(QStringLiteral("Defaults/Practice.dat")).split('\n').mid(0, 3))
            s << QString::fromLatin1(line.trimmed());
        return s;
    };

    choose(QStringLiteral("1 Dart Out"), {QStringLiteral("Alice"), QStringLiteral("Bob")}, true);
    playAndLeave();
    EXPECT_EQ(saved(), QStringList({"1DartOut", "2", "1"}));
    EXPECT_TRUE(G.DoubleBull);
    reopen();
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("1 Dart Out"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbPlayers")).text(), QStringLiteral("2"));
    EXPECT_TRUE(setup().comboBox(QStringLiteral("cmbName"), 2).visible());
    EXPECT_EQ(setup().checkBox(QStringLiteral("chkDoubleBull")).value(), 1);

    setup().comboBox(QStringLiteral("cmbGame")).setText(QStringLiteral("Plimsy's Game"));
    playAndLeave();
    EXPECT_EQ(G.GameVariant, QStringLiteral("Plimsy"));
    EXPECT_EQ(G.PlayerScore[1], 25);
    reopen();
    // The stored 1DartOut came back as its shown name, but Plimsy appears as the bare code, so
    // Play has to accept the code as typed text too.
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("Plimsy"));
    playAndLeave();
    EXPECT_EQ(G.GameVariant, QStringLiteral("Plimsy")) << "the stored code plays unchanged";

    // Typed entries that Play must turn into something playable: 12 players become 8, 0 and lots
    // become 1, 3.6 is rounded to 4, and an unknown drill becomes Singles.
    const struct {
        const char* drill;
        const char* count;
        const char* savedDrill;
        int players;
    } refused[] = {{"2 Dart Out", "12", "Singles", 8},
                   {"Darts", "0", "Singles", 1},
                   {"Bulls-Eye", "lots", "Bulleye", 1},
                   {"Random Out", "3.6", "Random Out", 4}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.drill);
        setup().comboBox(QStringLiteral("cmbGame")).setText(QString::fromLatin1(r.drill));
        setup().comboBox(QStringLiteral("cmbPlayers")).setText(QString::fromLatin1(r.count));
        playAndLeave();
        EXPECT_EQ(G.GameVariant, QString::fromLatin1(r.savedDrill));
        EXPECT_EQ(G.NumPlayers, r.players);
        EXPECT_EQ(saved().mid(0, 2), QStringList({r.savedDrill, QString::number(r.players)}));
        // The form is not reloaded here. Only a drill replaced by Singles is rewritten in the box;
        // Bulls-Eye keeps its shown name although its stored code is Bulleye.
        EXPECT_EQ(setup().comboBox(QStringLiteral("cmbGame")).text(),
                  QString::fromLatin1(r.savedDrill) == QLatin1String("Singles")
                      ? QStringLiteral("Singles")
                      : QString::fromLatin1(r.drill));
    }

    // A stored code with no drill shows as what it reads back as, and plays Singles.
    writeBytes(
        QStringLiteral("Defaults/Practice.dat"),
        "2DartOut\r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    // The file has to be written after the last Play, which would overwrite it, and before this
    // reload, which reads it.
    reopen();
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("2"));
    playAndLeave();
    EXPECT_EQ(G.GameVariant, QStringLiteral("Singles"));
}

}  // namespace
