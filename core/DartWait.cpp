#include "core/DartWait.h"

#include "core/ComputerThrow.h"
#include "core/DartDecode.h"
#include "core/GameState.h"
#include "core/PlayerKinds.h"
#include "core/PromptForms.h"
#include "core/Sounds.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Wait.h"

namespace {
void startThrow() {
    const int16 p = G.CurrentPlayer;
    if (IsComputerPlayer(p))
        ThrowComputerDart();
    else if (IsDeerPlayer(p) && G.GameId != QLatin1String("Football"))
        ThrowComputerDart();  // in Football a deer throws at the board
    else if (IsGhostPlayer(p))
        ThrowGhostDart();
    else
        kit::Forms::get<frmKeyCheck>().KeyCheck();
}

// The game was left while the prompt was up: no check may bring the prompt back later.
void putPromptAway() {
    ForgetLastDart();
    if (auto* check = kit::Forms::find<frmKeyCheck>()) check->cancelCheck();
    if (auto* trap = kit::Forms::find<frmKeyTrap>()) trap->hide();
}

void endAbandoned() {
    putPromptAway();
    G.DartInput.clear();
    G.DartInput.KeyCode = kKeyAbort;
}
}  // namespace

void WaitForDart() {
    if (kit::Wait::abandoned()) return endAbandoned();
    if (G.DartNumber == 1)
        PlaySoundEffect(G.GameId == QLatin1String("Hunter") ? QStringLiteral("Shotgun")
                                                            : QStringLiteral("Ready"));
    for (;;) {
        // A game suspended behind help or the options hub throws no dart until it resumes.
        kit::Wait::pumpUntil([] { return !kit::Wait::suspended() || kit::Wait::abandoned(); });
        if (kit::Wait::abandoned()) return endAbandoned();
        G.DartInput.clear();
        startThrow();
        // Blocks on events: the key handler of the prompt, a simulated throw or the
        // menu bar's abandon ends it.
        kit::Wait::pumpUntil(
            [] { return G.DartInput.KeyCode != kKeyNone || kit::Wait::abandoned(); });
        if (kit::Wait::abandoned()) return endAbandoned();
        DecodeDartKey(G.DartInput.KeyCode);
        if (!G.UnknownKeyFlag) return;
        G.UnknownKeyFlag = false;
    }
}

void ShowRemoveDarts(bool show) {
    const int16 p = G.CurrentPlayer;
    if (IsComputerPlayer(p) || IsDeerPlayer(p) || IsGhostPlayer(p)) return;
    if (show) {
        ForgetLastDart();  // keys from here on pull darts out of the board
        frmRemove& form = kit::Forms::get<frmRemove>();
        form.show();
        form.label(QStringLiteral("labRemove")).setVisible(true);
        form.timer(QStringLiteral("tmrFlash")).setEnabled(true);
        form.setFocus();
    } else if (frmRemove* form = kit::Forms::find<frmRemove>()) {
        form->hide();
        form->label(QStringLiteral("labRemove")).setVisible(false);
        form->timer(QStringLiteral("tmrFlash")).setEnabled(false);
    }
}
