/*
 * Builds the Practice scoreboard once, in its constructor: a player panel for each of eight slots,
 * the round, the turn total and the dart pictures, then the centre pieces of all the drills. The
 * centre pieces share the same area and are created hidden, so a drill has to show its own.
 * Controls are registered under a name and an index, and that pair is how other code finds them
 * again, as the winner's flash does with bdrPlayer, labScore and labName. No rule or score is
 * worked out here; the texts set are starting values.
 */
#include "games/practice/DisplayPractice.h"

#include "core/GameState.h"
#include "platform/Kit.h"

using namespace kit::palette;

namespace {
constexpr kit::BgrColor kBoard = 0x400040;
constexpr kit::BgrColor kListGrey = 0x404040;
const QString kSerif = QStringLiteral("Times New Roman");
const QString kArial = QStringLiteral("Arial");

// Two columns by four rows make the eight panel places. The second group of numbers is the same
// grid grown outwards, 180 further left and 90 higher (420 to 240, 210 to 120), so it encloses the
// first; change both together.
constexpr PlayerPanelLayout kPanels = {3160, 2100, 420, 11550, {210, 2850, 5490, 8130},
                                       3540, 2280, 240, 11370, {120, 2760, 5400, 8040}};

// Lets the control names below be plain literals; the text must match what other code looks up, as
// a changed name still compiles.
QString name(const char* n) {
    return QString::fromLatin1(n);
}
}  // namespace

frmDisplayPR::frmDisplayPR() : ScoreboardFamilyForm({name(kName), kBoard, 15135, 10590}) {
    auto panelShape = [this](const char* n, int index, double l, double t, double w, double h,
                             int width) -> kit::Shape& {
        return addPanelBorder(name(n), index, l, t, w, h, width);
    };
    // Captions made through this helper pass no parent, so their positions count from the form;
    // those inside a frame call addCaption directly with the frame as last argument.
    auto caption = [this](const char* n, int index, double l, double t, double w, double h,
                          const QString& font, double size) -> kit::Label& {
        return addCaption(name(n), index, l, t, w, h, font, size);
    };

    // Must come before the loop, which looks up the fraPlayer frames to put the names and scores
    // in them.
    addPlayerPanels(kPanels);
    for (int p = 1; p <= 8; ++p) {
        kit::Frame* panel = &frame(name("fraPlayer"), p);
        addCaption(name("labName"), p, 0, 0, 3160, 615, kSerif, 27.75, panel)
            .text(QStringLiteral("PLAYER %1").arg(p))
            .fore(kDarkYellow)
            .setShrinkToFit(true);
        addCaption(name("labScore"), p, 195, 440, 2805, 1560, kSerif, 80.25, panel)
            .text(QStringLiteral("0"))
            .fore(kYellow);
    }

    // Random Out: the out number of the round, framed green for an out and red for a bust.
    panelShape("bdrPlayer", 0, 4320, 960, 6450, 3735, 10).show(false);
    // Index 0 of bdrPlayer, labName and labScore is this centre box; 1 to 8 are the players. A
    // loop over the players must therefore start at 1.
    caption("labName", 0, 4545, 1080, 6000, 1035, kSerif, 42)
        .text(QStringLiteral("OUT NUMBER"))
        .fore(kDarkYellow)
        .show(false);
    caption("labScore", 0, 4740, 1560, 5535, 3015, kSerif, 150)
        .text(QStringLiteral("0"))
        .fore(kYellow)
        .show(false);

    // The round.
    panelShape("bdrRound", -1, 6120, 120, 2895, 555, 3);
    // Right-aligned up to 6180 + 1860 = 8040, while the number starts left-aligned at 8100, so
    // word and number read as one line whatever the number's length.
    caption("labR", -1, 6180, 135, 1860, 525, kSerif, 24)
        .text(QStringLiteral("ROUND"))
        .fore(kOrange)
        .align(kit::AlignRight);
    caption("labRound", -1, 8100, 135, 855, 525, kSerif, 24)
        .text(QStringLiteral("0"))
        .fore(kOrange)
        .align(kit::AlignLeft);

    // The turn total; in Plimsy's Game the level the player stands on.
    panelShape("bdrCum", -1, 7875, 7560, 3195, 2895, 6);
    caption("labC", -1, 7965, 7815, 3015, 675, kSerif, 18)
        .text(QStringLiteral("CUMULATIVE"))
        .fore(kWhite);
    caption("labCum", -1, 7995, 8235, 2955, 2115, kSerif, 90)
        .text(QStringLiteral("0"))
        .fore(kYellow);

    // The darts of the turn: a shown picture is a dart still to come.
    panelShape("bdrDart", -1, 4080, 7560, 3540, 2865, 6);
    for (int d = 1; d <= 3; ++d) {
        // Tops are 7800, 8640 and 9480; the last picture ends at 10155, inside the border's lower
        // edge at 10425.
        const double top = 7800 + 840 * (d - 1);
        // The label lies in the same place as the dart's picture, so its text has room to be read
        // once that picture is hidden.
        caption("labDart", d, 4455, top + 120, 2895, 615, kSerif, 18).text(QString()).fore(kWhite);
        addPictureBox(name("picDart"), d)
            .at(4335, top, 3015, 675)
            .back(kListGrey)
            .setStretch(true)
            .setPicture(QStringLiteral("party/practice_dart"));
    }

    // The drawn target (1) and what it is worth (0).
    const struct {
        // Each row gives the border and the narrower frame inside it: target 1 has a border from
        // 5040 to 6915 and a frame from 5160 to 6735. Move the two together.
        int index;
        double shapeLeft, shapeWidth, frameLeft, frameWidth;
        kit::BgrColor colour;
        double size;
    } targets[] = {{1, 5040, 1875, 5160, 1575, kYellow, 30},
                   {0, 7440, 2595, 7500, 2355, kWhite, 27.75}};
    for (const auto& t : targets) {
        kit::Shape& box = panelShape("bdrTarget", t.index, t.shapeLeft, 5400, t.shapeWidth, 855, 8)
                              .setBorderColor(t.colour)
                              .show(false);
        // The frame covers the middle of the box, so this fill shows only as a yellow band around
        // the target.
        if (t.index == 1) box.setFillColor(kYellow);
        kit::Frame& in = addFrame(name("fraTarget"), t.index)
                             .at(t.frameLeft, 5520, t.frameWidth, 615)
                             .back(kPanel)
                             .setBorderStyle(0)
                             .text(QString())
                             .show(false);
        // Placed at 0, 0 because positions count from the parent frame here; the label fills the
        // frame's whole width.
        addCaption(name("labTarget"), t.index, 0, 0, t.frameWidth, 615, kSerif, t.size, &in)
            .text(QString())
            .fore(t.colour);
    }

    // The drill's target list: 7 columns, 9 rows.
    for (int k = 1; k <= 63; ++k)
        addLabel(name("labTList"), k)
            .at(4260 + 960 * ((k - 1) % 7), 900 + 540 * ((k - 1) / 7), 915, 495)
            .text(QString())
            .back(kListGrey)
            .fore(kWhite)
            .fontSpec(kArial, 21.75, false)
            .align(kit::AlignCenter)
            .setBorderStyle(1)
            .setWordWrap(false)
            .show(false);

    // Singles lists 21 targets, three rows of seven that end at 900 + 2 * 540 + 495 = 2475, so
    // this caption at 3180 clears them. The 45 targets of 1 Dart Out reach further down and would
    // run into it.
    caption("labSingles", -1, 4020, 3180, 7095, 1695, QStringLiteral("Arial Black"), 60)
        .text(QStringLiteral("SINGLES"))
        .fore(kWhite)
        .show(false);
    // Two marks are enough: the third miss in a row sends the player back to the Bull and clears
    // his strikes.
    for (int s = 1; s <= 2; ++s)
        addImage(name("imgStrike"), s)
            .at(s == 1 ? 6480 : 7800, 4620, 1035, 1620)
            .setStretch(true)
            .setPicture(QStringLiteral("party/practice_strike"))
            .show(false);

    // Bulls-Eye.
    addPictureBox(name("picBullsEye"))
        .at(5340, 675, 4500, 4500)
        .back(kBoard)
        .setStretch(true)
        .setBorderStyle(0)
        .setPicture(QStringLiteral("party/practice_bullseye"))
        .show(false);
    caption("labBPR", -1, 4320, 5100, 6615, 795, kArial, 30)
        .text(QStringLiteral("Bull Per Round = 0.0"))
        .fore(kBlue)
        .show(false);
    caption("labBPD", -1, 4260, 5700, 6615, 795, kArial, 30)
        .text(QStringLiteral("Bull Per Dart = 0.0"))
        .fore(kBlue)
        .show(false);
    // The index goes up in tens, as the blocks do, so r / 10 - 1 is the row: label 10 sits at 0
    // and label 80 at 3360. A loop that steps by one would ask for labels that do not exist.
    for (int r = kFirstBlockLabel; r <= kLastBlockLabel; r += 10)
        addLabel(name("labBPR2"), r)
            .at(0, 480 * (r / 10 - 1), 5295, 435)
            .text(QString())
            .fore(kWhite)
            .fontSpec(QStringLiteral("MS Sans Serif"), 18, false)
            .setBackStyle(0)
            .setWordWrap(false)
            .show(false);
}
