/*
 * Builds the controls of the Hunting scoreboard once, in the constructor, and leaves their later
 * changes to the game code, which finds them by name and index. The player frames are filled
 * first, inside frames the base class lays out; then comes the centre panel, which takes index 0
 * of the same names, and then the controls around it. Pictures and texts needed at certain moments
 * are created hidden at their places, so that showing a miss or the lame gun is a matter of
 * switching visibility.
 */
#include "games/hunting/DisplayHunt.h"

#include "core/GameState.h"
#include "platform/Kit.h"

using namespace huntboard;
using namespace kit::palette;

namespace {
constexpr kit::BgrColor kFieldColour = 0x265A2F;
constexpr kit::BgrColor kFrameColour = 0x163A1C;

const QString kArial = QStringLiteral("Arial");
}  // namespace

frmDisplayHunt::frmDisplayHunt()
    : ScoreboardFamilyForm({QString::fromLatin1(kName), kFieldColour, 15135, 10590}) {
    addPlayerFrames();
    addCentrePanel();
    addTurnControls();
}

void frmDisplayHunt::addPlayerFrames() {
    PlayerPanelLayout panels{};
    panels.frameWidth = kFrameWidth;
    panels.frameHeight = kFrameHeight;
    panels.frameLeftOdd = kLeftColumn;
    panels.frameLeftEven = kRightColumn;
    panels.borderWidth = kFrameWidth + 510;
    panels.borderHeight = kFrameHeight + 120;
    panels.borderLeftOdd = kLeftColumn - 255;
    panels.borderLeftEven = kRightColumn - 255;
    // The border is 120 higher than its frame and starts 60 above it. Row 1 then spans 120 to 2550
    // and the next border starts at 2760, which leaves 210 free between them.
    for (std::size_t row = 0; row < 4; ++row) {
        panels.frameTops[row] = kRowTop[row];
        panels.borderTops[row] = kRowTop[row] - 60;
    }
    panels.frameBack = kFrameColour;
    panels.borderLineWidth = 4;
    // Must run before the loop below, which looks up bdrPlayer and fraPlayer 1 to 8 by name to
    // reshape the borders and to parent the children.
    addPlayerPanels(panels);
    for (int p = 1; p <= 8; ++p) {
        // The border stands only 60 twips above and below its frame: square corners, so
        // the frame's corners do not cut through a rounded one.
        shape(QStringLiteral("bdrPlayer"), p).setShape(kit::ShapeRectangle);
        kit::Frame& fra = frame(QStringLiteral("fraPlayer"), p);
        addLabel(QStringLiteral("labName"), p, &fra)
            .at(60, 60, kFrameWidth - 120, 480)
            .text(QStringLiteral("PLAYER %1").arg(p))
            .fore(kGrey)
            .fontSpec(kArial, 18, true)
            .align(kit::AlignCenter)
            .setBackStyle(0)
            .setShrinkToFit(true);
        addLabel(QStringLiteral("labScore"), p, &fra)
            .at(60, 450, 2100, 1170)
            .text(QStringLiteral("888"))
            .fore(kLightGrey)
            .fontSpec(kArial, 50, true)
            .align(kit::AlignCenter)
            .setBackStyle(0)
            .setWordWrap(false);
        addImage(QStringLiteral("imgCross"), p, &fra)
            .at(2220, 840, 300, 300)
            .setStretch(true)
            .setPicture(QStringLiteral("hunting/cross"))
            .show(false);
        addLabel(QStringLiteral("labCheat"), p, &fra)
            .at(2550, 780, 720, 420)
            .text(QStringLiteral("180"))
            .fore(kOrange)
            .fontSpec(kArial, 16, true)
            .setBackStyle(0)
            .setWordWrap(false)
            .show(false);
        // Centred on the same point as the shot pictures: 915 + 135 and 570 + 480 are both 1050
        // across, 855 + 135 and 510 + 480 both 990 down. Move one and the other must follow.
        addShape(QStringLiteral("Hole"), p, &fra)
            .at(915, 855, 270, 270)
            .setShape(kit::ShapeCircle)
            .setBorderColor(0x202020)
            .setBorderWidth(2)
            .setFillStyle(0)
            .setFillColor(0x000000)
            .show(false);
        // Six pictures in one place, one for each step of the burst; AnimateKill shows the next
        // before it hides the last.
        for (int s = 1; s <= 6; ++s)
            addImage(QStringLiteral("shot%1").arg(s), p, &fra)
                .at(570, 510, 960, 960)
                .setStretch(true)
                .setPicture(QStringLiteral("hunting/shot%1").arg(s))
                .show(false);
        // Five boxes at a pitch of 630 leave 30 between them: the fifth runs from 2640 to 3240,
        // inside the frame's 3315. A sixth would not fit.
        for (int k = 1; k <= 5; ++k)
            addPictureBox(QStringLiteral("picKill%1").arg(k), p, &fra)
                .at(120 + 630 * (k - 1), 1590, 600, 660)
                .back(kFrameColour)
                .setBorderStyle(0)
                .setStretch(true)
                .setPicture(QStringLiteral("hunting/plaque"))
                .show(false);
    }
}

void frmDisplayHunt::addCentrePanel() {
    // Index 0 of the player names is the centre panel, so code can write a thrower's score to his
    // own frame and to this one by changing the index alone.
    addShape(QStringLiteral("bdrPlayer"), 0)
        .at(4560, 2280, 6015, 3735)
        .setShape(kit::ShapeRectangle)
        .setBorderColor(kWhite)
        .setBorderWidth(6);
    kit::Frame& centre = addFrame(QStringLiteral("fraPlayer"), 0)
                             .at(4800, 2400, 5535, 3495)
                             .back(kFrameColour)
                             .setBorderStyle(0)
                             .text(QString());
    addLabel(QStringLiteral("labName"), 0, &centre)
        .at(60, 120, 5415, 660)
        .text(QStringLiteral("PLAYER 1"))
        .fore(kYellow)
        .fontSpec(kArial, 26, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .setShrinkToFit(true);
    addLabel(QStringLiteral("labScore"), 0, &centre)
        .at(60, 840, 5415, 2400)
        .text(QStringLiteral("0"))
        .fore(kYellow)
        .fontSpec(kArial, 96, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .setWordWrap(false);
    // Parked with its top at 3225 in a frame 3495 high, so just the upper 270 lie within the panel
    // until AnimateKill raises it. PickShooterPicture supplies the picture, so none is set here.
    addImage(QStringLiteral("imgVarno"), 0, &centre)
        .at(480, kShooterLowTop, 4200, 3300)
        .setStretch(true)
        .show(false);

    // The sources of the shooter and trophy pictures, never shown.
    for (int k = 1; k <= 8; ++k) {
        addImage(QStringLiteral("imgVarno"), k)
            .at(0, 0, 4200, 3300)
            .setStretch(true)
            .setPicture(QStringLiteral("hunting/hunter%1").arg(k))
            .show(false);
        addImage(QStringLiteral("imgDeer"), k)
            .at(0, 0, 4200, 3300)
            .setStretch(true)
            .setPicture(QStringLiteral("hunting/deer%1").arg(k))
            .show(false);
    }
    addPictureBox(QStringLiteral("picPlaque"))
        .at(0, 0, 600, 660)
        .setBorderStyle(0)
        .setPicture(QStringLiteral("hunting/plaque"))
        .show(false);
    addPictureBox(QStringLiteral("picAntler"))
        .at(0, 0, 600, 660)
        .setBorderStyle(0)
        .setPicture(QStringLiteral("hunting/antler"))
        .show(false);
}

void frmDisplayHunt::addTurnControls() {
    kit::Frame& round = addFrame(QStringLiteral("fraRound"))
                            .at(6195, 165, 3150, 720)
                            .back(kFrameColour)
                            .setBorderStyle(0)
                            .text(QString());
    // An index of -1 marks a control that has none: labCum below is added the same way, and the
    // game loop finds it by name alone.
    addLabel(QStringLiteral("labR"), -1, &round)
        .at(60, 150, 1860, 480)
        .text(QStringLiteral("ROUND"))
        .fore(kWhite)
        .fontSpec(kArial, 20, true)
        .align(kit::AlignRight)
        .setBackStyle(0)
        .setWordWrap(false);
    addLabel(QStringLiteral("labRound"), -1, &round)
        .at(1980, 30, 1110, 660)
        .text(QStringLiteral("1"))
        .fore(kYellow)
        .fontSpec(kArial, 28, true)
        .setBackStyle(0)
        .setWordWrap(false);

    addLabel(QStringLiteral("labRollOver"))
        .at(5160, 900, 4815, 540)
        .text(QStringLiteral("Rollover"))
        .fore(kWhite)
        .fontSpec(kArial, 24, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .setWordWrap(false);
    addLabel(QStringLiteral("labField"))
        .at(4380, 1440, 6375, 480)
        .text(QStringLiteral("Field: 400"))
        .fore(kLightGrey)
        .fontSpec(kArial, 18, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .setWordWrap(false);
    // Shares the 900 to 1440 band with labRollOver, so the two must not be visible together:
    // endTurn hides labRollOver and labField before it shows this one.
    addLabel(QStringLiteral("labMissed"))
        .at(4380, 900, 6375, 540)
        .text(QStringLiteral("MISSED!"))
        .fore(kRed)
        .fontSpec(kArial, 24, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .setWordWrap(false)
        .show(false);
    addImage(QStringLiteral("imgDBLBull"))
        .at(4200, 90, 1440, 1020)
        .setStretch(true)
        .setPicture(QStringLiteral("hunting/double_bull"))
        .show(false);

    for (int d = 1; d <= 3; ++d) {
        // Rows start at 7920, 8760 and 9600. The shell is 420 high and set 60 down, which centres
        // it in the label's 540. Both start at 4455, so shell and text occupy the same spot, and
        // the text starts hidden.
        const double top = 7920 + 840 * (d - 1);
        addImage(QStringLiteral("picDart"), d)
            .at(4455, top + 60, 960, 420)
            .setStretch(true)
            .setPicture(QStringLiteral("hunting/shell"));
        addLabel(QStringLiteral("labDart"), d)
            .at(4455, top, 3480, 540)
            .text(QStringLiteral("DOUBLE BULL"))
            .fore(kWhite)
            .fontSpec(kArial, 20, true)
            .setBackStyle(0)
            .setWordWrap(false)
            .show(false);
    }
    // Starts 120 right of the dart labels, which end at 4455 + 3480 = 7935, and ends at 11055,
    // short of the right-hand player borders at 11280.
    kit::Frame& cum = addFrame(QStringLiteral("fraCum"))
                          .at(8055, 7700, 3000, 1860)
                          .back(kFrameColour)
                          .setBorderStyle(0)
                          .text(QString());
    addLabel(QStringLiteral("labC"), -1, &cum)
        .at(0, 60, 3000, 420)
        .text(QStringLiteral("CUMULATIVE"))
        .fore(kWhite)
        .fontSpec(kArial, 16, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .setWordWrap(false);
    addLabel(QStringLiteral("labCum"), -1, &cum)
        .at(0, 450, 3000, 1380)
        .text(QStringLiteral("0"))
        .fore(kYellow)
        .fontSpec(kArial, 60, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .setWordWrap(false);

    // Drawn over the centre panel while a turn ends with three chances missed.
    addImage(QStringLiteral("imgLameGun"))
        .at(6000, 960, 3945, 5020)
        .setStretch(true)
        .setPicture(QStringLiteral("hunting/lame_gun"))
        .show(false);
}
