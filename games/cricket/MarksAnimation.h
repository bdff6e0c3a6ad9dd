#pragma once
#include "platform/Form.h"

// The pop-up that replays a big turn over the dart area: a group of three pictures per
// dart, member k the symbol for k marks (slash, cross, circled cross), stacked so the
// last one shown is the one seen. Its 250 ms timer only sets MarkTick.
class frmMarks : public kit::Form {
public:
    static constexpr const char* kName = "frmMarks";
    static constexpr int kStepMs = 250;
    frmMarks();
};

// After a turn of four marks or more: the turn is replayed dart by dart, one mark and one
// bat hit every 250 ms, then one more second with every mark up; three darts of three
// marks each bring up the white horse for the whole replay. Counts the turn in the
// statistics.
void ShowRoundMarks();
// The icon of dart DartNumber flies right across the dart area in 20 steps of the
// scoreboard's fastest timer tick, then disappears back at its start place.
void AnimateDartIcon();
