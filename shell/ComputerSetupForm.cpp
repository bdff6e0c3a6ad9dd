/*
 * Builds the computer opponents' settings dialog and carries its values between the controls and
 * the shared game state G. Form_Load copies G into the controls; from then on they hold the
 * working copy, and DrawHitAreas derives the circles, digits and bull estimates from the box
 * texts. Leaving a hit-area box, switching the logarithmic model or pressing DEFAULTS leads back
 * to DrawHitAreas. The form writes to G only in cmdOK_Click, which brings the numbers into range,
 * saves them and closes the form, so cancelling has nothing to undo. Both ways out then look for
 * the options hub and show it.
 */
#include "shell/ComputerSetupForm.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ComputerSettings.h"
#include "core/GameState.h"
#include "platform/Kit.h"

using namespace kit::palette;

namespace {

constexpr int kLevels = 9;
constexpr double kMinArea = 25;
constexpr double kMaxArea = 230;
// Entry 0 is a filler, here and in kLevelColour, so that a level from 1 to 9 is its own index. The
// areas shrink as the level rises, from 230 at level 1 to 30 at level 9.
constexpr std::array<int, kLevels + 1> kDefaultAreas = {0, 230, 200, 168, 140, 112, 86, 64, 44, 30};

// Level colours (BgrColor: blue, green, red bytes): yellow, blue, green, cyan, purple, olive,
// white, orange, red.
constexpr std::array<kit::BgrColor, kLevels + 1> kLevelColour = {
    0, 0x00FFFF, 0xFF0000, 0x00FF00, 0xFFFF00, 0x800080, 0x008080, 0xFFFFFF, 0x0080FF, 0x0000FF};
kit::BgrColor levelText(int level) {
    return level == 2 || level == 5 ? kWhite : kBlack;
}

// The diagram: the board picture, and 25 twips per map unit of hit area.
constexpr double kBoardLeft = 3000, kBoardTop = 3840, kBoardSize = 4995;
// An area of 200 is drawn 5000 twips wide, a little more than the picture's 4995, so at the
// default sizes the circles of levels 1 and 2 reach past its edge.
constexpr double kTwipsPerUnit = 25;
constexpr double kDigitWidth = 180, kDigitHeight = 240;

constexpr double kRowTop = 3840, kRowStep = 600, kRowHeight = 450;

const QString kComp = QStringLiteral("txtComp");
const QString kCircle = QStringLiteral("shpComp");
const QString kDigit = QStringLiteral("labComp");
const QString kBullPer = QStringLiteral("labBullPer");

void showOptionsHub() {
    if (kit::Form* hub = kit::Forms::find(QStringLiteral("frmOptions"))) hub->show();
}

// Keeps a hit area within "Min: 25" .. "Max: 230"; a text without a number counts as 0.
void clampHitArea(kit::TextBox& box) {
    // The text is read afresh for each limit. "300" becomes "230", while "7" and an empty box
    // become "25"; a number in range keeps its text as typed.
    if (kit::leadingNumber(box.text()) > kMaxArea) box.setText(QStringLiteral("230"));
    if (kit::leadingNumber(box.text()) < kMinArea) box.setText(QStringLiteral("25"));
}

}  // namespace

QString BullEstimateText(double area, bool logarithmic) {
    const double m = area / 2;  // the radius in map units
    double percent = 100;
    // At 12 units or less every dart stays within the bull (the estimate's own formulas
    // break down there: the logarithmic one divides by zero at 12).
    if (area > 12) {
        // Two chances are joined as independent ones, a + b - ab. For area 30, m is 15: inner is
        // about 0.319, outer is 6 / 9 = 0.667, and together they give 0.773, shown as "77%". The
        // test above keeps m - 6 above zero.
        if (logarithmic) {
            const float inner = float(std::exp(-0.015 * area) * 0.5009);
            const float outer = float(6 / (m - 6));
            percent = double((inner + outer - inner * outer) * 100.0f);
        } else {
            // Area 30 gives 12 / 15, or "80%"; area 230 gives 12 / 115, or "10%".
            percent = 12 / m * 100;
        }
    }
    // Needed for areas between 12 and 24, where both formulas pass 100: area 20 gives 12 / 10, or
    // 120, in the plain one.
    percent = std::clamp(percent, 0.0, 100.0);
    const long whole = std::lround(percent);
    return (whole == 0 ? QString() : QString::number(whole)) + QLatin1Char('%');
}

frmComputerSetup::frmComputerSetup() : Form(QString::fromLatin1(kName)) {
    setBorderStyle(kit::BorderStyle::None);
    move(0, 0, 8640, 10080);
    setBackColor(kBlack);

    const QString arial = QStringLiteral("Arial");
    auto caption = [&](const QString& name, int index, const QString& text) -> kit::Label& {
        return addLabel(name, index)
            .text(text)
            .fore(kWhite)
            .back(kBlack)
            .fontSpec(arial, 9.75, true);
    };

    caption(QStringLiteral("labTitle"), -1, QStringLiteral("COMPUTER SETUP"))
        .at(0, 180, 8640, 600)
        .fontSpec(arial, 24, true)
        .align(kit::AlignCenter);

    caption(QStringLiteral("labDelay"), -1, QStringLiteral("Delay Between Shots (sec)"))
        .at(360, 1020, 3000, 300);
    addComboBox(QStringLiteral("cmbCompDelay"))
        .at(3480, 960, 900, 315)
        .items({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                QStringLiteral("5")});

    auto check = [&](const QString& name, const QString& text, double top) -> kit::CheckBox& {
        return addCheckBox(name)
            .at(360, top, 3000, 315)
            .text(text)
            .fore(kWhite)
            .back(kBlack)
            .fontSpec(arial, 9.75, true);
    };
    check(QStringLiteral("chkCompDisplay"), QStringLiteral("  Display Computer Hit Map"), 1500);
    check(QStringLiteral("chkCompRadial"), QStringLiteral("  Logarithmic Bull%"), 1920);
    check(QStringLiteral("chkCompDynamic"), QStringLiteral("  Dynamic Hit Area"), 2340);
    addComboBox(QStringLiteral("cmbDynRange"))
        .at(3480, 2340, 900, 315)
        .items({QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("12"),
                QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("24"),
                QStringLiteral("26")});
    caption(QStringLiteral("labDynRange"), -1, QStringLiteral("Dynamic Range"))
        .at(4500, 2380, 1800, 300);

    caption(QStringLiteral("labHitArea"), -1, QStringLiteral("Computer Hit Area"))
        .at(960, 2880, 1980, 300)
        .align(kit::AlignCenter);
    caption(QStringLiteral("labMin"), -1, QStringLiteral("Min: 25"))
        .at(1140, 3180, 900, 300)
        .align(kit::AlignCenter);
    caption(QStringLiteral("labMax"), -1, QStringLiteral("Max: 230"))
        .at(1140, 3460, 900, 300)
        .align(kit::AlignCenter);
    caption(QStringLiteral("labBullHead"), -1, QStringLiteral("Bull%"))
        .at(2160, 3460, 780, 300)
        .align(kit::AlignCenter);

    // The diagram: the board first, so the circles and digits are drawn over it.
    addImage(QStringLiteral("imgBoard"))
        .setStretch(true)
        .setPicture(QStringLiteral("BoardDiagram"))
        .at(kBoardLeft, kBoardTop, kBoardSize, kBoardSize);
    // Circles and digits get no final place here: DrawHitAreas sets it, since it depends on the
    // numbers in the boxes.
    for (int i = 1; i <= kLevels; ++i)
        addShape(kCircle, i)
            .setShape(kit::ShapeCircle)
            .setBorderColor(kLevelColour[i])
            .setBorderWidth(2);
    for (int i = 1; i <= kLevels; ++i)
        addLabel(kDigit, i)
            .text(QString::number(i))
            .fore(kLevelColour[i])
            .fontSpec(QStringLiteral("Arial Black"), 8.25)
            .at(0, 0, kDigitWidth, kDigitHeight)
            .setBackStyle(0);

    // The rows start 600 twips apart from 3840, so the ninth begins at 8640 and its box ends at
    // 9090, just above the buttons at 9180.
    for (int i = 1; i <= kLevels; ++i) {
        const double top = kRowTop + (i - 1) * kRowStep;
        addLabel(QStringLiteral("labC"), i)
            .text(QStringLiteral("COMP%1").arg(i))
            .at(180, top + 45, 900, 360)
            .back(kLevelColour[i])
            .fore(levelText(i))
            .fontSpec(arial, 9.75, true)
            .align(kit::AlignCenter);
        auto& box = addTextBox(kComp, i)
                        .at(1200, top, 840, kRowHeight)
                        .back(kLevelColour[i])
                        .fore(levelText(i))
                        .fontSpec(arial, 14.25, true)
                        .align(kit::AlignCenter);
        box.setText(QString::number(kDefaultAreas[std::size_t(i)]));
        box.onLostFocus = [this, i] { txtComp_LostFocus(i); };
        caption(kBullPer, i, QString()).at(2160, top + 75, 780, 300).align(kit::AlignCenter);
    }

    auto& defaults = addButton(QStringLiteral("cmdDefaults"))
                         .text(QStringLiteral("DEFAULTS"))
                         .at(360, 9180, 1800, 540);
    auto& ok =
        addButton(QStringLiteral("cmdOK")).text(QStringLiteral("OK")).at(4560, 9180, 1800, 540);
    auto& cancel = addButton(QStringLiteral("cmdCancel"))
                       .text(QStringLiteral("CANCEL"))
                       .at(6480, 9180, 1800, 540);
    for (kit::Button* b : {&defaults, &ok, &cancel}) b->fontSpec(arial, 12, true);
    defaults.onClick = [this] { cmdDefaults_Click(); };
    ok.onClick = [this] { cmdOK_Click(); };
    cancel.onClick = [this] { cmdCancel_Click(); };
    setCancelButton(&cancel);

    checkBox(QStringLiteral("chkCompDynamic")).onClick = [this] { showDynamicRange(); };
    checkBox(QStringLiteral("chkCompRadial")).onClick = [this] { DrawHitAreas(); };
}

// The stored values go into the controls as they are, without clamping; a hit area out of range is
// corrected when its box loses focus or on OK.
void frmComputerSetup::Form_Load() {
    comboBox(QStringLiteral("cmbCompDelay")).setText(QString::number(G.CompShotDelay));
    checkBox(QStringLiteral("chkCompDisplay")).setValue(G.CompShowHitMap ? 1 : 0);
    checkBox(QStringLiteral("chkCompRadial")).setValue(G.CompLogBull ? 1 : 0);
    checkBox(QStringLiteral("chkCompDynamic")).setValue(G.CompDynamicArea ? 1 : 0);
    showDynamicRange();
    comboBox(QStringLiteral("cmbDynRange")).setText(QString::number(G.CompDynamicRange));
    DrawHitAreas();
    for (int i = 1; i <= kLevels; ++i) textBox(kComp, i).setText(QString::number(G.CompHitArea[i]));
    centreOnScreen();
    // The box texts have just been replaced, and nothing in this form ties a new text to a redraw,
    // so the diagram is drawn from the stored areas before the form is shown.
    DrawHitAreas();
    show();
}

// Only hides or shows the range; its text stays, and cmdOK_Click stores it even while it is
// hidden.
void frmComputerSetup::showDynamicRange() {
    const bool on = checkBox(QStringLiteral("chkCompDynamic")).value() == 1;
    comboBox(QStringLiteral("cmbDynRange")).setVisible(on);
    label(QStringLiteral("labDynRange")).setVisible(on);
}

// The box is clamped before the redraw, so the diagram shows the number that stays in it.
void frmComputerSetup::txtComp_LostFocus(int level) {
    clampHitArea(textBox(kComp, level));
    DrawHitAreas();
}

void frmComputerSetup::DrawHitAreas() {
    const auto& board = image(QStringLiteral("imgBoard"));
    const double cx = std::floor(board.width() / 2 + board.left());
    const double cy = std::floor(board.height() / 2 + board.top());
    const bool logarithmic = checkBox(QStringLiteral("chkCompRadial")).value() == 1;
    for (int i = 1; i <= kLevels; ++i) {
        const double area = kit::leadingNumber(textBox(kComp, i).text());
        // A negative number gives a circle of no size rather than a negative width.
        const double size = std::max(0.0, area) * kTwipsPerUnit;
        shape(kCircle, i).move(std::floor(cx - size / 2), std::floor(cy - size / 2), size, size);

        // The digit sits at the circle's 45-degree point: upper right for odd levels,
        // just above the upper left for even ones.
        auto& digit = label(kDigit, i);
        // Half the width is the radius, and radius / sqrt(2) is the step along both axes to the
        // 45-degree point: area 112 is 2800 twips wide and gives about 990. Subtracting from cy
        // moves up, as tops count downwards. Neighbouring levels thus have their digits on
        // opposite sides.
        const double d = (size / 2) / std::sqrt(2.0);
        if (i % 2 == 1)
            digit.move(std::floor(cx + d), std::floor(cy - d), digit.width(), digit.height());
        else
            digit.move(std::floor(cx - d), std::floor(cy - d) - digit.height(), digit.width(),
                       digit.height());

        // A number of 12 or less, and so a box without one, shows "100%".
        label(kBullPer, i).setCaption(BullEstimateText(area, logarithmic));
    }
}

// Touches only the nine hit areas, and only in their boxes: the delay, the switches and the range
// stay, and nothing is stored until OK.
void frmComputerSetup::cmdDefaults_Click() {
    for (int i = 1; i <= kLevels; ++i)
        textBox(kComp, i).setText(QString::number(kDefaultAreas[std::size_t(i)]));
    DrawHitAreas();
}

void frmComputerSetup::cmdOK_Click() {
    // Every box is kept in range here too, not only the one that had the focus, so no
    // value outside 25..230 is ever stored from the dialog.
    for (int i = 1; i <= kLevels; ++i) {
        auto& box = textBox(kComp, i);
        clampHitArea(box);
        // The clamp comes first so that the conversion to a 16-bit number gets a value from 25 to
        // 230.
        G.CompHitArea[i] = kit::textToInt16(box.text());
    }
    // The delay and the range keep to what a settings file may hold when it is read back
    // (a delay of hours after every computer dart would look like a frozen program).
    G.CompShotDelay = std::clamp(kit::textToInt16(comboBox(QStringLiteral("cmbCompDelay")).text()),
                                 kMinShotDelay, kMaxShotDelay);
    G.CompShowHitMap = checkBox(QStringLiteral("chkCompDisplay")).value() != 0;
    G.CompLogBull = checkBox(QStringLiteral("chkCompRadial")).value() != 0;
    G.CompDynamicArea = checkBox(QStringLiteral("chkCompDynamic")).value() != 0;
    G.CompDynamicRange = std::clamp(kit::textToInt16(comboBox(QStringLiteral("cmbDynRange")).text()),
                                    kMinDynamicRange, kMaxDynamicRange);
    SaveComputerSettings();
    unload();
    // A plain function that uses nothing of this form, so it can run after unload().
    showOptionsHub();
}

void frmComputerSetup::cmdCancel_Click() {
    unload();
    showOptionsHub();
}
