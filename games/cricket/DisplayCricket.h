#pragma once
#include "platform/Form.h"

// The Cricket scoreboard: a frame per player with name and score, the marks table with
// a column per player around the number column, the round, the three dart icons and
// texts, rule banners, team frames and the optional target map. The game code reaches
// its controls by name.
class frmDisplayCricket : public kit::Form {
public:
    static constexpr const char* kName = "frmDisplayCricket";
    frmDisplayCricket();
    void Form_Load() override;
    // Shows the menu bar and gives the focus to the game-over box while it is up, else to
    // the throw prompt. The menu bar, help and options call it to resume the game.
    void Form_Activate() override;
};

// Places in twips, shared by the layout code and its tests.
namespace cricketboard {
constexpr double kColumnLeft[9] = {0, 120, 900, 1680, 2460, 4080, 4860, 5640, 6420};
constexpr double kNumberColumnLeft = 3270;
constexpr double kRowTop[7] = {600, 1440, 2280, 3120, 3960, 4800, 5640};  // 20 .. 15, bull
constexpr double kMarkSize = 675;
constexpr double kDartIconLeft = 5160;
constexpr double kDartIconFlightEnd = 8100;
constexpr double kDartIconStep = 150;
// The name of the marks picture of slot 15..21 ("picMark20", "picMarkBull").
QString markPictureName(int slot);
}  // namespace cricketboard
