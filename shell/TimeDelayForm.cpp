/*
 * Builds a settings screen with a row of numbered option buttons and carries the chosen number
 * between it and G.RemoveDartsDelay. The constructor lays out the controls, Form_Load marks the
 * stored delay, and cmdOK_Click is the one handler that writes the delay and saves it. Button i
 * and number label i share one index, and that index is the delay in seconds itself.
 */
#include "shell/TimeDelayForm.h"

#include "core/GameState.h"
#include "core/SettingsFiles.h"
#include "platform/Kit.h"
#include "shell/OptionsHub.h"
#include "shell/SettingsScreen.h"

using namespace kit::palette;

namespace {
constexpr double kWidth = 7320, kHeight = 3765;
constexpr double kStep = 600;
// The number of the chosen second stands out while its button has the focus.
constexpr double kNumberSize = 16, kChosenSize = 20;

const QString kOption = QStringLiteral("optDelay");
const QString kNumber = QStringLiteral("lab");
}  // namespace

frmTimeDelay::frmTimeDelay() : Form(QString::fromLatin1(kName)) {
    SettingsScreenFrame(*this, kWidth, kHeight, QStringLiteral("options/delay_title"))
        .at(1860, 120, 3600, 630);
    const char* const lines[] = {"This is the amount of time in seconds",
                                 "that the program will give to remove your darts"};
    for (int i = 0; i < 2; ++i)
        addLabel(QStringLiteral("labText"), i)
            .at(120, 840 + 375 * i, kWidth - 240, 375)
            .text(QString::fromLatin1(lines[i]))
            .fore(kWhite)
            .back(kBlack)
            .fontSpec(QStringLiteral("Arial"), 14.25)
            .align(kit::AlignCenter);

    const int count = kLast - kFirst + 1;
    // Twelve steps of 600 make 7200, so the frame starts at (7320 - 7200) / 2 = 60.
    const double frameWidth = kStep * count;
    kit::Frame& frame = addFrame(QStringLiteral("fraDelay"))
                            .at((kWidth - frameWidth) / 2, 1680, frameWidth, 975)
                            .back(kBlack)
                            .setBorderStyle(0);
    for (int i = kFirst; i <= kLast; ++i) {
        // Places count from 0 while indices count from kFirst: button 5 has its step at 600, and
        // its 240 wide box starts at 600 + 180 to stand centred over the number.
        const double left = kStep * (i - kFirst);
        kit::OptionButton& option = addOptionButton(kOption, i, &frame)
                                        .at(left + (kStep - 240) / 2, 45, 240, 240)
                                        .back(kBlack)
                                        .fore(kWhite);
        // `i` is captured by value, so each handler keeps its own second after the loop has moved
        // on.
        option.onClick = [this, i] { optDelay_Click(i); };
        option.onLostFocus = [this, i] { optDelay_LostFocus(i); };
        addLabel(kNumber, i, &frame)
            .at(left, 330, kStep, 600)
            .text(QString::number(i))
            .fore(kWhite)
            .back(kBlack)
            .fontSpec(QStringLiteral("Arial"), kNumberSize, true)
            .align(kit::AlignCenter);
    }

    SettingsScreenButtons(
        *this, 2040, 4065, 2970, [this] { cmdOK_Click(); }, [this] { cmdCancel_Click(); });
}

void frmTimeDelay::Form_Load() {
    const int delay = G.RemoveDartsDelay;
    // The button array covers kFirst..kLast, so the stored delay is tested before it serves as an
    // index.
    const bool onScale = delay >= kFirst && delay <= kLast;
    if (onScale) optionButton(kOption, delay).setValue(true);
    centreOnScreen();
    show();
    if (onScale)
        optionButton(kOption, delay).setFocus();
    else
        button(QStringLiteral("cmdOK")).setFocus();
}

void frmTimeDelay::optDelay_Click(int index) {
    label(kNumber, index).setFontSize(kChosenSize);
}

// Size follows the focus, not the choice, so cmdOK_Click reads the button values and not the label
// sizes.
void frmTimeDelay::optDelay_LostFocus(int index) {
    label(kNumber, index).setFontSize(kNumberSize);
}

void frmTimeDelay::cmdOK_Click() {
    // With no button on, the loop ends without a store and the delay already held is the one
    // saved.
    for (int i = kFirst; i <= kLast; ++i) {
        if (optionButton(kOption, i).value()) {
            G.RemoveDartsDelay = int16(i);
            break;
        }
    }
    SaveRemoveDartsDelay();
    unload();
    ShowOptionsHub();
}

// Nothing needs undoing: a click changes a label's size, and the delay is untouched until OK.
void frmTimeDelay::cmdCancel_Click() {
    unload();
    ShowOptionsHub();
}
