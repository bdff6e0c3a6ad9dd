#pragma once
#include "shell/ScoreboardFamily.h"

// The Football scoreboard: the field with the ball line, both teams with their scores and
// players, the down and distance, who attacks, the defensive targets, the turn's darts
// and running total, the game clock (time game) or the possession markers (possession
// game), and the banners of the plays. It draws in pixels; the game code reaches its
// controls by name.
class frmDisplayFB : public ScoreboardFamilyForm {
public:
    static constexpr const char* kName = "frmDisplayFB";
    frmDisplayFB();

protected:
    // Resuming shows the goal posts again while a field goal or a conversion is pending,
    // and the referee while a conversion is.
    void showPopUpsOnActivate() override;
};

// Places in pixels, shared by the layout, the drawing routines and their tests.
namespace fbboard {
constexpr double kFieldLeft = 264, kFieldTop = 160, kFieldWidth = 480, kFieldHeight = 220;
constexpr double kGoalLine1 = 304, kGoalLine2 = 704;  // 4 pixels to the yard
constexpr double kBallLineTop = 168, kBallLineBottom = 368;
constexpr double kMarkerTop = 8;
}  // namespace fbboard
