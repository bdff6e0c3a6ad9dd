#pragma once
#include "platform/Form.h"

// The Hunting scoreboard: a frame per player with his name, position, trophies and the
// math-help distance; the centre panel of the player who throws, with the shooter picture
// of the kill animation; the round, the darts of the turn, the points moved this turn and
// what an overshoot will do. The game code reaches its controls by name.
class frmDisplayHunt : public kit::Form {
public:
    static constexpr const char* kName = "frmDisplayHunt";
    frmDisplayHunt();
    void Form_Load() override;
    // Shows the menu bar and gives the focus to the game-over box while it is up, else to
    // the throw prompt. The menu bar, help and options call it to resume the game.
    void Form_Activate() override;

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
constexpr double kDesignRowTop[4] = {180, 2820, 5460, 8100};
constexpr double kFewPlayersRowTop[2] = {2440, 5580};
constexpr double kShooterLowTop = 3225;
constexpr double kShooterHighTop = 25;
constexpr double kShooterSunkTop = 3105;
}  // namespace huntboard
