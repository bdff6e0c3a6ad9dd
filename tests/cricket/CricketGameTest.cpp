// Whole Cricket games through the real forms: the set-up form's Play runs the game, the
// board's keys arrive at the throw prompt, the time scale removes the waiting.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "CricketFixture.h"
#include "core/PlayerKinds.h"
#include "games/cricket/MarksAnimation.h"
#include "games/cricket/RulesCricket.h"
#include "shell/GameOver.h"
#include "shell/PicturesForm.h"
#include "support/BoardRobot.h"

using namespace cricket_test;
using namespace testenv;

namespace {

class CricketGame : public CricketProgram {
protected:
    QString winnerLine() { return gameOver()->label(QStringLiteral("labPlayer")).caption(); }
};

TEST_F(CricketGame, RegularTwoPlayersToTheWinnerRecordsTheStatistics) {
    choose(QStringLiteral("Regular"), {QStringLiteral("Alice"), QStringLiteral("Bob")});
    using namespace key;
    BoardRobot robot(BoardRobot::keys({
        T20,       T20,       T19,        // Alice: 20 and 19 closed, 60 points, 6 marks
        S20,       S1,        Skip,       // Bob: one mark on 20
        T18,       T17,       T16,        // Alice: 9 marks, the white horse
        T20,       S19,       S2,         // Bob: 20 closed, a mark on 19
        T15,       OuterBull, InnerBull,  // Alice: 5 marks
        S1,        S1,        S1,         // Bob
        OuterBull,                        // Alice closes everything: 60 against 0
    }));
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_TRUE(gameOver()->visible());
    EXPECT_EQ(winnerLine(), QStringLiteral("Alice"));
    EXPECT_EQ(gameOver()->label(QStringLiteral("labTeam")).caption(), QStringLiteral(" "));
    EXPECT_EQ(G.PlayerScore[1], 60);
    EXPECT_EQ(G.PlayerScore[2], 0);
    EXPECT_EQ(board()->label(QStringLiteral("labScore"), 1).caption(), QStringLiteral("60"));
    EXPECT_EQ(board()->label(QStringLiteral("labRound")).caption(), QStringLiteral("4"));
    EXPECT_EQ(played("glimmo.wav"), 1);
    EXPECT_EQ(played("bat_hit.wav"), 6 + 9 + 5) << "three big turns replayed";
    // Ranked from the lowest score up: the winner, with the highest, starts the next game.
    EXPECT_EQ(G.RankedNames[1], QStringLiteral("Bob"));
    EXPECT_EQ(G.RankedNames[2], QStringLiteral("Alice"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("Alice"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 2).text(), QStringLiteral("Bob"));

    const StatsTable alice = statsOf(QStringLiteral("Alice"));
    const StatsTable bob = statsOf(QStringLiteral("Bob"));
    EXPECT_EQ(alice[1][0], 1);   // played
    EXPECT_EQ(alice[1][1], 1);   // won
    EXPECT_EQ(alice[1][2], 10);  // darts
    EXPECT_EQ(alice[1][3], 4);   // turns
    EXPECT_EQ(alice[1][5], 21);  // marks
    EXPECT_EQ(alice[1][6], 3);   // turns of four marks or more
    EXPECT_EQ(bob[1][0], 1);
    EXPECT_EQ(bob[1][1], 0);
    EXPECT_EQ(bob[1][2], 8) << "the skipped dart was not thrown";
    EXPECT_EQ(bob[1][3], 3);
    EXPECT_EQ(bob[1][5], 4);
    EXPECT_EQ(bob[1][6], 0);
    EXPECT_EQ(alice[0][0], 0) << "only the Cricket row changes";
}

TEST_F(CricketGame, CutThroatWithEliminationForThree) {
    choose(QStringLiteral("Regular"),
           {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol")},
           {QStringLiteral("chkCutThroat"), QStringLiteral("chkElim")});
    using namespace key;
    bool carolDimmed = false;
    BoardRobot robot(BoardRobot::keys({
        // round 1
        T20, Skip,       // Alice closes 20
        T19, T19, Skip,  // Bob closes 19 and gives Alice and Carol 57
        Skip,            // Carol
        // round 2
        T19, T18, T17,   // Alice
        T20, T20, Skip,  // Bob closes 20; Carol, still open, gets 60
        Skip,
        // round 3
        T16, T15, OuterBull,  // Alice
        Skip, Skip,
        // round 4
        OuterBull, OuterBull, S1,  // Alice closes everything with 57: Carol (117) is out
        Skip, T20, T19, T18,       // Carol plays on, eliminated, and gives no points
        // round 5
        Skip, T18, T17, T16,  // Bob
        T17, T16, T15,        // Carol
        // round 6
        Skip, T15, OuterBull, S1,         // Bob
        OuterBull, OuterBull, OuterBull,  // Carol has closed everything: passed over from now
        // round 7
        Skip, OuterBull, S1, S1,  // Bob
        // round 8
        Skip,
        OuterBull,  // Bob closes everything with 0 and wins
    }));
    robot.watch = [&] {
        if (G.RoundNumber == 8 && board())
            carolDimmed = board()->label(QStringLiteral("labScore"), 3).foreColor() == 0x404040;
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_EQ(winnerLine(), QStringLiteral("Bob"));
    EXPECT_EQ(G.PlayerScore[1], 57);
    EXPECT_EQ(G.PlayerScore[2], 0);
    EXPECT_EQ(G.PlayerScore[3], 117);
    EXPECT_TRUE(G.Eliminated[3]);
    EXPECT_FALSE(G.Eliminated[1]);
    EXPECT_EQ(board()->shape(QStringLiteral("bdrPlayer"), 3).borderColor(), 0xC0u);
    EXPECT_TRUE(carolDimmed);
    EXPECT_EQ(board()->label(QStringLiteral("labCutThroat")).caption(),
              QStringLiteral("CUT THROAT"));
    EXPECT_EQ(G.GameStats(3, 1, 3), 6) << "Carol's turns were passed over in rounds 7 and 8";
    // Ranked from the lowest score up: in cut-throat the highest, the loser, starts next.
    EXPECT_EQ(G.RankedNames[1], QStringLiteral("Bob"));
    EXPECT_EQ(G.RankedNames[2], QStringLiteral("Alice"));
    EXPECT_EQ(G.RankedNames[3], QStringLiteral("Carol"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("Carol"));
}

TEST_F(CricketGame, TeamGameIsWonForTheTeam) {
    choose(QStringLiteral("Regular"),
           {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol"),
            QStringLiteral("Dave")},
           {QStringLiteral("chkTeam")});
    using namespace key;
    BoardRobot robot(BoardRobot::keys({
        T20,       T20,  T19,  // Alice (team 1): 60
        Skip,                  // Bob
        T20,       Skip,       // Carol closes 20 for team 1
        Skip,                  // Dave
        T18,       T17,  T16, Skip, Skip, Skip, T15, OuterBull, OuterBull, Skip, Skip, Skip,
        OuterBull,  // Alice closes everything; her team is ahead
    }));
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_EQ(winnerLine(), QStringLiteral("Alice and Carol"));
    EXPECT_EQ(gameOver()->label(QStringLiteral("labTeam")).caption(), QStringLiteral("TEAM 1"));
    frmDisplayCricket& f = *board();
    EXPECT_EQ(f.label(QStringLiteral("labTeamTotal"), 1).caption(), QStringLiteral(" 60"));
    EXPECT_EQ(f.label(QStringLiteral("labTeamTotal"), 2).caption(), QStringLiteral(" 0"));
    EXPECT_TRUE(f.frame(QStringLiteral("fraTeam"), 1).visible());
    // The table reads P1, P3 | numbers | P2, P4.
    EXPECT_EQ(f.label(QStringLiteral("labPlayerTag"), 1).left() + 45, 120);
    EXPECT_EQ(f.label(QStringLiteral("labPlayerTag"), 3).left() + 45, 905);
    EXPECT_EQ(f.label(QStringLiteral("labPlayerTag"), 2).left() + 45, 2500);
    EXPECT_EQ(f.label(QStringLiteral("labPlayerTag"), 4).left() + 45, 3285);
}

TEST_F(CricketGame, WildCardTargetsChangeEveryTurnUntilHit) {
    choose(QStringLiteral("Wild Card"), {QStringLiteral("Alice"), QStringLiteral("Bob")});
    QStringList texts;
    // Alice throws at the first target she has not closed; Bob skips.
    BoardRobot robot([&]() -> int {
        if (G.CurrentPlayer != 1) return key::Skip;
        for (int s = 15; s <= 20; ++s)
            if (G.Marks(1, s) < 3) return key::treble(G.NumberMap[s]);
        return key::InnerBull;
    });
    robot.watch = [&] {
        if (!board()) return;
        for (int d = 1; d <= 3; ++d) {
            kit::Label& l = board()->label(QStringLiteral("labDart"), d);
            if (l.visible() && !texts.contains(l.caption())) texts << l.caption();
        }
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_EQ(winnerLine(), QStringLiteral("Alice"));
    EXPECT_TRUE(board()->label(QStringLiteral("labWildCard")).visible());
    for (int s = 15; s <= 20; ++s) {
        EXPECT_TRUE(G.NumberFixed[s]) << s;
        EXPECT_EQ(board()->label(QStringLiteral("labNum"), s).caption(),
                  QString::number(G.NumberMap[s]));
    }
    // The dart texts name the board numbers hit, not the slots they counted for.
    for (int s = 15; s <= 20; ++s)
        EXPECT_TRUE(texts.contains(QStringLiteral("Triple %1").arg(G.NumberMap[s]))) << s;
}

TEST_F(CricketGame, AHumanAgainstAComputer) {
    choose(QStringLiteral("Regular"), {QStringLiteral("Alice"), QStringLiteral("COMP5")});
    G.CompShowHitMap = true;
    bool hitMapWithAlice = false;
    int removeShownForComputer = 0;
    BoardRobot robot([]() -> int {
        for (int s : {20, 19, 18, 17, 16, 15})
            if (G.Marks(1, s) < 3) return key::treble(s);
        if (G.Marks(1, 21) < 3) return key::OuterBull;
        for (int s : {20, 19, 18, 17, 16, 15})
            if (G.Marks(2, s) < 3) return key::treble(s);
        return key::OuterBull;
    });
    robot.watch = [&] {
        if (!board()) return;
        if (G.CurrentPlayer == 1 && G.DartNumber >= 1 && kit::Forms::find("frmCompHit"))
            hitMapWithAlice = true;
        kit::Form* remove = kit::Forms::find("frmRemove");
        if (G.CurrentPlayer == 2 && remove && remove->visible()) ++removeShownForComputer;
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_TRUE(winnerLine() == QStringLiteral("Alice") || winnerLine() == QStringLiteral("COMP5"));
    EXPECT_GT(G.GameStats(2, 1, 2), 0) << "the computer threw its darts without keys";
    EXPECT_EQ(G.GameStats(2, 1, 2),
              3 * G.GameStats(2, 1, 3) - (G.CurrentPlayer == 2 ? 3 - G.DartNumber : 0));
    EXPECT_FALSE(hitMapWithAlice) << "the hit map goes with the computer's turn";
    EXPECT_EQ(removeShownForComputer, 0);
}

TEST_F(CricketGame, UndoAndCommandsDuringAGame) {
    choose(QStringLiteral("Regular"), {QStringLiteral("Alice"), QStringLiteral("Bob")});
    using namespace key;
    bool rebuiltAfterUndo = false;
    BoardRobot robot(BoardRobot::keys({
        Left,                      // nothing to take back
        Right, Up,  Down, Toggle,  // no dart used up
        T20,   S19, S18,           // Alice
        Left,                      // Bob's first dart awaited: back to Alice's third
        Left,                      // and her second
        T19,   T18,                // Alice again: 9 marks
        T17,   T16, T15,           // Bob
        T20,   T19, T18,  S2,     S2,        S2,        T17,       T16,
        T15,   S2,  S2,   S2,     OuterBull, OuterBull, OuterBull,  // Alice wins
    }));
    // The undo rebuilds the texts of the darts already thrown from their history.
    robot.watch = [&] {
        if (G.CurrentPlayer != 1 || G.RoundNumber != 1 || G.DartNumber != 2 || !board()) return;
        kit::Label& first = board()->label(QStringLiteral("labDart"), 1);
        if (first.visible() && first.foreColor() == 0xFF00 &&
            first.caption() == QStringLiteral("Triple 20") &&
            !board()->label(QStringLiteral("labDart"), 2).visible())
            rebuiltAfterUndo = true;
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_EQ(winnerLine(), QStringLiteral("Alice"));
    EXPECT_TRUE(rebuiltAfterUndo);
    EXPECT_EQ(G.GameStats(1, 1, 2), 12) << "darts taken back are not counted";
    EXPECT_EQ(G.GameStats(2, 1, 3), 3) << "Bob's turn that was taken back is not counted";
    EXPECT_EQ(G.GameStats(1, 1, 5), 21);
    EXPECT_EQ(played("bat_hit.wav"), 5 + 9 + 9 + 9) << "Alice's first ending, then her turn again";
}

// Notes when each sound starts, in program time.
class TimedSounds : public kit::SoundPlayer {
public:
    void play(const QString& path, bool) override {
        played.push_back({QFileInfo(path).fileName(), kit::Clock::now()});
    }
    void stop() override {}
    std::vector<std::pair<QString, double>> played;
};

TEST_F(CricketGame, ABigTurnReplaysItsMarksAtAQuarterSecondEach) {
    kit::Clock::setTimeScale(4);  // fine enough to time quarter seconds
    auto timed = std::make_unique<TimedSounds>();
    TimedSounds& log = *timed;
    auto recorder = kit::setSoundPlayer(std::move(timed));
    choose(QStringLiteral("Regular"), {QStringLiteral("Alice"), QStringLiteral("Bob")});
    using namespace key;
    QList<int> shownAtHit;  // pictures up when each bat hit sounds
    double gone = 0;
    bool sawHorse = false;
    std::size_t hits = 0;
    BoardRobot robot(BoardRobot::keys({T20, S19, S2}));
    robot.watch = [&] {
        if (kit::Forms::find<frmPictures>()) sawHorse = true;
        frmMarks* marks = kit::Forms::find<frmMarks>();
        std::size_t n = 0;
        for (const auto& p : log.played) n += p.first == QLatin1String("bat_hit.wav");
        if (marks && n > hits) {
            hits = n;
            int shown = 0;
            for (int d = 1; d <= 3; ++d)
                for (int k = 1; k <= 3; ++k)
                    shown += marks->pictureBox(QStringLiteral("picMark%1").arg(d), k).visible()
                                 ? 1 << (3 * (d - 1) + k - 1)
                                 : 0;
            shownAtHit << shown;
        }
        if (!marks && hits > 0 && gone == 0) {
            gone = kit::Clock::now();
            kit::Wait::setAbandoned(true);  // enough: leave the game
        }
    };
    setup().CmdPlay_Click();
    const auto timedAgain = kit::setSoundPlayer(std::move(recorder));  // keeps the log alive
    ASSERT_FALSE(robot.stuck());
    EXPECT_FALSE(sawHorse);
    std::vector<double> at;
    for (const auto& p : log.played)
        if (p.first == QLatin1String("bat_hit.wav")) at.push_back(p.second);
    ASSERT_EQ(at.size(), 4u);
    // Timers never tick early; a busy machine may make them late, so the upper bounds
    // are loose (still below a step of half a second or a missing last second).
    for (int k = 1; k < 4; ++k) {
        EXPECT_GE(at[k] - at[k - 1], 0.24) << k;
        EXPECT_LE(at[k] - at[k - 1], 0.45) << k;
    }
    EXPECT_GE(gone - at[0], 4 * 0.25 + 1.0 - 0.02) << "m x 250 ms + 1 s";
    EXPECT_LE(gone - at[0], 4 * 0.25 + 1.0 + 0.35);
    // Dart 1's slash, cross and circled cross, then dart 2's slash; dart 3 had no marks.
    EXPECT_EQ(shownAtHit, (QList<int>{0b1, 0b11, 0b111, 0b1111}));
    EXPECT_EQ(kit::Forms::find<frmMarks>(), nullptr);
}

TEST_F(CricketGame, ThreeTreblesBringUpTheWhiteHorseAndLeavingMidReplayClosesIt) {
    choose(QStringLiteral("Regular"), {QStringLiteral("Alice"), QStringLiteral("Bob")});
    using namespace key;
    bool horseUp = false, marksUp = false;
    BoardRobot robot(BoardRobot::keys({T20, T19, T18}));
    robot.watch = [&] {
        frmPictures* horse = kit::Forms::find<frmPictures>();
        if (horse && horse->visible()) {
            horseUp = true;
            EXPECT_FALSE(horse->picture().isNull());
            EXPECT_EQ(horse->width(), 4500);
        }
        if (frmMarks* marks = kit::Forms::find<frmMarks>()) {
            marksUp = true;
            // The menu bar's back-to-games during the replay.
            if (marks->pictureBox(QStringLiteral("picMark2"), 2).visible())
                kit::Wait::setAbandoned(true);
        }
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_TRUE(horseUp);
    EXPECT_TRUE(marksUp);
    EXPECT_EQ(kit::Forms::find<frmMarks>(), nullptr);
    EXPECT_EQ(kit::Forms::find<frmPictures>(), nullptr);
    EXPECT_EQ(G.GameStats(1, 1, 6), 1);
}

}  // namespace
