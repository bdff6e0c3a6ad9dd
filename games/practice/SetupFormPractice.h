#pragma once
#include "shell/SetupFamily.h"

// The Practice set-up form: the family's players, names, double bull and buttons, with the
// drill ("Bulls-Eye", "1 Dart Out", "Singles", "Random Out"; "Plimsy's Game" only when
// typed). Its defaults file keeps the drill's code, the player count and the double bull
// in slots 0 to 2; after a game the name boxes read the result, best first.
class frmGamesPR : public SetupFamilyForm {
public:
    static constexpr const char* kName = "frmGamesPR";
    frmGamesPR();

protected:
    void readOptions() override;
    void restoreOptions() override;
    void setStartValues() override;
    void playGame() override;

private:
    static SetupFamilySpec familySpec();
};
