/*
 * Builds the two windows of the legs-and-sets counter and moves their values between the controls
 * and the shared state G. The set-up box stores the match length and the starting rule when OK is
 * clicked. The counter window reads the match length and the running counts when it loads.
 * Controls are made in the constructors and found again by name and index, so renaming one means
 * changing its lookups too.
 */
#include "games/x01/CounterForms.h"

#include "core/GameState.h"
#include "platform/Kit.h"

using namespace kit::palette;

namespace {
// Returns the label so that a caller can chain further settings over these defaults, as the
// headings do with their own colour and alignment. An index of -1 makes a single control that is
// looked up by name alone.
kit::Label& textLabel(kit::Form& f, const QString& name, int index, const QString& text, double l,
                      double t, double w, double h, double size = 12) {
    return f.addLabel(name, index)
        .setBackStyle(0)
        .at(l, t, w, h)
        .text(text)
        .fore(kWhite)
        .fontSpec(QStringLiteral("Arial"), size, true);
}
}  // namespace

frmCntSetup::frmCntSetup() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    setShowInTaskbar(false);
    setCaption(QStringLiteral("COUNTER SETUP"));
    move(0, 0, 4600, 3060);
    setBackColor(kBlack);
    addShape(QStringLiteral("bdrSetup"))
        .setShape(kit::ShapeRoundedRectangle)
        .setBorderWidth(3)
        .setBorderColor(0x0000FF)
        .at(30, 30, 4540, 3000);
    textLabel(*this, QStringLiteral("labTitle"), -1, QStringLiteral("COUNTER SETUP"), 0, 180, 4600,
              420, 16)
        .align(kit::AlignCenter)
        .fore(0x0000FF);
    auto& fra = addFrame(QStringLiteral("fraStart")).at(300, 720, 4000, 420).back(kBlack);
    fra.setBorderStyle(0);
    // The option buttons are children of fraStart, so their positions count from its corner:
    // optLoser at 2100 appears at 300 + 2100 = 2400 on the form.
    addOptionButton(QStringLiteral("optAlter"), -1, &fra)
        .at(0, 0, 2000, 360)
        .text(QStringLiteral("Alternate Starts"))
        .fore(kWhite)
        .back(kBlack);
    addOptionButton(QStringLiteral("optLoser"), -1, &fra)
        .at(2100, 0, 1900, 360)
        .text(QStringLiteral("Loser Starts"))
        .fore(kWhite)
        .back(kBlack);
    textLabel(*this, QStringLiteral("labSetsCaption"), -1, QStringLiteral("Number of Sets"), 300,
              1320, 2400, 360);
    addComboBox(QStringLiteral("cmbSets"), -1, nullptr, kit::ComboDropDownList)
        .items({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")})
        .at(2900, 1280, 1100, 360);
    textLabel(*this, QStringLiteral("labLegsCaption"), -1, QStringLiteral("Number of Legs"), 300,
              1800, 2400, 360);
    addComboBox(QStringLiteral("cmbLegs"), -1, nullptr, kit::ComboDropDownList)
        .items({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7"),
                QStringLiteral("9")})
        .at(2900, 1760, 1100, 360);
    auto& ok =
        addButton(QStringLiteral("cmdOK")).at(1700, 2400, 1200, 420).text(QStringLiteral("OK"));
    ok.onClick = [this] { cmdOK_Click(); };
    setDefaultButton(&ok);
    // The opening values are constants and are not read from G, so a newly built box does not show
    // an earlier choice. Each text has to be one of the items given to its list above.
    optionButton(QStringLiteral("optAlter")).setValue(true);
    comboBox(QStringLiteral("cmbSets")).setText(QStringLiteral("1"));
    comboBox(QStringLiteral("cmbLegs")).setText(QStringLiteral("3"));
}

void frmCntSetup::Form_Load() {
    // Subtracting half the box's size, 4600 / 2 and 3060 / 2, centres it on the point 3380, 4100
    // from the set-up form's corner. With that form at 1000, 500 the box goes to 2080, 3070 and
    // its centre to 4380, 4600.
    setPosition(G.SetupFormLeft + 3380 - 2300, G.SetupFormTop + 4100 - 1530);
    if (kit::Form* setup = G.SetupForm.find()) setup->setEnabled(false);
    show();
}

void frmCntSetup::cmdOK_Click() {
    // Both lists offer odd numbers only, so one side must reach a majority: best of 5 is decided
    // at 3.
    G.SetsBestOf = kit::textToInt16(comboBox(QStringLiteral("cmbSets")).text());
    G.LegsBestOf = kit::textToInt16(comboBox(QStringLiteral("cmbLegs")).text());
    // Only optAlter is read; choosing Loser Starts is stored as false.
    G.AlternateStarts = optionButton(QStringLiteral("optAlter")).value();
    // The form is enabled before it gets the focus, since a disabled window cannot take it. The
    // pointer is null when no set-up form is loaded, and then only the values are stored.
    if (kit::Form* setup = G.SetupForm.find()) {
        setup->setEnabled(true);
        setup->setFocus();
    }
    unload();
}

frmGameCnt::frmGameCnt() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::FixedToolWindow);
    setShowInTaskbar(false);
    setCaption(QStringLiteral("GAME COUNT"));
    move(0, 0, 3735, 1800);
    setBackColor(kBlack);
    textLabel(*this, QStringLiteral("labGameCnt"), -1, QStringLiteral("Best of 3 Legs"), 0, 60,
              3735, 330, 10)
        .align(kit::AlignCenter)
        .fore(0x00FFFF);
    textLabel(*this, QStringLiteral("labSets"), -1, QStringLiteral("Sets"), 1980, 420, 780, 330)
        .align(kit::AlignCenter);
    textLabel(*this, QStringLiteral("labLegs"), -1, QStringLiteral("Legs"), 2820, 420, 780, 330)
        .align(kit::AlignCenter);
    textLabel(*this, QStringLiteral("labTeam1"), -1, QStringLiteral("TEAM 1"), 120, 780, 1860, 360);
    textLabel(*this, QStringLiteral("labTeam2"), -1, QStringLiteral("TEAM 2"), 120, 1200, 1860,
              360);
    for (int s = 1; s <= 2; ++s) {
        // The same tops as the TEAM 1 and TEAM 2 labels, so index s is the side whose row the
        // counts stand in.
        const double top = s == 1 ? 780 : 1200;
        textLabel(*this, QStringLiteral("labSetWin"), s, QStringLiteral("0"), 1980, top, 780, 360,
                  14)
            .align(kit::AlignCenter)
            .fore(0x00FFFF);
        textLabel(*this, QStringLiteral("labLegWin"), s, QStringLiteral("0"), 2820, top, 780, 360,
                  14)
            .align(kit::AlignCenter)
            .fore(0x00FFFF);
    }
}

void frmGameCnt::Form_Load() {
    setPosition(G.GameCountLeft, G.GameCountTop);
    // With a single set the legs alone decide the match, so the heading leaves out the sets and
    // their column is hidden.
    const bool oneSet = G.SetsBestOf == 1;
    if (oneSet)
        label(QStringLiteral("labGameCnt"))
            .setCaption(QStringLiteral("Best of %1 Legs").arg(G.LegsBestOf));
    else
        label(QStringLiteral("labGameCnt"))
            .setCaption(QStringLiteral("Best of %1 Sets    %2 Legs/Set")
                            .arg(G.SetsBestOf)
                            .arg(G.LegsBestOf));
    label(QStringLiteral("labSets")).setVisible(!oneSet);
    label(QStringLiteral("labSetWin"), 1).setVisible(!oneSet);
    label(QStringLiteral("labSetWin"), 2).setVisible(!oneSet);
    // Taking the counts from G lets a window opened in mid-match show the current standing instead
    // of the constructor's zeros.
    showCounts(G.SetsWon[1], G.SetsWon[2], G.LegsWon[1], G.LegsWon[2]);
    // With two players each side is one person, held in slot 1 of its names. Otherwise the TEAM
    // captions from the constructor stay.
    if (G.NumPlayers == 2) {
        label(QStringLiteral("labTeam1")).setCaption(G.GameCountSide1[1]);
        label(QStringLiteral("labTeam2")).setCaption(G.GameCountSide2[1]);
    }
    show();
}

// Takes the counts as arguments so that it can also show figures G no longer holds: CountLeg01
// clears the legs of a finished match but returns them in legsShown.
void frmGameCnt::showCounts(int sets1, int sets2, int legs1, int legs2) {
    label(QStringLiteral("labSetWin"), 1).setCaption(QString::number(sets1));
    label(QStringLiteral("labSetWin"), 2).setCaption(QString::number(sets2));
    label(QStringLiteral("labLegWin"), 1).setCaption(QString::number(legs1));
    label(QStringLiteral("labLegWin"), 2).setCaption(QString::number(legs2));
}
