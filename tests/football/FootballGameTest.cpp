// Whole Football games through the real forms: the set-up form's Play runs the game, the
// board's keys arrive at the prompts, the time scale removes the waiting.
#include <gtest/gtest.h>

#include "FootballFixture.h"
#include "FootballRobot.h"
#include "games/football/SetupFormFootball.h"
#include "shell/GameOver.h"
#include "shell/MenuBar.h"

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
    }
    static frmGamesFB& setup() { return *kit::Forms::find<frmGamesFB>(); }
    static frmGameOver* gameOver() { return kit::Forms::find<frmGameOver>(); }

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

}  // namespace
