#pragma once
#include "shell/SetupFamily.h"

// The Hunting set-up form: besides what every set-up form of the family has, the field
// size (the game-type box), the kills needed, math help and staggered start. Its Play
// starts the players on their start positions and runs the whole game inside the call.
class frmGamesHunt : public SetupFamilyForm {
public:
    static constexpr const char* kName = "frmGamesHunt";
    frmGamesHunt();

protected:
    void readOptions() override;
    void restoreOptions() override;
    void writeDefaults() override;
    void takeNames() override;
    void setStartValues() override;
    void playGame() override;

private:
    static SetupFamilySpec spec();
    void chkMathHelp_Click();
    void chkStag_Click();

    bool staggered_ = false;
};
