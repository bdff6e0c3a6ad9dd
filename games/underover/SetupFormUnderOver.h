#pragma once
#include "shell/SetupFamily.h"

// The Under/Over set-up form: the family's players, names, double bull and buttons, with
// the game type ("Unders", "Overs") and the number of lives. Its defaults file keeps the
// type, the player count, the double bull and the lives in slots 0 to 3; after a game
// the name boxes read the finishing order, winner first.
class frmGamesUO : public SetupFamilyForm {
public:
    static constexpr const char* kName = "frmGamesUO";
    frmGamesUO();

protected:
    void readOptions() override;
    void writeDefaults() override;
    void restoreOptions() override;
    void setStartValues() override;
    void playGame() override;

private:
    static SetupFamilySpec familySpec();
};
