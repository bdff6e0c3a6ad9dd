/*
 * Builds the '01 scoreboard as a fixed set of named controls, with the celebration pictures and
 * banners hidden at their starting places. The constructor only creates and places things; loading
 * the form moves the window to the game area, and the game code shows, fills and moves the
 * controls afterwards. Numbered controls share an index across their kinds, so border, frame, name
 * and score p belong to one player, with 0 for the centre panel. The timers start disabled and
 * have to be switched on before an animation waits for their flags.
 */
#include "games/x01/Display01.h"

#include <cmath>

#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "games/x01/Celebrations01.h"
#include "games/x01/CounterForms.h"
#include "games/x01/Rules01.h"
#include "games/x01/Undo01.h"
#include "platform/Kit.h"

using namespace kit::palette;

namespace {
const char* const kTimes = "Times New Roman";

// Stretching makes the picture fill whatever rectangle the caller sets through the returned
// reference. The file is looked up under x01/, and the default index of -1 suits a picture that is
// not part of a numbered series.
kit::Image& hiddenPicture(kit::Form& f, const QString& name, const QString& file, int index = -1) {
    auto& img = f.addImage(name, index);
    img.setStretch(true);
    img.setPicture(QStringLiteral("x01/") + file);
    img.setVisible(false);
    return img;
}
}  // namespace

frmDisplay01::frmDisplay01() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::FixedDialog);
    setControlBox(false);
    setShowInTaskbar(false);
    setCaption(QStringLiteral("'01 Games"));
    // The positions below are laid out for this size, and the four background pictures repeat it,
    // so the numbers have to change together.
    move(0, 0, 15135, 10545);
    setBackColor(0x40);
    setForeColor(0x40);

    // Hidden bars that nothing draws with.
    for (int i = 0; i <= 17; ++i) addShape(QStringLiteral("Bar"), i).at(0, 0, 100, 100).show(false);

    // The centre: the player whose turn it is.
    addShape(QStringLiteral("bdrPlayer"), 0)
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderWidth(10)
        .setBorderColor(kWhite)
        .setFillStyle(0)
        .setFillColor(kPanel)
        .at(4375, 2160, 6450, 3735);
    addLabel(QStringLiteral("labName"), 0)
        .setBackStyle(0)
        .at(4800, 2280, 5535, 1035)
        .text(QStringLiteral("PLAYER 1"))
        .fore(kDarkYellow)
        .fontSpec(QString::fromLatin1(kTimes), 42, true)
        .align(kit::AlignCenter)
        .setShrinkToFit(true);
    // The score's box starts at 2760, above the lower edge of the name's box at 2280 + 1035 =
    // 3315. An opaque background here could therefore cover the bottom of the name.
    addLabel(QStringLiteral("labScore"), 0)
        .setBackStyle(0)
        .at(4800, 2760, 5535, 3015)
        .text(QStringLiteral("301"))
        .fore(kYellow)
        .fontSpec(QString::fromLatin1(kTimes), 150, true)
        .align(kit::AlignCenter);

    // Player frames in two columns, odd players left, even players right.
    const double tops[] = {210, 2850, 5490, 8130};
    for (int p = 1; p <= 8; ++p) {
        const double left = p % 2 ? 420 : 11580;
        // Integer division puts two players in each row: 5 and 6 both give index 2 and top 5490,
        // with 5 at left 420 and 6 at 11580.
        const double top = tops[(p - 1) / 2];
        // The border is a shape of its own behind the frame, reaching 180 past it on the left, 200
        // on the right and 90 above and below. It is not a child of the frame, so code that moves
        // or shows one must do the same to the other.
        addShape(QStringLiteral("bdrPlayer"), p)
            .setShape(kit::ShapeRoundedRectangle)
            .setBorderWidth(6)
            .setBorderColor(kWhite)
            .at(left - 180, top - 90, 3540, 2280)
            .show(false);
        auto& fra = addFrame(QStringLiteral("fraPlayer"), p).at(left, top, 3160, 2100).back(kPanel);
        fra.setBorderStyle(0);
        fra.setVisible(false);
        // Name and score are children of the frame, so they follow it when a layout for another
        // number of players moves it.
        addLabel(QStringLiteral("labName"), p, &fra)
            .setBackStyle(0)
            .at(0, 0, 3160, 615)
            .text(QStringLiteral("PLAYER %1").arg(p))
            .fore(kDarkYellow)
            .fontSpec(QString::fromLatin1(kTimes), 27.75, true)
            .align(kit::AlignCenter)
            .setShrinkToFit(true);
        addLabel(QStringLiteral("labScore"), p, &fra)
            .setBackStyle(0)
            .at(195, 440, 2805, 1560)
            .text(QStringLiteral("301"))
            .fore(kYellow)
            .fontSpec(QString::fromLatin1(kTimes), 80.25, true)
            .align(kit::AlignCenter);
    }
    // Row 0 is a filler that lets team numbers 1 to 4 index the table directly.
    const double teamPlaces[5][2] = {
        {0, 0}, {1155, 2520}, {12315, 2445}, {1035, 7725}, {12315, 7725}};
    for (int t = 1; t <= 4; ++t) {
        addShape(QStringLiteral("bdrTeam"), t)
            .setShape(kit::ShapeRoundedRectangle)
            .setBorderWidth(3)
            .setBorderColor(kWhite)
            .at(teamPlaces[t][0] - 60, teamPlaces[t][1] - 75, 1935, 600)
            .show(false);
        auto& fra = addFrame(QStringLiteral("fraTeam"), t)
                        .at(teamPlaces[t][0], teamPlaces[t][1], 1735, 405)
                        .back(kPanel);
        fra.setBorderStyle(0);
        fra.setVisible(false);
        addLabel(QStringLiteral("labTeam"), t, &fra)
            .setBackStyle(0)
            .at(0, 0, 1735, 405)
            .text(QStringLiteral("TEAM %1").arg(t))
            .fore(kWhite)
            .fontSpec(QString::fromLatin1(kTimes), 21.75, true)
            .align(kit::AlignCenter);
    }

    // Top strip over the centre: rules, Gotcha and the bust share the banner.
    addLabel(QStringLiteral("labInOut"))
        .setBackStyle(0)
        .at(4375, 1620, 6450, 450)
        .text(QStringLiteral("DOUBLE IN / DOUBLE OUT"))
        .fore(kWhite)
        .fontSpec(QStringLiteral("Verdana"), 14.25, true)
        .align(kit::AlignCenter)
        .show(false);
    addLabel(QStringLiteral("labGotcha"))
        .setBackStyle(0)
        .at(4375, 520, 6450, 900)
        .text(QStringLiteral("GOTCHA!"))
        .fore(0x0080FF)
        .fontSpec(QStringLiteral("Verdana"), 36, true)
        .align(kit::AlignCenter)
        .show(false);
    // This box runs from 180 to 1680 and encloses labGotcha's, 520 to 1420, at the same left and
    // width. Both start hidden, and showing them together would print one text over the other.
    addLabel(QStringLiteral("labBust"))
        .setBackStyle(0)
        .at(4375, 180, 6450, 1500)
        .text(QStringLiteral("BUST!"))
        .fore(0x0000FF)
        .fontSpec(QStringLiteral("Arial"), 65.25, true)
        .align(kit::AlignCenter)
        .show(false);

    // The prompt area; the throw prompt's load sizes this frame around it.
    addShape(QStringLiteral("bdrKeyTrap"))
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderWidth(6)
        .setBorderColor(kWhite)
        .setFillStyle(0)
        .setFillColor(kPanel)
        .at(5025, 6540, 5100, 735);

    // The dart box under the prompt, left; round and turn total right.
    addShape(QStringLiteral("bdrDart"))
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderWidth(6)
        .setBorderColor(kWhite)
        .setFillStyle(0)
        .setFillColor(kPanel)
        .at(4320, 7560, 3225, 2775);
    for (int k = 1; k <= 3; ++k) {
        // The three slots are 840 apart and 720 high, which leaves gaps of 120. For k = 3 the top
        // is 7755 + 1680 = 9435 and the slot ends at 10155, inside bdrDart's lower edge at 10335.
        const double top = 7560 + 195 + (k - 1) * 840;
        addLabel(QStringLiteral("labDart"), k)
            .setBackStyle(0)
            .at(4440, top + 90, 2985, 600)
            .text(QStringLiteral("DOUBLE BULL"))
            .fore(kWhite)
            .fontSpec(QString::fromLatin1(kTimes), 18, true)
            .align(kit::AlignCenter);
        // The picture takes the same slot as the label with its index; the label is inset by 90 at
        // the top, so the two overlap when both are visible.
        auto& pic =
            addPictureBox(QStringLiteral("picDart"), k).at(4440, top, 2985, 720).back(kPanel);
        pic.setBorderStyle(0);
        pic.setStretch(true);
        pic.setPicture(QStringLiteral("x01/dart"));
    }
    addShape(QStringLiteral("bdrRound"))
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderWidth(6)
        .setBorderColor(kWhite)
        .at(7680, 7560, 1440, 1560);
    // The frame sits 60 inside bdrRound on every side, which keeps the border line visible around
    // it. fraCum is placed in bdrCum in the same way.
    auto& fraRound = addFrame(QStringLiteral("fraRound")).at(7740, 7620, 1320, 1440).back(kPanel);
    fraRound.setBorderStyle(0);
    addLabel(QStringLiteral("labR"), -1, &fraRound)
        .setBackStyle(0)
        .at(0, 60, 1320, 360)
        .text(QStringLiteral("ROUND"))
        .fore(kWhite)
        .fontSpec(QStringLiteral("Arial"), 10, true)
        .align(kit::AlignCenter);
    addLabel(QStringLiteral("labRound"), -1, &fraRound)
        .setBackStyle(0)
        .at(0, 420, 1320, 960)
        .text(QStringLiteral("10"))
        .fore(0x0080FF)
        .fontSpec(QString::fromLatin1(kTimes), 42, true)
        .align(kit::AlignCenter);
    addShape(QStringLiteral("bdrCum"))
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderWidth(6)
        .setBorderColor(kWhite)
        .at(9240, 7560, 1680, 1560);
    auto& fraCum = addFrame(QStringLiteral("fraCum")).at(9300, 7620, 1560, 1440).back(kPanel);
    fraCum.setBorderStyle(0);
    addLabel(QStringLiteral("labC"), -1, &fraCum)
        .setBackStyle(0)
        .at(0, 60, 1560, 360)
        .text(QStringLiteral("CUMULATIVE"))
        .fore(kWhite)
        .fontSpec(QStringLiteral("Arial"), 10, true)
        .align(kit::AlignCenter);
    addLabel(QStringLiteral("labCum"), -1, &fraCum)
        .setBackStyle(0)
        .at(0, 420, 1560, 960)
        .text(QStringLiteral("180"))
        .fore(kYellow)
        .fontSpec(QString::fromLatin1(kTimes), 42, true)
        .align(kit::AlignCenter);
    // Stands 180 below the round and total boxes, which end at 7560 + 1560 = 9120, so it can be
    // shown without covering them.
    hiddenPicture(*this, QStringLiteral("imgDBLBull"), QStringLiteral("doublebull"))
        .at(8040, 9300, 2400, 1080);

    // Backgrounds, jeer, frozen marker and celebration pictures, hidden until used.
    hiddenPicture(*this, QStringLiteral("back301"), QStringLiteral("back301"))
        .at(0, 0, 15135, 10545);
    // The backgrounds all fill the whole form, so the one in use has to be hidden before another
    // can be seen properly.
    hiddenPicture(*this, QStringLiteral("back501"), QStringLiteral("back501"))
        .at(0, 0, 15135, 10545);
    hiddenPicture(*this, QStringLiteral("back701"), QStringLiteral("back701"))
        .at(0, 0, 15135, 10545);
    hiddenPicture(*this, QStringLiteral("back901"), QStringLiteral("back901"))
        .at(0, 0, 15135, 10545);
    hiddenPicture(*this, QStringLiteral("imgKlimby"), QStringLiteral("jeer"))
        .at(5040, 2200, 4380, 3570);
    // The frozen marker grows in four steps about a nearly fixed centre. Step 1 is 1600 x 800 at
    // 6720, 1620 with its centre at 7520, 2020; step 4 is 4000 x 2000 at 5640, 1080 with its
    // centre at 7640, 2080.
    for (int k = 1; k <= 4; ++k)
        hiddenPicture(*this, QStringLiteral("imgFroze"), QStringLiteral("frozen%1").arg(k), k)
            .at(7080 - 360 * k, 1800 - 180 * k, 800 * k + 800, 400 * k + 400);
    // Has the picture and rectangle of imgFroze(1), so either can replace the other without a
    // visible jump.
    hiddenPicture(*this, QStringLiteral("imgFrozen"), QStringLiteral("frozen1"))
        .at(6720, 1620, 1600, 800);
    hiddenPicture(*this, QStringLiteral("imgHat"), QStringLiteral("hat"))
        .at(6000, 3840, 3000, 2625);
    // Shares imgHat's rectangle, so the two hats are interchangeable in place; the black turkey
    // below stands 160 lower than the plain one.
    hiddenPicture(*this, QStringLiteral("imgHatBlk"), QStringLiteral("hatblack"))
        .at(6000, 3840, 3000, 2625);
    hiddenPicture(*this, QStringLiteral("imgTurkey"), QStringLiteral("turkey"))
        .at(6480, 3840, 2100, 1275);
    hiddenPicture(*this, QStringLiteral("imgTurkeyBlk"), QStringLiteral("turkeyblack"))
        .at(6480, 4000, 2100, 1275);
    // Starts mostly above the form: -2000 + 2340 leaves only the lowest 340 in view, so increasing
    // its top brings it down into sight. imgTon starts the same way with 255 in view.
    hiddenPicture(*this, QStringLiteral("img3Darts"), QStringLiteral("threedarts"))
        .at(6720, -2000, 1485, 2340);
    // Has the left, width and height of bdrDart, so moving only its top to 7560 lays it exactly
    // over the dart box. imgHighTon matches it.
    hiddenPicture(*this, QStringLiteral("imgLowTon"), QStringLiteral("tondrop"))
        .at(4320, 0, 3225, 2775);
    hiddenPicture(*this, QStringLiteral("imgHighTon"), QStringLiteral("hightondrop"))
        .at(4320, 0, 3225, 2775);
    hiddenPicture(*this, QStringLiteral("imgTon80"), QStringLiteral("ton80drop"))
        .at(3975, 0, 3675, 4485);
    hiddenPicture(*this, QStringLiteral("imgTon80F"), QStringLiteral("ton80flat"))
        .at(3975, 0, 3675, 4485);
    // Shares left 3975 and width 3675 with imgTon80 and imgTon80F, so those pictures stay lined up
    // with this box when they move straight down.
    hiddenPicture(*this, QStringLiteral("imgT20Box"), QStringLiteral("t20box"))
        .at(3975, 8115, 3675, 2340);
    hiddenPicture(*this, QStringLiteral("imgTon"), QStringLiteral("tondrop"))
        .at(4320, -2520, 3225, 2775);
    // In spite of the lab prefix, this and the next two are pictures and must be looked up as
    // images, not as labels.
    hiddenPicture(*this, QStringLiteral("labLowTon"), QStringLiteral("lowton"))
        .at(3600, 2400, 8100, 3240);
    hiddenPicture(*this, QStringLiteral("labHighTon"), QStringLiteral("highton"))
        .at(3600, 2400, 8100, 3240);
    hiddenPicture(*this, QStringLiteral("labTon80"), QStringLiteral("ton80"))
        .at(3720, 840, 7770, 1410);
    // The banners stand above the rules line and the centre panel, which stay up while
    // they flash (the Gotcha line, the only other text there, is hidden meanwhile).
    addLabel(QStringLiteral("labHatTrick"))
        .setBackStyle(0)
        .at(3600, 240, 7935, 1320)
        .text(QStringLiteral("HAT TRICK"))
        .fore(0x0000FF)
        .fontSpec(QStringLiteral("Arial"), 54, true)
        .align(kit::AlignCenter)
        .show(false);
    addLabel(QStringLiteral("labBlackHat"))
        .setBackStyle(0)
        .at(3600, 240, 7935, 1320)
        .text(QStringLiteral("BLACK HAT!"))
        .fore(0x0000FF)
        .fontSpec(QStringLiteral("Arial"), 54, true)
        .align(kit::AlignCenter)
        .show(false);

    // The timers only raise the tick flags that the animations wait on.
    addTimer(QStringLiteral("tmrFlash100")).enable(false).setInterval(100).onTimer = [] {
        // The flag is a bool and not a counter: ticks that arrive before a waiter has cleared it
        // merge into one, so a slow animation runs longer instead of catching up.
        G.FlashTick = true;
    };
    // The interval is 300 ms, whatever the name suggests, so ten ticks take about 3 seconds.
    addTimer(QStringLiteral("tmrFlash250")).enable(false).setInterval(300).onTimer = [] {
        G.Flash250Tick = true;
    };
    // Asks for a tick every millisecond, but the real pace depends on the event loop, so
    // animations on this flag are better reckoned in steps than in time.
    addTimer(QStringLiteral("tmrFlash5")).enable(false).setInterval(1).onTimer = [] {
        G.Flash5Tick = true;
    };
}

// Only places the window. It does not call show as the counter forms do, so the code that loads
// the scoreboard can finish laying it out first.
void frmDisplay01::Form_Load() {
    setPosition(G.GameAreaLeft, G.GameAreaTop);
}

// Gives the name of a picture control, not a file: 501 becomes back501. Controls exist for 301,
// 501, 701 and 901 only, so another start score needs its own picture in the constructor.
QString frmDisplay01::backgroundFor(int startScore) {
    return QStringLiteral("back%1").arg(startScore);
}
