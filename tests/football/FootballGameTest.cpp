// Whole Football games through the real forms: the set-up form's Play runs the game, the
// board's keys arrive at the prompts, the time scale removes the waiting.
#include <gtest/gtest.h>

#include "FootballFixture.h"
#include "FootballRobot.h"
#include "core/Dialogs.h"
#include "games/football/PopUpsFootball.h"
#include "games/football/SetupFormFootball.h"
#include "shell/GameOver.h"
#include "shell/MenuBar.h"
#include "shell/PicturesForm.h"
#include "support/GameProgramTest.h"

using namespace football_test;

namespace {

class FootballGame : public FootballProgram {
protected:
    void SetUp() override {
        FootballProgram::SetUp();
        ClearRegistrations();
        RegisterGame<frmDisplayFB, frmGamesFB>(kFootball);
        ChooseGame(kFootball);
        ASSERT_NE(kit::Forms::find<frmGamesFB>(), nullptr);
        setConfirmDialog([] { G.DialogResult = true; });
    }
    void TearDown() override {
        setConfirmDialog({});
        FootballProgram::TearDown();
    }
    // The menu bar's back-to-games, answered yes.
    static void abandon() { kit::Forms::find<frmMenuBar>()->cmdBackGames_Click(); }
    // A robot's watch: abandons the game the first time `now` holds, and records that it did.
    static void abandonOnceWhen(bool& abandoned, bool now) {
        if (abandoned || !now) return;
        abandoned = true;
        abandon();
    }
    // The coin toss is on the pictures form, waiting for the call.
    static bool coinTossShown() {
        auto* p = kit::Forms::find<frmPictures>();
        return p && p->visible() && p->label(QStringLiteral("labCoin")).visible();
    }
    // After an abandon: the set-up form is back and no game form is left.
    static void expectAbandoned() {
        kit::Wait::pumpFor(0);
        EXPECT_EQ(kit::Forms::find<frmDisplayFB>(), nullptr);
        EXPECT_EQ(kit::Forms::find<frm4down>(), nullptr);
        EXPECT_EQ(kit::Forms::find<frmGoalPost>(), nullptr);
        EXPECT_EQ(kit::Forms::find<frmGameOver>(), nullptr);
        EXPECT_TRUE(setup().visible());
    }
    static frmGamesFB& setup() { return *kit::Forms::find<frmGamesFB>(); }

    // The operator's choices on the set-up form.
    static void choose(const QStringList& names, const char* field, bool timeMode,
                       const char* possessions = "5") {
        frmGamesFB& f = setup();
        f.comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(names.size()));
        f.cmbPlayers_Click();
        for (int i = 0; i < names.size(); ++i)
            f.comboBox(QStringLiteral("cmbName"), i + 1).setText(names[i]);
        f.comboBox(QStringLiteral("cmbGame")).setText(QString::fromLatin1(field));
        f.optionButton(timeMode ? QStringLiteral("optTime") : QStringLiteral("optPoss"))
            .setValue(true);
        f.comboBox(QStringLiteral("cmbPoss")).setText(QString::fromLatin1(possessions));
    }
};

TEST_F(FootballGame, PossessionGameDecidedByTheMercyRule) {
    choose({QStringLiteral("Alice"), QStringLiteral("Bob")}, "200", false, "2");
    // Alice scores with her third dart and converts; Bob gains nothing and loses the
    // fumble; Alice scores again from where he lost it and converts: 14-0 with one
    // possession left for Bob is decided.
    bool recover = false;
    FootballRobot robot(FootballRobot::darts(
        {QStringLiteral("T20"), QStringLiteral("T20"), QStringLiteral("T20"), QStringLiteral("S01"),
         QStringLiteral("S01"), QStringLiteral("S01"), QStringLiteral("T20")},
        QStringLiteral("S01"), [&] { return recover; }));
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_TRUE(gameOver()->visible());
    EXPECT_EQ(G.TeamScore[1], 14);
    EXPECT_EQ(G.TeamScore[2], 0);
    EXPECT_EQ(gameOver()->label(QStringLiteral("labPlayer")).caption(),
              QStringLiteral("HOME   WINS!"));
    EXPECT_FALSE(gameOver()->frame(QStringLiteral("fraScoreBox")).visible());
    EXPECT_EQ(gameOver()->label(QStringLiteral("labMVPName")).caption(), QStringLiteral("Alice"));

    const StatsTable alice = statsOf(QStringLiteral("Alice"));
    const StatsTable bob = statsOf(QStringLiteral("Bob"));
    EXPECT_EQ(alice[kFootball][fbstat::Played], 1);
    EXPECT_EQ(alice[kFootball][fbstat::Won], 1);
    EXPECT_EQ(alice[kFootball][fbstat::Touchdowns], 2);
    EXPECT_EQ(alice[kFootball][fbstat::Points], 14);
    EXPECT_EQ(alice[kFootball][fbstat::ExtraPoints], 2);
    EXPECT_EQ(alice[kFootball][fbstat::Darts], 6) << "four darts and two conversions";
    EXPECT_EQ(alice[kFootball][fbstat::Turns], 2);
    EXPECT_EQ(bob[kFootball][fbstat::Won], 0);
    EXPECT_EQ(bob[kFootball][fbstat::Fumbles], 1);
    EXPECT_EQ(bob[kFootball][fbstat::Turns], 2) << "the decided turn start counts";
    EXPECT_EQ(bob[kFootball][fbstat::Yards], 1) << "3 points on a 200 field are 1.5 yards";
}

TEST_F(FootballGame, TheConversionDartReadsOnTheWhiteDartBoxWhileGoodShows) {
    choose({QStringLiteral("Alice"), QStringLiteral("Bob")}, "200", false, "2");
    // Three trebles 20 from the own 20 are a touchdown; the conversion hits its target.
    FootballRobot robot(FootballRobot::darts(
        {QStringLiteral("T20"), QStringLiteral("T20"), QStringLiteral("T20")}));
    bool seen = false, left = false;
    kit::BgrColor fill = 0, text = 0;
    QString caption;
    robot.watch = [&] {
        frmDisplayFB* board = kit::Forms::find<frmDisplayFB>();
        frmGoalPost* post = kit::Forms::find<frmGoalPost>();
        if (!seen && board && post && post->visible() &&
            post->label(QStringLiteral("labGood")).visible()) {
            seen = true;
            fill = board->shape(QStringLiteral("bdrDart")).fillColor();
            text = board->label(QStringLiteral("labDart"), 1).foreColor();
            caption = board->label(QStringLiteral("labDart"), 1).caption();
            testenv::saveScreenshot("FOOTBALL_SCREENSHOTS", *board,
                                    QStringLiteral("board_conversion_good"));
        }
        if (seen && !left && FB.OffenseTeam == 2 && robot.promptIsUp()) {
            left = true;
            // The next turn's dart box is dark again, its texts white.
            EXPECT_EQ(board->shape(QStringLiteral("bdrDart")).fillColor(), 0x202020u);
            EXPECT_EQ(board->label(QStringLiteral("labDart"), 1).foreColor(), 0xFFFFFFu);
            abandon();
        }
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_TRUE(seen);
    EXPECT_TRUE(left);
    EXPECT_TRUE(caption.startsWith(QStringLiteral("SINGLE"))) << caption.toStdString();
    EXPECT_EQ(fill, 0xFFFFFFu);
    EXPECT_NE(text, fill) << "white on white";
    expectAbandoned();
}

TEST_F(FootballGame, ShortTimeGameEndsAfterFourQuartersWithTheBoxScore) {
    G.DebugMode = true;
    choose({QStringLiteral("Alice"), QStringLiteral("Bob")}, "200", true);
    FootballRobot robot(FootballRobot::darts(
        {QStringLiteral("T20"), QStringLiteral("T20"), QStringLiteral("T20")}));
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_EQ(FB.QuarterDarts, 5);
    EXPECT_EQ(FB.Quarter, 4);
    EXPECT_GE(G.TeamScore[1], 7);
    frmGameOver& over = *gameOver();
    ASSERT_TRUE(over.frame(QStringLiteral("fraScoreBox")).visible());
    EXPECT_EQ(over.label(QStringLiteral("labBoxQ1"), 1).caption(), QStringLiteral("7"));
    EXPECT_EQ(over.label(QStringLiteral("labBoxF"), 1).caption(), QString::number(G.TeamScore[1]));
    EXPECT_EQ(over.label(QStringLiteral("labBoxOT"), 1).caption(), QStringLiteral("0"));
}

TEST_F(FootballGame, PlayRefusesAnOddTeamAndPlaysNothing) {
    choose({QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol")}, "250", false);
    setup().CmdPlay_Click();
    EXPECT_EQ(kit::Forms::find<frmDisplayFB>(), nullptr);
    EXPECT_TRUE(setup().visible());
    choose({QStringLiteral("Alice"), QStringLiteral("Bob")}, "0", false);
    setup().CmdPlay_Click();
    EXPECT_EQ(kit::Forms::find<frmDisplayFB>(), nullptr);
}

TEST_F(FootballGame, FourthDownChoicesGoForItAndPunt) {
    choose({QStringLiteral("Alice"), QStringLiteral("Bob")}, "250", false, "8");
    // Alice: BACK before her first dart opens the box on 1st down, 200 points from the
    // goal: PUNT is offered, PREVIOUS wraps to GO FOR IT!, chosen: nothing changes. Then three
    // downs of 20 points each: the ball at 50 + 60 = 110; Bob's defensive turns push
    // nothing. 4th down at 140 to go: the box opens with PUNT, chosen; the punt of T20
    // (120) and SKIP leaves the ball at 230 for Bob, who takes over at first down.
    FootballRobot robot(FootballRobot::darts(
        {QStringLiteral("LEFT"), QStringLiteral("S10"), QStringLiteral("S05"),
         QStringLiteral("S05"),                                                // 1st down: 20
         QStringLiteral("S01"), QStringLiteral("S01"), QStringLiteral("S01"),  // Bob
         QStringLiteral("S20"), QStringLiteral("SKIP"),                        // 2nd down: 20
         QStringLiteral("SKIP"),                                               // Bob
         QStringLiteral("S20"), QStringLiteral("SKIP"),                        // 3rd down: 20
         QStringLiteral("SKIP"),                                               // Bob
         QStringLiteral("T20"), QStringLiteral("SKIP")},                       // the punt
        QStringLiteral("SKIP")));
    robot.fourthDownKeys = {37, 13, 13};
    // The box's keys (37 is also the board's back button) come at a player's pace: they
    // answer the box and are never the turn's next darts.
    robot.fourthDownGapMs = 150;
    bool puntShown = false, bobHasBall = false;
    int ballForBob = 0;
    robot.watch = [&] {
        if (G.PuntMode && kit::Forms::find<frmDisplayFB>())
            puntShown =
                puntShown ||
                kit::Forms::find<frmDisplayFB>()->label(QStringLiteral("labPunt")).visible();
        if (!bobHasBall && FB.OffenseTeam == 2) {
            bobHasBall = true;
            ballForBob = FB.BallPosition;
        }
        if (bobHasBall && FB.Down == 2 && G.CurrentPlayer == 1) abandon();
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_EQ(robot.boxesSeen(), 2);
    EXPECT_TRUE(puntShown);
    EXPECT_EQ(ballForBob, 230);
    expectAbandoned();
}

TEST_F(FootballGame, AbandonWhileTheFourthDownBoxWaits) {
    choose({QStringLiteral("Alice"), QStringLiteral("Bob")}, "250", false);
    FootballRobot robot(FootballRobot::darts({QStringLiteral("LEFT")}));
    robot.answerFourthDown = false;
    bool abandoned = false;
    robot.watch = [&] {
        auto* box = kit::Forms::find<frm4down>();
        abandonOnceWhen(abandoned, box && box->visible());
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_TRUE(abandoned);
    expectAbandoned();
}

TEST_F(FootballGame, LevelTimeGameGoesToTheCoinTossAndSuddenDeath) {
    G.DebugMode = true;
    choose({QStringLiteral("Alice"), QStringLiteral("Bob")}, "200", true);
    // Nobody gains 10 points in a turn: every turn is a fumble the offence recovers and
    // the game is 0-0 after four quarters. The toss goes to whoever; then the first
    // score of overtime (the receiving side's T20s) ends it.
    int overtimeDarts = 0;
    auto chooser = [&]() -> QString {
        if (G.ExtraPointPending)
            return QStringLiteral("S%1").arg(G.ExtraPointTarget, 2, 10, QLatin1Char('0'));
        if (G.RecoveryDart)
            return QStringLiteral("S%1").arg(G.RecoveryNumber, 2, 10, QLatin1Char('0'));
        if (!FB.Overtime) return QStringLiteral("S01");
        ++overtimeDarts;
        return OffensiveTurn() ? QStringLiteral("T20") : QStringLiteral("S01");
    };
    FootballRobot robot(chooser);
    robot.fourthDownKeys = {37, 37, 37, 37,
                            37, 37, 37, 37};  // wander, then GO FOR IT! by default keys
    bool tossShown = false;
    robot.watch = [&] { tossShown = tossShown || coinTossShown(); };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_TRUE(tossShown);
    EXPECT_TRUE(FB.Overtime);
    EXPECT_EQ(FB.Quarter, 5);
    EXPECT_NE(G.TeamScore[1], G.TeamScore[2]);
    const int winner = G.TeamScore[1] > G.TeamScore[2] ? 1 : 2;
    EXPECT_EQ(gameOver()->label(QStringLiteral("labBoxOT"), winner).caption(),
              QString::number(G.TeamScore[winner]));
    EXPECT_EQ(gameOver()->label(QStringLiteral("labBoxQ4"), winner).caption(), QStringLiteral("0"));
}

TEST_F(FootballGame, AbandonWhileTheCoinTossWaitsForTheCall) {
    G.DebugMode = true;
    choose({QStringLiteral("Alice"), QStringLiteral("Bob")}, "200", true);
    FootballRobot robot(FootballRobot::darts({}, QStringLiteral("S01")));
    robot.coinCall = QStringLiteral("S05");  // not a call: the toss waits on
    bool abandoned = false;
    robot.watch = [&] { abandonOnceWhen(abandoned, coinTossShown()); };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_TRUE(abandoned);
    expectAbandoned();
}

TEST_F(FootballGame, LevelPossessionGameGoesToOvertimeWithTeam1Receiving) {
    choose({QStringLiteral("Alice"), QStringLiteral("Bob")}, "200", false, "2");
    // Nobody gains until overtime; there Alice scores from her own 20 and Bob's answer
    // fails, which ends the game at the next check.
    bool team1ReceivedFirst = false, labelShown = false, seen = false;
    auto chooser = [&]() -> QString {
        if (G.ExtraPointPending)
            return QStringLiteral("S%1").arg(G.ExtraPointTarget, 2, 10, QLatin1Char('0'));
        if (G.RecoveryDart)
            return QStringLiteral("S%1").arg(G.RecoveryNumber, 2, 10, QLatin1Char('0'));
        if (FB.Overtime && FB.OffenseTeam == 1 && G.CurrentPlayer == 1)
            return QStringLiteral("T20");
        return QStringLiteral("S01");
    };
    FootballRobot robot(chooser);
    robot.watch = [&] {
        if (FB.Overtime && !seen) {
            seen = true;
            team1ReceivedFirst = FB.OffenseTeam == 1 && FB.BallPosition == 40;
        }
        if (auto* b = kit::Forms::find<frmDisplayFB>())
            labelShown = labelShown || b->label(QStringLiteral("labOvertime")).visible();
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_TRUE(FB.Overtime);
    EXPECT_TRUE(team1ReceivedFirst);
    EXPECT_TRUE(labelShown);
    EXPECT_EQ(G.TeamScore[1], 7);
    EXPECT_EQ(G.TeamScore[2], 0);
    EXPECT_EQ(FB.PossessionNumber, 4) << "team 2 answered in the first overtime round";
}

TEST_F(FootballGame, GameAgainstAComputerEndsDecided) {
    choose({QStringLiteral("Alice"), QStringLiteral("COMP5")}, "200", false, "2");
    FootballRobot robot(FootballRobot::darts({}, QStringLiteral("S01")), 60000);
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_NE(G.TeamScore[1], G.TeamScore[2]);
}

TEST_F(FootballGame, InterceptionReturnedForAPickSix) {
    choose({QStringLiteral("Alice"), QStringLiteral("Bob")}, "200", false);
    // Alice gains 60; Bob's two bulls push the ball back 50 and his third intercepts; he
    // throws again on offence 50 from the goal and scores with a treble 20.
    FootballRobot robot(FootballRobot::darts(
        {QStringLiteral("S20"), QStringLiteral("S20"), QStringLiteral("S20"), QStringLiteral("S25"),
         QStringLiteral("S25"), QStringLiteral("D25"), QStringLiteral("T20")}));
    bool shootAgain = false, pickSix = false, abandoned = false;
    robot.watch = [&] {
        if (auto* b = kit::Forms::find<frmDisplayFB>())
            shootAgain = shootAgain || b->label(QStringLiteral("labShootAgain")).visible();
        if (auto* p = kit::Forms::find<frmPictures>())
            pickSix = pickSix || (p->visible() && p->label(QStringLiteral("labTeam")).visible() &&
                                  p->label(QStringLiteral("labTeam")).caption() ==
                                      QStringLiteral("PICK 6 !!"));
        abandonOnceWhen(abandoned, G.TeamScore[2] == 7 && FootballRobot::promptIsUp());
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_TRUE(abandoned);
    EXPECT_TRUE(shootAgain);
    EXPECT_TRUE(pickSix);
    EXPECT_EQ(G.GameStats(2, kFootball, fbstat::Interceptions), 1);
    EXPECT_EQ(G.GameStats(2, kFootball, fbstat::Touchdowns), 1);
    EXPECT_EQ(FB.PlayerFootballStats(2, kFbDefense), 75);
    EXPECT_EQ(FB.OffenseTeam, 1) << "team 1 receives after the touchdown";
    EXPECT_EQ(FB.PossessionNumber, 2);
    expectAbandoned();
}

TEST_F(FootballGame, FieldGoalChosenWithBackIsGoodAtTheSecondDart) {
    choose({QStringLiteral("Alice"), QStringLiteral("Bob")}, "200", false);
    // 160 from the goal the box offers PUNT; NEXT to FIELD GOAL, chosen: 80 points needed.
    FootballRobot robot(FootballRobot::darts(
        {QStringLiteral("LEFT"), QStringLiteral("T20"), QStringLiteral("S20")}));
    robot.fourthDownKeys = {39, 13};
    bool postShown = false, abandoned = false;
    robot.watch = [&] {
        if (auto* post = kit::Forms::find<frmGoalPost>();
            post && post->visible() && FB.FieldGoalTry)
            postShown = postShown || post->label(QStringLiteral("labExtraPoint")).caption() ==
                                         QStringLiteral("20");
        abandonOnceWhen(abandoned, G.TeamScore[1] == 3 && FootballRobot::promptIsUp());
    };
    setup().CmdPlay_Click();
    ASSERT_FALSE(robot.stuck());
    EXPECT_TRUE(abandoned);
    EXPECT_TRUE(postShown) << "the points still needed after the first dart";
    EXPECT_FALSE(FB.FieldGoalTry);
    EXPECT_EQ(G.GameStats(1, kFootball, fbstat::FieldGoals), 1);
    EXPECT_EQ(G.GameStats(1, kFootball, fbstat::Points), 3);
    EXPECT_EQ(FB.OffenseTeam, 2);
    EXPECT_EQ(FB.BallPosition, 160) << "team 2 receives at its own 20";
    expectAbandoned();
}

}  // namespace
