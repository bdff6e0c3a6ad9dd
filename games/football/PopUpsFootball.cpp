/*
 * Builds the goal posts and the referee as borderless forms whose pictures and captions all start
 * hidden. The constructors create the controls, and each load places its form relative to the game
 * area. Plays then show and hide controls by name and index, so a renamed control must be renamed
 * in the plays too. The goal posts' timers only raise flags in G, which the plays wait on to pace
 * their animations.
 */
#include "games/football/PopUpsFootball.h"

#include "core/GameState.h"
#include "platform/Kit.h"

using namespace kit::palette;

namespace {
// Returns the label still hidden and without a place, so that the caller can chain its position
// and size.
kit::Label& banner(kit::Form& f, const char* name, const char* caption, const char* font,
                   double size, kit::BgrColor colour) {
    return f.addLabel(QString::fromLatin1(name))
        .text(QString::fromLatin1(caption))
        .fore(colour)
        .fontSpec(QString::fromLatin1(font), size, true)
        .align(kit::AlignCenter)
        .setBackStyle(0)
        .show(false);
}
}  // namespace

// frmGoalPost ------------------------------------------------------------------------------

frmGoalPost::frmGoalPost() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setScalePixels(true);
    setBackColor(0x000000);
    move(0, 0, 7200, 3960);

    // Picture stores: the form copies one of them as its background.
    for (int t = 1; t <= 2; ++t) {
        addImage(QStringLiteral("imgTeam"), t)
            .setPicture(QStringLiteral("football/goalpost%1").arg(t))
            .show(false);
        addImage(QStringLiteral("img2PC"), t)
            .setPicture(QStringLiteral("football/two_point%1").arg(t))
            .show(false);
    }
    // Team 1's posts are only a starting background; AnimateKick() and the conversion put in the
    // throwing team's.
    setPicture(image(QStringLiteral("imgTeam"), 1).picture());
    for (int k = 1; k <= 10; ++k)
        addImage(QStringLiteral("imgFootball"), k)
            .at(224, 226, 32, 32)
            .setPicture(QStringLiteral("football/kick%1").arg(k))
            .show(false);

    // Sizes fit the longest caption each label is given; the load sets the places.
    banner(*this, "labExtraPoint", "", "Arial Black", 36, kYellow).at(180, 36, 120, 68);
    // The labels share a centre line at x = 240: 180 + 120 / 2 here, 176 + 128 / 2 for NO. A new
    // width needs a new left edge to stay centred.
    banner(*this, "labAny", "ANY", "Arial Black", 21.75, kYellow).at(180, 8, 120, 40);
    // Spans 48 to 92 from the top and so lies over the target number, which spans 36 to 104. The
    // plays hide the number before they show GOOD!.
    banner(*this, "labGood", "GOOD!", "Arial Black", 24, kYellow).at(180, 48, 120, 44);
    banner(*this, "labNo", "NO", "Arial Black", 24, 0x0000FF).at(176, 12, 128, 44);
    banner(*this, "lab2PC", "2 POINT CONVERSION!", "Arial", 24, kYellow).at(52, 0, 376, 40);
    banner(*this, "labPAT", "Bull = 2 Pt Conv", "Arial", 20.25, kWhite).at(20, 180, 440, 36);

    // Off until a play paces an animation with one.
    auto timer = [this](const char* name, int ms, bool& flag) {
        kit::Timer& t = addTimer(QString::fromLatin1(name)).setInterval(ms);
        t.setEnabled(false);
        // The capture refers to the field of G itself, so it stays valid after this helper
        // returns. The handler only sets the flag; clearing it is up to the code that waits.
        t.onTimer = [&flag] { flag = true; };
    };
    // The interval is the second argument, not the number in the name: this one ticks every 100
    // ms, so a kick of ten frames lasts about a second.
    timer("tmrFlash200", 100, G.KickFrameTick);
    timer("tmrFlash100", 10, G.FlashTick);
    timer("tmrFlash5", 300, G.Flash5Tick);
}

// The game area is read here and not in the constructor, so the form goes where the area is when
// it loads.
void frmGoalPost::Form_Load() {
    move(G.GameAreaLeft + 4000, G.GameAreaTop + 1700, width(), height());
    auto place = [this](const char* name, double left, double top) {
        // Only the place is reset; the size from the constructor is passed back unchanged.
        kit::Label& l = label(QString::fromLatin1(name));
        l.move(left, top, l.width(), l.height());
    };
    place("lab2PC", 52, 0);
    place("labAny", 180, 8);
    place("labExtraPoint", 180, 36);
    place("labGood", 180, 48);
    place("labNo", 176, 12);
}

// frmRef -----------------------------------------------------------------------------------

frmRef::frmRef() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setBackColor(kWhite);
    move(0, 0, 3375, 2700);
    struct Signal {
        const char* name;
        int index;
        const char* picture;
    };
    // An index of -1 marks a picture that stands alone. The possession signal has one per team,
    // picked by team number.
    static const Signal signals_[] = {
        {"imgRefTD", -1, "ref_touchdown"},   {"imgRefSD", -1, "ref_stand_by"},
        {"imgRefSF", -1, "ref_safety"},      {"imgRefP", 1, "ref_possession1"},
        {"imgRefP", 2, "ref_possession2"},   {"imgRefNG1", -1, "ref_no_good1"},
        {"imgRefNG2", -1, "ref_no_good2"},   {"imgRefTB1", -1, "ref_touchback1"},
        {"imgRefTB2", -1, "ref_touchback2"},
    };
    // Every signal covers the whole form, so a play has to hide one before the next can be seen.
    for (const Signal& s : signals_)
        addImage(QString::fromLatin1(s.name), s.index)
            .at(0, 0, 3375, 2700)
            .setStretch(true)
            .setPicture(QStringLiteral("football/%1").arg(QString::fromLatin1(s.picture)))
            .show(false);
    addShape(QStringLiteral("bdrRef"))
        .at(0, 0, 3375, 2700)
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderColor(kWhite)
        .setBorderWidth(8);
}

void frmRef::Form_Load() {
    setPosition(G.GameAreaLeft + 4215, G.GameAreaTop + 8040);
}
