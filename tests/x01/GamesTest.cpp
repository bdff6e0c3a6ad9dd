// Whole '01 games played at the (test) board through the real forms.
#include <gtest/gtest.h>

#include <QDir>

#include "GameDriver.h"
#include "core/CompHitForm.h"
#include "core/Statistics.h"

using namespace x01test;

namespace {

// The row is the index of the label in its control array; the players start at row 1, and the
// totals follow the last player.
QString cell(frmGameOver& box, const char* column, int row) {
    return box.label(QString::fromLatin1(column), row).caption();
}

// The column order here fixes the order of the expected lists in the tests, so a column added or
// moved must be changed in both places.
QStringList rowOf(frmGameOver& box, int row) {
    QStringList out;
    for (const char* c : {"statPlayer", "statPPD", "statPPR", "statTon", "stathTon", "statHat",
                          "statBust", "statBull"})
        out << cell(box, c, row);
    return out;
}

// One whole game checked at each place where it leaves a trace: the result box, the statistics
// files, the sounds, the next game's names and the saved settings.
TEST_F(X01GameTest, TwoPlayers301DoubleOutToTheWinningDart) {
    open01();
    players({"ANN", "BOB"});
    choose("optDoubleOut");
    ASSERT_EQ(setup().checkBox(QStringLiteral("chkDoubleBull")).value(), 1);
    // The keys must be queued before play() starts the game. ANN goes 301, 121, back to 121 after
    // the bust, then 61, 10 and 0. BOB goes 301, 286, 186.
    darts({// Round 1: ANN 180; BOB 15 with plenty left ("UnderTwenty").
           "T20", "T20", "T20", "S05", "S05", "S05",
           // Round 2: ANN 121 -> 4 -> 0 on a single: bust; BOB a hat trick of 100.
           "T20", "T19", "S04", "S25", "D25", "S25",
           // Round 3: ANN 121 out on the double 5.
           "T20", "T17", "D05"});
    play();

    EXPECT_FALSE(dartsLeft());
    frmGameOver* box = gameOver();
    // The lines below use the pointer, so a missing box has to end the test here.
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->visible());
    EXPECT_TRUE(G.GameOverShowing);
    EXPECT_EQ(box->label(QStringLiteral("labPlayer")).caption(), QStringLiteral("ANN"));
    EXPECT_FALSE(box->label(QStringLiteral("labFrozen")).visible());
    // The three darts of the bust count as thrown: 301 / 9 is 33.4 a dart and 301 / 3 is 100.3 a
    // round. The two tons are the 180 and the closing 121.
    EXPECT_EQ(rowOf(*box, 1), (QStringList{"ANN", "33.4", "100.3", "2", "0", "0", "1", "0"}));
    // BOB scored 115 with six darts, 19.2 each and 57.5 a round. His bulls add up to 4 because the
    // double bull counts twice: 1 + 2 + 1.
    EXPECT_EQ(rowOf(*box, 2), (QStringList{"BOB", "19.2", "57.5", "1", "1", "1", "0", "4"}));
    // The two averages are the mean of the players' own averages, (33.4 + 19.2) / 2 = 26.3, and
    // not all points over all darts, which would be 416 / 15 = 27.7. The other columns are plain
    // sums.
    EXPECT_EQ(rowOf(*box, 3), (QStringList{"Totals:", "26.3", "78.9", "3", "1", "1", "1", "4"}));
    // The box has room for eight players; each of the six unused rows takes 480 off its height.
    EXPECT_EQ(box->height(), 9015 - 6 * 480);
    // The winner's row has its own colour.
    EXPECT_EQ(box->label(QStringLiteral("statPlayer"), 1).foreColor(), 0x00FFFFu);
    EXPECT_EQ(box->label(QStringLiteral("statPlayer"), 2).foreColor(), 0xFFFFFFu);

    // The statistics files, byte for byte: row 0 ('01) with the game's figures.
    const QString season = QStringLiteral("stats/2026_2027/");
    // The figures follow the darts above: for ANN 9 darts, 3 rounds and 301 points, for BOB 6, 2
    // and 115. BOB's last figure, 186, is what he had left, 301 - 115.
    EXPECT_EQ(readBytes(season + QStringLiteral("ANN.sta")),
              statsFile({{0, {1, 1, 9, 3, 301, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}}}));
    EXPECT_EQ(readBytes(season + QStringLiteral("BOB.sta")),
              statsFile({{0, {1, 0, 6, 2, 115, 0, 3, 1, 0, 1, 0, 1, 0, 0, 186}}}));

    const QStringList played = sounds().files();
    // Each sound must have been played at some time; neither the order nor the number of times is
    // checked.
    for (const char* wav : {"ton80.wav", "metalclang2.wav", "KlimbyHaHa.wav", "bustbuzzer.wav",
                            "gobble2.wav", "DartFall.wav", "glimmo.wav"})
        EXPECT_TRUE(played.contains(QString::fromLatin1(wav))) << wav;

    // The next game: the loser first.
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("BOB"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 2).text(), QStringLiteral("ANN"));
    // The file must keep its exact form: numbers with a space on both sides, booleans as words,
    // and CR LF after each line.
    EXPECT_EQ(readBytes(QStringLiteral("Defaults/01Games.dat")),
              QByteArray(" 301 \r\n 2 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\nFalse\r\nTrue\r\nFalse\r\n"
                         "False\r\n 0 \r\n"));
}

TEST_F(X01GameTest, FourPlayerTeamsAFrozenPlayerGoingOutLosesForHisTeam) {
    open01();
    // The teams alternate by seat, so ANN and CAT are players 1 and 3, BOB and DAN players 2 and
    // 4.
    players({"ANN", "BOB", "CAT", "DAN"});
    tick("chkTeam", true);
    tick("chkFrozen", true);
    // Teams: ANN and CAT, BOB and DAN.
    darts({"SKIP", "T20", "T20", "T20", "T20", "T20", "T20", "T20", "T20", "T20",
           // Round 2: CAT (121) is frozen: ANN alone has 301, team 2 has 242 together.
           "SKIP", "SKIP", "T20", "T20", "S01"});
    bool sawFrozenMarker = false;
    // The marker shows only while the game runs, so it has to be caught from inside play(). The
    // check also runs when no scoreboard exists, hence the test of display() first.
    whenever(
        [&] {
            return display() && G.Frozen && display()->image(QStringLiteral("imgFrozen")).visible();
        },
        [&] { sawFrozenMarker = true; });
    play();

    ASSERT_FALSE(dartsLeft());
    EXPECT_TRUE(sawFrozenMarker);
    EXPECT_TRUE(G.FrozenHist.d == decltype(G.FrozenHist){}.d) << "cleared when the game returns";
    frmGameOver* box = gameOver();
    ASSERT_NE(box, nullptr);
    // CAT reached 0 with 60 + 60 + 1, yet the box names the other team, because her partner's 301
    // was more than the 242 of team 2.
    EXPECT_EQ(box->label(QStringLiteral("labPlayer")).caption(), QStringLiteral("TEAM 2"));
    EXPECT_EQ(box->label(QStringLiteral("labTeam")).caption(), QString());
    EXPECT_TRUE(box->label(QStringLiteral("labFrozen")).visible());
    EXPECT_EQ(box->backColor(), 0xFFFF80u);
    // The rows stay in seat order, so BOB of the winning team is marked in row 2, while CAT in row
    // 3 is not, although she went out.
    EXPECT_EQ(box->label(QStringLiteral("statPlayer"), 2).foreColor(), 0x00FFFFu);
    EXPECT_EQ(box->label(QStringLiteral("statPlayer"), 3).foreColor(), 0xFFFFFFu);
    const QStringList played = sounds().files();
    EXPECT_TRUE(played.contains(QStringLiteral("Freeze.wav")));
    EXPECT_FALSE(played.contains(QStringLiteral("glimmo.wav"))) << "no announcement";
    // CAT still went out; the freeze counts for his partner ANN.
    EXPECT_EQ(G.GameStats(3, 0, 1), 1);
    EXPECT_EQ(G.GameStats(1, 0, 13), 1);
    // The scoreboard stood in teams: team 1 on the left, team 2 on the right.
    ASSERT_NE(display(), nullptr);
    // The same places that the layout test expects for four players in teams.
    EXPECT_EQ(display()->frame(QStringLiteral("fraPlayer"), 3).top(), 5620);
    EXPECT_EQ(display()->frame(QStringLiteral("fraTeam"), 2).left(), 12195);
    EXPECT_TRUE(display()->frame(QStringLiteral("fraTeam"), 2).visible());
    // The next game: the worse team first, partners in their rows.
    QStringList boxes;
    // The losing team leads, which here gives the seats of the game just played.
    for (int i = 1; i <= 4; ++i) boxes << setup().comboBox(QStringLiteral("cmbName"), i).text();
    EXPECT_EQ(boxes, (QStringList{"ANN", "BOB", "CAT", "DAN"}));
}

TEST_F(X01GameTest, HumanAgainstTheComputer) {
    open01();
    players({"ANN", "COMP5"});
    // Only ANN's darts are queued: 180, then 121 to finish. A key meant for the computer's turn
    // would be taken as one of hers.
    darts({"T20", "T20", "T20", "T20", "T20", "S01"});
    play();

    ASSERT_FALSE(dartsLeft());
    frmGameOver* box = gameOver();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->label(QStringLiteral("labPlayer")).caption(), QStringLiteral("ANN"));
    // The computer threw its three darts of round 1 by itself.
    EXPECT_EQ(G.GameStats(2, 0, 2), 3);
    EXPECT_EQ(G.GameStats(2, 0, 3), 1);
    // The computer's hits are not fixed, so its score is compared with the one recorded after its
    // third dart of round 1 and not with a number.
    EXPECT_EQ(G.PlayerScore[2], G.ScoreHist(1, 2, 3));
    EXPECT_LT(G.PlayerScore[2], 301);
    // The form for the computer's throws must not outlive the game.
    EXPECT_EQ(kit::Forms::find<frmCompHit>(), nullptr);
    EXPECT_EQ(box->label(QStringLiteral("statPlayer"), 2).caption(), QStringLiteral("COMP5"));
    const QString season = QStringLiteral("stats/2026_2027/");
    EXPECT_FALSE(readBytes(season + QStringLiteral("COMP5.sta")).isEmpty());
}

TEST_F(X01GameTest, AbandonedFromTheMenuBarDuringAnAnimation) {
    open01();
    players({"ANN", "BOB"});
    darts({"T20", "T20", "T20"});
    bool left = false;
    // The 180 brings up this picture, so the game is left from inside a running animation and not
    // at a prompt, the harder case for unwinding.
    whenever([&] { return display() && display()->image(QStringLiteral("imgTon")).visible(); },
             [&] {
                 left = true;
                 kit::Forms::find<frmMenuBar>()->cmdBackGames_Click();
             });
    play();

    EXPECT_TRUE(left);
    // Leaving must remove the scoreboard and the menu bar, open no result box and bring the set-up
    // form back.
    EXPECT_EQ(display(), nullptr);
    EXPECT_EQ(kit::Forms::find<frmMenuBar>(), nullptr);
    EXPECT_EQ(gameOver(), nullptr);
    EXPECT_TRUE(setup().visible());
    // The flag must be down again, as two more games are played in this same test.
    EXPECT_FALSE(kit::Wait::abandoned());
    // No statistics may be written for an abandoned game; the folder may be missing or be there
    // and empty.
    EXPECT_FALSE(QDir(file(QStringLiteral("stats/2026_2027"))).exists() &&
                 !QDir(file(QStringLiteral("stats/2026_2027"))).isEmpty());
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("ANN"));

    // The next game starts and plays normally.
    darts({"T20", "T20", "T20", "SKIP", "T20", "T20", "S01"});
    play();
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_EQ(gameOver()->label(QStringLiteral("labPlayer")).caption(), QStringLiteral("ANN"));

    // Other names, a game left at its first dart: the boxes are filled for the next game
    // as after any game, from the order of the last ranked one (the loser first).
    gameOver()->cmdContinue_Click();
    players({"CAT", "DAN"});
    // The key count is read anew at each check, so this matches the first prompt whatever number
    // of keys the earlier games used.
    whenever([&] { return promptAfter(keysPressed()); },
             [] { kit::Forms::find<frmMenuBar>()->cmdBackGames_Click(); });
    play();
    EXPECT_EQ(display(), nullptr);
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("BOB"));
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 2).text(), QStringLiteral("ANN"));
}

TEST_F(X01GameTest, PlayAgainGoesIntoTheNextLeg) {
    open01();
    players({"ANN", "BOB"});
    // Ticking the box opens the counter's own form and locks the set-up form until OK. After that
    // the name boxes stay locked, because the counter holds the names.
    tick("chkGameCnt", true);
    frmCntSetup* counter = kit::Forms::find<frmCntSetup>();
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(setup().enabled());
    counter->comboBox(QStringLiteral("cmbLegs")).setText(QStringLiteral("3"));
    counter->cmdOK_Click();
    EXPECT_TRUE(setup().enabled());
    EXPECT_FALSE(setup().comboBox(QStringLiteral("cmbName"), 1).enabled());

    // ANN wins the first leg with 180 and 121, BOB passing his turn in between.
    darts({"T20", "T20", "T20", "SKIP", "T20", "T20", "S01"});
    play();
    frmGameOver* box = gameOver();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->label(QStringLiteral("Label1")).caption(), QStringLiteral("WINS LEG!"));
    // While the match goes on, the button carries the picture for the next game.
    EXPECT_EQ(box->button(QStringLiteral("cmdPlayAgain")).picture(),
              box->image(QStringLiteral("imgNextGame")).picture());
    ASSERT_NE(kit::Forms::find<frmGameCnt>(), nullptr);
    EXPECT_EQ(kit::Forms::find<frmGameCnt>()->label(QStringLiteral("labLegWin"), 1).caption(),
              QStringLiteral("1"));
    // Alternate starts: BOB throws first in the next leg.
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("BOB"));

    // BOB starts this leg, so the first key is his pass. The keys have to be queued before the
    // click that starts the leg.
    darts({"SKIP", "T20", "T20", "T20", "SKIP", "T20", "T20", "S01"});
    box->cmdPlayAgain_Click();
    // This leg is started by the button and not by play(), so the events are pumped until its
    // result shows. The box is looked up afresh each time, and the pointer from the first leg is
    // not used again.
    pumpUntil([&] {
        return gameOver() && gameOver()->label(QStringLiteral("Label1")).caption() ==
                                 QStringLiteral("WINS MATCH!");
    });
    ASSERT_NE(gameOver(), nullptr);
    EXPECT_EQ(G.PlayerName[1], QStringLiteral("BOB"));
    EXPECT_EQ(gameOver()->label(QStringLiteral("labPlayer")).caption(), QStringLiteral("ANN"));
    // Two legs of three end the match, and the counters go back to zero; with nothing played,
    // ANN's side starts.
    EXPECT_EQ(G.LegsWon[1] + G.LegsWon[2], 0);
    // A new match: side 1 leads again.
    EXPECT_EQ(setup().comboBox(QStringLiteral("cmbName"), 1).text(), QStringLiteral("ANN"));
}

TEST_F(X01GameTest, TakingDartsBackAtTheBoard) {
    open01();
    players({"ANN", "BOB"});
    // The checks below are tied to the number of keys pressed, with LEFT counted as a key. The
    // rows end after keys 5, 7, 10 and 12, so adding a key shifts each later check.
    darts({"T20", "T19", "LEFT", "T19", "S05",  // ANN: 301 -> 184 -> 179
           "LEFT", "D10",                       // BOB's first key reopens ANN's dart 3
           "S20", "S20", "S20",                 // BOB: 241
           "LEFT", "S20"});                     // ANN's first key of round 2 reopens BOB's
    // Index 0 is the centre panel of the player at the board, 1 and up are the players' own
    // panels, and -1 is used for labels without an index.
    auto label = [&](const char* n, int i = -1) {
        return display()->label(QString::fromLatin1(n), i).caption();
    };
    auto dartShown = [&](int k) {
        return display()->pictureBox(QStringLiteral("picDart"), k).visible();
    };
    int checks = 0;
    whenever([&] { return promptAfter(3); },
             [&] {
                 ++checks;  // dart 2 taken back
                 // The T19 is undone, so 184 goes back to 301 - 60 = 241. The dart picture shown
                 // is the one of the dart to be thrown next, here the second.
                 EXPECT_EQ(label("labScore", 0), QStringLiteral("241"));
                 EXPECT_EQ(label("labCum"), QStringLiteral("60"));
                 EXPECT_TRUE(dartShown(2));
                 EXPECT_FALSE(dartShown(1));
             });
    whenever([&] { return promptAfter(6); },
             [&] {
                 ++checks;  // ANN's turn reopened at its third dart
                 EXPECT_EQ(G.CurrentPlayer, 1);
                 EXPECT_EQ(G.DartNumber, 3);
                 EXPECT_EQ(label("labName", 0), QStringLiteral("ANN"));
                 // Only the S05 is gone: 179 goes back to 184 and the turn's total to 60 + 57 =
                 // 117.
                 EXPECT_EQ(label("labScore", 0), QStringLiteral("184"));
                 EXPECT_EQ(label("labCum"), QStringLiteral("117"));
                 EXPECT_EQ(label("labDart", 1), QStringLiteral("TRIPLE  20"));
                 EXPECT_EQ(label("labDart", 2), QStringLiteral("TRIPLE  19"));
                 EXPECT_FALSE(dartShown(1));
                 EXPECT_FALSE(dartShown(2));
                 EXPECT_TRUE(dartShown(3));
                 // The player at the board has the bright score; the other one must have lost it
                 // again.
                 EXPECT_EQ(display()->label(QStringLiteral("labScore"), 1).foreColor(), 0x00FFFFu);
                 EXPECT_EQ(display()->label(QStringLiteral("labScore"), 2).foreColor(), 0xC0C0C0u);
             });
    whenever([&] { return promptAfter(11); },
             [&] {
                 ++checks;  // back across the round into BOB's last dart
                 EXPECT_EQ(G.RoundNumber, 1);
                 EXPECT_EQ(label("labRound"), QStringLiteral("1"));
                 EXPECT_EQ(label("labName", 0), QStringLiteral("BOB"));
                 // BOB's third S20 is undone, 241 to 261. ANN keeps 164, which is 184 less the D10
                 // that replaced her S05.
                 EXPECT_EQ(label("labScore", 0), QStringLiteral("261"));
                 EXPECT_EQ(label("labScore", 1), QStringLiteral("164"));
                 EXPECT_EQ(label("labDart", 2), QStringLiteral("SINGLE  20"));
             });
    whenever([&] { return promptAfter(12); },
             [&] {
                 ++checks;  // BOB's turn over again, and round 2 again
                 EXPECT_EQ(G.RoundNumber, 2);
                 EXPECT_EQ(G.CurrentPlayer, 1);
                 EXPECT_EQ(G.PlayerScore[2], 241);
                 // The queued darts are used up, so the test leaves the game here.
                 kit::Forms::find<frmMenuBar>()->cmdBackGames_Click();
             });
    play();
    // The expectations above sit in callbacks; if one never ran, its checks would be missed
    // without this count.
    EXPECT_EQ(checks, 4);
}

TEST_F(X01GameTest, GotchaSendsBackWithItsCountUpAndABustOnZeroGoesBack) {
    open01();
    players({"ANN", "BOB"});
    tick("chkGotcha", true);
    choose("optDoubleOut");
    // BOB reaches ANN's 121 exactly, and that sends her back to the start score. In round 2 his 60
    // + 60 + 1 takes him to 0 without a double.
    darts({"T20", "T20", "T20",    // ANN 121
           "T20", "T20", "T20",    // BOB 121: ANN goes back to 301
           "SKIP",                 // ANN
           "T20", "T20", "S01"});  // BOB reaches 0 on a single: bust
    bool sawCountUp = false;
    whenever(
        [&] {
            // The stored score is 301 at once while the label still counts up, so a value strictly
            // between 121 and 301 can be seen only during the animation.
            if (!display() || G.PlayerScore[1] != 301 || G.RoundNumber != 1) return false;
            const int shown = display()->label(QStringLiteral("labScore"), 1).caption().toInt();
            return shown > 121 && shown < 301;  // counting up to the start score
        },
        [&] { sawCountUp = true; });
    whenever([&] { return promptAfter(7) && G.CurrentPlayer == 2; },
             [&] {
                 EXPECT_EQ(G.PlayerScore[1], 301);
                 // The score ANN lost is kept under round 1, player 2, dart 3 and the player hit,
                 // the same order of indexes as ScoreHist with one more at the end.
                 EXPECT_EQ(G.GotchaHist(1, 2, 3, 1), 121);
                 EXPECT_EQ(display()->label(QStringLiteral("labScore"), 1).caption(),
                           QStringLiteral("301"));
             });
    whenever([&] { return promptAfter(10); },
             [&] {
                 EXPECT_EQ(G.CurrentPlayer, 1);
                 EXPECT_EQ(G.PlayerScore[2], 121)
                     << "a Gotcha bust on 0 goes back to the turn's start";
                 // The history of the busting dart holds the restored score and not the 0.
                 EXPECT_EQ(G.ScoreHist(2, 2, 3), 121);
                 kit::Forms::find<frmMenuBar>()->cmdBackGames_Click();
             });
    play();
    EXPECT_FALSE(dartsLeft());
    EXPECT_TRUE(sawCountUp);
    EXPECT_TRUE(sounds().files().contains(QStringLiteral("bomb.wav")));
}

TEST_F(X01GameTest, AGamePastTheLastRecordedRoundPlaysOn) {
    open01();
    players({"ANN", "BOB"});
    darts({"S01",                        // round 1; then the game is moved on to round 100
           "S01", "S01",                 // ANN ends round 100 on 298
           "S01", "S01", "S01",          // BOB 298
           "T20", "LEFT", "S01", "S20",  // round 101: ANN 217; the LEFT takes nothing back
           "T20", "T20", "T20"});        // BOB 118
    // Moved on after ANN's first dart, so the rest of her turn is played in round 100.
    whenever([&] { return promptAfter(1); }, [] { G.RoundNumber = 100; });
    int checks = 0;
    whenever([&] { return promptAfter(8); },
             [&] {
                 ++checks;
                 // The T20 took ANN from 298 to 238. The LEFT leaves that score and the dart
                 // number as they are, since beyond round 100 there is nothing to go back to.
                 EXPECT_EQ(G.DartNumber, 2);
                 EXPECT_EQ(G.PlayerScore[1], 238);
             });
    whenever([&] { return promptAfter(13); },
             [&] {
                 ++checks;
                 // The round goes on counting after 101, and the scores stay right without the
                 // history: 238 - 1 - 20 = 217 and 298 - 180 = 118.
                 EXPECT_EQ(G.RoundNumber, 102);
                 EXPECT_EQ(display()->label(QStringLiteral("labRound")).caption(),
                           QStringLiteral("102"));
                 EXPECT_EQ(G.PlayerScore[1], 217);
                 EXPECT_EQ(G.PlayerScore[2], 118);
                 kit::Forms::find<frmMenuBar>()->cmdBackGames_Click();
             });
    play();
    EXPECT_FALSE(dartsLeft());
    EXPECT_EQ(checks, 2);
}

}  // namespace
