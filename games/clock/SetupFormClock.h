#pragma once
#include "shell/SetupFamily.h"

// The Around the Clock set-up form: game type ("Regular", "Count Down", "Random", which
// play alike), players and names, in plain window colours with text buttons. It keeps no
// defaults file: the last game type and player count come back from the shared state,
// and the names from the last game's players.
class frmClockGames : public SetupFamilyForm {
public:
    static constexpr const char* kName = "frmClockGames";
    frmClockGames();

protected:
    void readOptions() override;
    void restoreOptions() override;
    void playGame() override;

private:
    static SetupFamilySpec familySpec();
};
