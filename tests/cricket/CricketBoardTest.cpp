// The scoreboard and the set-up form without a game running: the layout for each number
// of players, the turn and dart updates, the target map, and the option rules of the
// set-up form.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "CricketFixture.h"
#include "games/cricket/MarksAnimation.h"
#include "games/cricket/RulesCricket.h"
#include "games/cricket/ScoreboardCricket.h"
#include "platform/Kit.h"
#include "shell/PicturesForm.h"
#include "support/BoardRobot.h"

using namespace cricket_test;
using namespace testenv;

namespace {

// A control's place in its window, in pixels.
QRect placeInWindow(kit::Control& c) {
    // Goes through the top-level window, so controls nested in different frames get coordinates
    // that can be compared with each other.
    QWidget* w = c.widget();
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

// Where the text of one of `labels` shows inside `area` of the window when the others
// are hidden: the pixels that differ from the area with all of them hidden.
QRect inkOf(QWidget* window, const QRect& area, const std::vector<kit::Control*>& labels,
            kit::Control* shown) {
    // All labels go first, so the picture taken next is pure background. Whatever the second
    // picture adds can then only come from `shown`.
    for (kit::Control* l : labels) l->setVisible(false);
    const QImage bare = window->grab(area).toImage();
    shown->setVisible(true);
    const QImage with = window->grab(area).toImage();
    // Every label is made visible again, whatever its state was on entry, so callers should pass
    // only labels that were showing.
    for (kit::Control* l : labels) l->setVisible(true);
    // A default QRect is empty and uniting it with a pixel gives that pixel, so no first-hit case
    // is needed. If nothing differs the result stays empty, which callers can test for.
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != bare.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    // The grabbed picture starts at 0,0, so the result is moved back to window coordinates. An ink
    // at x 5 in an area starting at x 100 is returned at x 105.
    return ink.translated(area.topLeft());
}

// Fixture that fills the game state by hand and builds the scoreboard from it, with no throw
// prompt. The inherited SetUp has already opened the set-up form, which the option tests use.
class CricketBoard : public CricketProgram {
protected:
    // Writes the options into G first, because the reset and the layout after it work from that
    // state. Cut-throat, master and double bull are not touched here, so a test that wants them
    // sets them before calling this. All eight names are filled, whatever the player count.
    void lay(int players, bool team = false, bool map = false) {
        G.NumPlayers = int16(players);
        G.TeamPlay = team;
        G.TargetMap = map;
        G.GameVariant = QStringLiteral("Regular");
        for (int p = 1; p <= 8; ++p) G.PlayerName[p] = QStringLiteral("PLAYER %1").arg(p);
        ResetCricketGame();
        SetUpCricketScoreboard();
    }
    // One row stands for the player's whole column; the layout test compares the bull row with the
    // same value.
    double column(int player) {
        return board()->pictureBox(QStringLiteral("picMark20"), player).left();
    }
    double frameTop(int player) {
        return board()->frame(QStringLiteral("fraPlayer"), player).top();
    }
};

// Each row of the table is one complete layout, built on a newly loaded board. `columns` is
// indexed by player, not by position: in the team row player 2 stands at 2500 and player 3 at 905,
// so partners 1 and 3 sit side by side left of the numbers.
TEST_F(CricketBoard, TheMarksTableIsLaidOutForThePlayerCount) {
    struct Case {
        int players;
        bool team;
        double tableLeft, tableWidth, numbers;
        std::vector<double> columns;
        // Indexes of the `lineSep` lines that must show. The loop below tries 1, 2, 3, 5, 6 and 7,
        // and those not listed here must be hidden. `right` is 15 less than the table width in
        // each row, for example 2475 and 2460.
        std::vector<int> separators;
        double right;
    };
    // clang-format off
    const Case cases[] = {
        {1, false, 6375, 2475, 885, {120}, {}, 2460},
        {2, false, 6375, 2475, 885, {120, 1695}, {}, 2460},
        {3, false, 5580, 4065, 1680, {120, 900, 2505}, {1, 2}, 4050},
        {4, true, 5580, 4065, 1680, {120, 2500, 905, 3285}, {1, 2}, 4050},
        {6, false, 4785, 5725, 2475, {120, 900, 1680, 3285, 4080, 4860}, {1, 2, 3, 5}, 5710},
        {8, false, 3960, 7215, 3270, {120, 900, 1680, 2460, 4080, 4860, 5640, 6420}, {1, 2, 3, 5, 6, 7}, 7200},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        lay(c.players, c.team);
        frmDisplayCricket& f = *board();
        EXPECT_EQ(f.frame(QStringLiteral("fraMarks")).left(), c.tableLeft);
        EXPECT_EQ(f.frame(QStringLiteral("fraMarks")).width(), c.tableWidth);
        EXPECT_EQ(f.shape(QStringLiteral("bdrNum")).left(), c.numbers);
        for (int p = 1; p <= c.players; ++p) {
            EXPECT_EQ(column(p), c.columns[p - 1]) << p;
            EXPECT_EQ(f.pictureBox(QStringLiteral("picMarkBull"), p).left(), c.columns[p - 1]);
            EXPECT_TRUE(f.label(QStringLiteral("labPlayerTag"), p).visible());
            EXPECT_TRUE(f.frame(QStringLiteral("fraPlayer"), p).visible());
        }
        // The places of absent players must be hidden, not just left unused. With eight players
        // this loop has nothing to do.
        for (int p = c.players + 1; p <= 8; ++p) {
            EXPECT_FALSE(f.pictureBox(QStringLiteral("picMark15"), p).visible()) << p;
            EXPECT_FALSE(f.frame(QStringLiteral("fraPlayer"), p).visible()) << p;
        }
        for (int k : {1, 2, 3, 5, 6, 7}) {
            const bool shown = std::count(c.separators.begin(), c.separators.end(), k) > 0;
            EXPECT_EQ(f.line(QStringLiteral("lineSep"), k).visible(), shown) << k;
        }
        EXPECT_EQ(f.line(QStringLiteral("Line3")).x1(), c.right);
        EXPECT_EQ(f.frame(QStringLiteral("fraTeam"), 1).visible(), c.team);
        EXPECT_EQ(f.frame(QStringLiteral("fraTeamTotal"), 2).visible(), c.team);
        // The board is dropped and pending events are run before the next row, so one player count
        // is not tested on top of the layout of another. `f` must not be used after this.
        kit::Forms::unload<frmDisplayCricket>();
        kit::Wait::pumpPending();
    }
    // The loop checks only which separators show. This also fixes where one stands: 3240, past the
    // third player's column at 2505 and short of the right edge at 4050.
    lay(3);
    EXPECT_EQ(board()->line(QStringLiteral("lineSep"), 2).x1(), 3240);
}

// Frames stand in pairs, so two players share each top. With the map the tops move up, for five
// players from 1040, 3880, 6720 to 210, 2850, 5490. Seven is the largest count tried with the map.
TEST_F(CricketBoard, PlayerFramesLeaveTheCornerToTheTargetMap) {
    struct Case {
        int players;
        bool map;
        std::vector<double> tops;  // frames of players 1, 3, 5, 7
    };
    // clang-format off
    const Case cases[] = {
        {1, false, {3090}},           {2, true, {3090}},
        {4, false, {3090, 5850}},     {4, true, {2730, 5490}},
        {5, false, {1040, 3880, 6720}}, {5, true, {210, 2850, 5490}},
        {7, true, {210, 2850, 5490, 8130}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Player count and map flag in one number, since some counts occur twice: 51 is five
        // players with the map, 50 without.
        SCOPED_TRACE(c.players * 10 + c.map);
        lay(c.players, false, c.map);
        for (int p = 1; p <= c.players; ++p) {
            // Integer division gives the pair: players 1 and 2 use entry 0, player 5 uses entry 2,
            // player 7 entry 3.
            EXPECT_EQ(frameTop(p), c.tops[(p - 1) / 2]) << p;
            EXPECT_EQ(board()->shape(QStringLiteral("bdrPlayer"), p).top(),
                      c.tops[(p - 1) / 2] - 90);
        }
        EXPECT_EQ(board()->frame(QStringLiteral("fraTargetMap")).visible(), c.map);
        kit::Forms::unload<frmDisplayCricket>();
        kit::Wait::pumpPending();
    }
}

TEST_F(CricketBoard, TurnAndDartUpdates) {
    // Both options have to be set before lay(), because the caption and the bull picture are
    // checked straight after the layout.
    G.CutThroat = true;
    G.DoubleBull = true;
    lay(2);
    frmDisplayCricket& f = *board();
    EXPECT_EQ(f.label(QStringLiteral("labCutThroat")).caption(), QStringLiteral("CUT THROAT"));
    EXPECT_TRUE(f.image(QStringLiteral("imgDBLBull")).visible());
    // Two marks on 20 serve twice: they select picture 2 in the thrower's cell now, and they make
    // the treble below score.
    G.Marks(2, 20) = 2;
    G.RoundNumber = 1;
    G.CurrentPlayer = 2;
    BeginCricketTurn();
    ShowCricketTurn(2);
    UpdateCricketScoreboard();
    EXPECT_EQ(f.label(QStringLiteral("labScore"), 2).foreColor(), 0xFFFFu);
    EXPECT_EQ(f.label(QStringLiteral("labScore"), 1).foreColor(), 0xC0C0C0u);
    EXPECT_TRUE(f.shape(QStringLiteral("bdrMark"), 2).visible());
    EXPECT_FALSE(f.shape(QStringLiteral("bdrMark"), 1).visible());
    EXPECT_EQ(f.pictureBox(QStringLiteral("picMark20"), 2).picture(),
              f.pictureBox(QStringLiteral("picMark"), 2).picture());
    EXPECT_EQ(f.pictureBox(QStringLiteral("picMark20"), 1).picture(),
              f.pictureBox(QStringLiteral("picMarkW"), 0).picture());
    for (int d = 1; d <= 3; ++d) {
        EXPECT_TRUE(f.pictureBox(QStringLiteral("picDart"), d).visible());
        EXPECT_FALSE(f.label(QStringLiteral("labDart"), d).visible());
    }

    // A counting treble flies its icon away and flashes its text.
    G.DartNumber = 1;
    G.DartInput.SegmentCode = QStringLiteral("T20");
    G.DartInput.Number = 20;
    G.DartInput.Multiplier = 3;
    // The dart is scored first, as the argument, and its result decides how it is shown. Player 2
    // has two marks on 20, so the treble closes the number with one and has two left over, worth
    // 40.
    ShowDartCounted(ScoreCricketDart());
    double fontDuringFlash = 0;
    // The flash is over by the time UpdateCricketScoreboard returns, so a timer with no interval
    // looks at the label while that call lets events run. It keeps the largest font seen while the
    // label is visible; 0 would mean it never showed.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        kit::Label& l = f.label(QStringLiteral("labDart"), 1);
        if (l.visible()) fontDuringFlash = std::max(fontDuringFlash, l.font().size);
    });
    probe.start(0);
    UpdateCricketScoreboard();
    probe.stop();
    kit::Label& text = f.label(QStringLiteral("labDart"), 1);
    EXPECT_EQ(text.caption(), QStringLiteral("Triple 20"));
    EXPECT_EQ(text.foreColor(), 0xC000u);
    EXPECT_EQ(fontDuringFlash, 24);
    // The large font belongs to the flash only; the text must be back at another size afterwards.
    EXPECT_NE(text.font().size, 24);
    EXPECT_FALSE(f.pictureBox(QStringLiteral("picDart"), 1).visible());
    EXPECT_EQ(f.pictureBox(QStringLiteral("picDart"), 1).left(), 5160);
    EXPECT_FALSE(f.timer(QStringLiteral("tmrFLASH100")).enabled());
    EXPECT_EQ(f.timer(QStringLiteral("tmrFLASH100")).interval(), 100);
    // In cut-throat the surplus goes to the opponent who still has 20 open, so the 40 appears
    // under player 1 although player 2 threw.
    EXPECT_EQ(f.label(QStringLiteral("labScore"), 1).caption(), QStringLiteral("40"));

    // The wording follows the segment code, not the number the dart counts for: D07 with number 16
    // reads "Double 7". The last row is a code of no known form, and its number 3 does not appear
    // in the text.
    const struct {
        const char* code;
        int number;
        const char* text;
        // clang-format off
    } texts[] = {{"M00", 0, "Missed "}, {"S25", 21, "Single Bull"}, {"D25", 21, "Double Bull"},
                 // clang-format on
                 {"T05", 5, "Triple 5"},
                 {"D07", 16, "Double 7"},
                 {"X", 3, "Problem 0"}};
    for (auto t : texts)
        EXPECT_EQ(CricketDartText(QString::fromLatin1(t.code), t.number),
                  QString::fromLatin1(t.text));
}

TEST_F(CricketBoard, TargetMapColoursTheThrowersTargets) {
    G.MasterCricket = true;
    lay(3, false, true);
    G.RoundNumber = 1;
    G.CurrentPlayer = 1;
    BeginCricketTurn();
    // The thrower has 15 to 19 closed but 20 and the bull, slot 21, still open. Under master
    // cricket that means no points yet.
    for (int s : {15, 16, 17, 18, 19}) G.Marks(1, s) = 3;
    for (int p = 1; p <= 3; ++p) G.Marks(p, 15) = 3;
    // The marks were written directly, so the closed numbers must be worked out before the map is
    // coloured from them.
    UpdateClosedNumbers();
    ColorTargetMap();
    frmDisplayCricket& f = *board();
    auto colour = [&](int n) { return f.label(QStringLiteral("labSeg"), n).foreColor(); };
    EXPECT_EQ(colour(20), 0xFF00u) << "a target";
    EXPECT_EQ(colour(19), 0xFFFFFFu)
        << "closed, but master cricket scores only once all are closed";
    EXPECT_EQ(colour(15), 0xFFFFFFu) << "closed by everybody";
    EXPECT_EQ(colour(1), 0xFFFFFFu);
    // These close the thrower's last two targets. Players 2 and 3 still have 19 open, so it now
    // scores and changes colour. No number became closed for all three, so the closed numbers need
    // no new update.
    G.Marks(1, 20) = 3;
    G.Marks(1, 21) = 3;
    ColorTargetMap();
    EXPECT_EQ(colour(19), 0x8000u) << "closed by the thrower, still scoring";
}

// The steps build on each other and their order matters: master stays ticked from here to the end,
// where Play must store it.
TEST_F(CricketBoard, SetUpOptionRules) {
    frmGamesCricket& f = setup();
    kit::CheckBox& cut = f.checkBox(QStringLiteral("chkCutThroat"));
    kit::CheckBox& master = f.checkBox(QStringLiteral("chkMaster"));
    kit::CheckBox& elim = f.checkBox(QStringLiteral("chkElim"));
    kit::CheckBox& team = f.checkBox(QStringLiteral("chkTeam"));
    kit::CheckBox& map = f.checkBox(QStringLiteral("chkHelp"));
    kit::ComboBox& players = f.comboBox(QStringLiteral("cmbPlayers"));

    cut.setValue(1);
    EXPECT_TRUE(elim.visible());
    EXPECT_EQ(cut.foreColor(), 0xFFFF00u);
    master.setValue(1);
    EXPECT_EQ(cut.value(), 0) << "cut-throat and master exclude each other";
    // Elimination is offered only with cut-throat, so it disappears when master clears that box.
    EXPECT_FALSE(elim.visible());

    // Teams fix the count at four and lock the list. The name rows are reordered too, which puts
    // player 3 at 4080, the place player 2 has without teams.
    team.setValue(1);
    EXPECT_EQ(players.text(), QStringLiteral("4"));
    EXPECT_FALSE(players.enabled());
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), 3).top(), 4080) << "rows read P1, P3, P2, P4";
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), 2).top(), 4440);
    EXPECT_TRUE(f.label(QStringLiteral("labBrace"), 13).visible());
    team.setValue(0);
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), 2).top(), 4080);
    EXPECT_TRUE(players.enabled());

    // The target map comes with Wild Card and Shuffle, and takes the eighth player's place.
    players.setText(QStringLiteral("8"));
    kit::ComboBox& game = f.comboBox(QStringLiteral("cmbGame"));
    game.setListIndex(1);
    EXPECT_TRUE(map.visible());
    // Eight players are selected at this point, so ticking the map has to lower the choice to
    // seven as well as shorten the list.
    map.setValue(1);
    EXPECT_EQ(players.text(), QStringLiteral("7"));
    EXPECT_EQ(players.listCount(), 7);
    // Leaving the game type must also untick the hidden map box, or the list would stay one entry
    // short.
    game.setListIndex(0);
    EXPECT_FALSE(map.visible());
    EXPECT_EQ(map.value(), 0);
    EXPECT_EQ(players.listCount(), 8);

    // Play stores the set-up; a typed game type that is none of the three plays Regular.
    game.setText(QStringLiteral("Cricket?"));
    players.setText(QStringLiteral("0"));
    f.checkBox(QStringLiteral("chkDoubleBull")).setValue(1);
    BoardRobot leave([] { return 0; });
    // CmdPlay_Click runs the game itself and would not return while it waits for darts. The watch
    // therefore has to be in place beforehand, and it abandons the waiting once the board exists.
    leave.watch = [] {
        if (kit::Forms::find<frmDisplayCricket>()) kit::Wait::setAbandoned(true);
    };
    f.CmdPlay_Click();
    EXPECT_EQ(G.GameVariant, QStringLiteral("Regular"));
    EXPECT_EQ(G.NumPlayers, 1) << "never a game for nobody";
    EXPECT_TRUE(G.DoubleBull);
    EXPECT_TRUE(G.MasterCricket);
    const QByteArray saved = readBytes(QStringLiteral("Defaults/Cricket.dat"));
    // The file holds the corrected values, Regular and one player, not the text typed into the
    // form. Only the beginning is compared; the later lines are left open.
    EXPECT_TRUE(saved.startsWith("Regular\r\n 1 \r\n 1 \r\n 0 \r\n 1 \r\n")) << saved.constData();
}

TEST_F(CricketBoard, TheLastSetUpIsRestored) {
    // Both cut-throat and master stored: master wins, being set after cut-throat.
    writeBytes(QStringLiteral("Defaults/Cricket.dat"),
               "Shuffle\r\n 4 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n");
    // The fixture opened the form before this file was written. It has to be unloaded and chosen
    // again for the stored values to be read.
    kit::Forms::unload<frmGamesCricket>();
    kit::Wait::pumpPending();
    ChooseGame(1);
    frmGamesCricket& f = setup();
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("Shuffle"));
    EXPECT_EQ(f.checkBox(QStringLiteral("chkMaster")).value(), 1);
    EXPECT_EQ(f.checkBox(QStringLiteral("chkCutThroat")).value(), 0);
    EXPECT_EQ(f.checkBox(QStringLiteral("chkTeam")).value(), 1);
    // Restored options must have the same effects as ticking them by hand: teams lock the count
    // and reorder the names, and Shuffle brings out the map box.
    EXPECT_FALSE(f.comboBox(QStringLiteral("cmbPlayers")).enabled());
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), 3).top(), 4080);
    EXPECT_TRUE(f.checkBox(QStringLiteral("chkHelp")).visible());
    EXPECT_EQ(f.checkBox(QStringLiteral("chkHelp")).value(), 1);
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("PLAYER 1"))
        << "no ranking yet";
}

// Renders the scoreboard in the middle of a game for 2, 4 and 8 players; with
// DARTS_SCREENSHOTS naming a folder the pictures are saved there to be looked at.
TEST_F(CricketBoard, ScreenshotsOfTwoFourAndEightPlayers) {
    // Empty when the variable is not set. Then only the saving is skipped, and all the layout
    // checks still run.
    const QString folder = qEnvironmentVariable("DARTS_SCREENSHOTS");
    const QStringList names = {"Alice", "Bob", "Carol", "Dave", "Eve", "Frank", "Grace", "Heidi"};
    for (int players : {2, 4, 8}) {
        G.CutThroat = players == 4;
        G.TargetMap = false;
        lay(players);
        frmDisplayCricket& f = *board();
        // lay() has put placeholder names on the board, so the label is changed along with G. The
        // formulas give varied but repeatable values: player 5 scores 185 % 160 = 25 and has (5 +
        // 15) % 4 = 0 marks on 15.
        for (int p = 1; p <= players; ++p) {
            G.PlayerName[p] = names[p - 1];
            f.label(QStringLiteral("labName"), p).setCaption(names[p - 1]);
            for (int s = 15; s <= 21; ++s) G.Marks(p, s) = int16((p + s) % 4);
            G.PlayerScore[p] = float(p * 37 % 160);
        }
        // With two players this closes 20 for everybody, and the next line does the same for 19.
        // With four or eight, player 4 has (4 + 20) % 4 = 0 marks, so 20 stays open.
        G.Marks(1, 20) = 3;
        G.Marks(2, 20) = 3;
        if (players == 2) G.Marks(1, 19) = G.Marks(2, 19) = 3;
        G.RoundNumber = 7;
        G.CurrentPlayer = 2;
        BeginCricketTurn();
        UpdateClosedNumbers();
        ShowCricketTurn(2);
        UpdateCricketScoreboard();
        ColorClosedNumbers();
        // A thrown dart is faked for the picture. It is not scored, so marks and points stay as
        // set above, and its text colour has to be given by hand.
        G.DartNumber = 1;
        G.DartInput.SegmentCode = QStringLiteral("T19");
        G.DartInput.Number = 19;
        f.label(QStringLiteral("labDart"), 1).setForeColor(0xC0);
        UpdateCricketScoreboard();
        const QImage shot = f.window()->grab().toImage();
        EXPECT_EQ(shot.width(), 1009);
        EXPECT_EQ(shot.height(), 730);
        // Every player's frame lies inside the window, clear of the others; his number,
        // name and score show whole inside it, none over another.
        QWidget* window = f.window();
        // Each frame is compared with those before it, which covers every pair once.
        std::vector<QRect> frames;
        for (int p = 1; p <= players; ++p) {
            SCOPED_TRACE(p);
            const QRect frame = placeInWindow(f.frame(QStringLiteral("fraPlayer"), p));
            EXPECT_TRUE(window->rect().contains(frame));
            for (const QRect& other : frames) EXPECT_FALSE(frame.intersects(other));
            frames.push_back(frame);
            const std::vector<kit::Control*> texts = {&f.label(QStringLiteral("labPT"), p),
                                                      &f.label(QStringLiteral("labName"), p),
                                                      &f.label(QStringLiteral("labScore"), p)};
            std::vector<QRect> inks;
            for (kit::Control* text : texts) {
                // Texts are measured one at a time, since overlapping labels could not be told
                // apart in a single picture.
                const QRect ink = inkOf(window, frame, texts, text);
                EXPECT_FALSE(ink.isEmpty()) << text->name().toStdString();
                // Whole: as large as the caption's ink at its font (a pixel or two
                // of smoothing aside), not cut by the label or the frame.
                const QRect whole =
                    QFontMetrics(kit::toQFont(text->font())).tightBoundingRect(text->caption());
                EXPECT_GE(ink.width(), whole.width() - 2) << text->name().toStdString();
                EXPECT_GE(ink.height(), whole.height() - 2) << text->name().toStdString();
                // Compares bounding rectangles, which is stricter than asking whether pixels
                // overlap.
                for (const QRect& other : inks)
                    EXPECT_FALSE(ink.intersects(other)) << text->name().toStdString();
                inks.push_back(ink);
            }
        }
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            shot.save(folder + QStringLiteral("/cricket-%1-players.png").arg(players));
            // These forms are saved once, as they do not depend on the player count. Three marks
            // for each dart are set before the marks form is fetched.
            if (players == 2) {
                G.DartMarks[1] = G.DartMarks[2] = G.DartMarks[3] = 3;
                frmPictures& horse = kit::Forms::get<frmPictures>();
                horse.setPicture(horse.image(QStringLiteral("imgWhiteHorse")).picture());
                horse.window()->grab().save(folder + QStringLiteral("/cricket-white-horse.png"));
                frmMarks& marks = kit::Forms::get<frmMarks>();
                marks.window()->grab().save(folder + QStringLiteral("/cricket-marks.png"));
                setup().window()->grab().save(folder + QStringLiteral("/cricket-setup.png"));
            }
        }
        kit::Forms::unload<frmDisplayCricket>();
        kit::Wait::pumpPending();
    }
}

}  // namespace
