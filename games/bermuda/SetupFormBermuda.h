#pragma once
#include "shell/SetupFamily.h"

// The Bermuda set-up form: the family's players, names, double bull and buttons, with the
// game type ("Standard", "Random Numbers"). Its defaults file keeps the type, the player
// count and the double bull in slots 0 to 2; after a game the name boxes read the next
// game's order, the last placed first.
class frmGamesBT : public SetupFamilyForm {
public:
    static constexpr const char* kName = "frmGamesBT";
    frmGamesBT();

protected:
    void readOptions() override;
    void writeDefaults() override;
    void setStartValues() override;
    void playGame() override;
    void beforeReturn() override;

private:
    static SetupFamilySpec familySpec();
};
