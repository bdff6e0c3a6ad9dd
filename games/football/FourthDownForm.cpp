/*
 * Lays out and runs the box in which the offence picks a punt, a field goal or another play for
 * the yards. The constructor builds the labels and shapes, Form_Load fills in the figures of the
 * moment, and Choose then loops until an entry is selected. Keys and double clicks reach Choose
 * only through G.DartInput.KeyCode, which it polls; FourthDownKeyOf turns the code into an action
 * and FourthDownStep turns that into the next entry. A single click moves the highlight directly,
 * so selection_ is shared by both paths.
 */
#include "games/football/FourthDownForm.h"

#include <QFontMetrics>
#include <QPointer>

#include "core/GameState.h"
#include "core/Timing.h"
#include "games/football/StateFootball.h"
#include "platform/Kit.h"

using namespace kit::palette;

namespace {
// Slot 0 is unused, so entry numbers 1 to 3 index both tables directly. The lefts leave 120 units
// between entries and each selection box is 60 wider on either side, so neighbouring boxes just
// meet: the first ends at 180 + 2760 = 2940, where the second starts.
constexpr double kEntryLeft[4] = {0, 240, 3000, 5760};
constexpr double kEntryWidth = 2640;
const char* const kEntries[4] = {"", "PUNT", "FIELD GOAL", "GO FOR IT!"};
}  // namespace

// Both limits are inclusive and the nearer one is tested first: 50 gives 3, 51 and 100 give 2, 101
// gives 1.
int FourthDownDefault(int distanceToGoal) {
    if (distanceToGoal <= 50) return 3;
    if (distanceToGoal <= 100) return 2;
    return 1;
}

FourthDownKey FourthDownKeyOf(int keyCode) {
    switch (keyCode) {
        // A double click on an entry stores 13, so that code has to stay in the Select group.
        case 13:
        case 100:
        case 112:
            return FourthDownKey::Select;
        case 39:
        case 113:
        case 122:
            return FourthDownKey::Next;
        case 37:
            return FourthDownKey::Previous;
        default:
            return FourthDownKey::Ignored;
    }
}

// Entries run from 1 to 3, which leaves 0 free to mean that the current one is chosen.
int FourthDownStep(int current, FourthDownKey key) {
    switch (key) {
        case FourthDownKey::Select:
            return 0;
        case FourthDownKey::Next:
            // Wraps forward: 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 = 1.
            return current % 3 + 1;
        case FourthDownKey::Previous:
            // Going back one is the same as going on two, which keeps the remainder from turning
            // negative: 1 gives 2 % 3 + 1 = 3, and 3 gives 4 % 3 + 1 = 2.
            return (current + 1) % 3 + 1;
        case FourthDownKey::Ignored:
            break;
    }
    return current;
}

frm4down::frm4down() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setBackColor(0xFFFF00);
    move(0, 0, 8640, 3510);

    addShape(QStringLiteral("Shape1"))
        .at(15, 15, 8610, 3480)
        .setBorderColor(0x000000)
        .setBorderWidth(3);
    auto text = [this](const char* name, int index, double l, double t, double w, double h,
                       const char* caption, double size, int align) -> kit::Label& {
        return addLabel(QString::fromLatin1(name), index)
            .at(l, t, w, h)
            .text(QString::fromLatin1(caption))
            .fore(kit::kButtonText)
            .fontSpec(QStringLiteral("Arial"), size, true)
            .align(align)
            .setBackStyle(0);
    };
    text("labDown", -1, 240, 90, 8160, 600, "4th DOWN", 26.25, kit::AlignCenter);
    text("labNote", -1, 240, 720, 8160, 360, "Choose What You Want to Do:", 12, kit::AlignLeft);
    for (int e = 1; e <= 3; ++e) {
        addShape(QStringLiteral("boxSelect"), e)
            .at(kEntryLeft[e] - 60, 1110, kEntryWidth + 120, 630)
            .setBorderColor(kRed)
            .setBorderWidth(5)
            .show(false);
        kit::Label& entry = text("labSelect", e, kEntryLeft[e], 1200, kEntryWidth, 480, kEntries[e],
                                 20.25, kit::AlignCenter);
        // The entry number is captured by value, because the loop variable is gone by the time a
        // click arrives.
        entry.onClick = [this, e] { moveTo(e); };
        // The entry is made current before the key code is stored, since Select takes whatever
        // selection_ holds when Choose reads the code.
        entry.onDblClick = [this, e] {
            moveTo(e);
            G.DartInput.KeyCode = 13;
        };
    }
    text("labFGP", -1, kEntryLeft[2], 1800, kEntryWidth, 360, "0pts", 14.25, kit::AlignCenter);
    text("labGFI", -1, kEntryLeft[3], 1800, kEntryWidth, 360, "0pts", 14.25, kit::AlignCenter);

    // The hints, with the board's buttons drawn in the gaps the blanks leave.
    const QString gap = QString(11, QLatin1Char(' '));
    // The caption is set afterwards because it contains a QString gap, while the helper takes
    // plain characters. The bold that the helper sets is taken off again here.
    text("labSkipNote", -1, 240, 2400, 8160, 360, "", 14.25, kit::AlignLeft)
        .text(QStringLiteral("Use \"SKIP\"") + gap +
              QStringLiteral("Button, ENTER, or Double Click to Select"))
        .setFontBold(false);
    text("labBackNote", -1, 240, 2880, 8160, 360, "", 14.25, kit::AlignLeft)
        .text(QStringLiteral("Use \"BACK\"") + gap + QStringLiteral("Button,") + gap +
              QStringLiteral(", or Click to Toggle"))
        .setFontBold(false);
    // The board's buttons sit in the gaps the blanks leave, wherever the font puts them.
    auto gapCentre = [this](const char* note, const QString& before) {
        // The font is read from the finished label, so this must run after its bold is switched
        // off or the widths would be wrong. Pixels become form units at 15 each: 100 pixels of
        // text and a gap of 44 give (100 + 22) * 15 = 1830, added to the label's left of 240.
        const kit::Label& l = label(QString::fromLatin1(note));
        const QFontMetrics m(kit::toQFont(l.font()));
        const double px =
            m.horizontalAdvance(before) + m.horizontalAdvance(QString(11, QLatin1Char(' '))) / 2.0;
        return l.left() + px * 15;
    };
    const double skip = gapCentre("labSkipNote", QStringLiteral("Use \"SKIP\""));
    addShape(QStringLiteral("Shape2"))
        .at(skip - 150, 2430, 300, 300)
        .setShape(kit::ShapeCircle)
        .setBorderColor(0x000000)
        .setFillColor(kRed)
        .setFillStyle(0);
    const double back = gapCentre("labBackNote", QStringLiteral("Use \"BACK\""));
    addShape(QStringLiteral("Shape3"))
        .at(back - 210, 2910, 420, 300)
        .setShape(kit::ShapeOval)
        .setBorderColor(0x000000)
        .setFillColor(0x00FFFF)
        .setFillStyle(0);
    // A left and a right arrow in the second gap.
    const double mid =
        gapCentre("labBackNote", QStringLiteral("Use \"BACK\"") + gap + QStringLiteral("Button,"));
    // Both arrows lie at the height of the oval's centre, 2910 + 150. Each shaft is 330 long, so
    // the left one ends at mid - 90 and the right one starts at mid + 90.
    const double y = 3060, l = mid - 420, r = mid + 420;
    const double lines[6][4] = {{l, y, l + 330, y},      {l, y, l + 120, y - 90},
                                {l, y, l + 120, y + 90}, {r - 330, y, r, y},
                                {r, y, r - 120, y - 90}, {r, y, r - 120, y + 90}};
    for (int k = 0; k < 6; ++k)
        addLine(QStringLiteral("Line%1").arg(k + 1))
            .setPoints(lines[k][0], lines[k][1], lines[k][2], lines[k][3])
            .setBorderColor(0x000000)
            .setBorderWidth(3);
}

void frm4down::Form_Load() {
    static const char* const downs[5] = {"", "1st DOWN", "2nd DOWN", "3rd DOWN", "4th DOWN"};
    // A down outside 1 to 4 keeps the title the constructor gave.
    if (FB.Down >= 1 && FB.Down <= 4)
        label(QStringLiteral("labDown")).setCaption(QString::fromLatin1(downs[FB.Down]));
    setPosition(G.GameAreaLeft + 3250, G.GameAreaTop + 5300);
    // Going for it needs the whole distance and a field goal half of it: at 80 the labels read
    // 80pts and 40pts.
    label(QStringLiteral("labGFI")).setCaption(QStringLiteral("%1pts").arg(G.DistanceToGoal));
    label(QStringLiteral("labFGP")).setCaption(QStringLiteral("%1pts").arg(G.DistanceToGoal / 2));
    show();
}

void frm4down::Form_KeyDown(int keyCode, int /*shift*/) {
    G.DartInput.KeyCode = keyCode;
}

void frm4down::highlight(int entry, bool on) {
    label(QStringLiteral("labSelect"), entry).setForeColor(on ? kRed : kit::kButtonText);
    shape(QStringLiteral("boxSelect"), entry).setVisible(on);
}

// The old entry is unlit before selection_ changes, as its number is lost afterwards. Moving to
// the current entry leaves it lit.
void frm4down::moveTo(int entry) {
    highlight(selection_, false);
    selection_ = entry;
    highlight(selection_, true);
}

int frm4down::Choose(bool computer) {
    QPointer<frm4down> self(this);
    selection_ = FourthDownDefault(G.DistanceToGoal);
    setFocus();
    // The computer's choice is lit just for the delay, so that the players can see it.
    if (computer) {
        highlight(selection_, true);
        Pause(G.CompShotDelay);
        self->highlight(self->selection_, false);
        return self->selection_;
    }
    for (;;) {
        self->highlight(self->selection_, true);
        FourthDownKey key = FourthDownKey::Ignored;
        while (key == FourthDownKey::Ignored) {
            // Cleared before each wait, or the key handled last would end the new wait at once.
            G.DartInput.KeyCode = 0;
            kit::Wait::gameWaitUntil([] { return G.DartInput.KeyCode != 0; });
            // The box is gone only when the game was abandoned, and then the wait throws.
            key = FourthDownKeyOf(G.DartInput.KeyCode);
        }
        // A click during the wait may have moved selection_, so the step starts from the entry lit
        // now.
        const int next = FourthDownStep(self->selection_, key);
        if (next == 0) break;
        self->moveTo(next);
    }
    highlight(selection_, false);
    return selection_;
}
