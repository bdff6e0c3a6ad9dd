// The set-up form family and the scoreboard frame, through a small member of each: the
// shared load, count, names, double bull, add player and Play frame, and the scoreboard's
// activation, timers and tick waits.
#include <QStringList>

#include "FakeGame.h"
#include "core/GameState.h"
#include "core/SettingsFiles.h"
#include "platform/Kit.h"
#include "shell/GameOver.h"
#include "shell/GameRegistry.h"
#include "shell/GameSelect.h"
#include "shell/MenuBar.h"
#include "shell/ScoreboardFamily.h"
#include "shell/SetupFamily.h"

namespace {
using fakegame::ShellTest;

// Names of the hooks in the order they ran. The hooks append, SetUp clears, so one comparison with
// a list checks both which hooks ran and their order.
QStringList hooksCalled;

class frmDisplayMember : public ScoreboardFamilyForm {
public:
    // The same name the menu puts in G.DisplayForm for game 4; the tests reach this scoreboard
    // through that reference.
    static constexpr const char* kName = "frmDisplayUO";
    frmDisplayMember() : ScoreboardFamilyForm({QString::fromLatin1(kName), 0x4040}) {
        // Two columns (lefts 360 and 11370) by four rows of tops, with a second set of positions
        // for the borders. Players are numbered across the rows: player 4 is in the right column,
        // second row, and player 5 in the left column, third row, so its border has top 5400.
        addPlayerPanels({3405,
                         2145,
                         360,
                         11370,
                         {195, 2835, 5475, 8115},
                         3900,
                         2280,
                         120,
                         11130,
                         {120, 2760, 5400, 8040}});
    }
};

// Plays a "game" that ranks the players in reverse order, or waits to be abandoned.
bool g_abandonInGame = false;

// A member that adds one option of its own, the lives, to what the family provides. Its hooks
// record their calls, and its game ends at once, so a test sees only the frame around it.
class frmGamesMember : public SetupFamilyForm {
public:
    static constexpr const char* kName = "frmGamesUO";
    // spec() has to be static: it is called to build the argument of the base constructor, before
    // this object exists.
    frmGamesMember() : SetupFamilyForm(spec()) {
        addOptionCaption(QStringLiteral("Label5"), -1, 3840, kOwnOptionsTop, 2700,
                         QStringLiteral("NUMBER OF LIVES"));
        // "3" is the starting choice, so a test that never touches the box finds 3 in
        // GameDefaults[3] after Play.
        addOptionCombo(QStringLiteral("cmbLives"), -1, 3840, kOwnOptionsTop + 300, 900,
                       {QStringLiteral("1"), QStringLiteral("3")}, QStringLiteral("3"));
    }
    static SetupFamilySpec spec() {
        SetupFamilySpec s;
        s.name = QString::fromLatin1(kName);
        s.caption = QStringLiteral("Member");
        s.gameIndex = 4;
        s.helpTopic = QStringLiteral("UnderOver");
        s.gameTypes = {QStringLiteral("Unders"), QStringLiteral("Overs")};
        s.defaultGameType = QStringLiteral("Unders");
        // The offered counts, 2 to 8, are also the limits a typed count is held to: 9 becomes 8
        // and 1 becomes 2.
        for (int n = 2; n <= 8; ++n) s.counts << QString::number(n);
        s.defaultCount = QStringLiteral("4");
        s.countSetsNumPlayers = true;
        s.doubleBullColour = 0xFFFF;
        // Both moments take the names from G.RankedNames, so a ranking left by one game is in the
        // boxes after it and again on the next entry.
        s.namesOnLoad = s.namesAfterGame = NameSource::RankedNames;
        return s;
    }

protected:
    void readOptions() override {
        hooksCalled << QStringLiteral("read");
        // Must come before the text is read into GameVariant. The match is exact: "overs" is not
        // "Overs", so the box goes back to "Unders" and that is what the game gets.
        resetGameTypeUnlessListed(spec().gameTypes, QStringLiteral("Unders"));
        G.GameVariant = comboBox(QStringLiteral("cmbGame")).text();
    }
    void writeDefaults() override {
        // The family fills its own slots first (0 the game type, 1 the count); slot 3 is this
        // member's and is written after it, so the base call cannot replace it.
        SetupFamilyForm::writeDefaults();
        G.GameDefaults[3] = int(kit::textToInt16(comboBox(QStringLiteral("cmbLives")).text()));
        hooksCalled << QStringLiteral("write");
    }
    void restoreOptions() override {
        // Reads the same slot 3 that writeDefaults fills; the two must stay in step or the saved
        // lives come back in the wrong box.
        comboBox(QStringLiteral("cmbLives")).setText(G.GameDefaults[3].toText());
    }
    void setStartValues() override { hooksCalled << QStringLiteral("start"); }
    void playGame() override {
        hooksCalled << QStringLiteral("play");
        // By the time the game starts, the frame has hidden the set-up form and marked the loop as
        // running. An expectation in here is checked on every Play of every test.
        EXPECT_FALSE(visible());
        EXPECT_TRUE(GameLoopRunning());
        if (g_abandonInGame) {
            // Raises the abandon flag and unwinds from here by exception, so the ranking below is
            // not written.
            kit::Wait::setAbandoned(true);
            kit::Wait::throwIfAbandoned();
        }
        // Names count from 1. With three players N1, N2, N3, place 1 gets PlayerName[3], which is
        // N3, and place 3 gets N1, so a ranked list cannot be mistaken for the entry order.
        for (int i = 1; i <= G.NumPlayers; ++i)
            G.RankedNames[i] = G.PlayerName[G.NumPlayers + 1 - i];
    }
};

class FamilyTest : public ShellTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it leaves no game registered; the registration below
        // would otherwise be lost.
        ShellTest::SetUp();
        hooksCalled.clear();
        g_abandonInGame = false;
        // Written out of alphabetical order, and before any form loads, so a sorted list in the
        // boxes shows that the load did the sorting.
        writeBytes(QStringLiteral("game/names.txt"), "Carol\r\nAlice\r\nBob\r\n");
        RegisterGame<frmDisplayMember, frmGamesMember>(4);
        startProgram();
    }
    // Chooses the game as the menu does and returns the form that this loaded. A test that needs a
    // defaults file must write it before calling this, since the load reads it.
    static frmGamesMember& enter() {
        ChooseGame(4);
        return *kit::Forms::find<frmGamesMember>();
    }
    // A row counts as shown only when its name box and its label are both visible, so a
    // half-hidden row reads as hidden.
    static bool rowShown(frmGamesMember& f, int i) {
        return f.comboBox(QStringLiteral("cmbName"), i).visible() &&
               f.label(QStringLiteral("labPlayer"), i).visible();
    }
};

TEST_F(FamilyTest, LoadListsTheRosterSortedAndRestoresTheLastSetUp) {
    // One value a line, slot 0 first: type "Overs", 6 players, 1 for the double bull, 5 lives in
    // slot 3. The numbers have spaces around them, yet the lives box must show a plain "5".
    writeBytes(QStringLiteral("Defaults/UO.dat"),
               "Overs\r\n 6 \r\n 1 \r\n 5 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    frmGamesMember& f = enter();
    EXPECT_TRUE(f.visible());
    kit::ComboBox& name1 = f.comboBox(QStringLiteral("cmbName"), 1);
    ASSERT_EQ(name1.listCount(), 3);
    EXPECT_EQ(name1.list(0), QStringLiteral("Alice"));
    EXPECT_EQ(name1.list(2), QStringLiteral("Carol"));
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("Overs"));
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbLives")).text(), QStringLiteral("5"));
    EXPECT_EQ(G.NumPlayers, 6);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(rowShown(f, i), i <= 6) << i;
    // Restoring the box raises its handler: the caption takes the form's colour.
    EXPECT_EQ(f.checkBox(QStringLiteral("chkDoubleBull")).value(), 1);
    EXPECT_EQ(f.checkBox(QStringLiteral("chkDoubleBull")).foreColor(), 0xFFFFu);
    // Before any ranked game the boxes show the last players' names.
    EXPECT_EQ(name1.text(), QStringLiteral("PLAYER 1"));
}

TEST_F(FamilyTest, ATypedCountIsCorrectedOnLeavingAndClampedAtPlay) {
    frmGamesMember& f = enter();
    kit::ComboBox& players = f.comboBox(QStringLiteral("cmbPlayers"));
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Too high goes to 8, too low to 2, a count in range stays, and text that is no number ends at
    // the lowest count.
    for (const Case& c :
         {Case{"9", "8"}, Case{"0", "2"}, Case{"1", "2"}, Case{"5", "5"}, Case{"x", "2"}}) {
        players.setText(QString::fromLatin1(c.typed));
        f.cmbPlayers_LostFocus();
        EXPECT_EQ(players.text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // Only the text changes; the rows follow a chosen count, not a typed one.
    players.setText(QStringLiteral("9"));
    f.cmbPlayers_LostFocus();
    // The rows still follow the default count of 4, although the box now reads 8.
    EXPECT_FALSE(rowShown(f, 5));
    // Play bypassing the box (Play Again) still plays and saves a count the form offers.
    players.setText(QStringLiteral("12"));
    f.CmdPlay_Click();
    EXPECT_EQ(G.NumPlayers, 8);
    // Reads the defaults back from the file, so the check below is on what was saved and not on
    // what Play left in memory.
    LoadGameDefaults(4);
    EXPECT_EQ(G.GameDefaults[1].toNumber(), 8);
    players.setText(QStringLiteral("-3"));
    f.CmdPlay_Click();
    EXPECT_EQ(G.NumPlayers, 2);
}

TEST_F(FamilyTest, PlayRunsTheHooksInOrderAndFillsTheNamesFromTheRanking) {
    frmGamesMember& f = enter();
    f.comboBox(QStringLiteral("cmbGame")).setText(QStringLiteral("overs"));
    f.comboBox(QStringLiteral("cmbPlayers")).setText(QStringLiteral("3"));
    // Setting the text alone does not choose a count; the click handler is what makes 3 the chosen
    // one.
    f.cmbPlayers_Click();
    for (int i = 1; i <= 3; ++i)
        f.comboBox(QStringLiteral("cmbName"), i).setText(QStringLiteral("N%1").arg(i));
    // Left-overs of an earlier game, which Play has to clear before the new one.
    G.GameStats(1, 4, 3) = 7;
    G.RoundNumber = 9;
    f.CmdPlay_Click();
    EXPECT_EQ(hooksCalled, (QStringList{"read", "write", "start", "play"}));
    EXPECT_EQ(G.GameVariant, QStringLiteral("Unders"));  // not listed exactly: the default
    EXPECT_EQ(G.GameStats(1, 4, 3), 0);
    EXPECT_EQ(G.RoundNumber, 0);
    EXPECT_EQ(G.PlayerName[8], QStringLiteral("PLAYER 8"));  // hidden boxes are taken too
    // The reversed ranking of playGame, already copied into the boxes when Play returns.
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("N3"));
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), 3).text(), QStringLiteral("N1"));
    LoadGameDefaults(4);
    EXPECT_EQ(G.GameDefaults[0].toText(), QStringLiteral("Unders"));
    EXPECT_EQ(G.GameDefaults[1].toNumber(), 3);
    EXPECT_EQ(G.GameDefaults[3].toNumber(), 3);

    // The next entry restores the ranking into the boxes.
    f.cmdReturn_Click();
    kit::Wait::pumpPending();
    // The form is fetched again instead of using f, which belongs to the earlier entry. The
    // ranking is kept in G, so it outlasts the form.
    frmGamesMember& again = enter();
    EXPECT_EQ(again.comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("N3"));
}

TEST_F(FamilyTest, AnAbandonedGameLeavesTheNamesFromTheRankingAsItStands) {
    frmGamesMember& f = enter();
    // The game unwinds before it ranks anyone, so this older entry is still first when the boxes
    // are filled.
    G.RankedNames[1] = QStringLiteral("Earlier");
    g_abandonInGame = true;
    f.CmdPlay_Click();
    // Play has returned normally with the flag lowered: the abandon ends inside the Play frame and
    // does not reach its caller.
    EXPECT_FALSE(kit::Wait::abandoned());
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("Earlier"));
}

TEST_F(FamilyTest, AddPlayerListsTheNameInEveryBoxAndAnEmptyAnswerAddsNothing) {
    frmGamesMember& f = enter();
    QString answer;
    // The handler holds answer by reference, so assigning to it later changes the reply to the
    // next question.
    kit::setInputBoxHandler([&](const QString&, const QString&) { return answer; });
    f.cmdAdd_Click();
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), 8).listCount(), 3);
    answer = QStringLiteral("Dave");
    f.cmdAdd_Click();
    // Three roster names plus Dave, in the hidden rows as well; what a box already shows is left
    // alone.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), i).listCount(), 4);
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("PLAYER 1"));
    EXPECT_TRUE(readBytes(QStringLiteral("game/names.txt")).contains("Dave"));
}

TEST_F(FamilyTest, DoubleBullCaptionFollowsTheBox) {
    frmGamesMember& f = enter();
    kit::CheckBox& box = f.checkBox(QStringLiteral("chkDoubleBull"));
    box.setValue(1);
    EXPECT_EQ(box.foreColor(), 0xFFFFu);
    box.setValue(0);
    EXPECT_EQ(box.foreColor(), kit::kButtonFace);
}

class ScoreboardFrameTest : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        // Choosing the game comes first, as it is what points G.DisplayForm at this member's
        // scoreboard.
        enter();
        board = &G.DisplayForm.get();
    }
    kit::Form* board = nullptr;
};

TEST_F(ScoreboardFrameTest, LoadsInTheGameAreaWithEveryTimerOffAndThePanelsHidden) {
    EXPECT_EQ(board->left(), G.GameAreaLeft);
    EXPECT_EQ(board->top(), G.GameAreaTop);
    EXPECT_FALSE(board->timer(QStringLiteral("tmrFLASH100")).running());
    EXPECT_FALSE(board->timer(QStringLiteral("tmrFlash5")).running());
    // A timer this member did not ask for does not exist at all, so code must test for it before
    // using it by name.
    EXPECT_FALSE(board->hasControl(QStringLiteral("tmrFlash300")));
    EXPECT_TRUE(board->hasControl(QStringLiteral("bdrKeyTrap")));
    for (int p = 1; p <= 8; ++p)
        EXPECT_FALSE(board->frame(QStringLiteral("fraPlayer"), p).visible());
    auto* family = FamilyScoreboard();
    ASSERT_NE(family, nullptr);
    family->showPlayerPanels(3);
    EXPECT_TRUE(board->shape(QStringLiteral("bdrPlayer"), 3).visible());
    EXPECT_FALSE(board->frame(QStringLiteral("fraPlayer"), 4).visible());
    EXPECT_EQ(board->frame(QStringLiteral("fraPlayer"), 4).left(), 11370);
    EXPECT_EQ(board->shape(QStringLiteral("bdrPlayer"), 5).top(), 5400);
}

TEST_F(ScoreboardFrameTest, ActivationShowsTheMenuBarAndFocusesTheGameOverBoxWhileItIsUp) {
    board->show();
    frmGameOver& over = kit::Forms::get<frmGameOver>();
    over.show();
    ActivateDisplayForm();
    EXPECT_TRUE(kit::Forms::get<frmMenuBar>().visible());
    EXPECT_TRUE(G.GameOverShowing);
    // Focus arrives through events, so the test pumps until the box has it, for at most 5 seconds.
    kit::Wait::pumpFor(5, [&] { return over.hasFocus(); });
    EXPECT_TRUE(over.hasFocus());
    // The box gone with the flag still set: the activation asks nothing of it.
    over.unload();
    kit::Wait::pumpPending();
    ActivateDisplayForm();
}

TEST_F(ScoreboardFrameTest, TheFlashStepsTheColourCycleOneTickEachAndAnAbandonEndsIt) {
    board->show();
    // Each colour step waits for a tick of this timer, so it has to be running before the flash
    // starts.
    ScoreboardTimer(QStringLiteral("tmrFLASH100"), true);
    QList<kit::BgrColor> painted;
    FlashColourSteps([&](kit::BgrColor c) { painted << c; });
    ASSERT_EQ(painted.size(), 24);
    // The checks fit a cycle of eight colours: step 8 paints the colour of step 0 again, and 24
    // steps are three rounds.
    EXPECT_EQ(painted[0], 0xFFu);
    EXPECT_EQ(painted[7], 0xFFFFFFu);
    EXPECT_EQ(painted[8], 0xFFu);

    // RunGameLoop catches the unwinding and reports it as false. The flag is already up when the
    // flash begins, so its first wait ends it.
    const bool finished = RunGameLoop([&] {
        kit::Wait::setAbandoned(true);
        FlashColourSteps([](kit::BgrColor) {});
    });
    EXPECT_FALSE(finished);
    // A scoreboard that is gone ends the wait too, instead of waiting for ever.
    ScoreboardTimer(QStringLiteral("tmrFLASH100"), false);
    // With the timer off no tick can come, so only the missing scoreboard can end this wait. board
    // must not be used after the unload.
    const bool ended = RunGameLoop([&] {
        board->unload();
        WaitForTick(G.FlashTick);
    });
    EXPECT_FALSE(ended);
}

}  // namespace
