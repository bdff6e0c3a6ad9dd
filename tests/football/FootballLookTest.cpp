// How the Football forms look: the scoreboard's boxes never cover each other, and what the
// scoreboard mid-game in both modes, the pop-ups and the fourth-down box show is seen on
// them. With FOOTBALL_SCREENSHOTS set to a folder they are saved there as PNG files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QRectF>
#include <QWidget>

#include "FootballFixture.h"
#include "core/PromptForms.h"
#include "games/football/FourthDownForm.h"
#include "games/football/PopUpsFootball.h"
#include "games/football/RulesFootball.h"
#include "games/football/ScoreboardFootball.h"
#include "games/football/SetupFormFootball.h"
#include "shell/PicturesForm.h"
#include "support/SeenOnScreen.h"

using namespace football_test;
using testenv::expectSeen;

namespace {

// Does nothing when the variable is unset or empty, so the tests can call it freely without asking
// whether pictures are wanted. Otherwise it makes the folder, with its parents where needed, and
// replaces a picture of the same name.
void save(kit::Form& form, const QString& name) {
    const QString dir = qEnvironmentVariable("FOOTBALL_SCREENSHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    // Pumped before the grab, so that work still waiting in the event queue is done when the
    // window is pictured.
    kit::Wait::pumpFor(0);
    form.window()->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Takes the control's own position and size unconverted, so two rectangles compare only when both
// controls use the same units and origin. With QRectF, boxes that merely share an edge do not
// intersect, and a box of no size intersects nothing.
QRectF rectOf(const kit::Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

class FootballLook : public FootballProgram {
protected:
    // Team 1 on offence, two darts thrown by player `p`.
    void midTurn(int p) {
        // The side on offence, the ball position and the down are whatever the caller has put in
        // FB, so those must be set first. The turn's counters are zeroed and the distance is
        // worked out before ShowTurnSituation draws.
        G.CurrentPlayer = int16(p);
        FB.ThrowingTeam = TeamOfPlayer(p);
        G.TurnTotal = 0;
        G.BullsThisTurn = 0;
        G.DistanceToGoal = DistanceToGoalOf(FB.OffenseTeam);
        ShowTurnSituation(p);
        // Dart 0 is drawn first, as the state before the throws; the loop then plays darts 1 and 2
        // on top of it.
        G.DartNumber = 0;
        ShowFootballDart();
        const char* codes[] = {"T20", "S25"};
        const int numbers[] = {20, 25};
        // The single bull carries 50 points with a multiplier of 1, so the points are not number
        // times multiplier. The turn comes to 60 + 50 = 110, the total ScreenshotsMidGame expects
        // in labCum.
        const int points[] = {60, 50};
        for (int d = 1; d <= 2; ++d) {
            G.DartNumber = int16(d);
            G.DartInput.SegmentCode = QString::fromLatin1(codes[d - 1]);
            G.DartInput.Number = numbers[d - 1];
            G.DartInput.Points = points[d - 1];
            G.DartInput.Multiplier = d == 1 ? 3 : 1;
            // The dart's input and the bull count must be complete before ScoreFootballDart, which
            // takes no arguments and works from the shared state. Drawing comes last, so that it
            // has the new total.
            if (d == 2) ++G.BullsThisTurn;
            ScoreFootballDart();
            ShowFootballDart();
        }
    }
};

// Gathers the boxes as named rectangles and compares them at the end, so that a failure names the
// boxes at fault. Eight names are given so that all eight player boxes belong to a player.
TEST_F(FootballLook, ScoreboardBoxesNeverOverlap) {
    FootballChoices c;
    startGame(c, {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol"),
                  QStringLiteral("Dave"), QStringLiteral("E"), QStringLiteral("F"),
                  QStringLiteral("G"), QStringLiteral("H")});
    InitFootballDisplay();
    frmDisplayFB& f = board();
    std::vector<std::pair<QString, QRectF>> boxes;
    for (int p = 1; p <= 8; ++p)
        boxes.push_back(
            {QStringLiteral("player %1").arg(p), rectOf(f.shape(QStringLiteral("bdrPlayer"), p))});
    for (int t = 1; t <= 2; ++t)
        boxes.push_back(
            {QStringLiteral("team %1").arg(t), rectOf(f.shape(QStringLiteral("bdrTeam"), t))});
    for (const char* n : {"bdrDart", "bdrCum", "bdrKeyTrap"})
        boxes.push_back({QString::fromLatin1(n), rectOf(f.shape(QString::fromLatin1(n)))});
    // The fourth letter tells the two names apart: imgOffense is fetched with index 1, imgField
    // with -1.
    for (const char* n : {"imgField", "imgOffense"})
        boxes.push_back({QString::fromLatin1(n),
                         rectOf(f.control(QString::fromLatin1(n), n[3] == 'O' ? 1 : -1))});
    boxes.push_back({QStringLiteral("labDnPos"), rectOf(f.label(QStringLiteral("labDnPos")))});
    boxes.push_back({QStringLiteral("labBlitz"), rectOf(f.label(QStringLiteral("labBlitz")))});
    const QRectF form(0, 0, f.scaleWidth(), f.scaleHeight());
    // The darts and the total stay clear of the referee's pop-up, placed by its load.
    const frmRef& ref = kit::Forms::get<frmRef>();
    // Both forms' positions are in screen terms, so the difference places the pop-up relative to
    // the board, and dividing by 15 brings it to the scale of the board's controls. An offset of
    // 3000 becomes 200.
    const QRectF referee((ref.left() - f.left()) / 15, (ref.top() - f.top()) / 15, ref.width() / 15,
                         ref.height() / 15);
    for (const char* n : {"bdrDart", "bdrCum"})
        EXPECT_FALSE(referee.intersects(rectOf(f.shape(QString::fromLatin1(n))))) << n;
    // Starting j at i + 1 compares each pair once and never a box with itself. QRectF's contains
    // accepts a box flush with the form's edge but refuses one of no size, which the overlap check
    // alone would let through.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(form.contains(boxes[i].second)) << boxes[i].first.toStdString();
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].second.intersects(boxes[j].second))
                << boxes[i].first.toStdString() << " / " << boxes[j].first.toStdString();
    }
    // The eight position markers of each team are held against the clock's frame only; they are
    // not in the list above, so nothing here compares them with the other boxes or with one
    // another.
    for (int t = 1; t <= 2; ++t)
        for (int n = 1; n <= 8; ++n)
            EXPECT_FALSE(
                rectOf(f.shape(t == 1 ? QStringLiteral("FBPosT1") : QStringLiteral("FBPosT2"), n))
                    .intersects(rectOf(f.frame(QStringLiteral("fraClock")))))
                << t << " " << n;
}

// Every label's caption as built fits its label on one line, at its font.
TEST_F(FootballLook, DefaultCaptionsFitTheirLabels) {
    // Looks only at labels, check boxes and option buttons that have a caption. Texts are measured
    // in pixels, so each control's size is divided by its units per pixel before comparing.
    auto check = [](kit::Form& form) {
        for (kit::Control* c : form.controls()) {
            const bool box =
                c->kind() == kit::Kind::CheckBox || c->kind() == kit::Kind::OptionButton;
            if ((c->kind() != kit::Kind::Label && !box) || c->caption().isEmpty()) continue;
            // The 24 added below is in pixels: a check box whose caption measures 60 must be at
            // least 84 wide, while a label with the same caption needs only 60.
            const QFontMetrics m(kit::toQFont(c->font()));
            // A check or option box draws its mark before the caption.
            EXPECT_LE(m.horizontalAdvance(c->caption()) + (box ? 24 : 0),
                      c->width() / c->unitsPerPixel())
                << form.formName().toStdString() << "." << c->name().toStdString() << "("
                << c->index() << ") " << c->caption().toStdString();
            // One pixel of slack is allowed in height but none in width: a label 15 pixels high
            // still passes with a font 16 high.
            EXPECT_LE(m.height(), c->height() / c->unitsPerPixel() + 1)
                << form.formName().toStdString() << "." << c->name().toStdString();
        }
    };
    FootballChoices c;
    startGame(c, {QStringLiteral("Alice"), QStringLiteral("Bob")});
    InitFootballDisplay();
    check(board());
    check(kit::Forms::get<frmGoalPost>());
    check(kit::Forms::get<frmPictures>());
    check(kit::Forms::get<frm4down>());
    // The registrations are cleared before Football's is made, so that ChooseGame has just this
    // one to work with. The result of find is dereferenced unchecked below, so ChooseGame must
    // have loaded the set-up form by then.
    ClearRegistrations();
    RegisterGame<frmDisplayFB, frmGamesFB>(kFootball);
    ChooseGame(kFootball);
    check(*kit::Forms::find<frmGamesFB>());
    save(*kit::Forms::find<frmGamesFB>(), QStringLiteral("setup"));
    // The widest texts the turn gives them.
    FB.BlitzOn = true;
    FB.BlitzValue = 45;
    FB.DefenseBullValue = 40;
    FB.ThrowingTeam = 2;
    ShowTurnSituation(2);
    FB.BlitzNumber = 20;
    // Written by hand after ShowTurnSituation, so that the text measured is this long one, with a
    // triple and a two-digit number, whatever the turn itself put there.
    board().label(QStringLiteral("labBlitz")).setCaption(QStringLiteral("BLITZ TRIPLE 20 = 45"));
    FB.Down = 3;
    G.DistanceToGoal = 350;
    // Set directly, without ScoreFootballDart, so that the total drawn is a minus sign and three
    // digits beside a three-digit distance.
    G.TurnTotal = -120;
    G.DartNumber = 1;
    G.DartInput.SegmentCode = QStringLiteral("D25");
    G.DartInput.Number = 25;
    ShowFootballDart();
    check(board());
}

// Each state is checked as it is saved: what it shows is up and seen on its form.
TEST_F(FootballLook, ScreenshotsMidGame) {
    FootballChoices c;
    c.blitz = 1;
    startGame(c, {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carol"),
                  QStringLiteral("Dave"), QStringLiteral("COMP3"), QStringLiteral("Frank")});
    InitFootballDisplay();
    // Scores, possession, down and ball position go in after startGame, which sets up a new game,
    // and before midTurn, which draws from them.
    G.TeamScore[1] = 7;
    G.TeamScore[2] = 3;
    FB.PossessionNumber = 2;
    FB.Down = 2;
    FB.BallPosition = 90;
    midTurn(3);
    save(board(), QStringLiteral("board_possessions"));
    EXPECT_EQ(board().label(QStringLiteral("labCum")).caption(), QStringLiteral("110"));
    for (const char* n : {"labDart", "labScore", "imgOffense", "imgPoss"})
        expectSeen(board(), QString::fromLatin1(n), 1);
    expectSeen(board(), QStringLiteral("labDart"), 2);
    expectSeen(board(), QStringLiteral("labCum"));
    expectSeen(board(), QStringLiteral("labDnPos"));
    // Team 1 keeps the ball while player 4 throws for team 2, so the same board now shows a
    // defensive turn before its first dart.
    FB.ThrowingTeam = 2;
    ShowTurnSituation(4);
    G.DartNumber = 0;
    ShowFootballDart();
    // These four are switched on by hand to have them all up at once. labBull and labBlitz,
    // checked with them below, are not, so the game's own display code has to show them.
    board().label(QStringLiteral("labFGSelect")).setVisible(true);
    board().label(QStringLiteral("labShootAgain")).setVisible(true);
    board().label(QStringLiteral("labTouchdown")).setVisible(true);
    board().label(QStringLiteral("labDDV")).setVisible(true);
    save(board(), QStringLiteral("board_defence"));
    for (const char* n :
         {"labFGSelect", "labShootAgain", "labTouchdown", "labDDV", "labBull", "labBlitz"})
        expectSeen(board(), QString::fromLatin1(n));
    expectSeen(board(), QStringLiteral("imgDefense"), 2);

    frmGoalPost& post = kit::Forms::get<frmGoalPost>();
    post.label(QStringLiteral("labExtraPoint")).setCaption(QStringLiteral("38"));
    post.label(QStringLiteral("labExtraPoint")).setVisible(true);
    post.label(QStringLiteral("labPAT")).setVisible(true);
    // The football is given a fixed place and size, so that the check does not depend on where a
    // kick would have put it.
    post.image(QStringLiteral("imgFootball"), 4).move(200, 120, 32, 32);
    post.image(QStringLiteral("imgFootball"), 4).setVisible(true);
    post.show();
    save(post, QStringLiteral("goalpost"));
    // The picture is the form's background and not a control, so a missing one would go unnoticed
    // by the expectSeen checks.
    EXPECT_FALSE(post.picture().isNull());
    expectSeen(post, QStringLiteral("labExtraPoint"));
    expectSeen(post, QStringLiteral("labPAT"));
    expectSeen(post, QStringLiteral("imgFootball"), 4);
    // The form's background is swapped for the one held by img2PC 2, and the extra point's number
    // is hidden so that it does not stay up among the conversion's labels.
    post.setPicture(post.image(QStringLiteral("img2PC"), 2).picture());
    post.label(QStringLiteral("labExtraPoint")).setVisible(false);
    post.label(QStringLiteral("lab2PC")).setVisible(true);
    post.label(QStringLiteral("labGood")).setVisible(true);
    post.label(QStringLiteral("labNo")).setVisible(true);
    save(post, QStringLiteral("goalpost_2pc"));
    EXPECT_FALSE(post.picture().isNull());
    for (const char* n : {"lab2PC", "labGood", "labNo"}) expectSeen(post, QString::fromLatin1(n));

    frmRef& ref = kit::Forms::get<frmRef>();
    ref.image(QStringLiteral("imgRefTD")).setVisible(true);
    ref.show();
    save(ref, QStringLiteral("ref_touchdown"));
    expectSeen(ref, QStringLiteral("imgRefTD"));
    // The form stays open between the two states, so the first signal has to be hidden before the
    // next is shown.
    ref.image(QStringLiteral("imgRefTD")).setVisible(false);
    ref.image(QStringLiteral("imgRefP"), 2).setVisible(true);
    save(ref, QStringLiteral("ref_possession2"));
    expectSeen(ref, QStringLiteral("imgRefP"), 2);

    frmPictures& pics = kit::Forms::get<frmPictures>();
    // This pop-up keeps its pictures in image controls, and showing one means setting it as the
    // form's own picture. The steps below reuse the same form, so each must undo what the last one
    // left visible.
    pics.setPicture(pics.image(QStringLiteral("imgTouchdown")).picture());
    pics.label(QStringLiteral("labTeam")).setCaption(QStringLiteral("PICK 6 !!"));
    pics.label(QStringLiteral("labTeam")).setVisible(true);
    pics.show();
    save(pics, QStringLiteral("pictures_touchdown"));
    EXPECT_FALSE(pics.picture().isNull());
    expectSeen(pics, QStringLiteral("labTeam"));
    pics.setPicture(pics.image(QStringLiteral("imgCoinFlip")).picture());
    pics.label(QStringLiteral("labCoin"))
        .setCaption(QStringLiteral("'SKIP' for Heads  'BACK' for Tails"));
    pics.label(QStringLiteral("labCoin")).setVisible(true);
    pics.label(QStringLiteral("labTeam")).setCaption(QStringLiteral("HOME CALL IT!"));
    pics.label(QStringLiteral("labTeam")).setForeColor(0xFF);
    // Only the even shapes, 0, 2, 4, 6 and 8, are shown for the coin; the clean-up further down
    // hides all nine, odd ones included.
    for (int i = 0; i <= 8; i += 2) pics.shape(QStringLiteral("shpCoin"), i).setVisible(true);
    save(pics, QStringLiteral("pictures_coin"));
    EXPECT_FALSE(pics.picture().isNull());
    expectSeen(pics, QStringLiteral("labCoin"));
    for (int i = 0; i <= 8; i += 2) expectSeen(pics, QStringLiteral("shpCoin"), i);
    for (int i = 0; i <= 8; ++i) pics.shape(QStringLiteral("shpCoin"), i).setVisible(false);
    pics.label(QStringLiteral("labCoin")).setVisible(false);
    // Each row pairs an image control with the name its picture is saved under. The labels are set
    // once before the loop, since only the background changes from row to row.
    const char* stores[][2] = {{"imgFumble", "pictures_fumble"},
                               {"imgIntercept", "pictures_intercept"},
                               {"imgSafety", "pictures_safety"}};
    pics.label(QStringLiteral("labRecover")).setCaption(QStringLiteral("HIT TO RECOVER"));
    pics.label(QStringLiteral("labRecover")).setVisible(true);
    pics.label(QStringLiteral("labTeam")).setCaption(QStringLiteral("ANY 17"));
    for (const auto& s : stores) {
        pics.setPicture(pics.image(QString::fromLatin1(s[0]), 1).picture());
        save(pics, QString::fromLatin1(s[1]));
        EXPECT_FALSE(pics.picture().isNull()) << s[0];
        expectSeen(pics, QStringLiteral("labRecover"));
    }
    // The five halftime pictures are saved as pictures_half0 to pictures_half4. labRecover, left
    // visible by the loop before, is hidden before the first of them is saved.
    for (int k = 0; k <= 4; ++k) {
        pics.setPicture(pics.image(QStringLiteral("imgHalf"), k).picture());
        pics.label(QStringLiteral("labRecover")).setVisible(false);
        pics.label(QStringLiteral("labTeam")).setCaption(QStringLiteral("HALFTIME"));
        save(pics, QStringLiteral("pictures_half%1").arg(k));
        EXPECT_FALSE(pics.picture().isNull()) << k;
        expectSeen(pics, QStringLiteral("labTeam"));
    }

    // Set before the fourth-down form is fetched, so that whatever it draws from the game state on
    // loading finds a fourth down with 37 to go.
    G.DistanceToGoal = 37;
    FB.Down = 4;
    frm4down& box = kit::Forms::get<frm4down>();
    box.label(QStringLiteral("labSelect"), 2).setForeColor(0xFF);
    box.shape(QStringLiteral("boxSelect"), 2).setVisible(true);
    save(box, QStringLiteral("fourth_down"));
    expectSeen(box, QStringLiteral("labSelect"), 2);
    expectSeen(box, QStringLiteral("boxSelect"), 2);

    // The time game, late in the second quarter.
    kit::Forms::destroyAll();
    // The forms are gone after destroyAll, so post, ref, pics and box must not be used from here
    // on, and the game has to be chosen and its display form named again.
    kit::Forms::get<frmGameSelect>();
    ChooseGame(kFootball);
    G.DisplayForm = kit::formType<frmDisplayFB>();
    // The two modes are separate flags, so both must be changed together. The same choices are
    // reused, so the blitz setting of 1 carries over into this game.
    c.timeMode = true;
    c.possessionMode = false;
    c.team1 = QStringLiteral("LIONS");
    startGame(c, {QStringLiteral("Alice"), QStringLiteral("Bob")});
    InitFootballDisplay();
    // Quarter and darts left are set after startGame, which would otherwise reset them, and
    // ShowGameClock then has to be called to bring the clock into line.
    FB.Quarter = 2;
    FB.DartsLeft = 7;
    ShowGameClock();
    FB.OffenseTeam = 2;
    FB.BallPosition = 120;
    FB.Down = 3;
    midTurn(2);
    save(board(), QStringLiteral("board_time"));
    // Still 7 after midTurn's two darts: playing them through ScoreFootballDart and
    // ShowFootballDart does not count down the darts shown.
    EXPECT_EQ(board().label(QStringLiteral("labDartLeft")).caption(), QStringLiteral("7"));
    for (const char* n : {"labQuarter", "labMin", "labSec", "labDartLeft", "labCum"})
        expectSeen(board(), QString::fromLatin1(n));
    expectSeen(board(), QStringLiteral("labDart"), 2);
}

}  // namespace
