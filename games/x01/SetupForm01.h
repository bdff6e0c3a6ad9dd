#pragma once
#include <QString>

#include "shell/GameForms.h"

// The '01 set-up form: start score, players and names, in and out rules, double bull,
// Gotcha, team play with the frozen alert, and the game counter. It restores the last
// set-up from "\Defaults\01Games.dat", keeps the options consistent with each other and
// with the number of players, and runs the whole game inside CmdPlay_Click.
class frmGames01 : public GameSetupForm {
public:
    static constexpr const char* kName = "frmGames01";
    frmGames01();
    void Form_Load() override;
    void CmdPlay_Click() override;
    void cmdReturn_Click() override;

    // The option rules (also run when the last set-up is restored).
    void cmbPlayers_Click();
    void cmbPlayers_LostFocus();
    void chkDoubleBull_Click();
    void chkGotcha_Click();
    void chkTeam_Click();
    void chkFrozen_Click();
    void chkGameCnt_Click();
    void optDoubleOut_Click();
    void optMasterOut_Click();
    void cmdSetup_Click();
    void cmdAdd_Click();
    void cmdHelp_Click();

private:
    void ArrangeNameBoxes(bool teamPlay, const QString& playersText);
    void showRows(int players);
    void fillNames(const QStringList& names);
    void paintOption(const QString& checkBox);
};
