/*
 * Builds the Football scoreboard in code, control by control, at fixed pixel positions. The
 * constructor runs one helper per area: field, teams, players, clock and markers, darts, banners.
 * Controls for every game type and play are created up front, and those not needed at the start
 * are hidden, so later code only has to look them up by name and show, move or recaption them. A
 * name or index changed here must therefore change wherever it is looked up. Pop-ups are separate
 * forms, shown again by showPopUpsOnActivate.
 */
#include "games/football/DisplayFootball.h"

#include "core/GameState.h"
#include "games/football/PopUpsFootball.h"
#include "games/football/StateFootball.h"
#include "platform/Kit.h"

using namespace fbboard;
using namespace kit::palette;

namespace {
// Entry 0 is a filler so that team 1 or 2 indexes directly. Colours are in blue-green-red order:
// 0x0000FF is red for team 1, 0xFF0000 blue for team 2.
constexpr kit::BgrColor kTeamColour[3] = {0, 0x0000FF, 0xFF0000};
constexpr double kPanelLeft[3] = {0, 26, 762};  // odd / even players
// Each border starts 10 pixels left of its panel: 26 - 10 = 16 and 762 - 10 = 752. addTeams
// applies the same offset, and kPanels repeats all four numbers, so a column has to be moved in
// every place.
constexpr double kBannerLeft[3] = {0, 16, 752};

// With a frame passed as `in`, the position counts from that frame's corner; with nullptr it
// counts from the form's. An index of -1 is used for labels that exist once, and numbered ones
// start at 1. The label is returned so that callers can chain further settings, such as
// show(false).
kit::Label& caption(kit::Form& f, const QString& name, int index, kit::Control* in, double l,
                    double t, double w, double h, const QString& text, const QString& font,
                    double size, kit::BgrColor colour, int align = kit::AlignCenter) {
    return f.addLabel(name, index, in)
        .at(l, t, w, h)
        .text(text)
        .fore(colour)
        .fontSpec(font, size, true)
        .align(align)
        .setBackStyle(0);
}

kit::Shape& border(kit::Form& f, const QString& name, int index, double l, double t, double w,
                   double h, kit::BgrColor colour) {
    return f.addShape(name, index)
        .at(l, t, w, h)
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderColor(colour)
        .setBorderWidth(6)
        .setFillColor(kPanel)
        .setFillStyle(0);
}

void addTeams(kit::Form& f) {
    const QString arial = QStringLiteral("Arial");
    for (int t = 1; t <= 2; ++t) {
        const double left = kPanelLeft[t];
        // For team 1 the border spans 16 to 252 and the frame 30 to 238, which leaves 14 pixels on
        // each side; top and bottom leave 14 as well. Resizing one means resizing the other.
        border(f, QStringLiteral("bdrTeam"), t, left - 10, 56, 236, 168, kTeamColour[t]);
        // Inside the border's rounded corners.
        kit::Frame& team =
            f.addFrame(QStringLiteral("fraTeam"), t).at(left + 4, 70, 208, 140).back(kPanel);
        team.setBorderStyle(0);
        caption(f, QStringLiteral("labTeam"), t, &team, 0, 0, 208, 36,
                t == 1 ? QStringLiteral("HOME") : QStringLiteral("AWAY"), arial, 20, 0x808080);
        caption(f, QStringLiteral("labScore"), t, &team, 0, 38, 208, 100, QStringLiteral("0"),
                QStringLiteral("Arial Black"), 54, 0xC0C0C0);
    }
}

// The family's panels, in pixels; each border in its team's colour.
constexpr PlayerPanelLayout kPanels = {216, 54, 26, 762, {237, 341, 445, 549},
                                       237, 65, 16, 752, {232, 336, 440, 544}};

void addPlayers(frmDisplayFB& f) {
    // Has to come first: the loop looks up the bdrPlayer and fraPlayer controls of all eight
    // players by name. Each side has four rows, 104 pixels apart.
    f.addPlayerPanels(kPanels);
    for (int p = 1; p <= 8; ++p) {
        // Odd players go with team 1 and even ones with team 2, so player 3 gets a red border and
        // player 4 a blue one.
        const int side = p % 2 == 1 ? 1 : 2;
        f.shape(QStringLiteral("bdrPlayer"), p).setBorderColor(kTeamColour[side]);
        caption(f, QStringLiteral("labName"), p, &f.frame(QStringLiteral("fraPlayer"), p), 6, 10,
                204, 34, QStringLiteral("PLAYER %1").arg(p), QStringLiteral("Arial"), 18, 0x808080)
            .setShrinkToFit(true);
    }
}

void addField(kit::Form& f) {
    f.addImage(QStringLiteral("imgField"))
        .at(kFieldLeft, kFieldTop, kFieldWidth, kFieldHeight)
        .setPicture(QStringLiteral("football/field"));
    // At 4 pixels to the yard from kGoalLine1, x = 384 is (384 - 304) / 4 = 20 yards out. Both
    // ends share one x, so moving the ball means changing the two together.
    f.addLine(QStringLiteral("PossLine"))
        .setPoints(384, kBallLineTop, 384, kBallLineBottom)
        .setBorderColor(0x0000FF)
        .setBorderWidth(3);
    const QString arial = QStringLiteral("Arial");
    // Centred under the field: 344 + 160 and 264 + 240 both give 504.
    caption(f, QStringLiteral("labDnPos"), -1, nullptr, 344, 384, 320, 32,
            QStringLiteral("1st & 50"), arial, 18, 0x0000FF);
    for (int t = 1; t <= 2; ++t) {
        const double side = t == 1 ? 270 : 698;
        // Team 1 starts with the ball, so only its possession picture is visible; the direction
        // pictures start hidden for both teams.
        f.addImage(QStringLiteral("imgPoss"), t)
            .at(side, 388, 40, 26)
            .setPicture(QStringLiteral("football/possession_ball"))
            .show(t == 1);
        f.addImage(QStringLiteral("imgDir"), t)
            .at(t == 1 ? 312 : 648, 389, 48, 24)
            .setPicture(QStringLiteral("football/direction%1").arg(t))
            .show(false);
        // The offense and defense pictures of both teams occupy the same rectangle, so at most one
        // of the four should be visible at a time.
        f.addImage(QStringLiteral("imgOffense"), t)
            .at(424, 420, 160, 40)
            .setPicture(QStringLiteral("football/offense%1").arg(t))
            .show(false);
        f.addImage(QStringLiteral("imgDefense"), t)
            .at(424, 420, 160, 40)
            .setPicture(QStringLiteral("football/defense%1").arg(t))
            .show(false);
    }
    caption(f, QStringLiteral("labBull"), -1, nullptr, 382, 518, 172, 24,
            QStringLiteral("DEFENSIVE BULL = 25"), arial, 10, 0x0000FF)
        .show(false);
    caption(f, QStringLiteral("labBlitz"), -1, nullptr, 382, 544, 172, 24,
            QStringLiteral("BLITZ TRIPLE 20 = 40"), arial, 10, 0x0000FF)
        .show(false);
}

// Right of the referee's pop-up, which stands under the prompt while it signals.
void addDarts(kit::Form& f) {
    f.addShape(QStringLiteral("bdrDart"))
        .at(560, 516, 184, 116)
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderColor(kWhite)
        .setBorderWidth(4)
        .setFillColor(0x202020)
        .setFillStyle(0);
    for (int d = 1; d <= 3; ++d) {
        // Rows start at 524, 558 and 592; the last ends at 622, inside the box that ends at 632.
        const double top = 524 + 34 * (d - 1);
        caption(f, QStringLiteral("labDart"), d, nullptr, 574, top, 162, 30, QString(),
                QStringLiteral("Arial"), 14, kWhite, kit::AlignLeft);
        // The cover lies over the dart's label and starts visible, so the label's text can be seen
        // only once the cover is hidden.
        f.addPictureBox(QStringLiteral("picDart"), d)
            .at(568, top, 168, 30)
            .back(0x202020)
            .setBorderStyle(0)
            .setPicture(QStringLiteral("football/dart_cover"));
    }
    border(f, QStringLiteral("bdrCum"), -1, 560, 640, 184, 76, kWhite);
    // The captions go into this frame, not the border, so their positions start from 0; the frame
    // sits 12 pixels in from each side of the border.
    kit::Frame& cum = f.addFrame(QStringLiteral("fraCum")).at(572, 646, 160, 64).back(kPanel);
    cum.setBorderStyle(0);
    caption(f, QStringLiteral("labCumCaption"), -1, &cum, 0, 0, 160, 18,
            QStringLiteral("CUMULATIVE"), QStringLiteral("Arial"), 10, kWhite);
    caption(f, QStringLiteral("labCum"), -1, &cum, 0, 16, 160, 48, QStringLiteral("0"),
            QStringLiteral("Arial Black"), 24, kYellow);
}

void addClockAndMarkers(kit::Form& f) {
    kit::Frame& clock = f.addFrame(QStringLiteral("fraClock")).at(384, 4, 240, 148).back(0x000000);
    clock.setBorderStyle(0);
    // The labels inside have no show(false) of their own; showing or hiding the frame switches the
    // whole clock.
    clock.setVisible(false);
    const QString arial = QStringLiteral("Arial");
    const QString digits = QStringLiteral("Arial Black");
    caption(f, QStringLiteral("labQuarter"), -1, &clock, 0, 2, 240, 28, QStringLiteral("1st"),
            arial, 16, kYellow);
    // Minutes end at 110, where the colon starts, and seconds begin at 130, where it ends.
    // Aligning them right and left keeps the digits close to the colon whatever their width.
    caption(f, QStringLiteral("labMin"), -1, &clock, 10, 30, 100, 60, QStringLiteral("10"), digits,
            32, kWhite, kit::AlignRight);
    caption(f, QStringLiteral("labColon"), -1, &clock, 110, 30, 20, 60, QStringLiteral(":"), digits,
            32, kWhite);
    caption(f, QStringLiteral("labSec"), -1, &clock, 130, 30, 100, 60, QStringLiteral("00"), digits,
            32, kWhite, kit::AlignLeft);
    caption(f, QStringLiteral("labDartsCaption"), -1, &clock, 8, 94, 140, 24,
            QStringLiteral("DARTS LEFT:"), arial, 12, kWhite, kit::AlignRight);
    caption(f, QStringLiteral("labDartLeft"), -1, &clock, 152, 94, 80, 24, QStringLiteral("40"),
            arial, 12, kYellow, kit::AlignLeft);
    // The starting captions agree with each other: 10:00 is 600 seconds, and 600 / 40 darts gives
    // 15 seconds per dart.
    caption(f, QStringLiteral("labPerDart"), -1, &clock, 0, 120, 240, 24,
            QStringLiteral("0:15 PER DART"), arial, 11, 0xC0C0C0);

    // Placed on the form rather than in the clock frame, so it can be shown while the clock is
    // hidden. It covers part of the same area.
    caption(f, QStringLiteral("labOvertime"), -1, nullptr, 384, 40, 240, 48,
            QStringLiteral("OVERTIME"), digits, 22, kYellow)
        .show(false);

    for (int t = 1; t <= 2; ++t) {
        const QString shape = t == 1 ? QStringLiteral("FBPosT1") : QStringLiteral("FBPosT2");
        const QString label = t == 1 ? QStringLiteral("labposT1") : QStringLiteral("labposT2");
        // Each marker is an oval plus a label with the same number. The label sits 8 pixels right
        // and 2 down, which centres 24 by 24 in 40 by 28; a marker that moves must take its label
        // along at that offset. All start at the left edge, hidden, and still need a place on the
        // field.
        for (int n = 1; n <= 8; ++n) {
            f.addShape(shape, n)
                .at(0, kMarkerTop, 40, 28)
                .setShape(kit::ShapeOval)
                .setBorderColor(0x004080)
                .setBorderWidth(2)
                .setFillColor(0x004080)
                .setFillStyle(0)
                .show(false);
            caption(f, label, n, nullptr, 8, kMarkerTop + 2, 24, 24, QString::number(n), arial, 12,
                    kWhite)
                .show(false);
        }
    }
}

void addBanners(kit::Form& f) {
    // Left: what the play did; right: the kind of turn and the hints.
    struct Banner {
        const char* name;
        const char* text;
        // `side` picks the column from kBannerLeft, 1 or 2; `row` moves down 44 pixels, so rows 0
        // and 1 start at 620 and 664.
        int side, row;
        double size;
    };
    // Banners with the same side and row lie on top of each other, such as TOUCHDOWN and SAFETY,
    // so one has to be hidden before another of that place is shown.
    static const Banner banners[] = {
        {"labTouchdown", "TOUCHDOWN", 1, 0, 20},
        {"labFieldGoal", "FIELD GOAL", 1, 0, 20},
        {"labSafety", "SAFETY", 1, 0, 20},
        {"labTouchback", "TOUCHBACK", 1, 0, 20},
        {"labTurnover", "TURNOVER", 1, 0, 20},
        {"labFumble", "FUMBLE!!", 1, 0, 20},
        {"labExtraPt", "EXTRA POINT", 1, 1, 20},
        {"labShootAgain", "SHOOT AGAIN", 1, 1, 20},
        {"labPunt", "PUNT", 2, 0, 20},
        {"labLastChance", "LAST CHANCE!", 2, 0, 20},
        {"labDDV", "DART VALUE DOUBLE", 2, 1, 14},
        {"labFGSelect", "Press \"BACK\" for FIELD GOAL", 2, 1, 11},
    };
    for (const Banner& b : banners)
        caption(f, QString::fromLatin1(b.name), -1, nullptr, kBannerLeft[b.side], 620 + 44 * b.row,
                236, 40, QString::fromLatin1(b.text), QStringLiteral("Arial Black"), b.size,
                kYellow)
            .show(false);
    // The hint is a sentence: a plain face keeps it on one line.
    f.label(QStringLiteral("labFGSelect")).setFontName(QStringLiteral("Arial"));
}
}  // namespace

frmDisplayFB::frmDisplayFB()
    : ScoreboardFamilyForm(
          {QString::fromLatin1(kName), 0x808080, 15135, 10980, true, true, true, true}) {
    addField(*this);
    addTeams(*this);
    addPlayers(*this);
    addClockAndMarkers(*this);
    addDarts(*this);
    addBanners(*this);
}

void frmDisplayFB::showPopUpsOnActivate() {
    // The two checks are independent: a pending extra point passes both, a field goal try alone
    // only this one. A pop-up that find does not return is skipped, not created.
    if (FB.FieldGoalTry || G.ExtraPointPending)
        if (frmGoalPost* post = kit::Forms::find<frmGoalPost>()) post->show();
    if (G.ExtraPointPending)
        if (frmRef* ref = kit::Forms::find<frmRef>()) ref->show();
}
