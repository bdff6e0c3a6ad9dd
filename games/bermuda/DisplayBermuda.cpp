/*
 * Builds the whole Bermuda scoreboard in the form's constructor; there is no game logic here.
 * Controls are made under a name and an index, and the game code later finds them by the same
 * pair, so renaming or renumbering one here breaks its users. The player panels come first because
 * the name and score labels are placed inside them. Sea, plane and target texts start hidden and
 * wait for the game code to show them.
 */
#include "games/bermuda/DisplayBermuda.h"

#include <QWidget>

#include "platform/Kit.h"

using namespace kit::palette;

namespace {
constexpr kit::BgrColor kBoard = 0x004000;
const QString kSerif = QStringLiteral("Times New Roman");

constexpr PlayerPanelLayout kPanels = {3160, 2100, 420, 11460, {330, 2970, 5610, 8250},
                                       3540, 2280, 240, 11280, {240, 2880, 5520, 8160}};

// Entry r - 1 is the caption of labRound(r). The thirteenth, "DB", belongs to the round played
// only with the double bull.
const char* const kRoundCaptions[13] = {"12", "13", "14", "D",  "15", "16", "17",
                                        "T",  "18", "19", "20", "SB", "DB"};

// Gives a label the board's common look and returns the same label, so callers can chain its place
// and caption.
kit::Label& text(kit::Label& l, double size, kit::BgrColor colour) {
    return l.fore(colour)
        .fontSpec(kSerif, size, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .setWordWrap(false);
}

// The plane's place: level and dipping frames fill the sky; from frame 21 the picture
// narrows round its centre as the plane goes under.
void placePlane(kit::Image& plane, int f) {
    constexpr double kLeft = 5040, kTop = 1440, kWidth = 4350, kHeight = 2280;
    constexpr double kNarrow[5] = {3480, 2520, 1650, 990, 525};  // frames 21..25
    // Half of the lost width goes to the left edge, which keeps the centre at 7215: frame 21 is
    // 3480 wide and starts at 5040 + 435 = 5475. kNarrow ends at frame 25, so more plane frames
    // need more widths.
    const double w = f <= 20 ? kWidth : kNarrow[f - 21];
    plane.move(kLeft + (kWidth - w) / 2, kTop, w, kHeight);
}
}  // namespace

frmDisplayBT::frmDisplayBT()
    : ScoreboardFamilyForm({QString::fromLatin1(kName), kBoard, 15135, 10635}) {
    addPlayerPanels(kPanels);
    for (int p = 1; p <= 8; ++p) {
        // The labels become children of this panel, so their positions count from its corner, not
        // the form's.
        kit::Frame* panel = &frame(QStringLiteral("fraPlayer"), p);
        text(addLabel(QStringLiteral("labName"), p, panel), 24, kDarkYellow)
            .at(0, 0, 3160, 615)
            .text(QStringLiteral("PLAYER %1").arg(p))
            .setShrinkToFit(true);
        text(addLabel(QStringLiteral("labScore"), p, panel), 72, kYellow)
            .at(p == 7 ? 120 : 195, 420, 2805, 1680)
            .text(QStringLiteral("0"));
    }

    // The sea, and the plane over it (the pictures listed later are drawn on top).
    for (int w = 1; w <= kSeaFrames; ++w)
        addImage(QStringLiteral("imgWater"), w)
            .at(4920, 720, 5265, 3585)
            .setStretch(true)
            .setPicture(QStringLiteral("party/bermuda_sea%1").arg(w))
            .show(false);
    // Plane frames count from 0 while sea pictures count from 1; the loops that show them rely on
    // both bases.
    for (int f = 0; f < kPlaneFrames; ++f) {
        kit::Image& plane = addImage(QStringLiteral("imgP38"), f)
                                .setStretch(true)
                                .setPicture(QStringLiteral("party/bermuda_plane%1").arg(f))
                                .show(false);
        placePlane(plane, f);
    }

    // The round strip.
    addShape(QStringLiteral("shpBox"))
        .at(4020, 120, 555, 555)
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderColor(kWhite)
        .setBorderWidth(3);
    // Captions stand 540 apart, from 4080 for round 1 to 10560 for round 13. The box above starts
    // round the first: 60 units outside it on each side, 4020 wide of 4080 and 555 against 435.
    for (int r = 1; r <= 13; ++r)
        text(addLabel(QStringLiteral("labRound"), r), 15, kLightGrey)
            .at(4080 + 540 * (r - 1), 180, 435, 435)
            .text(QString::fromLatin1(kRoundCaptions[r - 1]));
    label(QStringLiteral("labRound"), 13).setFontBold(true);

    // The round's target.
    addPanelBorder(QStringLiteral("bdrTarget"), -1, 6195, 4380, 2640, 2040, 3);
    // Inset by 120 on each side of its border: 6195 + 120 = 6315 and 2640 - 240 = 2400. Move or
    // resize both together.
    kit::Frame& target =
        addFrame(QStringLiteral("fraTarget")).at(6315, 4500, 2400, 1800).back(kPanel);
    target.setBorderStyle(0);
    // The four target labels share this frame and overlap: 0 takes nearly its full height, 1 is a
    // single line, and 2 and 3 stack into a two-line "DOUBLE BULL". Showing one form therefore
    // means hiding the others.
    text(addLabel(QStringLiteral("labTarget"), 0, &target), 72, kWhite)
        .at(0, 60, 2400, 1680)
        .text(QStringLiteral("20"))
        .show(false);
    text(addLabel(QStringLiteral("labTarget"), 1, &target), 24, kWhite)
        .at(0, 570, 2400, 660)
        .text(QStringLiteral("DOUBLES"))
        .show(false);
    text(addLabel(QStringLiteral("labTarget"), 2, &target), 27.75, kWhite)
        .at(0, 200, 2400, 700)
        .text(QStringLiteral("DOUBLE"))
        .show(false);
    text(addLabel(QStringLiteral("labTarget"), 3, &target), 27.75, kWhite)
        .at(0, 900, 2400, 700)
        .text(QStringLiteral("BULL"))
        .show(false);

    // The darts of the turn: a shown cover is a dart still to come.
    addPanelBorder(QStringLiteral("bdrDart"), -1, 4215, 7680, 3255, 2535, 3);
    constexpr double kCoverTops[3] = {7800, 8640, 9480};
    // The cover lies over its label and is added after it, so hiding the cover uncovers the dart's
    // text.
    for (int d = 1; d <= 3; ++d) {
        text(addLabel(QStringLiteral("labDart"), d), 18, kWhite)
            .at(4455, kCoverTops[d - 1] + 120, 2895, 615)
            .text(QString());
        addPictureBox(QStringLiteral("picDart"), d)
            .at(4335, kCoverTops[d - 1], 3015, 675)
            .back(kPanel)
            .setStretch(true)
            .setPicture(QStringLiteral("party/bermuda_dart"));
    }

    // The turn total.
    addPanelBorder(QStringLiteral("bdrCum"), -1, 7815, 7575, 3100, 2640, 3);
    // Inset by 120 within its border, like the target frame.
    kit::Frame& cum = addFrame(QStringLiteral("fraCum")).at(7935, 7695, 2860, 2400).back(kPanel);
    cum.setBorderStyle(0);
    text(addLabel(QStringLiteral("labC"), -1, &cum), 18, kYellow)
        .at(0, 60, 2860, 450)
        .text(QStringLiteral("CUMULATIVE"));
    text(addLabel(QStringLiteral("labCum"), -1, &cum), 80, kYellow)
        .at(0, 420, 2860, 1950)
        .text(QStringLiteral("0"));
}
