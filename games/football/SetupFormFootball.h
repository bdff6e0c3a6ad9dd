#pragma once
#include "games/football/OptionsFootball.h"
#include "shell/SetupFamily.h"

// The Football set-up form: field length, players in two teams under their team names,
// the defensive bull and blitz, time or possessions, and the two-point conversion. It
// restores the last set-up from the Football defaults file; Play refuses what the game
// cannot play (an odd player count, a field of no length, possessions outside 2..8) with
// a notice, and otherwise runs the whole game inside the call.
class frmGamesFB : public SetupFamilyForm {
public:
    static constexpr const char* kName = "frmGamesFB";
    frmGamesFB();
    void CmdPlay_Click() override;

    void chkBlitz_Click();
    void optTime_Click();
    void optPoss_Click();
    void picSwap_Click();

    // The choices as the boxes hold them.
    FootballChoices choices() const;

protected:
    void readOptions() override;
    void writeDefaults() override;
    void setStartValues() override;
    void playGame() override;
    void restoreOptions() override;

private:
    FootballChoices choices_;
};
