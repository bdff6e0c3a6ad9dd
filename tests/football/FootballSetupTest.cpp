// The Football set-up form: what it restores from the defaults file, its option handlers,
// the swap of sides, and what Play saves and starts.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "FootballFixture.h"
#include "core/SettingsFiles.h"
#include "games/football/SetupFormFootball.h"
#include "support/GameProgramTest.h"

using namespace football_test;

namespace {

// Opens the set-up form through ChooseGame, as the program does, so every test starts from a form
// that has read the defaults file. The tests then set controls, call the handlers or click, and
// read the form, G and FB.
class FootballSetup : public FootballProgram {
protected:
    // Old registrations are cleared before the Football pair is added, so ChooseGame can only find
    // the forms named here.
    void SetUp() override {
        FootballProgram::SetUp();
        ClearRegistrations();
        RegisterGame<frmDisplayFB, frmGamesFB>(kFootball);
    }
    // Dereferences the lookup unchecked: it relies on ChooseGame having loaded the form by the
    // time it returns.
    static frmGamesFB& open() {
        ChooseGame(kFootball);
        return *kit::Forms::find<frmGamesFB>();
    }
    // Only presses Return on the open form. The caller has to follow it with open(), and must not
    // use its earlier reference after that.
    static void reopen() { kit::Forms::find<frmGamesFB>()->cmdReturn_Click(); }
};

TEST_F(FootballSetup, RestoresTheLastSetUpWithItsModeBox) {
    // One value per line in a fixed order, with blanks around the numbers that must not reach the
    // boxes: " 300 " is shown as 300. The first three lines are the field, the players and the
    // defence value; the last two are the blitz switch and its points.
    writeBytes(
        QStringLiteral("Defaults/Football.dat"),
        " 300 \r\n 6 \r\n 35 \r\nTrue\r\nFalse\r\n15:00\r\n7\r\nFalse\r\nTrue\r\n 1 \r\n45\r\n");
    frmGamesFB& f = open();
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("300"));
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbPlayers")).text(), QStringLiteral("6"));
    EXPECT_EQ(G.NumPlayers, 6);
    EXPECT_TRUE(f.comboBox(QStringLiteral("cmbName"), 6).visible());
    // Six players show the name boxes 1 to 6, so 7 is the first one hidden.
    EXPECT_FALSE(f.comboBox(QStringLiteral("cmbName"), 7).visible());
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbDef")).text(), QStringLiteral("35"));
    EXPECT_TRUE(f.optionButton(QStringLiteral("optTime")).value());
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbTime")).text(), QStringLiteral("15:00"));
    EXPECT_TRUE(f.comboBox(QStringLiteral("cmbTime")).visible());
    EXPECT_FALSE(f.comboBox(QStringLiteral("cmbPoss")).visible());
    EXPECT_TRUE(f.optionButton(QStringLiteral("optConTriple")).value());
    EXPECT_EQ(f.checkBox(QStringLiteral("chkBlitz")).value(), 1);
    EXPECT_TRUE(f.comboBox(QStringLiteral("cmbBlitz")).visible());
    EXPECT_TRUE(f.label(QStringLiteral("labpts")).visible());
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbBlitz")).text(), QStringLiteral("45"));

    // The installed defaults: the possession game, blitz off.
    writeBytes(
        QStringLiteral("Defaults/Football.dat"),
        " 250 \r\n 4 \r\n 25 \r\nFalse\r\nTrue\r\n10:00\r\n5\r\nTrue\r\nFalse\r\n 0 \r\n40\r\n");
    // The file is read when the form opens, so the old form has to go before the new contents can
    // show.
    reopen();
    frmGamesFB& g = open();
    EXPECT_TRUE(g.comboBox(QStringLiteral("cmbPoss")).visible());
    EXPECT_FALSE(g.comboBox(QStringLiteral("cmbTime")).visible());
    // The time is restored even though its box is hidden, so a switch to the timed game finds it
    // filled in.
    EXPECT_EQ(g.comboBox(QStringLiteral("cmbTime")).text(), QStringLiteral("10:00"));
    EXPECT_FALSE(g.comboBox(QStringLiteral("cmbBlitz")).visible());
}

// Seats alternate between the teams, so changing sides means exchanging each odd seat with the
// even one after it: seat 1 then shows N2 and seat 2 shows N1.
TEST_F(FootballSetup, SwapMovesThePlayersAndNamesOtherThanHomeAndAway) {
    frmGamesFB& f = open();
    for (int i = 1; i <= 8; ++i)
        f.comboBox(QStringLiteral("cmbName"), i).setText(QStringLiteral("N%1").arg(i));
    f.picSwap_Click();
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), i).text(),
                  QStringLiteral("N%1").arg(i % 2 == 1 ? i + 1 : i - 1));
    // The two standard names stay where they are, since they name the sides and not the people on
    // them.
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbTeam"), 1).text(), QStringLiteral("HOME"));
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbTeam"), 2).text(), QStringLiteral("AWAY"));
    f.comboBox(QStringLiteral("cmbTeam"), 1).setText(QStringLiteral("LIONS"));
    f.comboBox(QStringLiteral("cmbTeam"), 2).setText(QStringLiteral("BEARS"));
    // The second swap undoes the first for the players, which is why seat 1 shows N1 again below,
    // while the team names now move.
    f.picSwap_Click();
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbTeam"), 1).text(), QStringLiteral("BEARS"));
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbTeam"), 2).text(), QStringLiteral("LIONS"));
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("N1"));
}

TEST_F(FootballSetup, TypedCountIsCorrectedAndOptionsFollowTheirBoxes) {
    frmGamesFB& f = open();
    kit::ComboBox& players = f.comboBox(QStringLiteral("cmbPlayers"));
    // Counts are pulled into the range 2 to 8. An odd count such as 3 lies inside it and is left
    // standing here; Play is what refuses it.
    const struct {
        const char* typed;
        const char* shown;
    } counts[] = {{"0", "2"}, {"1", "2"}, {"3", "3"}, {"9", "8"}};
    for (const auto& c : counts) {
        players.setText(QString::fromLatin1(c.typed));
        f.cmbPlayers_LostFocus();
        EXPECT_EQ(players.text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    f.optionButton(QStringLiteral("optTime")).setValue(true);
    // Here it is enabling that follows the option, checked apart from the visibility tested
    // elsewhere.
    EXPECT_TRUE(f.comboBox(QStringLiteral("cmbTime")).enabled());
    EXPECT_FALSE(f.comboBox(QStringLiteral("cmbPoss")).enabled());
    f.checkBox(QStringLiteral("chkBlitz")).setValue(1);
    EXPECT_TRUE(f.comboBox(QStringLiteral("cmbBlitz")).visible());
    f.checkBox(QStringLiteral("chkBlitz")).setValue(0);
    EXPECT_FALSE(f.label(QStringLiteral("labpts")).visible());
}

// The player's clicks on the option buttons: the possession pair stands straight on the
// form, the conversion pair in a frame of its own.
TEST_F(FootballSetup, AClickOnTheChosenOptionKeepsItAndEachPairKeepsOneChoice) {
    frmGamesFB& f = open();
    // Real mouse events need a window that is on screen, so the clicks wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    // Each row gives the button clicked and the state of both pairs afterwards. The repeated rows
    // click a button that is already chosen, which must not clear it. The last row changes the
    // possession pair and expects the conversion pair to keep its triple.
    const struct {
        const char* clicked;
        bool timeMode, convertByBull;
    } steps[] = {
        {"optPoss", false, true},  {"optConBull", false, true},   {"optTime", true, true},
        {"optTime", true, true},   {"optConTriple", true, false}, {"optConTriple", true, false},
        {"optPoss", false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.clicked);
        QWidget* w = f.optionButton(QString::fromLatin1(s.clicked)).widget();
        // Aims near the left edge at half height, so the click lands on the button's own mark
        // whatever the widget's width.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
        const FootballChoices c = f.choices();
        EXPECT_EQ(c.timeMode, s.timeMode);
        EXPECT_EQ(c.possessionMode, !s.timeMode);
        EXPECT_EQ(c.convertByBull, s.convertByBull);
        EXPECT_EQ(c.convertByTriple, !s.convertByBull);
        EXPECT_EQ(f.comboBox(QStringLiteral("cmbTime")).visible(), s.timeMode);
        EXPECT_EQ(f.comboBox(QStringLiteral("cmbPoss")).visible(), !s.timeMode);
    }
}

// Both counts are within 2 to 8 and so pass the focus handler, but they are odd and cannot make
// two equal teams. The second round also shows that the form still works after a refusal.
TEST_F(FootballSetup, PlayRefusingATypedCountShowsTheCountInForceAgain) {
    frmGamesFB& f = open();
    kit::ComboBox& players = f.comboBox(QStringLiteral("cmbPlayers"));
    players.setText(QStringLiteral("4"));
    // Puts 4 in force, which is the count that a refused Play has to fall back to.
    f.cmbPlayers_Click();
    for (const char* typed : {"3", "7"}) {
        SCOPED_TRACE(typed);
        players.setText(QString::fromLatin1(typed));
        f.cmbPlayers_LostFocus();
        f.button(QStringLiteral("CmdPlay")).click();
        EXPECT_EQ(kit::Forms::find<frmDisplayFB>(), nullptr) << "no game started";
        EXPECT_EQ(players.text(), QStringLiteral("4"));
        // The name boxes must follow the restored count too: after a refused 7, boxes 5 to 7 have
        // to be hidden again.
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), i).visible(), i <= 4) << i;
    }
    testenv::saveScreenshot("FOOTBALL_SCREENSHOTS", f, QStringLiteral("setup_count_refused"));
}

TEST_F(FootballSetup, ChoicesReachTheGameAndTheDefaultsFile) {
    frmGamesFB& f = open();
    f.comboBox(QStringLiteral("cmbPlayers")).setText(QStringLiteral("6"));
    f.cmbPlayers_Click();
    f.comboBox(QStringLiteral("cmbGame")).setText(QStringLiteral("300"));
    f.optionButton(QStringLiteral("optTime")).setValue(true);
    f.comboBox(QStringLiteral("cmbTime")).setText(QStringLiteral("27:00"));
    f.optionButton(QStringLiteral("optConTriple")).setValue(true);
    // A copy of the form's choices, so storing and starting both work from the same values.
    const FootballChoices c = f.choices();
    EXPECT_EQ(c.players, QStringLiteral("6"));
    EXPECT_TRUE(c.timeMode);
    EXPECT_FALSE(c.possessionMode);
    EXPECT_FALSE(c.convertByBull);
    EXPECT_TRUE(c.convertByTriple);
    StoreFootballDefaults(c);
    StartFootballState(c);
    EXPECT_EQ(FB.QuarterDarts, 60) << "a time outside the list plays 60-dart quarters";
    EXPECT_FALSE(FB.ConvertByBull);
    // A fifth of the 300-point field: the game starts with the ball on team 1's own 20.
    EXPECT_EQ(FB.BallPosition, 60);
    // An empty text means that nothing stands against starting; six players split evenly into two
    // teams.
    EXPECT_EQ(FootballChoiceProblem(c), QString());
}

}  // namespace
