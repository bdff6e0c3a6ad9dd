// How the '01 forms look: the scoreboard's panels never cover each other for any number of
// players, and the pictures they show are there. Set X01_SCREENSHOTS to a folder to get
// the set-up form and the scoreboard mid-game with 2 and 8 players as PNG files.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRect>
#include <QWidget>

#include "GameDriver.h"
#include "games/x01/Undo01.h"
#include "support/SeenOnScreen.h"

using namespace x01test;

namespace {

// Does nothing unless X01_SCREENSHOTS is set, so the tests that call it also run without writing
// pictures. The folder is created when needed.
void save(kit::Form& form, const QString& name) {
    const QString dir = qEnvironmentVariable("X01_SCREENSHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    form.window()->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// In the form's own units, relative to the control's container. Compare it only with other
// rectangles of this kind, not with the pixel rectangles of the two helpers below.
QRectF rectOf(const kit::Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

// Where a one-line label's letters are drawn, in the pixels of its form.
QRect inkOf(const kit::Label& l) {
    // The first call lays out the line inside the label and gives its top left corner. The tight
    // rectangle is measured from the baseline, so it is moved down by the ascent to fit that
    // corner.
    const QFontMetrics fm(kit::toQFont(l.font()));
    const QRect box = fm.boundingRect(l.captionRect(), l.captionFlags(), l.caption());
    const QRect ink =
        fm.tightBoundingRect(l.caption()).translated(box.left(), box.top() + fm.ascent());
    // From the label's own pixels to those of the window, so that labels with different parents
    // can be compared.
    return ink.translated(l.widget()->mapTo(l.widget()->window(), QPoint(0, 0)));
}

// In window pixels like inkOf, so the two can be intersected.
QRect placeOf(const kit::Control& c) {
    return {c.widget()->mapTo(c.widget()->window(), QPoint(0, 0)), c.widget()->size()};
}

// The visible player and team panels, the centre, the dart box, the round and turn-total
// boxes and the prompt's frame must not overlap.
void expectNoOverlap(frmDisplay01& d, int players) {
    // The name kept with each rectangle serves the failure message, which would otherwise not tell
    // which panels collide.
    std::vector<std::pair<QString, QRectF>> boxes;
    for (int p = 1; p <= players; ++p)
        boxes.push_back(
            {QStringLiteral("player %1").arg(p), rectOf(d.frame(QStringLiteral("fraPlayer"), p))});
    // Team panels count only when shown, since the number of teams changes with the players.
    for (int t = 1; t <= 4; ++t)
        if (d.frame(QStringLiteral("fraTeam"), t).visible())
            boxes.push_back(
                {QStringLiteral("team %1").arg(t), rectOf(d.frame(QStringLiteral("fraTeam"), t))});
    for (const char* n : {"bdrDart", "bdrRound", "bdrCum", "bdrKeyTrap"})
        boxes.push_back({QString::fromLatin1(n), rectOf(d.shape(QString::fromLatin1(n)))});
    boxes.push_back({QStringLiteral("centre"), rectOf(d.shape(QStringLiteral("bdrPlayer"), 0))});
    const QRectF form(0, 0, d.scaleWidth(), d.scaleHeight());
    // Each panel must lie inside the form, and each pair is tested once. Panels that merely touch
    // at an edge do not intersect.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(form.contains(boxes[i].second)) << boxes[i].first.toStdString();
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].second.intersects(boxes[j].second))
                << boxes[i].first.toStdString() << " / " << boxes[j].first.toStdString();
    }
}

TEST_F(X01GameTest, ScoreboardPanelsNeverOverlap) {
    open01();
    for (bool teams : {false, true})
        for (int n = 1; n <= 8; ++n) {
            // Teams are pairs, and this test lays them out for 4, 6 and 8 players.
            if (teams && n != 4 && n != 6 && n != 8) continue;
            SCOPED_TRACE(
                QStringLiteral("%1 players%2").arg(n).arg(teams ? " in teams" : "").toStdString());
            // A fresh form for each layout, so that panels shown or moved by the layout before
            // cannot affect this one.
            kit::Forms::unload<frmDisplay01>();
            G.DisplayForm = kit::formType<frmDisplay01>();
            G.NumPlayers = int16(n);
            G.TeamPlay = teams;
            G.StartScore01 = 501;
            G.GameCountOn = false;
            SetUpScoreboard01();
            expectNoOverlap(*display(), n);
        }
}

// After a dart and after an undo, in the turn or into the previous one.
TEST_F(X01GameTest, TheThrowersScoreReadsXAtTwoLeftUnderDoubleOut) {
    open01();
    G.DisplayForm = kit::formType<frmDisplay01>();
    G.NumPlayers = 2;
    G.StartScore01 = 301;
    SetUpScoreboard01();
    frmDisplay01& d = *display();
    // Path 0 shows a dart just thrown, path 1 an undo inside the turn, path 2 an undo into the
    // previous turn. Each must give the same text.
    for (bool doubleOut : {true, false})
        for (int path = 0; path < 3; ++path) {
            SCOPED_TRACE(
                QStringLiteral("double out %1, path %2").arg(doubleOut).arg(path).toStdString());
            G.DoubleOut = doubleOut;
            // Under Master Out the same score of 2 stays a number; the X belongs to Double Out.
            G.MasterOut = !doubleOut;
            G.CurrentPlayer = 2;
            G.PlayerScore[2] = 2;
            G.DartNumber = 2;
            G.DartInput.SegmentCode = QStringLiteral("S20");
            G.DartInput.Number = 20;
            if (path == 0) {
                ShowDart01();
            } else {
                // The outcome is filled by hand and no dart is really taken back: the score of 2
                // is already in place, and only the display is under test.
                x01::UndoOutcome out;
                out.changed = true;
                out.previousTurn = path == 2;
                ShowUndoneDart01(out);
            }
            const QString shown = doubleOut ? QStringLiteral("X") : QStringLiteral("2");
            EXPECT_EQ(d.label(QStringLiteral("labScore"), 2).caption(), shown);
            // The score stands twice on the board, in the player's own panel and in the centre,
            // and both must change.
            EXPECT_EQ(d.label(QStringLiteral("labScore"), 0).caption(), shown);
        }
}

// The celebration banners flash while the rules line and the centre panel stay up.
TEST_F(X01GameTest, CelebrationBannersClearTheRulesLineAndTheCentrePanel) {
    open01();
    G.DisplayForm = kit::formType<frmDisplay01>();
    auto& d = kit::Forms::get<frmDisplay01>();
    // The drawn letters are compared and not the labels' rectangles, because a label may be larger
    // than its text and overlap without covering anything.
    const QRect rules = inkOf(d.label(QStringLiteral("labInOut")));
    const QRect centre = placeOf(d.shape(QStringLiteral("bdrPlayer"), 0));
    for (const char* banner : {"labHatTrick", "labBlackHat"}) {
        const QRect ink = inkOf(d.label(QString::fromLatin1(banner)));
        EXPECT_TRUE(d.window()->rect().contains(ink)) << banner;
        EXPECT_FALSE(ink.intersects(rules)) << banner;
        EXPECT_FALSE(ink.intersects(centre)) << banner;
    }
}

TEST_F(X01GameTest, ThePicturesAreThere) {
    open01();
    G.DisplayForm = kit::formType<frmDisplay01>();
    auto& d = kit::Forms::get<frmDisplay01>();
    for (kit::Control* c : d.controls())
        if (c->kind() == kit::Kind::Image) {
            EXPECT_FALSE(static_cast<kit::Image*>(c)->picture().isNull())
                << c->name().toStdString();
        }
    for (const char* b : {"CmdPlay", "cmdAdd", "cmdHelp", "cmdReturn", "cmdSetup"})
        EXPECT_FALSE(setup().button(QString::fromLatin1(b)).picture().isNull()) << b;
}

TEST_F(X01GameTest, ScreenshotsMidGame) {
    // The order of the scenes matters: they share one set-up form, and a choice made for one game
    // stays until a later line changes it.
    open01();
    players({"ANN", "BOB", "CAT", "DAN", "EVE", "FAY", "GUS", "HAL"});
    choose("optDoubleIn");
    choose("optDoubleOut");
    save(setup(), QStringLiteral("setup"));
    players({"ANN", "BOB"});
    darts({"T20", "T19", "S05", "D20", "S20", "S25"});
    whenever(
        [&] {
            // True at the first prompt after the last queued dart, when the scoreboard shows the
            // finished turns and is waiting.
            return dartsLeft() == false && kit::Forms::find<frmKeyTrap>() &&
                   kit::Forms::find<frmKeyTrap>()->visible();
        },
        [&] {
            save(*display(), QStringLiteral("scoreboard2"));
            kit::Forms::find<frmMenuBar>()->cmdBackGames_Click();
        });
    play();

    players({"ANN", "BOB", "CAT", "DAN", "EVE", "FAY", "GUS", "HAL"});
    tick("chkTeam", true);
    // Twelve darts are the turns of the first four players, so the picture has panels that have
    // played and panels that have not.
    darts({"D20", "T20", "S20", "D10", "S18", "S03", "D05", "T17", "S01", "D25", "S25", "S11"});
    whenever(
        [&] {
            return dartsLeft() == false && kit::Forms::find<frmKeyTrap>() &&
                   kit::Forms::find<frmKeyTrap>()->visible();
        },
        [&] {
            save(*display(), QStringLiteral("scoreboard8"));
            kit::Forms::find<frmMenuBar>()->cmdBackGames_Click();
        });
    play();
    EXPECT_FALSE(dartsLeft());

    // The celebrations and the jeer as they show.
    players({"ANN", "BOB"});
    // Undoes the team play and the Double In of the earlier scenes, so that ANN's first T20 can
    // score.
    tick("chkTeam", false);
    choose("optSingleIn");
    // The turns are ANN 180, BOB a hat trick of 100, ANN 15 for the jeer and BOB 150 for the black
    // hat.
    darts({"T20", "T20", "T20", "S25", "D25", "S25", "S05", "S05", "S05", "D25", "D25", "D25"});
    // Each celebration, a picture or a banner label, must be up and seen in the window when
    // it has come into it.
    QStringList shown;
    auto shotWhen = [&](const char* control, const char* name) {
        whenever(
            [this, control] {
                if (!display()) return false;
                const kit::Control& c = display()->control(QString::fromLatin1(control));
                // Visible alone is not enough: the control may still be above the window's top
                // edge on its way in.
                return c.visible() && c.top() >= 0;
            },
            [this, &shown, control, name] {
                testenv::expectSeen(*display(), QString::fromLatin1(control));
                save(*display(), QString::fromLatin1(name));
                shown << QString::fromLatin1(name);
            });
    };
    shotWhen("labTon80", "ton80");
    shotWhen("imgT20Box", "ton80squash");
    shotWhen("img3Darts", "hattrick");
    shotWhen("labBlackHat", "blackhat");
    shotWhen("imgKlimby", "jeer");
    whenever(
        [&] {
            return !dartsLeft() && kit::Forms::find<frmKeyTrap>() &&
                   kit::Forms::find<frmKeyTrap>()->visible();
        },
        [&] { kit::Forms::find<frmMenuBar>()->cmdBackGames_Click(); });
    play();
    EXPECT_FALSE(dartsLeft());
    // The order in which the controls came up and not the one they were registered in: the squash
    // picture comes before the "ton 80" label, and the jeer before the black hat.
    EXPECT_EQ(shown, (QStringList{"ton80squash", "ton80", "hattrick", "jeer", "blackhat"}));

    // The frozen alert of team play, and the game-over box of a frozen-rule violation.
    players({"ANN", "BOB", "CAT", "DAN"});
    tick("chkTeam", true);
    tick("chkFrozen", true);
    // Double Out is still chosen from the first scene; with it CAT's closing S01 would be a bust
    // and the game would not end.
    choose("optSingleOut");
    // CAT goes out from 121 while her partner ANN still has 301, more than the 242 of the other
    // team.
    darts({"SKIP", "T20", "T20", "T20", "T20", "T20", "T20", "T20", "T20", "T20", "SKIP", "SKIP",
           "T20", "T20", "S01"});
    shotWhen("imgFrozen", "frozen");
    play();
    // The list still holds the names of the earlier celebrations, so it is searched and not
    // compared whole.
    EXPECT_TRUE(shown.contains(QStringLiteral("frozen")));
    ASSERT_NE(gameOver(), nullptr);
    save(*gameOver(), QStringLiteral("gameover"));
}

}  // namespace
