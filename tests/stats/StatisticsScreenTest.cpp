// The statistics screen at the test board: opening, settings, both reports, pages, the
// season frame and the way back to the options hub.
#include <QDir>
#include <QFontMetrics>
#include <QtTest/QTest>

#include "StatsFixture.h"
#include "core/Dialogs.h"
#include "core/SettingsFiles.h"
#include "platform/Kit.h"
#include "stats/ReportGrid.h"
#include "stats/StatisticsForm.h"

namespace {

using statstest::StatsTest;

// The options hub as the screen knows it: a form of that name to show again.
class frmOptions : public kit::Form {
public:
    static constexpr const char* kName = "frmOptions";
    frmOptions() : Form(QString::fromLatin1(kName)) { move(0, 0, 3000, 3000); }
};

// The screen takes its opening state from the roster, the files under stats and G.StatSettings, so
// a test prepares these before it calls open(). Afterwards it works the controls by name and index
// and reads back captions, visibility and settings.
class StatisticsScreen : public StatsTest {
protected:
    // The base fixture goes first, and the defaults are loaded before the test body runs, so a
    // test has to set only the entries that matter to it.
    void SetUp() override {
        StatsTest::SetUp();
        LoadStatSettings();  // the defaults, as a first start writes them
        // Stands in for the confirmation dialog, so no test waits for a person. It records
        // question and detail joined by a bar and replies with whatever answer holds at that
        // moment.
        setConfirmDialog([this] {
            questions << G.ConfirmQuestion + QLatin1Char('|') + G.ConfirmDetail;
            G.DialogResult = answer;
        });
    }
    // The handler captures this fixture, so it is taken out before the fixture goes away.
    void TearDown() override {
        setConfirmDialog({});
        StatsTest::TearDown();
    }
    // Forms::get makes the form if there is none yet, so the settings in force at this call shape
    // what the screen shows.
    frmStatistics& open() { return kit::Forms::get<frmStatistics>(); }
    // Needs the screen to be open: find gives null once it is closed, and the result is
    // dereferenced unchecked.
    frmStatistics& screen() { return *kit::Forms::find<frmStatistics>(); }

    // The column picks the control's name and the row its index within that name.
    QString cell(int column, int row) { return screen().label(StatName(column), row).caption(); }
    // lastColumn is included, so 14 gives fifteen entries. A hidden label yields "(hidden)" in
    // place of its caption, so a leftover text cannot pass for a shown figure.
    QStringList shownRow(int row, int lastColumn) {
        QStringList out;
        for (int c = 0; c <= lastColumn; ++c) {
            const kit::Label& l = screen().label(StatName(c), row);
            out << (l.visible() ? l.caption() : QStringLiteral("(hidden)"));
        }
        return out;
    }
    // Names in row order, without the hidden rows, so a short last page gives a short list.
    QStringList shownNames() {
        QStringList out;
        for (int r = 0; r < kGridRows; ++r) {
            const kit::Label& l = screen().label(QStringLiteral("labName"), r);
            if (l.visible()) out << l.caption();
        }
        return out;
    }
    // True only when all three controls are visible. A false result therefore says that at least
    // one is hidden, not that all are.
    bool pageControlsShown() {
        return screen().label(QStringLiteral("labSheet")).visible() &&
               screen().button(QStringLiteral("cmdNext")).visible() &&
               screen().button(QStringLiteral("cmdPrevious")).visible();
    }
    // Entry 2 is false for the report by game and true for the one by player; entry 5 holds the
    // game's name as the combo box shows it.
    void byGame(const QString& game) {
        G.StatSettings[2] = Value(false);
        G.StatSettings[5] = Value(game);
    }
    // Humans come first, from P0 upwards, then the computers. The computers' digit runs from 1 to
    // 9 and starts over, so the tenth is COMP1 again and names repeat beyond nine.
    void manyPlayers(int humans, int computers) {
        int i = 0;
        for (int h = 0; h < humans; ++h) G.PlayerList[i++] = QStringLiteral("P%1").arg(h);
        for (int c = 0; c < computers; ++c)
            G.PlayerList[i++] = QStringLiteral("COMP%1").arg(c % 9 + 1);
    }

    QStringList questions;
    bool answer = true;
};

TEST_F(StatisticsScreen, AtTheFirstOpeningNoSeasonIsTickedAndThePlayerReportShowsZeros) {
    roster({"Ann"});
    figures(QStringLiteral("Ann"), QStringLiteral("2026"), {{0, 0, 4}});
    frmStatistics& f = open();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.checkBox(QStringLiteral("chkSeason"), 0).caption(), QStringLiteral("2026"));
    EXPECT_EQ(f.checkBox(QStringLiteral("chkSeason"), 0).value(), 0);
    EXPECT_EQ(f.checkBox(QStringLiteral("chkSeason"), 1).caption(), QStringLiteral("Archive"));
    EXPECT_EQ(f.label(QStringLiteral("labMonth")).caption(), QStringLiteral("May"));
    EXPECT_TRUE(f.comboBox(QStringLiteral("cmbPlayer")).visible());
    EXPECT_FALSE(f.comboBox(QStringLiteral("cmbGame")).visible());
    EXPECT_FALSE(f.checkBox(QStringLiteral("chkDisComp")).visible());
    EXPECT_EQ(f.label(QStringLiteral("labCombo")).caption(), QStringLiteral("PLAYER:"));
    EXPECT_EQ(f.comboBox(QStringLiteral("cmbPlayer")).text(), QString());
    // With nothing counted, columns 10 to 14 show a dash instead of a number, while the plain
    // counts show 0.
    EXPECT_EQ(shownRow(0, 14), QStringList({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-",
                                            "-", "-", "-", "-"}));
    // Row 6 differs from the dashes above: its fourth column prints 0.0 even when there is nothing
    // to count.
    EXPECT_EQ(shownRow(6, 4), QStringList({"0", "0", "0", "0.0", "0"}));
    EXPECT_FALSE(pageControlsShown());
    // Go with no player chosen changes nothing.
    f.checkBox(QStringLiteral("chkSeason"), 0).setValue(1);
    f.button(QStringLiteral("cmdGo")).click();
    EXPECT_EQ(cell(0, 0), QStringLiteral("0"));
}

TEST_F(StatisticsScreen, ThePlayerReportShowsTheChosenPlayersFiguresForEveryGame) {
    roster({"Ann", "COMP5", "Bob"});
    figures(QStringLiteral("COMP5"), QStringLiteral("2026"), {{0, 0, 9}, {1, 0, 2}});
    figures(QStringLiteral("Bob"), QStringLiteral("2026"),
            {{0, 0, 3}, {0, 1, 2}, {0, 2, 90}, {0, 3, 30}, {0, 4, 1501}, {4, 0, 2}, {4, 16, 7}});
    // Entry 4 is the player whose report is shown. Entry 6 is an S followed by one digit for each
    // season box, 1 for ticked, so S1 ticks 2026 and leaves the archive clear.
    G.StatSettings[4] = Value(QStringLiteral("Bob"));
    G.StatSettings[6] = Value(QStringLiteral("S1"));
    frmStatistics& f = open();
    // The two averages come from the 1501 in slot 4: 1501 / 30 = 50.03 shows as 50.0, and 1501 /
    // 90 = 16.68 as 16.7.
    EXPECT_EQ(shownRow(0, 14), QStringList({"3", "2", "0", "0", "0", "0", "0", "0", "0", "0",
                                            "50.0", "16.7", ".00", ".0", ".0"}));
    // The fourth column shows slot 16 of the file, so the columns on the screen do not simply
    // follow the slots.
    EXPECT_EQ(shownRow(4, 3), QStringList({"2", "0", "0", "7"}));
    EXPECT_EQ(shownRow(1, 3), QStringList({"0", "0", "-", "0"}));
    EXPECT_EQ(f.label(TitleName(0), 7).caption(), QStringLiteral("Under 25"));
    // Under/Over's titles and figures stand lower in their block than the others'.
    EXPECT_EQ(f.label(TitleName(4), 0).top() - 6780, 880);
    EXPECT_EQ(f.label(StatName(0), 4).top() - 6780, 1185);
    // Subtracting the top of a row's block leaves the place inside it: 840 here against 1185 for
    // Under/Over.
    EXPECT_EQ(f.label(StatName(0), 1).top() - 2760, 840);

    // A computer's own figures, whatever Display Computers says.
    f.checkBox(QStringLiteral("chkDisComp")).setValue(0);
    f.comboBox(QStringLiteral("cmbPlayer")).setText(QStringLiteral("COMP5"));
    f.button(QStringLiteral("cmdGo")).click();
    EXPECT_EQ(cell(0, 0), QStringLiteral("9"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("2"));
}

TEST_F(StatisticsScreen, APlayerNoLongerOnTheRosterNeverShowsAnotherPlayersFigures) {
    roster({"Ann", "Bob"});
    figures(QStringLiteral("Ann"), QStringLiteral("2026"), {{0, 0, 5}});
    figures(QStringLiteral("Zed"), QStringLiteral("2026"), {{0, 0, 8}});
    G.StatSettings[4] = Value(QStringLiteral("Zed"));
    G.StatSettings[6] = Value(QStringLiteral("S1"));
    open();
    // Ann stands at index 0 with a 5. A lookup that fell back to the first player when Zed is not
    // found would show that 5 here.
    EXPECT_EQ(cell(0, 0), QStringLiteral("0"));
    EXPECT_EQ(cell(10, 0), QStringLiteral("-"));
}

TEST_F(StatisticsScreen, TheGameReportListsEveryoneOrOnlyTheHumansWithTheirOwnFigures) {
    roster({"Ann", "COMP5", "Bob"});
    // Each player's figure is the code of the first letter of the name, 65 for Ann, 67 for COMP5
    // and 66 for Bob, so a row betrays whose figures it holds.
    for (const char* who : {"Ann", "COMP5", "Bob"})
        figures(QString::fromLatin1(who), QStringLiteral("2026"), {{1, 0, double(who[0])}});
    byGame(QStringLiteral("CRICKET"));
    G.StatSettings[6] = Value(QStringLiteral("S1"));
    frmStatistics& f = open();
    EXPECT_EQ(f.label(QStringLiteral("labCombo")).caption(), QStringLiteral("GAME:"));
    EXPECT_TRUE(f.checkBox(QStringLiteral("chkDisComp")).visible());
    EXPECT_EQ(shownNames(), QStringList({"Ann", "COMP5", "Bob"}));
    // number() takes the character as an integer, so this expects the text 67.
    EXPECT_EQ(cell(0, 1), QString::number('C'));
    EXPECT_EQ(f.label(TitleName(0), 3).caption(), QStringLiteral("4 Marks"));
    EXPECT_FALSE(f.label(TitleName(0), 4).visible());
    EXPECT_TRUE(f.image(QStringLiteral("imgGameTag"), 1).visible());
    EXPECT_EQ(f.image(QStringLiteral("imgGameTag"), 1).top(), 1455);
    // Cricket's grid is centred: columns from 5940 + 1800.
    EXPECT_EQ(f.label(StatName(0), 0).left(), 5940 + 1800);
    EXPECT_EQ(f.label(StatName(0), 0).top(), 360 + 1980);

    // The tick reaches the settings at once, but the list on the screen still has all three names
    // until Go is pressed.
    f.checkBox(QStringLiteral("chkDisComp")).setValue(0);
    EXPECT_EQ(G.StatSettings[3].toNumber(), 0);
    EXPECT_EQ(shownNames(), QStringList({"Ann", "COMP5", "Bob"}));  // only Go redraws
    f.button(QStringLiteral("cmdGo")).click();
    EXPECT_EQ(shownNames(), QStringList({"Ann", "Bob"}));
    EXPECT_EQ(cell(0, 0), QString::number('A'));
    // Bob has moved up from row 2 to row 1, and his figures must move with his name. A row filled
    // by roster index would show COMP5's 67.
    EXPECT_EQ(cell(0, 1), QString::number('B'));

    // Under/Over's grid stands 360 twips lower.
    f.comboBox(QStringLiteral("cmbGame")).setText(QStringLiteral("UNDER / OVER"));
    f.button(QStringLiteral("cmdGo")).click();
    EXPECT_EQ(f.label(StatName(0), 0).top(), 720 + 1980);
    EXPECT_EQ(f.label(TitleName(0), 3).caption(), QStringLiteral("Hi Round"));
}

TEST_F(StatisticsScreen, PagesOfTheGameReportTurnWithinTheirCount) {
    // Thirty names at 25 to a page give two pages, the second with the five from P25 on.
    manyPlayers(30, 0);
    byGame(QStringLiteral("HUNTER"));
    frmStatistics& f = open();
    EXPECT_TRUE(pageControlsShown());
    EXPECT_EQ(f.label(QStringLiteral("labSheet")).caption(), QStringLiteral("PAGE 1 OF 2"));
    EXPECT_EQ(shownNames().size(), 25);
    // Previous on the first page must stay there, just as Next on the last page does further down.
    f.button(QStringLiteral("cmdPrevious")).click();
    EXPECT_EQ(f.StatsPage(), 1);
    f.button(QStringLiteral("cmdNext")).click();
    EXPECT_EQ(f.label(QStringLiteral("labSheet")).caption(), QStringLiteral("PAGE 2 OF 2"));
    EXPECT_EQ(shownNames(), QStringList({"P25", "P26", "P27", "P28", "P29"}));
    testenv::saveScreenshot("STATS_SCREENSHOTS", f, QStringLiteral("game_report_page_2"));
    f.button(QStringLiteral("cmdNext")).click();
    EXPECT_EQ(f.StatsPage(), 2);

    // The report by player hides the page controls; back to the game report, same page.
    f.optionButton(QStringLiteral("optPlayer")).setValue(true);
    f.comboBox(QStringLiteral("cmbPlayer")).setText(QStringLiteral("P3"));
    f.button(QStringLiteral("cmdGo")).click();
    EXPECT_FALSE(pageControlsShown());
    f.optionButton(QStringLiteral("optGame")).setValue(true);
    f.button(QStringLiteral("cmdGo")).click();
    EXPECT_EQ(f.label(QStringLiteral("labSheet")).caption(), QStringLiteral("PAGE 2 OF 2"));

    // Escape presses Previous.
    f.setFocus();
    QTest::keyClick(f.window()->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(f.StatsPage(), 1);
}

TEST_F(StatisticsScreen, AShorterListBringsAPageBeyondItsCountBackToItsLast) {
    // Sixty names fill three pages. Without the forty computers only twenty are left, which fit on
    // one, so page 3 no longer exists when Go redraws.
    manyPlayers(20, 40);
    byGame(QStringLiteral("'01 GAMES"));
    frmStatistics& f = open();
    EXPECT_EQ(f.label(QStringLiteral("labSheet")).caption(), QStringLiteral("PAGE 1 OF 3"));
    f.button(QStringLiteral("cmdNext")).click();
    f.button(QStringLiteral("cmdNext")).click();
    EXPECT_EQ(f.StatsPage(), 3);
    f.checkBox(QStringLiteral("chkDisComp")).setValue(0);
    f.button(QStringLiteral("cmdGo")).click();
    EXPECT_EQ(f.StatsPage(), 1);
    EXPECT_EQ(f.StatsPageCount(), 1);
    EXPECT_FALSE(pageControlsShown());
    EXPECT_EQ(shownNames().size(), 20);
}

TEST_F(StatisticsScreen, AFullRosterShowsItsHundredAndFirstNameOnAFifthPage) {
    manyPlayers(101, 0);
    byGame(QStringLiteral("BERMUDA"));
    frmStatistics& f = open();
    // 101 names are four full pages and one name more. Counting starts at P0, so that last name is
    // P100.
    for (int i = 0; i < 4; ++i) f.button(QStringLiteral("cmdNext")).click();
    EXPECT_EQ(f.label(QStringLiteral("labSheet")).caption(), QStringLiteral("PAGE 5 OF 5"));
    EXPECT_EQ(shownNames(), QStringList{"P100"});
}

TEST_F(StatisticsScreen, SeasonBoxesComeBackFromTheSavedSelectionAndCancelSavesThem) {
    roster({"Ann"});
    season(QStringLiteral("2016_2017"));
    season(QStringLiteral("2017_2018"));
    G.StatSettings[6] = Value(QStringLiteral("S101"));
    // The hub is made and hidden beforehand, so that its being visible after Cancel can only come
    // from the screen showing it again.
    kit::Forms::get<frmOptions>().hide();
    frmStatistics& f = open();
    // The underscore of the folder name appears as a hyphen in the caption.
    EXPECT_EQ(f.checkBox(QStringLiteral("chkSeason"), 0).caption(), QStringLiteral("2016-2017"));
    EXPECT_EQ(f.checkBox(QStringLiteral("chkSeason"), 0).value(), 1);
    EXPECT_EQ(f.checkBox(QStringLiteral("chkSeason"), 1).value(), 0);
    EXPECT_EQ(f.checkBox(QStringLiteral("chkSeason"), 2).caption(), QStringLiteral("Archive"));
    EXPECT_EQ(f.checkBox(QStringLiteral("chkSeason"), 2).value(), 1);
    EXPECT_EQ(f.GetSeasonSelection(), QStringLiteral("S101"));
    // Three boxes keep ALL and CLEAR where they are.
    EXPECT_EQ(f.label(QStringLiteral("labAll")).top(), 1320);

    f.button(QStringLiteral("cmdCancel")).click();
    // Lets the pending events through before the closed form is looked for.
    kit::Wait::pumpPending();
    EXPECT_EQ(kit::Forms::find<frmStatistics>(), nullptr);
    EXPECT_TRUE(kit::Forms::find<frmOptions>()->visible());
    const QStringList lines = kit::fromFileText(readBytes(QStringLiteral("game/statset.txt")))
                                  .split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(6), QStringLiteral("S101"));

    // A new season folder takes the digit the archive had.
    season(QStringLiteral("2018_2019"));
    // Reads the saved file again, so the second opening rests on what Cancel wrote.
    LoadStatSettings();
    frmStatistics& again = open();
    EXPECT_EQ(again.checkBox(QStringLiteral("chkSeason"), 2).value(), 1);
    // The saved text has three digits and there are now four boxes. The archive, last in the list,
    // finds no digit and comes up clear.
    EXPECT_EQ(again.checkBox(QStringLiteral("chkSeason"), 3).value(), 0);
    again.label(QStringLiteral("labAll")).click();
    EXPECT_EQ(again.GetSeasonSelection(), QStringLiteral("S1111"));
    again.label(QStringLiteral("labClear")).click();
    EXPECT_EQ(again.GetSeasonSelection(), QStringLiteral("S0000"));
}

TEST_F(StatisticsScreen, ChoicesOnTheScreenReachTheSettingsFileOnlyThroughCancel) {
    roster({"Ann", "Bob"});
    frmStatistics& f = open();
    // Each combo box is shown only with its own report, so the option is switched before each
    // choice. Ending on optGame leaves entry 2 false, which is what is checked after the reload.
    f.optionButton(QStringLiteral("optGame")).setValue(true);
    f.comboBox(QStringLiteral("cmbGame")).setListIndex(3);
    f.optionButton(QStringLiteral("optPlayer")).setValue(true);
    f.comboBox(QStringLiteral("cmbPlayer")).setListIndex(1);
    f.optionButton(QStringLiteral("optGame")).setValue(true);
    f.checkBox(QStringLiteral("chkDisComp")).setValue(0);
    // Taken after all the choices were made. That the bytes differ after Cancel shows the file did
    // not have them yet, although G.StatSettings already did.
    const QByteArray before = readBytes(QStringLiteral("game/statset.txt"));
    EXPECT_EQ(G.StatSettings[5].toText(), QStringLiteral("FOOTBALL"));
    EXPECT_EQ(G.StatSettings[4].toText(), QStringLiteral("Bob"));

    f.button(QStringLiteral("cmdCancel")).click();
    EXPECT_NE(readBytes(QStringLiteral("game/statset.txt")), before);
    // Overwrites the values in memory, so the checks after it see the file's contents and not what
    // the controls left behind.
    LoadStatSettings();
    EXPECT_FALSE(G.StatSettings[2].toBool());
    EXPECT_EQ(G.StatSettings[3].toNumber(), 0);
    EXPECT_EQ(G.StatSettings[4].toText(), QStringLiteral("Bob"));
    EXPECT_EQ(G.StatSettings[5].toText(), QStringLiteral("FOOTBALL"));
    kit::Wait::pumpPending();

    frmStatistics& again = open();
    EXPECT_TRUE(again.optionButton(QStringLiteral("optGame")).value());
    EXPECT_EQ(again.comboBox(QStringLiteral("cmbGame")).text(), QStringLiteral("FOOTBALL"));
    EXPECT_EQ(again.checkBox(QStringLiteral("chkDisComp")).value(), 0);
    // A title that belongs to football: the report itself, and not just the combo box, follows the
    // saved game.
    EXPECT_EQ(again.label(TitleName(0), 11).caption(), QStringLiteral("Fumble"));
}

TEST_F(StatisticsScreen, ANewStartMonthIsKeptOnlyWhenConfirmed) {
    roster({"Ann"});
    frmStatistics& f = open();
    f.label(QStringLiteral("labMonth")).click();
    kit::ListBox& months = f.listBox(QStringLiteral("lstMonth"));
    // Coming up with the focus is not a pick.
    kit::Wait::pumpPending();
    months.setFocus();
    kit::Wait::pumpPending();
    EXPECT_TRUE(months.hasFocus());
    EXPECT_TRUE(months.visible());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(months.text(), QStringLiteral("May"));
    answer = false;
    // The list counts from 0 and the setting from 1, so index 8 is September, month 9, and May is
    // index 4, month 5.
    months.setListIndex(8);
    EXPECT_EQ(questions, QStringList{"Change Season Start Month?|(Future Seasons Only)"});
    EXPECT_FALSE(months.visible());
    EXPECT_EQ(f.label(QStringLiteral("labMonth")).caption(), QStringLiteral("May"));
    EXPECT_EQ(G.StatSettings[0].toNumber(), 5);

    answer = true;
    f.label(QStringLiteral("labMonth")).click();
    // The same month is picked again. The refusal before must not keep a second pick from being
    // noticed.
    months.setListIndex(8);
    EXPECT_EQ(f.label(QStringLiteral("labMonth")).caption(), QStringLiteral("Sep"));
    EXPECT_EQ(G.StatSettings[0].toNumber(), 9);
    EXPECT_EQ(G.StatSettings[1].toText(), QStringLiteral("Sep"));
}

// The pointer moves and clicks as a player's do: sent to the screen's window at a point of
// one of its controls, and delivered to whatever lies under that point.
class PointerOnScreen {
public:
    // Keeps a plain pointer to the form's window, so it must not be used after that form is
    // closed.
    explicit PointerOnScreen(kit::Form& f) : window_(f.window()) {}
    // The point is given in the control's own pixels and may lie outside the control. It is turned
    // into a window position and kept for click().
    void moveTo(const kit::Control& c, QPoint inside) {
        at_ = c.widget()->mapTo(window_, inside);
        QTest::mouseMove(window_->windowHandle(), at_);
        kit::Wait::pumpPending();
    }
    void moveTo(const kit::Control& c) { moveTo(c, c.widget()->rect().center()); }
    // Clicks where the last moveTo() left the pointer. Without one before it, that is the window's
    // corner at 0, 0.
    void click() {
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at_);
        kit::Wait::pumpPending();
    }

private:
    QWidget* window_;
    QPoint at_;
};

TEST_F(StatisticsScreen, TheSeasonFrameUnfoldsWhileThePointerIsOverItAndFoldsOnTheForm) {
    struct Case {
        int seasonFolders;
        // allTop is one row below the archive box. With 12 folders the archive is at 255 + 360 * 4
        // = 1695 and ALL at 2055; with 11 it is at 1335 and ALL at 1695.
        double allTop, unfolded;
    };
    // Boxes: the folders and "Archive". Ten or more need more rows than the frame shows.
    for (const Case& k : {Case{11, 1695, 2275}, Case{12, 2055, 2385}}) {
        SCOPED_TRACE(k.seasonFolders);
        roster({"Ann"});
        // No digits, so no box is ticked. The selection checked later expects zeros before the
        // archive's 1, which holds only if each case starts clear.
        G.StatSettings[6] = Value(QStringLiteral("S"));
        for (int y = 0; y < k.seasonFolders; ++y) season(QString::number(2000 + y));
        frmStatistics& f = open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
        const int last = k.seasonFolders;
        kit::Frame& frame = f.frame(QStringLiteral("fraSeason"));
        kit::CheckBox& archive = f.checkBox(QStringLiteral("chkSeason"), last);
        EXPECT_EQ(archive.caption(), QStringLiteral("Archive"));
        // Three boxes to a row: index 11 is row 3, column 2, and index 12 starts row 4 at column
        // 0.
        EXPECT_EQ(archive.top(), 255 + 360 * (last / 3));
        EXPECT_EQ(archive.left(), 120 + 1200 * (last % 3));
        EXPECT_EQ(f.label(QStringLiteral("labAll")).top(), k.allTop);
        EXPECT_EQ(f.label(QStringLiteral("labClear")).top(), k.allTop);
        // The height at opening. Once the pointer has been over the form's ground, the folded
        // frame measures 1695 instead.
        EXPECT_EQ(frame.height(), 1680);
        EXPECT_TRUE(f.frame(QStringLiteral("fraArrow")).visible());
        testenv::saveScreenshot("STATS_SCREENSHOTS", f, QStringLiteral("season_folded"));

        PointerOnScreen pointer(f);
        // From the form's ground, a move over any band of the folded frame unfolds it:
        // its title line, its margins, and each row of boxes, over a box or between two.
        const QPoint offFrame(frame.widget()->width() + 40, 20);
        const int boxHeight = archive.widget()->height();
        // All points are in the frame's pixels. The bottom one is reckoned from 1695, the height
        // asserted before each move, and not from the 1680 the frame still has here.
        std::vector<std::pair<QString, QPoint>> spots = {
            {QStringLiteral("title line"), QPoint(frame.widget()->width() / 3, 2)},
            {QStringLiteral("left margin"), QPoint(3, 40)},
            {QStringLiteral("right margin"), QPoint(frame.widget()->width() - 3, 40)},
            {QStringLiteral("bottom margin"), QPoint(3, frame.toPixels(1695) - 2)}};
        // Boxes 0, 3, 6 and 9 begin the first four rows, which both cases have. The fifth row of
        // the larger case starts at 1695, below the folded frame, so no move can reach it yet.
        for (int row = 0; row < 4; ++row) {
            const QWidget* box = f.checkBox(QStringLiteral("chkSeason"), 3 * row).widget();
            const QPoint inFrame = box->mapTo(frame.widget(), QPoint(0, boxHeight / 2));
            spots.push_back({QStringLiteral("row %1, a box").arg(row), inFrame + QPoint(20, 0)});
            spots.push_back({QStringLiteral("row %1, between boxes").arg(row),
                             inFrame + QPoint(box->width() + 3, 0)});
        }
        for (const auto& [what, at] : spots) {
            SCOPED_TRACE(what.toStdString());
            // Folds the frame again before each spot. Otherwise it would still be unfolded from
            // the spot before, and a dead band would go unnoticed.
            pointer.moveTo(frame, offFrame);
            ASSERT_EQ(frame.height(), 1695);
            pointer.moveTo(frame, at);
            EXPECT_EQ(frame.height(), k.unfolded);
        }
        pointer.moveTo(frame, offFrame);
        pointer.moveTo(frame, QPoint(3, 40));  // the frame's own ground, left of the boxes
        EXPECT_EQ(frame.height(), k.unfolded);
        EXPECT_FALSE(f.frame(QStringLiteral("fraArrow")).visible());
        testenv::saveScreenshot("STATS_SCREENSHOTS", f, QStringLiteral("season_unfolded"));
        // Over the lowest box and ALL, which only the unfolded frame shows, it stays
        // unfolded, and they take the player's clicks.
        pointer.moveTo(frame, QPoint(3, frame.widget()->height() - 4));
        pointer.moveTo(archive);
        pointer.click();
        EXPECT_EQ(archive.value(), 1);
        // One zero for each folder and a 1 for the archive: with 11 folders, S, eleven zeros and a
        // 1.
        EXPECT_EQ(f.GetSeasonSelection(),
                  QStringLiteral("S") + QString(last, QLatin1Char('0')) + QStringLiteral("1"));
        pointer.moveTo(f.label(QStringLiteral("labAll")));
        pointer.click();
        EXPECT_EQ(f.GetSeasonSelection(),
                  QStringLiteral("S") + QString(last + 1, QLatin1Char('1')));
        EXPECT_EQ(frame.height(), k.unfolded);

        // Off the frame, over the form's own ground, it folds and the arrow comes back;
        // the report's figures are the form's ground too.
        pointer.moveTo(frame, QPoint(frame.widget()->width() + 40, 20));
        EXPECT_EQ(frame.height(), 1695);
        EXPECT_TRUE(f.frame(QStringLiteral("fraArrow")).visible());
        pointer.moveTo(frame, QPoint(3, 40));
        EXPECT_EQ(frame.height(), k.unfolded);
        pointer.moveTo(f.label(StatName(5), 0));
        EXPECT_EQ(frame.height(), 1695);
        // Closes the screen and clears the folders, so the next case opens a new form on its own
        // seasons.
        f.button(QStringLiteral("cmdCancel")).click();
        kit::Wait::pumpPending();
        QDir(file(QStringLiteral("stats"))).removeRecursively();
    }
}

// "Season Starts:" is a second caption on the season frame's top edge: its letters on the
// line of the frame's own caption, and no piece of the edge between it and the month plate.
TEST_F(StatisticsScreen, SeasonStartsStandsOnTheSeasonFramesTopEdge) {
    roster({"Ann"});
    frmStatistics& f = open();
    const kit::Frame& frame = f.frame(QStringLiteral("fraSeason"));
    const QWidget* starts = f.label(QStringLiteral("labSeason")).widget();
    const QWidget* plate = f.label(QStringLiteral("labMonth")).widget();
    // geometry() is relative to the parent, so the label's rectangle can be compared with the
    // frame's caption and looked up in the frame's picture only if the frame is its parent.
    ASSERT_EQ(starts->parentWidget(), frame.widget());
    const QImage shot = frame.widget()->grab().toImage();
    // The first row of a rectangle with white ink in it.
    auto inkTop = [&shot](const QRect& r) {
        // Goes from the top down and returns the first row holding a pixel brighter than 200, or
        // -1 when the rectangle has none.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(shot.pixel(x, y)) > 200) return y;
        return -1;
    };
    const QRect title = frame.captionRect();
    // Without this, two captions with no ink at all would both give -1 and pass the comparison
    // that follows.
    EXPECT_GE(inkTop(title), 0);
    EXPECT_EQ(inkTop(starts->geometry()), inkTop(title));
    EXPECT_EQ(starts->geometry().top(), title.top());
    EXPECT_EQ(starts->geometry().height(), title.height());
    // right() of a QRect is its last column, so + 1 is the first one past the label, where the
    // plate has to begin.
    EXPECT_EQ(starts->geometry().right() + 1, plate->geometry().left());
}

TEST_F(StatisticsScreen, ADamagedFileIsNamedOnTheScreenAndCountsForNobody) {
    roster({"Ann", "Bob"});
    figures(QStringLiteral("Bob"), QStringLiteral("2026"), {{0, 0, 6}});
    // Far too short for a full table, so the whole file is refused, and Ann's row shows zeros and
    // not the 1 and 2 at its start.
    writeBytes(QStringLiteral("stats/2026/Ann.sta"), " 1  2  3 \r\r\n");
    byGame(QStringLiteral("'01 GAMES"));
    G.StatSettings[6] = Value(QStringLiteral("S1"));
    frmStatistics& f = open();
    const kit::Label& notice = f.label(QStringLiteral("labSkipped"));
    EXPECT_TRUE(notice.visible());
    EXPECT_TRUE(notice.caption().contains(QStringLiteral("Ann (2026)")))
        << notice.caption().toStdString();
    EXPECT_EQ(shownRow(0, 1), QStringList({"0", "0"}));
    EXPECT_EQ(shownRow(1, 1), QStringList({"6", "0"}));
}

TEST_F(StatisticsScreen, EveryCaptionShownFitsItsControl) {
    QStringList names;
    for (const char* n : {"Ann", "Maximilian Longname", "COMP9", "Bob"})
        names << QString::fromLatin1(n);
    roster({"Ann", "Maximilian Longname", "COMP9", "Bob"});
    season(QStringLiteral("2016_2017"));
    season(QStringLiteral("2017_2018"));
    G.StatSettings[6] = Value(QStringLiteral("S111"));
    // Long figures, like the long name in the roster, put the width of the cells to the test.
    figures(QStringLiteral("Ann"), QStringLiteral("2016_2017"), {{3, 0, 120}, {3, 4, 123456}});
    frmStatistics& f = open();
    auto checkAll = [&f](const char* report) {
        for (kit::Control* c : f.controls()) {
            if (!c->visible() || c->caption().isEmpty()) continue;
            if (c->kind() != kit::Kind::Label && c->kind() != kit::Kind::CheckBox &&
                c->kind() != kit::Kind::OptionButton)
                continue;
            // A label that shrinks its caption is measured as drawn.
            const auto* label = dynamic_cast<const kit::Label*>(c);
            // Check boxes and option buttons have no fitted text, so their own caption and font
            // are measured.
            const kit::FittedCaption shown =
                label ? label->shown() : kit::FittedCaption{c->caption(), c->font(), {}};
            const int text = QFontMetrics(kit::toQFont(shown.font)).horizontalAdvance(shown.text);
            // Room in pixels for the box or circle in front of the caption; a label has none.
            const int indicator = label ? 0 : 20;
            EXPECT_LE(text + indicator, c->toPixels(c->width()))
                << report << ": " << c->name().toStdString() << "(" << c->index() << ") \""
                << c->caption().toStdString() << "\"";
        }
    };
    checkAll("by player");
    // Go must be pressed for each game before checking, since choosing one in the list does not
    // redraw the titles and figures.
    for (int g = 0; g < 7; ++g) {
        f.optionButton(QStringLiteral("optGame")).setValue(true);
        f.comboBox(QStringLiteral("cmbGame")).setListIndex(g);
        f.button(QStringLiteral("cmdGo")).click();
        checkAll("by game");
    }
}

}  // namespace
