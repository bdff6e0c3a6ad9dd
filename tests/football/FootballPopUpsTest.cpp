// The Football pop-ups: where their loads place them, the picture pop-up it shares with
// Cricket, and the fourth-down box's keys, mouse and abandon.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "core/GameState.h"
#include "games/football/FourthDownForm.h"
#include "games/football/PopUpsFootball.h"
#include "games/football/StateFootball.h"
#include "platform/Kit.h"
#include "shell/GameForms.h"
#include "shell/PicturesForm.h"
#include "support/CoreTest.h"
#include "support/LoopActions.h"
#include "support/TestBoard.h"

namespace {

// Pins the game area's origin and the game's name before a form exists. The forms are created by
// the first kit::Forms::get in a test body, so their loads already see these values, and the
// positions expected below are stated for them.
class FootballPopUps : public testenv::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        G.GameAreaLeft = 1000;
        G.GameAreaTop = 500;
        G.GameId = QStringLiteral("Football");
    }
};

// Nothing is shown or clicked here: each get runs a form's load, and the checks read what that
// load alone left behind.
TEST_F(FootballPopUps, LoadsPlaceThemOverTheField) {
    frmGoalPost& post = kit::Forms::get<frmGoalPost>();
    EXPECT_EQ(post.left(), 5000);
    EXPECT_EQ(post.top(), 2200);
    EXPECT_TRUE(post.scalePixels());
    const struct {
        const char* name;
        double left, top;
    } places[] = {{"lab2PC", 52, 0},
                  {"labAny", 180, 8},
                  {"labExtraPoint", 180, 36},
                  {"labGood", 180, 48},
                  {"labNo", 176, 12}};
    // The labels must start hidden, or the first showing of the goal post would carry captions
    // from no kick at all.
    for (const auto& p : places) {
        const kit::Label& l = post.label(QString::fromLatin1(p.name));
        EXPECT_EQ(l.left(), p.left) << p.name;
        EXPECT_EQ(l.top(), p.top) << p.name;
        EXPECT_FALSE(l.visible()) << p.name;
    }
    for (const char* t : {"tmrFlash200", "tmrFlash100", "tmrFlash5"})
        EXPECT_FALSE(post.timer(QString::fromLatin1(t)).enabled()) << t;

    frmRef& ref = kit::Forms::get<frmRef>();
    EXPECT_EQ(ref.left(), 5215);
    EXPECT_EQ(ref.top(), 8540);
    for (const char* s :
         {"imgRefTD", "imgRefSD", "imgRefSF", "imgRefNG1", "imgRefNG2", "imgRefTB1", "imgRefTB2"})
        EXPECT_FALSE(ref.image(QString::fromLatin1(s)).visible()) << s;
    EXPECT_FALSE(ref.image(QStringLiteral("imgRefP"), 2).visible());

    frmPictures& pictures = kit::Forms::get<frmPictures>();
    EXPECT_EQ(pictures.left(), 5000);
    EXPECT_EQ(pictures.top(), 2200);
    EXPECT_EQ(pictures.width(), 7200);
    EXPECT_EQ(pictures.height(), 4140);
    // The size is chosen during the load, so the form has to be unloaded before GameId changes.
    // The next get then builds a new one, 4500 by 6536 instead of 7200 by 4140, and the old
    // reference is not used again.
    kit::Forms::unload<frmPictures>();
    G.GameId = QStringLiteral("Cricket");
    frmPictures& tall = kit::Forms::get<frmPictures>();
    EXPECT_EQ(tall.left(), 6425);
    EXPECT_EQ(tall.width(), 4500);
    EXPECT_EQ(tall.height(), 6536);
}

// A null picture means that an image was not found or not decoded, so every name and index is
// asked for separately.
TEST_F(FootballPopUps, PicturePopUpHoldsEveryPlayPictureAndTicks) {
    frmPictures& f = kit::Forms::get<frmPictures>();
    for (const char* name :
         {"imgTouchdown", "imgTouchAway", "imgCoinFlip", "imgHeads", "imgTails", "imgWhiteHorse"})
        EXPECT_FALSE(f.image(QString::fromLatin1(name)).picture().isNull()) << name;
    for (int t = 1; t <= 2; ++t)
        for (const char* name : {"imgSafety", "imgFumble", "imgIntercept"})
            EXPECT_FALSE(f.image(QString::fromLatin1(name), t).picture().isNull()) << name;
    for (int k = 0; k <= 4; ++k)
        EXPECT_FALSE(f.image(QStringLiteral("imgHalf"), k).picture().isNull());
    for (int i = 0; i <= 8; ++i) EXPECT_FALSE(f.shape(QStringLiteral("shpCoin"), i).visible());

    // Cleared after the load, so a true value can only come from a tick that follows it.
    G.FlashTick = false;
    kit::Wait::pumpUntil([] { return G.FlashTick; });
    EXPECT_TRUE(G.FlashTick) << "its timer runs from the load";

    // A key while it has the focus is a key code, whether a toss waits for it or not.
    f.show();
    // The tap needs a focused form to land on, so the test waits until focus has really arrived.
    f.setFocus();
    kit::Wait::pumpUntil([&] { return f.hasFocus(); });
    // Zeroed first, so that the 112 read afterwards can only come from this tap.
    G.DartInput.KeyCode = 0;
    testenv::TestBoard::tap(112);
    EXPECT_EQ(G.DartInput.KeyCode, 112);
}

TEST_F(FootballPopUps, CaptionsFitTheirLabels) {
    // Font metrics are in pixels while a label's size is in its form's units, hence the division
    // by unitsPerPixel on both sides. The text is measured as one line, so a caption that would
    // have to wrap counts as not fitting.
    auto fits = [](const kit::Label& l, const QString& text) {
        const QFontMetrics m(kit::toQFont(l.font()));
        const double px = l.width() / l.unitsPerPixel();
        return m.horizontalAdvance(text) <= px && m.height() <= l.height() / l.unitsPerPixel();
    };
    frmGoalPost& post = kit::Forms::get<frmGoalPost>();
    for (const char* text : {"140", "-38"})
        EXPECT_TRUE(fits(post.label(QStringLiteral("labExtraPoint")), QString::fromLatin1(text)));
    EXPECT_TRUE(fits(post.label(QStringLiteral("lab2PC")), QStringLiteral("2 POINT CONVERSION!")));
    EXPECT_TRUE(
        fits(post.label(QStringLiteral("labPAT")), QStringLiteral("Double/Triple = 2 Pt Conv")));
    EXPECT_TRUE(fits(post.label(QStringLiteral("labGood")), QStringLiteral("GOOD!")));
    frmPictures& pictures = kit::Forms::get<frmPictures>();
    EXPECT_TRUE(fits(pictures.label(QStringLiteral("labCoin")),
                     QStringLiteral("'SKIP' for Heads  'BACK' for Tails")));
    for (const char* text : {"HIT TO RECOVER", "INTERCEPTION!!", "RECOVERD BY"})
        EXPECT_TRUE(fits(pictures.label(QStringLiteral("labRecover")), QString::fromLatin1(text)));
    for (const char* text : {"HOME STARTS", "HALFTIME", "PICK 6 !!", "AWAY CALL IT!"})
        EXPECT_TRUE(fits(pictures.label(QStringLiteral("labTeam")), QString::fromLatin1(text)))
            << text;
    frm4down& box = kit::Forms::get<frm4down>();
    // These captions are taken from the loaded box itself, so a reworded note is measured without
    // touching the test.
    for (const char* name : {"labSkipNote", "labBackNote", "labNote", "labDown"})
        EXPECT_TRUE(fits(box.label(QString::fromLatin1(name)),
                         box.label(QString::fromLatin1(name)).caption()))
            << name;
}

TEST_F(FootballPopUps, FourthDownDefaultsAndKeys) {
    // Each pair is a distance to the goal and the choice offered for it. The pairs straddle both
    // limits: up to 50 gives 3, 51 to 100 gives 2, and from 101 on 1.
    const int defaults[][2] = {{50, 3}, {1, 3}, {51, 2}, {100, 2}, {101, 1}, {400, 1}};
    for (const auto& d : defaults) EXPECT_EQ(FourthDownDefault(d[0]), d[1]) << d[0];
    // Next three times comes back; previous from PUNT wraps to GO FOR IT!.
    int e = 2;
    // The highlight runs 2, 3, 1, 2: a step past 3 wraps to 1.
    for (int k = 0; k < 3; ++k) e = FourthDownStep(e, FourthDownKeyOf(39));
    EXPECT_EQ(e, 2);
    EXPECT_EQ(FourthDownStep(1, FourthDownKeyOf(37)), 3);
    EXPECT_EQ(FourthDownStep(3, FourthDownKeyOf(122)), 1);
    EXPECT_EQ(FourthDownStep(2, FourthDownKeyOf(113)), 3);
    // A result of 0 is no highlight position but the sign that the current one is chosen, so a
    // caller must keep the old value before it steps.
    for (int k : {13, 100, 112}) EXPECT_EQ(FourthDownStep(2, FourthDownKeyOf(k)), 0) << k;
    for (int k : {65, 38, 40, 118}) EXPECT_EQ(FourthDownStep(2, FourthDownKeyOf(k)), 2) << k;
}

// Choose runs its own event loop and returns only with an answer, so each key or click is queued
// with WhenReady before the call. The watchdog catches a box that never gets its answer.
TEST_F(FootballPopUps, FourthDownBoxChoosesByKeyAndByDoubleClick) {
    // Down and distance are set before the get because the load writes them into the captions,
    // which are checked before Choose is called.
    FB.Down = 1;
    G.DistanceToGoal = 37;
    testenv::Watchdog dog(10000);
    testenv::WhenReady when;
    frm4down& box = kit::Forms::get<frm4down>();
    EXPECT_EQ(box.label(QStringLiteral("labDown")).caption(), QStringLiteral("1st DOWN"));
    EXPECT_EQ(box.label(QStringLiteral("labGFI")).caption(), QStringLiteral("37pts"));
    EXPECT_EQ(box.label(QStringLiteral("labFGP")).caption(), QStringLiteral("18pts"));
    EXPECT_EQ(box.left(), 4250);
    EXPECT_EQ(box.top(), 5800);
    // GO FOR IT! is highlighted first; a stray key, then next (to PUNT) and ENTER, each
    // pressed once the box waits for a key.
    bool highlighted = false;
    // A KeyCode of 0 shows that the box has consumed the previous key. A tap before that could
    // overwrite a key still unread.
    auto ready = [&] { return box.hasFocus() && G.DartInput.KeyCode == 0; };
    when.when([&] { return ready() && box.shape(QStringLiteral("boxSelect"), 3).visible(); },
              [&] {
                  highlighted = box.label(QStringLiteral("labSelect"), 3).foreColor() == 0xFFu;
                  testenv::TestBoard::tap(65);
                  when.when(ready, [&] {
                      testenv::TestBoard::tap(39);
                      when.when(ready, [] { testenv::TestBoard::tap(13); });
                  });
              });
    // A distance of 37 starts the highlight at 3. Key 65 leaves it there, 39 wraps it to 1 and 13
    // chooses, so the answer is 1.
    EXPECT_EQ(box.Choose(), 1);
    EXPECT_TRUE(highlighted);
    EXPECT_FALSE(box.shape(QStringLiteral("boxSelect"), 1).visible());

    // A click moves the highlight only; a double click chooses.
    when.when([&] { return box.shape(QStringLiteral("boxSelect"), 3).visible(); },
              [&] {
                  box.label(QStringLiteral("labSelect"), 1).onClick();
                  EXPECT_TRUE(box.shape(QStringLiteral("boxSelect"), 1).visible());
                  EXPECT_FALSE(box.shape(QStringLiteral("boxSelect"), 3).visible());
                  box.label(QStringLiteral("labSelect"), 2).onDblClick();
              });
    EXPECT_EQ(box.Choose(), 2);
    EXPECT_FALSE(dog.fired());
}

// A distance of 80 lies between 51 and 100, which makes the default 2. No key is queued, so a box
// that waited for one would run into the watchdog.
TEST_F(FootballPopUps, FourthDownBoxTakesTheDefaultForAComputer) {
    G.DistanceToGoal = 80;
    G.CompShotDelay = 1;
    testenv::Watchdog dog(10000);
    EXPECT_EQ(kit::Forms::get<frm4down>().Choose(true), 2) << "no key is waited for";
    EXPECT_FALSE(dog.fired());
}

// The box is unloaded while its own Choose is still on the stack. A distance of 120 makes 1 the
// default, so the highlight at 1 tells that the box is waiting.
TEST_F(FootballPopUps, FourthDownBoxEndsWhenTheGameIsAbandoned) {
    G.DistanceToGoal = 120;
    frm4down& box = kit::Forms::get<frm4down>();
    testenv::WhenReady when;
    when.when([&] { return box.shape(QStringLiteral("boxSelect"), 1).visible(); },
              [] {
                  // What the menu bar's back-to-games does.
                  G.DartInput.KeyCode = kKeyAbort;
                  kit::Forms::unload<frm4down>();
                  kit::Wait::setAbandoned(true);
              });
    // RunGameLoop gives false when the wait inside it was abandoned, so Choose must not come back
    // with an ordinary answer.
    bool chosen = RunGameLoop([&] { kit::Forms::get<frm4down>().Choose(); });
    EXPECT_FALSE(chosen);
    // One pass of the event loop lets pending work finish before the lookup. Unlike get, find
    // creates nothing, so a null result also proves that Choose did not load the box again on its
    // way out.
    kit::Wait::pumpFor(0);
    EXPECT_EQ(kit::Forms::find<frm4down>(), nullptr);
}

}  // namespace
