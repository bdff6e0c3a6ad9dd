#pragma once
#include "shell/ScoreboardFamily.h"

// The Practice scoreboard: eight player panels (name and score), the round, the turn
// total ("CUMULATIVE"), the three darts of the turn, and the centre by drill: the target
// list with the drawn target and its value (Singles, 1 Dart Out), the bull's-eye with the
// rates of the block and the results of finished blocks (Bulls-Eye), the out number in
// its frame (Random Out), or the target and the strike marks (Plimsy's Game). The game
// code reaches its controls by name.
class frmDisplayPR : public ScoreboardFamilyForm {
public:
    static constexpr const char* kName = "frmDisplayPR";
    frmDisplayPR();

    // Where the results of finished Bulls-Eye blocks are listed: labBPR2(10), (20) .. (80).
    static constexpr int kFirstBlockLabel = 10, kLastBlockLabel = 80;
};
