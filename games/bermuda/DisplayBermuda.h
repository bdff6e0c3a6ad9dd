#pragma once
#include "shell/ScoreboardFamily.h"

// The Bermuda scoreboard: the round strip along the top with the box round the current
// round, the plane over the sea, the round's target, the three darts of the turn with
// the turn total, and a frame per player in the two side columns. The game code reaches
// its controls by name.
class frmDisplayBT : public ScoreboardFamilyForm {
public:
    static constexpr const char* kName = "frmDisplayBT";
    frmDisplayBT();

    static constexpr int kPlaneFrames = 26;  // imgP38(0..25)
    static constexpr int kSeaFrames = 7;     // imgWater(1..7)
};
