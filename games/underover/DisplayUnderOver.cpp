/*
 * Builds the controls of the Under/Over scoreboard and of the pop-up with the growing "1". The
 * scoreboard's constructor only creates and places controls, many of them hidden, and leaves it to
 * the game code to show and fill them by name and index. The pop-up places itself over the
 * scoreboard when it loads; ZoomOne then animates it, paced by a timer that talks to it through
 * G.MarkTick. Positions and sizes are in twips, 20 to a point.
 */
#include "games/underover/DisplayUnderOver.h"

#include <QPointer>

#include "core/GameState.h"
#include "platform/Kit.h"

using namespace kit::palette;

namespace {
constexpr kit::BgrColor kBoard = 0x004040;
const QString kSerif = QStringLiteral("Times New Roman");

// The two sets belong together: each top in the second is 75 less than its partner in the first
// (195 and 120, 8115 and 8040), and rows are 2640 apart in both. Move a row in one and it must
// move in the other.
constexpr PlayerPanelLayout kPanels = {3405, 2145, 360, 11370, {195, 2835, 5475, 8115},
                                       3900, 2280, 120, 11130, {120, 2760, 5400, 8040}};
// The markers are 300 high and 420 apart, which leaves 120 between them.
constexpr double kLifeTops[5] = {60, 480, 900, 1320, 1740};

// The "1" is sized to its text: about 1.15 line heights by 0.6 of a point size, in twips.
void sizeOne(kit::Label& one, double points) {
    // At 30 points a line is 600 twips, so the label is 360 wide and 690 high, the size it is
    // created with; at 150 points it is 1800 by 3450.
    one.setFontSize(points);
    one.setWidth(points * 20 * 0.6);
    one.setHeight(points * 20 * 1.15);
}
}  // namespace

frmDisplayUO::frmDisplayUO() : ScoreboardFamilyForm({QString::fromLatin1(kName), kBoard}) {
    addPlayerPanels(kPanels);
    for (int p = 1; p <= 8; ++p) {
        // The controls below take this frame as their parent, so their positions count from its
        // corner and they move with it when a row is placed.
        kit::Frame* panel = &frame(QStringLiteral("fraPlayer"), p);
        addCaption(QStringLiteral("labName"), p, 0, 0, 3015, 660, kSerif, 27.75, panel)
            .text(QStringLiteral("PLAYER %1").arg(p))
            .fore(kDarkYellow)
            .setShrinkToFit(true);
        addCaption(QStringLiteral("labScore"), p, 75, 480, 2805, 1650, kSerif, 72, panel)
            .text(QStringLiteral("181"))
            .fore(kYellow);
        // The life's number is part of the name and the player is the index: the third life of
        // player 5 is shpLife3 with index 5.
        for (int k = 1; k <= 5; ++k)
            addShape(QStringLiteral("shpLife%1").arg(k), p, panel)
                .at(3000, kLifeTops[k - 1], 300, 300)
                .setShape(kit::ShapeCircle)
                .setFillStyle(0)
                .setFillColor(kGreen)
                .setBorderColor(kLightGrey)
                .setBorderWidth(3)
                .show(false);
    }

    // The centre panel: the player in turn and the running total of his turn.
    addPanelBorder(QStringLiteral("bdrPlayer"), 0, 4320, 2520, 6495, 3795, 10);
    addCaption(QStringLiteral("labName"), 0, 4440, 2610, 6255, 990, kSerif, 42)
        .text(QStringLiteral("PLAYER 1"))
        .fore(kDarkYellow)
        .setShrinkToFit(true);
    addCaption(QStringLiteral("labScore"), 0, 4680, 3360, 5835, 2880, kSerif, 120)
        .text(QStringLiteral("181"))
        .fore(kYellow);

    addLabel(QStringLiteral("labLastLife"))
        .at(4380, 1740, 6315, 810)
        .text(QStringLiteral("LAST LIFE!"))
        .fore(0x0000FF)
        .fontSpec(QStringLiteral("Arial"), 36, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .show(false);
    // The two mode pictures cover almost the same area, so at most one should be visible at a
    // time.
    addImage(QStringLiteral("imgUnders"))
        .at(5040, 765, 5085, 975)
        .setStretch(true)
        .setPicture(QStringLiteral("party/underover_unders"))
        .show(false);
    addImage(QStringLiteral("imgOvers"))
        .at(4920, 720, 5295, 1005)
        .setStretch(true)
        .setPicture(QStringLiteral("party/underover_overs"))
        .show(false);
    addImage(QStringLiteral("imgDBLBull"))
        .at(9240, 0, 1620, 1020)
        .setStretch(true)
        .setPicture(QStringLiteral("party/underover_double_bull"))
        .show(false);

    // The round.
    addPanelBorder(QStringLiteral("bdrRound"), -1, 5400, 60, 3600, 660, 4);
    addLabel(QStringLiteral("Label1"))
        .at(5520, 105, 2040, 570)
        .text(QStringLiteral("ROUND"))
        .fore(kOrange)
        .fontSpec(kSerif, 24, true)
        .align(kit::AlignRight)
        .setBackStyle(0);
    addLabel(QStringLiteral("labRound"))
        .at(7680, 105, 1200, 570)
        .text(QStringLiteral("0"))
        .fore(kOrange)
        .fontSpec(kSerif, 24, true)
        .setBackStyle(0);

    // The darts of the turn: a shown picture is a dart still to come.
    addPanelBorder(QStringLiteral("bdrDart"), -1, 5640, 7620, 3795, 2820, 4);
    constexpr double kDartLeft = 5760, kDartTop = 7740;
    constexpr double kPictureTops[3] = {120, 960, 1800};
    constexpr double kCaptionTops[3] = {210, 1040, 1890};
    for (int d = 1; d <= 3; ++d) {
        // The caption lies in the same place as the dart's picture, so once the picture is hidden
        // the caption can be read there. Their tops have to be changed together.
        addCaption(QStringLiteral("labDart"), d, kDartLeft + 120, kDartTop + kCaptionTops[d - 1],
                   3315, 615, kSerif, 20.25)
            .text(QString())
            .fore(kWhite);
        addPictureBox(QStringLiteral("picDart"), d)
            .at(kDartLeft + 240, kDartTop + kPictureTops[d - 1], 3015, 675)
            .back(0x404040)
            .setStretch(true)
            .setPicture(QStringLiteral("party/underover_dart"));
    }
}

// frmONE ----------------------------------------------------------------------------------

frmONE::frmONE() : kit::Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setBackColor(kPanel);
    move(0, 0, 5745, 3630);
    addLabel(QStringLiteral("labUO"))
        .at(1560, 2700, 2715, 810)
        .text(QStringLiteral("UNDER"))
        .fore(kWhite)
        .fontSpec(kSerif, 36, true)
        .align(kit::AlignCenter)
        .setBackStyle(0);
    kit::Label& one = addLabel(QStringLiteral("labONE"))
                          .at(2770, 900, 360, 690)
                          .text(QStringLiteral("1"))
                          .fore(kWhite)
                          .fontSpec(kSerif, 30, false)
                          .setBackStyle(0)
                          .setWordWrap(false);
    sizeOne(one, 30);
    // Created switched off; ZoomOne runs it just for the animation. The handler sets a flag and
    // leaves the drawing to the loop that waits for it.
    addTimer(QStringLiteral("tmrFLASHONE")).enable(false).setInterval(10).onTimer = [] {
        G.MarkTick = true;
    };
}

void frmONE::Form_Load() {
    // The offsets put the pop-up inside the centre border, which starts at 4320, 2520 on the
    // board. With no board loaded it keeps the position from its constructor.
    if (kit::Form* board = G.DisplayForm.find())
        setPosition(board->left() + 4740, board->top() + 2640);
    // ZoomOne shifts this label as it grows, so a load puts it back at its starting point.
    label(QStringLiteral("labONE")).setLeft(2770);
    label(QStringLiteral("labONE")).setTop(900);
    label(QStringLiteral("labUO"))
        .setCaption(G.GameVariant == QLatin1String("Overs") ? QStringLiteral("OVER")
                                                            : QStringLiteral("UNDER"));
}

void frmONE::ZoomOne() {
    show();
    kit::Timer& timer = this->timer(QStringLiteral("tmrFLASHONE"));
    timer.setEnabled(true);
    // A tick left over from earlier would end the first wait at once.
    G.MarkTick = false;
    // The form can be destroyed while the wait below runs, so the loop watches it through a
    // pointer that turns null.
    QPointer<frmONE> self(this);
    // Sizes 30 to 150 in steps of 2 make 61 ticks, about 0.6 seconds at the least. Each step adds
    // 24 to the width and 46 to the height; moving 10 left and 20 up is a little under half of
    // that, so the "1" seems to grow from its middle.
    for (int size = 30; size <= 150; size += 2) {
        kit::Label& one = label(QStringLiteral("labONE"));
        one.setLeft(one.left() - 10);
        one.setTop(one.top() - 20);
        sizeOne(one, size);
        kit::Wait::gameWaitUntil([&] { return G.MarkTick || self.isNull(); });
        // Thrown before the label or the timer is touched again, because both went with the form.
        if (self.isNull()) throw kit::GameAbandoned{};
        G.MarkTick = false;
    }
    timer.setEnabled(false);
}
