// The Hunting set-up form: its options, the defaults file and what Play starts from.
#include <gtest/gtest.h>

#include "HuntFixture.h"
#include "core/SettingsFiles.h"
#include "games/hunting/RulesHunting.h"
#include "games/hunting/StartHunting.h"

using namespace hunt_test;

namespace {

// The kills box is looked up on each call instead of being kept, because a test may leave the form
// and open it again.
class HuntSetup : public HuntProgram {
protected:
    kit::ComboBox& kills() { return setup().comboBox(QStringLiteral("cmbKills")); }
    QStringList killsList() {
        QStringList l;
        for (int i = 0; i < kills().listCount(); ++i) l << kills().list(i);
        return l;
    }
    // Plays until the first prompt, then leaves the game.
    void playToFirstDart() {
        // The robot has to be in place before the click: Play runs the game inside that call, and
        // abandoning the wait at the first prompt is what lets it return.
        BoardRobot robot([] {
            kit::Wait::setAbandoned(true);
            return 0;
        });
        setup().CmdPlay_Click();
        // A fatal assertion ends only this helper; the calling test still goes on to its own
        // checks.
        ASSERT_FALSE(robot.stuck());
    }
};

// Ticking the box has to do two things: drop 5 from the list and lower a 5 already chosen to 4, so
// that the text never shows a number the list lacks. Unticking puts 5 back on the list.
TEST_F(HuntSetup, MathHelpTakesTheFifthKillOffTheList) {
    kills().setText(QStringLiteral("5"));
    kit::CheckBox& help = setup().checkBox(QStringLiteral("chkMathHelp"));
    help.setValue(1);
    EXPECT_EQ(kills().text(), QStringLiteral("4"));
    EXPECT_EQ(killsList().join(u','), QStringLiteral("2,3,4"));
    EXPECT_EQ(help.foreColor(), 0x0080FFu);
    help.setValue(0);
    EXPECT_EQ(killsList().join(u','), QStringLiteral("2,3,4,5"));
    EXPECT_EQ(help.foreColor(), kit::kButtonFace);
}

TEST_F(HuntSetup, DefaultsComeBackWithTheFormAndFiveKillsUnderMathHelpReadAsFour) {
    // Stores 5 kills together with math help, a pair that the form itself does not offer, to see
    // it corrected to 4 on loading.
    StoreHuntDefaults({300, 6, true, 5, true, true});
    SaveGameDefaults(kHuntingGame);
    // Leaving the form and choosing the game again makes the values come from the saved defaults,
    // not from controls that still hold them.
    setup().cmdReturn_Click();
    kit::Wait::pumpPending();
    ChooseGame(kHuntingGame);
    frmGamesHunt& f = setup();
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("300"));
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbPlayers")).text(), QStringLiteral("6"));
    // The stored six players decide how many name boxes show: the sixth is visible, the seventh
    // hidden.
    EXPECT_TRUE(f.comboBox(QStringLiteral("cmbName"), 6).visible());
    EXPECT_FALSE(f.comboBox(QStringLiteral("cmbName"), 7).visible());
    EXPECT_EQ(f.checkBox(QStringLiteral("chkDoubleBull")).value(), 1);
    EXPECT_EQ(f.checkBox(QStringLiteral("chkDoubleBull")).foreColor(), 0x0080FFu);
    EXPECT_EQ(kills().text(), QStringLiteral("4"));
    EXPECT_EQ(f.checkBox(QStringLiteral("chkStag")).value(), 1);
}

TEST_F(HuntSetup, PlayCorrectsTheFieldAndKillsAndSavesThem) {
    struct Case {
        const char* field;
        const char* kills;
        int playedField;
        int playedKills;
        const char* fieldShown;
    };
    // The two values are corrected differently. A field out of range falls back to 200, even when
    // 600 was typed, while kills go to the nearer limit: 1 becomes 2 and 9 becomes 5.
    for (const Case c : {Case{"250", "3", 250, 3, "250"}, Case{"150", "1", 200, 2, "200"},
                         Case{"600", "9", 200, 5, "200"}}) {
        SCOPED_TRACE(c.field);
        choose({QStringLiteral("Alice"), QStringLiteral("Bob")}, QString::fromLatin1(c.field),
               QString::fromLatin1(c.kills));
        playToFirstDart();
        EXPECT_EQ(G.FieldLength, c.playedField);
        EXPECT_EQ(G.KillsNeeded, c.playedKills);
        EXPECT_EQ(setup().comboBox(QStringLiteral("cmbGame")).text(),
                  QString::fromLatin1(c.fieldShown));
        // Reads the defaults back from storage, so the checks below prove that Play saved the
        // corrected values rather than the typed ones.
        LoadGameDefaults(kHuntingGame);
        EXPECT_EQ(G.GameDefaults[0].toNumber(), c.playedField);
        EXPECT_EQ(G.GameDefaults[3].toNumber(), c.playedKills);
        EXPECT_FALSE(G.Gotcha) << "no shot records left active after the game";
    }
}

// Four players share a field of 200 in steps of 200 / 4 = 50, so they start on 0, 50, 100 and 150,
// and the board must show the same numbers.
TEST_F(HuntSetup, StaggeredStartSpreadsThePlayersOverTheField) {
    choose({QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol"),
            QStringLiteral("Dave")},
           QStringLiteral("200"), QStringLiteral("3"), {QStringLiteral("chkStag")});
    playToFirstDart();
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(HuntPosition(p), 50 * (p - 1));
        EXPECT_EQ(board()->label(QStringLiteral("labScore"), p).caption(),
                  QString::number(50 * (p - 1)));
    }
    EXPECT_EQ(board()->label(QStringLiteral("labField")).caption(), QStringLiteral("Field: 200"));
}

}  // namespace
