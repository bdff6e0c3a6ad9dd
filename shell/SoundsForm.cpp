/*
 * Draws a table of sound effects with a check box per row and carries the ticks to and from
 * G.SoundEnabled. The constructor builds the table from kTable, Form_Load sets the boxes from the
 * shared slots, and OK writes them back and saves. Until OK, changes live only in the check boxes,
 * so CANCEL has nothing to undo. Both buttons unload the form and then show the options hub.
 */
#include "shell/SoundsForm.h"

#include <array>

#include "core/GameState.h"
#include "core/Sounds.h"
#include "platform/Kit.h"
#include "shell/OptionsHub.h"
#include "shell/SettingsScreen.h"

using namespace kit::palette;

namespace {

// Sizes the table, the loops and the SoundEnabled slots used. Raising it without adding to kTable
// still compiles, but leaves rows whose texts are null.
constexpr int kRows = 11;

constexpr double kWidth = 8010, kHeight = 7980;
// The table: column edges, the heading row and the eleven rows.
constexpr double kTableLeft = 120, kTableRight = 7890;
constexpr double kSoundLeft = 1890, kDescriptionLeft = 3810, kOnLeft = 6930;
constexpr double kHeadingTop = 960, kFirstRowTop = 1440, kRowStep = 480;
// 1440 + 11 * 480 = 6720, which leaves 450 above the buttons at 7170; one more row would run into
// them.
constexpr double kTableBottom = kFirstRowTop + kRows * kRowStep;

// `closesGroup` has to be set by hand on the row before each one that names a game, or the rule
// under the group will not reach the GAME column.
struct Row {
    const char* game;  // nullptr: the row belongs to the group above it
    const char* sound;
    const char* description;
    bool closesGroup;
};
// Row i is SoundEnabled slot i, the sound SwitchableSounds()[i].
constexpr std::array<Row, kRows> kTable = {{
    {"All", "Ready", "Spaceship Sound", false},
    {nullptr, "Game Over", "\"WooHoo!\"", true},
    {"'01 Games", "Bull's-Eye", "\"WooHoo!\"", false},
    {nullptr, "One", "Fart Sound", false},
    {nullptr, "Number 69", "\"Social!\"", false},
    {nullptr, "Under 25 pts", "\"Ha Ha\"", false},
    {nullptr, "Under 10 pts", "\"You Stink Loser!\"", true},
    {"Under / Over", "Eliminated", "\"Goodbye to You\"", true},
    {"Football", "Crowd Boo", "\"Boo!\"", true},
    {"Hunter", "Laugh", "\"HaHaHaHa!\"", false},
    {nullptr, "Multiple Kill", "\"Nice Shoot'n Vimp\"", true},
}};

}  // namespace

frmSounds::frmSounds() : Form(QString::fromLatin1(kName)) {
    SettingsScreenFrame(*this, kWidth, kHeight, QStringLiteral("options/sounds_title"))
        .at(2205, 150, 3600, 630);

    auto text = [this](const QString& name, int index, double left, double top, double width,
                       double height, const QString& caption, double size) -> kit::Label& {
        return addLabel(name, index)
            .at(left, top, width, height)
            .text(caption)
            .fore(kWhite)
            .back(kBlack)
            .fontSpec(QStringLiteral("Arial"), size, true)
            .align(kit::AlignCenter);
    };
    text(QStringLiteral("labHeading"), 0, kTableLeft, kHeadingTop + 60, kSoundLeft - kTableLeft,
         360, QStringLiteral("GAME"), 14.25);
    text(QStringLiteral("labHeading"), 1, kSoundLeft, kHeadingTop + 60,
         kDescriptionLeft - kSoundLeft, 360, QStringLiteral("SOUND"), 14.25);
    text(QStringLiteral("labHeading"), 2, kDescriptionLeft, kHeadingTop + 60,
         kOnLeft - kDescriptionLeft, 360, QStringLiteral("DESCRIPTION"), 14.25);
    text(QStringLiteral("labHeading"), 3, kOnLeft, kHeadingTop + 60, kTableRight - kOnLeft, 360,
         QStringLiteral("ON"), 14.25);

    // Shared by reference with the lambda below, so each rule gets the next free `linTable` index,
    // wherever it is drawn.
    int line = 0;
    auto rule = [this, &line](double x1, double y1, double x2, double y2) {
        addLine(QStringLiteral("linTable"), line++)
            .setPoints(x1, y1, x2, y2)
            .setBorderColor(kWhite)
            .setBorderWidth(1);
    };
    // The frame, the rule under the headings and the column rules.
    rule(kTableLeft, kHeadingTop, kTableRight, kHeadingTop);
    rule(kTableLeft, kFirstRowTop, kTableRight, kFirstRowTop);
    for (double x : {kTableLeft, kSoundLeft, kDescriptionLeft, kOnLeft, kTableRight})
        rule(x, kHeadingTop, x, kTableBottom);

    for (int i = 0; i < kRows; ++i) {
        const Row& row = kTable[std::size_t(i)];
        const double top = kFirstRowTop + kRowStep * i;
        // Centres a caption 255 high in its row: (480 - 255) / 2 = 112.5, so the first row's
        // captions start at 1552.5.
        const double captionTop = top + (kRowStep - 255) / 2;
        // The label keeps the row's index, so `labGame` has gaps: 0, 2, 7, 8 and 9 exist.
        if (row.game)
            text(QStringLiteral("labGame"), i, kTableLeft + 30, captionTop,
                 kSoundLeft - kTableLeft - 60, 255, QString::fromLatin1(row.game), 9.75);
        text(QStringLiteral("labSound"), i, kSoundLeft + 30, captionTop,
             kDescriptionLeft - kSoundLeft - 60, 255, QString::fromLatin1(row.sound), 9.75);
        text(QStringLiteral("labDes"), i, kDescriptionLeft + 30, captionTop,
             kOnLeft - kDescriptionLeft - 60, 255, QString::fromLatin1(row.description), 9.75);
        // Centred both ways in the ON column: 6930 + (960 - 240) / 2 = 7290 across, and 120 below
        // the top of the row.
        addCheckBox(QStringLiteral("chkSound"), i)
            .at(kOnLeft + (kTableRight - kOnLeft - 240) / 2, top + (kRowStep - 240) / 2, 240, 240)
            .back(kBlack)
            .fore(kWhite);
        // A full-width rule closes a group; inside a group the GAME column runs on.
        if (i < kRows - 1)
            rule(row.closesGroup ? kTableLeft : kSoundLeft, top + kRowStep, kTableRight,
                 top + kRowStep);
    }
    rule(kTableLeft, kTableBottom, kTableRight, kTableBottom);

    SettingsScreenButtons(
        *this, 2040, 4755, 7170, [this] { cmdOK_Click(); }, [this] { cmdCancel_Click(); });
}

// Any slot value other than 0 shows as a tick, and OK writes it back as 1.
void frmSounds::Form_Load() {
    for (int i = 0; i < kRows; ++i)
        checkBox(QStringLiteral("chkSound"), i).setValue(G.SoundEnabled[i] != 0 ? 1 : 0);
    centreOnScreen();
    show();
}

void frmSounds::cmdOK_Click() {
    for (int i = 0; i < kRows; ++i)
        G.SoundEnabled[i] = checkBox(QStringLiteral("chkSound"), i).value() != 0 ? 1 : 0;
    // Comes after the loop, when every slot holds its new value; the call is given no values of
    // its own.
    SaveSoundSettings();
    unload();
    ShowOptionsHub();
}

void frmSounds::cmdCancel_Click() {
    unload();
    ShowOptionsHub();
}
