#pragma once
#include "shell/ScoreboardFamily.h"

// The Hunting scoreboard: a frame per player with his name, position, trophies and the
// math-help distance; the centre panel of the player who throws, with the shooter picture
// of the kill animation; the round, the darts of the turn, the points moved this turn and
// what an overshoot will do. The game code reaches its controls by name; the frame of the
// family (placement, Form_Activate, prompt border, player frames, tick timers) is the base's.
class frmDisplayHunt : public ScoreboardFamilyForm {
public:
    static constexpr const char* kName = "frmDisplayHunt";
    frmDisplayHunt();

private:
    void addPlayerFrames();
    void addCentrePanel();
    void addTurnControls();
};

// Places in twips, shared by the layout code and its tests.
namespace huntboard {
constexpr double kFrameWidth = 3315;
constexpr double kFrameHeight = 2310;
constexpr double kLeftColumn = 375;
constexpr double kRightColumn = 11535;
constexpr double kRowTop[4] = {180, 2820, 5460, 8100};
constexpr double kFewPlayersRowTop[2] = {2440, 5580};
constexpr double kShooterLowTop = 3225;
constexpr double kShooterHighTop = 25;
constexpr double kShooterSunkTop = 3105;
}  // namespace huntboard
