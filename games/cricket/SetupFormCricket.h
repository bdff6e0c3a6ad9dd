#pragma once
#include "shell/GameForms.h"

// The Cricket set-up form: game type, players and names, and the rule options. It
// restores the last set-up from the Cricket defaults file, and its Play runs the whole
// game inside the call.
class frmGamesCricket : public GameSetupForm {
public:
    static constexpr const char* kName = "frmGamesCricket";
    frmGamesCricket();
    void Form_Load() override;
    void CmdPlay_Click() override;
    void cmdReturn_Click() override;

private:
    void cmbGame_Click();
    void cmbPlayers_Click();
    void cmbPlayers_LostFocus();
    void chkDoubleBull_Click();
    void chkCutThroat_Click();
    void chkMaster_Click();
    void chkElim_Click();
    void chkTeam_Click();
    void chkHelp_Click();
    void cmdAdd_Click();
    void cmdHelp_Click();

    void colourOption(const QString& name);
    void showRow(int row, bool visible);
    void fillNamesFromNextGameOrder();
};
