// The '01 set-up form: restoring the last set-up, the option rules between the boxes and
// the player count, the name rows of team play, and what Play stores.
#include <gtest/gtest.h>

#include "GameDriver.h"

using namespace x01test;

namespace {

// Drives the '01 set-up form through its controls, looked up by name, and checks what the form
// then shows and what it leaves in G and in the defaults file. A test either writes that file and
// opens the form, to see the stored values corrected, or opens the form and changes boxes, to see
// the option rules react. The fixture's helpers cover both ways: one writes the file, the others
// read or set controls. The defaults have to be on disk before open01(), since the form takes them
// over as it opens.
class X01Setup : public X01GameTest {
protected:
    // The last set-up as "\Defaults\01Games.dat" holds it.
    void defaults(int start, int players, int bull, int gotcha, int team, int frozen, bool di,
                  bool dout, bool mi, bool mo) {
        // Numbers carry a space on both sides and end in CRLF, the layout the Play test expects
        // back from the form; 501 becomes " 501 \r\n".
        auto n = [](int v) { return " " + QByteArray::number(v) + " \r\n"; };
        auto b = [](bool v) { return QByteArray(v ? "True\r\n" : "False\r\n"); };
        // The order of the lines is the format: six numbers, four True/False lines, then a last
        // number that is always 0 here. A value moved here would land in another option.
        writeBytes(QStringLiteral("Defaults/01Games.dat"),
                   n(start) + n(players) + n(bull) + n(gotcha) + n(team) + n(frozen) + b(di) +
                       b(dout) + b(mi) + b(mo) + n(0));
    }
    kit::CheckBox& box(const char* n) { return setup().checkBox(QString::fromLatin1(n)); }
    bool shown(const char* n) { return setup().control(QString::fromLatin1(n)).visible(); }
    double rowTop(int i) { return setup().comboBox(QStringLiteral("cmbName"), i).top(); }
    // Sets the text and then runs the click handler itself, as a choice from the list would. The
    // team row test sets the text alone when it needs a count that was typed and not picked.
    void pickPlayers(int n) {
        setup().comboBox(QStringLiteral("cmbPlayers")).setText(QString::number(n));
        setup().cmbPlayers_Click();
    }
};

TEST_F(X01Setup, RestoresTheLastSetUp) {
    struct Case {
        int players, bull, gotcha, team, frozen;
        bool di, dout, mi, mo;
        // expected
        int bullBox, gotchaBox, teamBox, frozenBox;
        const char* inOption;
        const char* outOption;
    };
    // The first nine values go into the file, the rest is what the form must show. They differ
    // where a stored combination breaks a rule: in the first case Gotcha and team play are both
    // stored as 1, and only team play stays ticked.
    const Case cases[] = {
        // Team play restored after Gotcha clears it.
        {4, 0, 1, 1, 0, false, false, false, false, 0, 0, 1, 0, "optSingleIn", "optSingleOut"},
        // Double out brings double bull back.
        {2, 0, 0, 0, 0, false, true, false, false, 1, 0, 0, 0, "optSingleIn", "optDoubleOut"},
        // Master in and master out; double bull may stay off under master out... it is
        // switched on when master out is chosen.
        {3, 0, 1, 0, 0, false, false, true, true, 1, 1, 0, 0, "optMasterIn", "optMasterOut"},
        // Six players in teams: the frozen alert is switched on.
        {6, 1, 0, 1, 0, true, false, false, false, 1, 0, 1, 1, "optDoubleIn", "optSingleOut"},
        // One player: no Gotcha.
        {1, 0, 1, 0, 0, false, false, false, false, 0, 0, 0, 0, "optSingleIn", "optSingleOut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        // The form of the case before has to go first, so that open01() builds a new one that
        // reads the file written next.
        kit::Forms::unload<frmGames01>();
        defaults(501, c.players, c.bull, c.gotcha, c.team, c.frozen, c.di, c.dout, c.mi, c.mo);
        open01();
        EXPECT_EQ(setup().comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("501"));
        EXPECT_EQ(setup().comboBox(QStringLiteral("cmbPlayers")).text(),
                  QString::number(c.players));
        EXPECT_EQ(box("chkDoubleBull").value(), c.bullBox);
        EXPECT_EQ(box("chkGotcha").value(), c.gotchaBox);
        EXPECT_EQ(box("chkTeam").value(), c.teamBox);
        EXPECT_EQ(box("chkFrozen").value(), c.frozenBox);
        EXPECT_TRUE(setup().optionButton(QString::fromLatin1(c.inOption)).value());
        EXPECT_TRUE(setup().optionButton(QString::fromLatin1(c.outOption)).value());
        EXPECT_EQ(box("chkGameCnt").value(), 0) << "the counter always starts cleared";
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), i).visible(), i <= c.players)
                << i;
    }
}

TEST_F(X01Setup, FirstVisitOffersThePlaceholders) {
    // No defaults are written in this test, so the names come from the form itself.
    open01();
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), i).text(),
                  QStringLiteral("PLAYER %1").arg(i));
    // The roster is in every name box's list.
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 8).listCount(), 9);
}

TEST_F(X01Setup, OptionRulesFollowThePlayerCount) {
    open01();
    pickPlayers(1);
    EXPECT_FALSE(shown("chkGotcha"));
    EXPECT_FALSE(shown("chkTeam"));
    EXPECT_FALSE(shown("chkGameCnt"));
    pickPlayers(2);
    EXPECT_TRUE(shown("chkGotcha"));
    EXPECT_FALSE(shown("chkTeam"));
    EXPECT_TRUE(shown("chkGameCnt"));
    pickPlayers(4);
    // Four players bring in the choice of teams but hide the counter, which needs two sides.
    // Ticking team play below makes two pairs and brings the counter back.
    EXPECT_TRUE(shown("chkTeam"));
    EXPECT_FALSE(shown("chkGameCnt"));
    box("chkTeam").setValue(1);
    EXPECT_TRUE(shown("chkFrozen"));
    EXPECT_FALSE(shown("chkGotcha"));
    EXPECT_TRUE(shown("chkGameCnt")) << "four players in two teams";
    EXPECT_EQ(box("chkFrozen").value(), 0) << "4 players: no automatic frozen alert";
    // In team play the list holds only the counts that make teams: 4, 6 and 8. It is back to eight
    // entries at the end of the test, once team play is off.
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbPlayers")).listCount(), 3);
    pickPlayers(8);
    EXPECT_EQ(box("chkFrozen").value(), 1);
    // Gotcha and team play exclude each other.
    box("chkTeam").setValue(0);
    box("chkGotcha").setValue(1);
    EXPECT_FALSE(shown("chkTeam"));
    box("chkGotcha").setValue(0);
    EXPECT_TRUE(shown("chkTeam"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbPlayers")).listCount(), 8);
}

TEST_F(X01Setup, TeamRowsStandBesideTheirBraces) {
    open01();
    struct Case {
        const char* typed;  // typed into the players box before the tick; null: picked
        int players;
        // Partners stand next to each other, player p above player p + half the players. With 6
        // players half is 3, which gives 1, 4, then 2, 5, then 3, 6.
        std::vector<int> order;  // boxes top to bottom
        int teams;
    };
    // A typed count that makes no teams goes up to the next team count.
    const Case cases[] = {{nullptr, 4, {1, 3, 2, 4}, 2},
                          {nullptr, 6, {1, 4, 2, 5, 3, 6}, 3},
                          {nullptr, 8, {1, 5, 2, 6, 3, 7, 4, 8}, 4},
                          {"2", 4, {1, 3, 2, 4}, 2},
                          {"3", 4, {1, 3, 2, 4}, 2},
                          {"5", 6, {1, 4, 2, 5, 3, 6}, 3},
                          {"4.5", 6, {1, 4, 2, 5, 3, 6}, 3},
                          {"7", 8, {1, 5, 2, 6, 3, 7, 4, 8}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? std::string(c.typed) : std::to_string(c.players));
        // Unticked first because the case before left it ticked; the tick further down must be a
        // real change for the team rules to run again.
        box("chkTeam").setValue(0);
        // A typed case starts from a picked 4, so the text set next is the only thing that differs
        // when team play is ticked. "4.5" must go up to 6, not be cut to 4.
        pickPlayers(c.typed ? 4 : c.players);
        if (c.typed)
            setup().comboBox(QStringLiteral("cmbPlayers")).setText(QString::fromLatin1(c.typed));
        box("chkTeam").setValue(1);
        EXPECT_EQ(setup().comboBox(QStringLiteral("cmbPlayers")).text(),
                  QString::number(c.players));
        EXPECT_EQ(G.NumPlayers, c.players);
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), i).visible(), i <= c.players)
                << "box " << i;
        // Rows are 360 apart from 3540. With 4 players box 1 is at 3540, box 3 at 3900, box 2 at
        // 4260 and box 4 at 4620.
        for (std::size_t row = 0; row < c.order.size(); ++row)
            EXPECT_EQ(rowTop(c.order[row]), 3540 + 360 * double(row)) << "box " << c.order[row];
        for (int t = 1; t <= 4; ++t) {
            EXPECT_EQ(setup().label(QStringLiteral("labTeam"), t).visible(), t <= c.teams) << t;
            EXPECT_EQ(setup().label(QStringLiteral("labBrace"), t).visible(), t <= c.teams) << t;
        }
    }
    // Without teams the boxes return to number order, box 8 at 3540 + 360 * 7 = 6060.
    box("chkTeam").setValue(0);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(rowTop(i), 3540 + 360 * (i - 1));
    EXPECT_FALSE(setup().label(QStringLiteral("labTeam"), 1).visible());
}

TEST_F(X01Setup, DoubleBullStaysOnUnderDoubleOutOnly) {
    open01();
    choose("optDoubleOut");
    EXPECT_EQ(box("chkDoubleBull").value(), 1);
    // The form ticks the box again at once while double out is chosen. Under master out the same
    // step leaves it cleared.
    box("chkDoubleBull").setValue(0);
    EXPECT_EQ(box("chkDoubleBull").value(), 1);
    choose("optMasterOut");
    box("chkDoubleBull").setValue(0);
    EXPECT_EQ(box("chkDoubleBull").value(), 0);
    EXPECT_EQ(box("chkDoubleBull").foreColor(), kit::kButtonFace);
}

TEST_F(X01Setup, TheCounterLocksTheFirstFourNamesAndTakesTheSides) {
    open01();
    players({"ANN", "BOB"});
    box("chkGameCnt").setValue(1);
    // Ticking the counter opens its own form. The assertion stops the test here, because the next
    // line uses the pointer.
    ASSERT_NE(kit::Forms::find<frmCntSetup>(), nullptr);
    kit::Forms::find<frmCntSetup>()->cmdOK_Click();
    EXPECT_TRUE(G.GameCountOn);
    // The sides are taken from the name boxes: player 1 starts side 1 and player 2 starts side 2.
    EXPECT_EQ(G.GameCountSide1[1], QStringLiteral("ANN"));
    EXPECT_EQ(G.GameCountSide2[1], QStringLiteral("BOB"));
    EXPECT_EQ(G.LegsBestOf, 3);
    EXPECT_EQ(G.SetsBestOf, 1);
    EXPECT_TRUE(G.AlternateStarts);
    // All four boxes are locked, although only two players are in the game.
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(setup().comboBox(QStringLiteral("cmbName"), i).enabled());
    EXPECT_TRUE(shown("cmdSetup"));
    // A player count without a counter clears it and unlocks the names.
    pickPlayers(3);
    EXPECT_FALSE(G.GameCountOn);
    EXPECT_FALSE(shown("chkGameCnt"));
    EXPECT_FALSE(shown("cmdSetup"));
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(setup().comboBox(QStringLiteral("cmbName"), i).enabled());
}

TEST_F(X01Setup, PlayStoresAValidSetUp) {
    open01();
    setup().comboBox(QStringLiteral("cmbGame")).setText(QStringLiteral("400"));
    // Neither entry is valid: 400 falls back to 301 and 12 players are brought down to 8. Both the
    // shared state and the file must hold the corrected values.
    setup().comboBox(QStringLiteral("cmbPlayers")).setText(QStringLiteral("12"));
    // The game itself is left at once from the menu bar; what was stored counts here.
    whenever([] { return kit::Forms::find<frmMenuBar>() != nullptr; },
             [] { kit::Forms::find<frmMenuBar>()->cmdBackGames_Click(); });
    play();
    EXPECT_EQ(G.StartScore01, 301);
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("301"));
    EXPECT_EQ(G.NumPlayers, 8);
    // The first 12 bytes are exactly the first two lines, 7 for " 301 \r\n" and 5 for " 8 \r\n".
    EXPECT_EQ(readBytes(QStringLiteral("Defaults/01Games.dat")).left(12),
              QByteArray(" 301 \r\n 8 \r\n"));
}

}  // namespace
