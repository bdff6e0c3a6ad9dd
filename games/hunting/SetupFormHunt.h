#pragma once
#include <QString>

#include "core/Arrays.h"
#include "shell/GameForms.h"

// The Hunting set-up form: players and names, the field size, the kills needed, double
// bull, math help and staggered start. It restores the last set-up from the Hunting
// defaults file, and its Play runs the whole game inside the call.
class frmGamesHunt : public GameSetupForm {
public:
    static constexpr const char* kName = "frmGamesHunt";
    frmGamesHunt();
    void Form_Load() override;
    void CmdPlay_Click() override;
    void cmdReturn_Click() override;

private:
    void addOptionControls();
    void addNameControls();
    void addButtons();

    void cmbPlayers_Click();
    void cmbPlayers_LostFocus();
    void chkDoubleBull_Click();
    void chkMathHelp_Click();
    void chkStag_Click();
    void cmdAdd_Click();
    void cmdHelp_Click();

    void colourOption(const QString& name);
    void fillNames(const Arr<QString, 8>& names);
};
