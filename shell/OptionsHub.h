#pragma once
#include "platform/Form.h"

// The options hub: the one door to every setting. The game-selection form and the in-game
// menu bar open it by its registered name "frmOptions" (RegisterForm<frmOptions>()) and
// set MenuFromStart; each button hides the hub and opens one settings screen, which shows
// the hub again when it closes. RETURN goes back to where the hub was opened from.
//
// The statistics screen lives above the shell, so the hub opens it by its registered name
// "frmStatistics"; until one is registered the STATISTICS button does nothing.
class frmOptions : public kit::Form {
public:
    static constexpr const char* kName = "frmOptions";
    frmOptions();
    void Form_Load() override;

    void cmdModel_Click();
    void cmdDelays_Click();
    void cmdSounds_Click();
    void cmdNames_Click();
    void cmdStatistics_Click();
    void cmdRemoteSetup_Click();
    void cmdComputer_Click();
    void cmdDone_Click();
};

// Shows the hub again when one of its screens closes (shown, not reloaded); does nothing
// when the hub is not loaded.
void ShowOptionsHub();
